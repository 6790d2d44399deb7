/*
 * Numbers the home base's buildings and lists them in an array for loops. The enum is unscoped
 * within its struct, so a value converts to int without a cast yet is still written as
 * BuildType::VAULT.
 */
#pragma once

/// The buildings of the home base.
struct BuildType {
    // The values form three blocks, 101 to 115, 201 to 206 and 301 to 304, so counting from 101 to
    // 304 would meet numbers such as 116 that name no building. Loop over kAll instead, and add a
    // new enumerator there too, in its sorted place.
    enum EnumType : int {
        GOVERNMENT_CENTER = 101,
        DEFENSE_CENTER = 102,
        FORCE_FIELD = 103,
        RESEARCH_CENTER = 104,
        VAULT = 105,
        GUILD_CENTER = 106,
        BUILD_CENTER = 107,
        TRADE_CENTER = 108,
        MONUMENT = 109,
        BUCKLAND_MERCHANT_MARINE = 110,
        UNION_TRANSPORT_PORT = 111,
        HEROLOTTERY = 112,
        SHIP_PORT = 113,
        INFORATION_BOARD = 114,
        REWARD_PORT = 115,
        INVESTIGATE_CENTER = 201,
        FRIGATE_FACTORY = 202,
        CRUISER_FACTORY = 203,
        BATTLESHIP_FACTORY = 204,
        ANNIHILATOR_FACTORY = 205,
        FIX_FACTORY = 206,
        HE3_PLANT = 301,
        MINE_PLANT = 302,
        GOLD_PLANT = 303,
        ANTIMATTER_PLANT = 304,
    };

    /// Every type, in ascending order.
    static constexpr EnumType kAll[] = {
        GOVERNMENT_CENTER,    DEFENSE_CENTER,  FORCE_FIELD,     RESEARCH_CENTER,    VAULT,
        GUILD_CENTER,         BUILD_CENTER,    TRADE_CENTER,    MONUMENT,           BUCKLAND_MERCHANT_MARINE,
        UNION_TRANSPORT_PORT, HEROLOTTERY,     SHIP_PORT,       INFORATION_BOARD,   REWARD_PORT,
        INVESTIGATE_CENTER,   FRIGATE_FACTORY, CRUISER_FACTORY, BATTLESHIP_FACTORY, ANNIHILATOR_FACTORY,
        FIX_FACTORY,          HE3_PLANT,       MINE_PLANT,      GOLD_PLANT,         ANTIMATTER_PLANT};
};
