#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Guilds, their members, their rallies and their territory.

/// A guild.
struct GuildInfo {
    uint32_t guild_id = 0;  ///< 0 for none.
    FixedText<21> name;
    FixedText<5> short_name;
    FixedText<32> head_name;
    std::array<uint16_t, 6> icon{};  ///< Badge, frame, pattern, colour pair, territory colour, spare.
    uint16_t language = 0;
    uint16_t memebers = 0;
    uint8_t is_need_application = 0;
    uint32_t combat_point = 0;
    uint16_t map_id = 0;
    uint16_t gift_lv = 0;
    FixedText<801> inner_declaration;
    FixedText<801> outer_declaration;
    uint32_t reactorEnergy = 0;
    uint32_t reactorEXP = 0;
    uint8_t maxMemberLimit = 0;
    uint32_t kill_count = 0;
    int16_t satelliteCount = 0;
    int64_t leaderPlayerId = 0;
    bool is_pending = false;  ///< The player has applied to it.

    FIELDS(guild_id, name, short_name, head_name, icon, language, memebers, is_need_application, combat_point, map_id,
           gift_lv, inner_declaration, outer_declaration, reactorEnergy, reactorEXP, maxMemberLimit, kill_count,
           satelliteCount, leaderPlayerId, is_pending);
};

/// A guild as the map shows it.
struct GuildMapInfo {
    uint32_t GuildId = 0;
    FixedText<21> Name;
    FixedText<5> ShortName;
    std::array<uint8_t, 6> Icon{};  ///< The low four bits of entry 4 are its colour.

    FIELDS(GuildId, Name, ShortName, Icon);
};

/// A member of the player's guild.
struct GuildMemberInfo {
    int64_t player_id = 0;
    uint16_t lv = 0;
    uint16_t job = 0;  ///< An `eGuildJob`.
    uint16_t army_group = 0;
    uint32_t logout_time = 0;  ///< 0 while online.
    FixedText<32> name;
    FixedText<25> NickName;
    uint32_t CombatPoint = 0;
    uint32_t KillCounter = 0;
    uint32_t Contribution = 0;
    uint16_t LordID = 0;
    uint16_t Status = 0;  ///< Non-zero while out of reach.
    int16_t map_id = 0;
    int16_t map_x = 0;
    int16_t map_y = 0;
    uint8_t HomeLV = 0;

    FIELDS(player_id, lv, job, army_group, logout_time, name, NickName, CombatPoint, KillCounter, Contribution, LordID,
           Status, map_id, map_x, map_y, HomeLV);
};

/// A player who asks to join.
struct GuildApplicantInfo {
    int64_t player_id = 0;
    FixedText<32> player_name;
    FixedText<161> desc;
    uint16_t lordID = 0;
    uint8_t lordLV = 0;
    uint8_t vipLV = 0;
    uint8_t Lang = 0;
    uint32_t CombatPoint = 0;
    uint32_t KillCounter = 0;
    uint8_t HomeLV = 0;

    FIELDS(player_id, player_name, desc, lordID, lordLV, vipLV, Lang, CombatPoint, KillCounter, HomeLV);
};

/// A player whom the guild has invited.
struct GuildInvitationInfo {
    int64_t player_id = 0;
    FixedText<32> player_name;
    uint16_t lordID = 0;
    uint8_t lordLV = 0;
    uint8_t vipLV = 0;
    uint8_t Lang = 0;
    uint32_t CombatPoint = 0;
    uint32_t KillCounter = 0;
    uint8_t HomeLV = 0;

    FIELDS(player_id, player_name, lordID, lordLV, vipLV, Lang, CombatPoint, KillCounter, HomeLV);
};

/// A player found by a search.
struct SearchUserInfo {
    int64_t UserId = 0;
    FixedText<32> Name;
    int GuildId = 0;
    uint32_t LordID = 0;
    uint32_t CombatPoint = 0;
    uint32_t KillCounter = 0;
    uint16_t LogoutTime = 0;
    bool bInvited = false;

    FIELDS(UserId, Name, GuildId, LordID, CombatPoint, KillCounter, LogoutTime, bInvited);
};

/// A privilege; a column above 0 grants it to that rank, `m_AuthoritySP` to the consultants.
struct GuildAuthorityData {
    int m_ID = 0;
    int m_Show = 0;
    int m_DescriptionID = 0;
    int m_Authority1 = 0;
    int m_Authority2 = 0;
    int m_Authority3 = 0;
    int m_Authority4 = 0;
    int m_Authority5 = 0;
    int m_AuthoritySP = 0;

    FIELDS(m_ID, m_Show, m_DescriptionID, m_Authority1, m_Authority2, m_Authority3, m_Authority4, m_Authority5,
           m_AuthoritySP);
};

/// The parts of an emblem.
struct BadgeData {
    int m_ID = 0;
    RowText m_DesignName;
    RowText m_BorderName1;
    RowText m_BorderName2;
    RowText m_PatternName;
    RowText m_ColorName1;
    RowText m_ColorName2;

    FIELDS(m_ID, m_DesignName, m_BorderName1, m_BorderName2, m_PatternName, m_ColorName1, m_ColorName2);
};

/// A kind of line in the guild's log.
struct LeagueLogData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_ValueType1 = 0;
    int m_ValueType2 = 0;
    int m_ValueType3 = 0;
    int m_IconName = 0;

    FIELDS(m_ID, m_NameID, m_ValueType1, m_ValueType2, m_ValueType3, m_IconName);
};

/// A request for help with a queue.
struct HelpInfo {
    uint8_t seqType = 0;
    uint16_t seqID = 0;
    uint8_t count = 0;
    uint8_t countLimit = 0;
    uint32_t expiredTime = 0;

    FIELDS(seqType, seqID, count, countLimit, expiredTime);
};

/// The guild's reactor.
struct ReactorInfo {
    int lv = 0;
    int currEXP = 0;
    int maxEXP = 0;
    int guildEnergy = 0;
    int guildEnergyMax = 0;
    int giftDropID = 0;

    FIELDS(lv, currEXP, maxEXP, guildEnergy, guildEnergyMax, giftDropID);
};

/// The player's share in the reactor.
struct MyReactorInfo {
    int currCoreQty = 0;
    int maxCoreQty = 0;
    int myEnergy = 0;
    int myEnergyMax = 0;
    int canFillTimes = 0;
    int fillEnergyOneTime = 0;

    FIELDS(currCoreQty, maxCoreQty, myEnergy, myEnergyMax, canFillTimes, fillEnergyOneTime);
};

/// One spending of the guild's resources.
struct GuildUseResourceInfo {
    enum GuildUseResourceAction { NONE, MAKE_BUILDING, FIX_BUILDING, PROC_TECH, MAX };

    int64_t PlayerID = 0;
    int HeadID = 0;
    FixedText<32> name;
    uint8_t Action = 0;
    int Param = 0;  ///< The building or the technology.
    std::array<int, 5> ResType{};
    std::array<int, 5> ResValue{};
    uint32_t TimeMark = 0;

    FIELDS(PlayerID, HeadID, name, Action, Param, ResType, ResValue, TimeMark);
};

#pragma pack(push, 4)

/// A rally of the player's guild.
struct RallyInfo {
    int rally_id = 0;
    uint32_t create_time = 0;
    uint16_t time_limit = 0;  ///< Seconds from `create_time` for which it can be joined.
    int64_t creator_id = 0;
    int16_t map_id = 0;
    int16_t map_x = 0;
    int16_t map_y = 0;
    uint8_t troop_id = 0;
    uint32_t max_ship_count = 0;
    int64_t target_player_id = 0;
    uint8_t target_type = 0;
    FixedText<32> target_name;
    int16_t target_map_id = 0;
    int16_t target_map_x = 0;
    int16_t target_map_y = 0;
    uint16_t move_time = 0;
    uint16_t wait_time = 0;
    uint32_t target_guild_id = 0;
    uint32_t target_data_id = 0;
    uint8_t target_troop_id = 0;

    FIELDS(rally_id, create_time, time_limit, creator_id, map_id, map_x, map_y, troop_id, max_ship_count,
           target_player_id, target_type, target_name, target_map_id, target_map_x, target_map_y, move_time, wait_time,
           target_guild_id, target_data_id, target_troop_id);
};

#pragma pack(pop)

/// Ships of one design that a member brings to a rally.
struct RallyMemberShipInfo {
    uint16_t ship_data_id = 0;
    uint32_t ship_count = 0;
    std::array<uint16_t, 7> module_data_id_array{};
    std::array<uint16_t, 7> module_quality_array{};

    FIELDS(ship_data_id, ship_count, module_data_id_array, module_quality_array);
};

/// An attack or a rally against a member.
struct GuildAttackByInfo {
    int64_t player_id = 0;
    int64_t target_member_id = 0;
    uint8_t state = 0;
    uint32_t create_time = 0;
    uint16_t move_time = 0;
    uint16_t wait_time = 0;
    uint16_t time_limit = 0;
    uint8_t troop_id = 0;
    FixedText<32> player_name;
    uint16_t target_map_id = 0;
    uint16_t target_map_x = 0;
    uint16_t target_map_y = 0;

    FIELDS(player_id, target_member_id, state, create_time, move_time, wait_time, time_limit, troop_id, player_name,
           target_map_id, target_map_x, target_map_y);
};

/// An entry of the guild's base-war list.
struct GuildBaseWarAttackInfo {
    int64_t player_id = 0;
    int64_t target_player_id = 0;
    FixedText<32> player_name;
    FixedText<25> nick_name;
    uint16_t map_id = 0;
    uint16_t map_x = 0;
    uint16_t map_y = 0;
    uint16_t lord_id = 0;
    uint8_t guild_job = 0;

    FIELDS(player_id, target_player_id, player_name, nick_name, map_id, map_x, map_y, lord_id, guild_job);
};

/// A guild building on the map.
struct GuildBuildingObjInfo {
    uint16_t DataId = 0;
    int16_t MapX = 0;
    int16_t MapY = 0;
    uint32_t GuildId = 0;
    uint8_t GuildColor = 0;
    FixedText<5> ShortName;
    uint32_t Sn = 0;     ///< The smaller wins a contested cell.
    int16_t ScopeX = 0;  ///< Left edge of its territory.
    int16_t ScopeY = 0;  ///< Top edge of its territory.
    uint32_t Flag = 0;   ///< `GuildBuildingFlag` bits.

    FIELDS(DataId, MapX, MapY, GuildId, GuildColor, ShortName, Sn, ScopeX, ScopeY, Flag);
};

/// The details of a guild building, as they were at `DataTime`.
struct GuildBuildingClickInfo {
    int DataTime = 0;
    uint16_t DataId = 0;
    int16_t MapX = 0;
    int16_t MapY = 0;
    uint32_t GuildId = 0;
    FixedText<5> ShortName;
    bool IsConnected = false;
    bool IsUnderConstruction = false;
    int ConstructionStartTime = 0;
    int ConstructionReducedTime = 0;
    int ConstructionFinishTime = 0;
    int TroopCount = 0;
    int Hp = 0;
    int MaxHp = 0;
    int HpChangePerSec = 0;
    int RemainResource = 0;
    float ResourceChangeRate = 0;
    uint32_t DeadTime = 0;
    uint32_t LastTimeRepair = 0;

    FIELDS(DataTime, DataId, MapX, MapY, GuildId, ShortName, IsConnected, IsUnderConstruction, ConstructionStartTime,
           ConstructionReducedTime, ConstructionFinishTime, TroopCount, Hp, MaxHp, HpChangePerSec, RemainResource,
           ResourceChangeRate, DeadTime, LastTimeRepair);
};

/// A guild building going up.
struct GuildBuildingConstructionInfo {
    uint32_t GuildId = 0;
    uint16_t ObjDataId = 0;
    uint16_t MapId = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
    uint32_t StartTime = 0;
    uint32_t ReducedTime = 0;

    FIELDS(GuildId, ObjDataId, MapId, X, Y, StartTime, ReducedTime);
};

/// A finished guild base.
struct GuildConstructedBaseInfo {
    uint16_t m_dataId = 0;
    int16_t m_mapId = 0;
    int16_t m_x = 0;
    int16_t m_y = 0;
    uint32_t m_flag = 0;

    FIELDS(m_dataId, m_mapId, m_x, m_y, m_flag);
};

/// A march that mines the guild's planet, as it was at `DataTime`.
struct GuildMinerProgress {
    int64_t MinerObjId = 0;
    int16_t GuildMineMapId = 0;
    int16_t GuildMineX = 0;
    int16_t GuildMineY = 0;
    int MaxMining = 0;
    int CurrentMining = 0;
    uint32_t DataTime = 0;
    float MiningRate = 0;

    FIELDS(MinerObjId, GuildMineMapId, GuildMineX, GuildMineY, MaxMining, CurrentMining, DataTime, MiningRate);
};

/// A base or a satellite of the guild, as it was at `DataTime`.
struct GuildTerritoryBase {
    int64_t ObjId = 0;
    uint16_t ObjDataId = 0;
    int16_t X = 0;
    int16_t Y = 0;
    uint32_t Flag = 0;
    int MaxHp = 0;
    int Hp = 0;
    int HpChangeRate = 0;
    uint32_t DataTime = 0;
    uint32_t ConstructionStart = 0;
    uint32_t ConstructionReduced = 0;
    bool HasTroopInside = false;

    FIELDS(ObjId, ObjDataId, X, Y, Flag, MaxHp, Hp, HpChangeRate, DataTime, ConstructionStart, ConstructionReduced,
           HasTroopInside);
};

using GuildTerritorySatellite = GuildTerritoryBase;

/// What the territory has earned by `DataTime`.
struct GuildTerritoryEarning {
    int He3 = 0;
    int Iron = 0;
    int Gold = 0;
    int DarkMatter = 0;
    int He3ChangeRate = 0;
    int IronChangeRate = 0;
    int GoldChangeRate = 0;
    int DarkMatterChangeRate = 0;
    int He3Max = 0;
    int IronMax = 0;
    int GoldMax = 0;
    int DarkMatterMax = 0;
    uint32_t DataTime = 0;

    FIELDS(He3, Iron, Gold, DarkMatter, He3ChangeRate, IronChangeRate, GoldChangeRate, DarkMatterChangeRate, He3Max,
           IronMax, GoldMax, DarkMatterMax, DataTime);
};

/// A resource planet of the guild.
struct GuildTerritoryResourcePlanet {
    uint32_t ConstructionStart = 0;
    uint32_t ConstructionReduced = 0;
    uint32_t DataTime = 0;
    uint32_t Flag = 0;
    bool HasTroopInside = false;
    uint16_t ObjDataId = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int ResourceChangeRate = 0;
    uint32_t RemainingResource = 0;

    FIELDS(ConstructionStart, ConstructionReduced, DataTime, Flag, HasTroopInside, ObjDataId, X, Y, ResourceChangeRate,
           RemainingResource);
};

/// What the resource stars in the territory yield.
struct GuildTerritoryResourceStar {
    int He3ChangeRate = 0;
    int IronChangeRate = 0;
    int GoldChangeRate = 0;
    int DarkMatterChangeRate = 0;
    int OwnedResourceStarNum = 0;

    FIELDS(He3ChangeRate, IronChangeRate, GoldChangeRate, DarkMatterChangeRate, OwnedResourceStarNum);
};
