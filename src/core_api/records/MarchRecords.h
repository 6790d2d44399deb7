#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Fleets under way. Lists of captains, ships and resources are padded with zeros.

/// A march.
struct MarchObjectData {
    int64_t ID = 0;
    int64_t owner_id = 0;  ///< The player, or the `ObjectData` of a fleet that no player owns.
    uint8_t obj_type = 0;
    uint16_t free_go_state = 0;
    int16_t from_map_id = 0;
    float from_x = 0;
    float from_y = 0;
    int16_t to_map_id = 0;
    float to_x = 0;
    float to_y = 0;
    int16_t map_id = 0;
    float pos_x = 0;
    float pos_y = 0;
    uint32_t move_time = 0;
    uint32_t start_move_time = 0;
    int64_t target_obj_id = 0;  ///< A march when positive, a cell's key when negative.
    uint8_t troop_id = 0;
    std::array<uint16_t, 2> captain_data_id_array{};
    std::array<uint8_t, 2> captain_lv_array{};
    std::array<uint16_t, 10> ship_data_id_array{};
    std::array<int, 10> ship_num_array{};
    int total_ship_num = 0;
    FixedText<32> player_name;
    int guild_id = 0;  ///< For a roaming pirate, the time at which it leaves.
    FixedText<5> guild_short_name;
    int rally_id = 0;
    uint32_t report_id = 0;  ///< Changes with each new battle report.
    int64_t target_owner_id = 0;
    uint8_t target_obj_type = 0;
    uint32_t total_mining_time = 0;
    uint32_t total_mining_unit = 0;
    uint32_t gatherLimitTon = 0;  ///< Load still free.
    uint32_t gatherLimitTonOri = 0;
    uint32_t gathers = 0;
    int64_t InStateObjId = 0;  ///< The march or object that it is inside, or 0.
    uint32_t arrive_move_time = 0;

    FIELDS(ID, owner_id, obj_type, free_go_state, from_map_id, from_x, from_y, to_map_id, to_x, to_y, map_id, pos_x,
           pos_y, move_time, start_move_time, target_obj_id, troop_id, captain_data_id_array, captain_lv_array,
           ship_data_id_array, ship_num_array, total_ship_num, player_name, guild_id, guild_short_name, rally_id,
           report_id, target_owner_id, target_obj_type, total_mining_time, total_mining_unit, gatherLimitTon,
           gatherLimitTonOri, gathers, InStateObjId, arrive_move_time);
};

/// A march that is coming for the player.
struct EarlyWarningInfo {
    FixedText<32> srcName;
    FixedText<32> guildName;
    uint32_t WorldToX = 0;
    uint32_t WorldToY = 0;
    uint32_t TotalTime = 0;
    uint32_t MapId = 0;
    uint32_t StartTime = 0;
    int64_t moveObjId = 0;
    uint8_t EarlyWarningId = 0;
    uint8_t EarlyWarningDesType = 0;
    uint8_t Num = 0;  ///< 0 hides the resources.
    uint8_t TroopId = 0;
    std::array<uint16_t, 4> ResType{};
    std::array<int, 4> ResValue{};
    std::array<uint16_t, 2> CaptainDataID{};
    std::array<uint8_t, 2> CaptainLv{};
    std::array<uint16_t, 10> ShipDataID{};
    std::array<int, 10> ShipNum{};
    int totalCount = 0;
    bool bScout = false;  ///< Its details are known.

    FIELDS(srcName, guildName, WorldToX, WorldToY, TotalTime, MapId, StartTime, moveObjId, EarlyWarningId,
           EarlyWarningDesType, Num, TroopId, ResType, ResValue, CaptainDataID, CaptainLv, ShipDataID, ShipNum,
           totalCount, bScout);
};

/// A troop on its way to, or at, the player's base.
struct MapPlayerAttackByInfo {
    int64_t player_id = 0;
    uint8_t troop_id = 0;
    FixedText<32> player_name;
    uint8_t state = 0;
    uint16_t move_time = 0;
    uint32_t move_time_Start = 0;
    uint32_t move_time_End = 0;
    uint16_t lord_id = 0;
    std::array<uint16_t, 4> res_type{};
    std::array<uint32_t, 4> res_value{};

    FIELDS(player_id, troop_id, player_name, state, move_time, move_time_Start, move_time_End, lord_id, res_type,
           res_value);
};

/// The details of such a troop.
struct AttackList_PLAYER {
    int64_t PlayerId = 0;
    uint8_t TroopId = 0;
    std::array<int, 4> Captains{};
    FixedText<32> TroopName;
    uint32_t BattlePower = 0;
    uint8_t GuildJob = 0;

    FIELDS(PlayerId, TroopId, Captains, TroopName, BattlePower, GuildJob);
};

/// One section of the war over a base.
struct PlayerBaseWarSectionInfo {
    uint32_t AtkPower = 0;
    uint32_t DefPower = 0;
    uint32_t AtkSupPower = 0;
    uint32_t DefSupPower = 0;
    uint16_t AtkTroopNum = 0;
    uint16_t DefTroopNum = 0;

    FIELDS(AtkPower, DefPower, AtkSupPower, DefSupPower, AtkTroopNum, DefTroopNum);
};
