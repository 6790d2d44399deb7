/*
 * Holds plain records about lords and players, with no logic of their own. Numeric members start
 * at zero, so a default-constructed record reads as empty. The first four structs hold int ids and
 * values with `RowText` strings, while the three `Query` structs use fixed-width integers and
 * `FixedText` names. Each struct ends by naming all its members in `FIELDS`, in declaration order,
 * so a new member has to be entered in both places.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// The player, and what can be asked about other players.

/// A lord level.
struct LordLvData {
    int m_LV = 0;
    int m_EXP = 0;
    int m_ActivePowerLimit = 0;
    int m_AdventurePoint = 0;
    int m_CombatPoint = 0;

    FIELDS(m_LV, m_EXP, m_ActivePowerLimit, m_AdventurePoint, m_CombatPoint);
};

/// A lord.
struct LordData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_UnlockCondition = 0;
    int m_UnlockValue1 = 0;
    int m_UnlockValue2 = 0;
    std::array<int, 5> m_TargetBuffID{};
    RowText m_SquareIconAtlas;
    RowText m_SquareIcon;
    RowText m_RectangleIconSAtlas;
    RowText m_RectangleIcon;
    RowText m_SpineName;

    FIELDS(m_ID, m_NameID, m_UnlockCondition, m_UnlockValue1, m_UnlockValue2, m_TargetBuffID, m_SquareIconAtlas,
           m_SquareIcon, m_RectangleIconSAtlas, m_RectangleIcon, m_SpineName);
};

/// A portrait that a player may wear.
struct CommanderData {
    // Unscoped, so its values 0 to 3 compare with the plain int `m_UnlockCondition` without a
    // cast.
    enum UnlockCondition { NONE, BY_ACTIVITY, BY_CREDITE, BY_ITEM };

    int m_ID = 0;
    int m_UnlockCondition = 0;
    int m_UnlockValue1 = 0;
    int m_UnlockValue2 = 0;
    int m_UnlockValue3 = 0;
    RowText m_IconName;

    FIELDS(m_ID, m_UnlockCondition, m_UnlockValue1, m_UnlockValue2, m_UnlockValue3, m_IconName);
};

/// A language of the game.
struct LanguageData {
    int m_ID = 0;
    RowText m_Text;  ///< Its name in itself.
    RowText m_ShortName;
    int m_TextDataID = 0;

    FIELDS(m_ID, m_Text, m_ShortName, m_TextDataID);
};

/// A player's profile.
struct QueryLordDetailInfo {
    int64_t UserId = 0;
    FixedText<32> PlayerName;
    uint32_t KillCount = 0;
    uint32_t CombatPower = 0;
    uint8_t VipLv = 0;
    // Eight bits wide, so a level above 255 would wrap.
    uint8_t Lv = 0;
    uint16_t LoadId = 0;  ///< The portrait.
    uint32_t GuildId = 0;

    FIELDS(UserId, PlayerName, KillCount, CombatPower, VipLv, Lv, LoadId, GuildId);
};

/// A player's lifetime figures.
struct QueryLordStatistics {
    uint32_t kill = 0;
    uint32_t shipTroopPow = 0;
    uint32_t captainPow = 0;
    uint32_t buildingPow = 0;
    uint32_t myTechPow = 0;
    uint32_t historyTopPow = 0;
    // Unsigned like the other figures: 3 wins minus 5 losses gives 4294967294, not -2, so convert
    // to a signed type before subtracting.
    uint32_t win = 0;
    uint32_t lose = 0;
    uint32_t myCrash = 0;
    uint32_t scout = 0;
    uint32_t totaltransRes = 0;
    uint32_t totalgatherRes = 0;
    uint32_t help = 0;

    FIELDS(kill, shipTroopPow, captainPow, buildingPow, myTechPow, historyTopPow, win, lose, myCrash, scout,
           totaltransRes, totalgatherRes, help);
};

/// A player's base, as a visitor sees it.
struct QueryUserDetailInfo {
    int64_t user_id = 0;
    FixedText<32> player_name;
    uint32_t defense_ton_limit = 0;
    uint32_t rally_ton_limit = 0;
    // The map and position have the widths of `UserMapInfo`, whose int constructor therefore takes
    // them without loss.
    int16_t map_id = 0;
    int16_t pos_x = 0;
    int16_t pos_y = 0;
    // Four amounts with no list of types beside them, so only the index tells the resources apart.
    std::array<uint32_t, 4> res_value{};
    uint32_t KillCount = 0;
    uint32_t CombatPower = 0;

    FIELDS(user_id, player_name, defense_ton_limit, rally_ton_limit, map_id, pos_x, pos_y, res_value, KillCount,
           CombatPower);
};
