/*
 * Numbers resources and item kinds in one enum, tells which kinds give buffs, and maps between
 * resources and icon names. The functions take a plain int because types from the tables need not
 * have an enumerator. GetSpriteName has three outcomes to tell apart: a resource's icon, the
 * marker that sends the caller to the item's own icon, and an empty string.
 */
#pragma once

#include <string>
#include <string_view>

/// What the player can hold, and the kinds of items.
struct ResourceType {
    enum ResType : int {
        NONE = 0,
        HE3 = 1,
        IRON = 2,
        GOLD = 3,
        DARMATTER = 4,
        TIME = 6,
        PROFICIENCY = 8,
        GUILD_CREDITS = 9,
        CREDIT = 10,
        // The first four coupons are their resource plus 10, as HE3 1 and HE3_COUPON 11. This does
        // not carry on: GUILD_CREDITS is 9 but its coupon 15, and CREDIT is 10 but its coupon 16.
        HE3_COUPON = 11,
        IRON_COUPON = 12,
        GOLD_COUPON = 13,
        DARK_MATTER_COUPON = 14,
        GUILD_CREDITS_COUPON = 15,
        CREDITS_COUPON = 16,
        VIP_POINTS_COUPON = 17,
        KILL_POINT_COUPON = 26,
        ACTION_POINT_COUPON = 27,
        WAITING_TIME_DEDUCTION_SHIP_TECH = 29,
        SHIP_TECH_PERMANENT = 30,
        WAITING_TIME_DEDUCTION_COMMON = 31,
        WAITING_TIME_DEDUCTION_BUILD = 32,
        WAITING_TIME_DEDUCTION_TECH = 33,
        WAITING_TIME_DEDUCTION_BUILD_SHIP = 34,
        WAITING_TIME_DEDUCTION_FIX_SHIP = 37,
        WAITING_TIME_DEDUCTION_FIX_SHIELD = 38,
        WAITING_TIME_DEDUCTION_STATION_TECH = 49,
        SHIELD = 54,
        SPECIAL_PLAYER_RENAME = 61,
        SPECIAL_NICKNAME_RENAME = 62,
        SPECIAL_MOVE_PLAYER_SPECIFY = 65,
        SPECIAL_MOVE_PLAYER_RANDOM = 66,
        SPECIAL_SUMMON = 68,
        SPECIAL_CAPTAIN_EXP = 72,
        MOVEPLAYER_CROSSMAP = 87,
        DIAMOND = 103,
        GUILD_SCORE = 104,
        ACTION_POINT = 105,
        PVE_ACTION_POINT = 106,
        QUEST_REFRESH = 107,
        STAR = 108,
        PVE_PRESTIGE_A = 109,
        PVE_PRESTIGE_B = 110,
        PVE_PRESTIGE_C = 111,
        PVE_PRESTIGE_D = 112,
        PVE_PRESTIGE_E = 113,
        PVE_HONOR_POINT = 114,
        REACTOR_ENERGY = 115,
        GUILD_HELP_CREDIT = 142,
        WAR_ACHIEVEMENT = 144,
        MERITLOTTERY_FREE = 146,
        DAILY_REWARD_NEXT_TIME = 151,
        DAILY_REWARD_RESET_TIME = 152,
        DAILY_REWARD_STATUS = 153,
        DEF_TROOP_POLICY = 154,
        MERITLOTTERY_GOLD_FREE = 178,
        MERITLOTTERY_GOLD_FREE_RESET = 179,
        HERO_DROP_TYPE = 180,
        MERITLOTTERY_FREE_CD = 186,
        GIFT_BOX = 202,
        EFFECT_ITEM = 205,
        OPTIONAL_BOX_RESOURCE = 206,
        OPTIONAL_BOX_SPEED = 207,
        OPTIONAL_BOX_BUFF = 208,
        OPTIONAL_BOX_OTHER = 209,
        SILVER_HERO_KEY = 212,
        GOLD_HERO_KEY = 213,
        MOVEPLAYER_TERRITORY = 221,
        MOVEPLAYER_CROSSMAP_NEWB = 222,
        ADD_BUILD_QUEUE = 226,
        MOVEPLAYER_NEWB = 230,
        // One past MOVEPLAYER_NEWB, but not past the whole enum: GUILD_CREDITS_PUBLIC is 281, so a
        // check for type < MAX leaves it out.
        MAX = 231,
        GUILD_CREDITS_PUBLIC = 281,
    };

    /// Whether items of the type give a buff.
    static constexpr bool IsResCanGetBuff(int type) {
        // Both ends count as inside, so within(54, 57) accepts 54 and 57.
        const auto within = [type](int first, int last) { return type >= first && type <= last; };
        // SHIELD (54) and SHIP_TECH_PERMANENT (30) give true, while 29, 31, 53 and 58 fall between
        // the ranges and give false. Several accepted numbers, such as 21 to 24, have no
        // enumerator above.
        return within(21, 24) || type == 30 || within(41, 46) || within(50, 52) || within(54, 57) || type == 59;
    }

    // The icons are the client's alone: client/core_bridge/ResourceIcons.cpp.

    /// Stands for "the item's own icon".
    static constexpr const char* ResItemStaticIconName = "icon_con_item";
    /// The icon of a resource; `ResItemStaticIconName` for any other id that has an item row; else empty.
    static std::string GetSpriteName(int type);
    /// The resource that has the icon, or `NONE`.
    static ResType GetResType(std::string_view spriteName);
};
