/*
 * Collects the result codes in one struct, split into an enum for each domain, and names the code
 * that means success. The enums are unscoped, so their enumerators share the scope of GameResult
 * and must differ across domains; hence the prefixes. Answers carry the code as a plain int, which
 * is compared with kResultSuccess. A code also leads to its text: 105 gives text 999990105.
 */
#pragma once

/// The result codes of the core, by domain. The text of a code is 999990000 + code (assets/texts/results.csv).
struct GameResult {
    enum Basic : int {
        // Zero is not success, so a test such as "if (!result)" would misread an answer.
        NONE = 0,
        DATA_VERSION_ERROR = 3,
        // Differs from both BASIC_SUCCESS (53) and BASIC_CHECK_SUCCESS (54), so comparing with
        // kResultSuccess does not match it.
        CHECK_SUCCESS = 4,
        GUILD_INVITE_CANCELLED = 18,
        GUILD_DISMISSED = 19,
        LOGIN_REFUSED = 30,
        SERVER_SHUTDOWN = 32,
        LOGIN_NO_ACCOUNT = 40,
        LOGIN_NO_TABLES = 41,
        LOGIN_ALREADY_RUNNING = 42,
        SAVE_RESTORED = 43,
        SAVE_LOST = 44,
        SAVE_FAILED = 45,      ///< What was last done is undone: it could not be saved.
        CONNECTION_LOST = 46,  ///< The answer to a request that the lost connection took with it.
        BASIC_NONE = 50,
        BASIC_ERROR = 51,
        BASIC_FAIL = 52,
        // The value behind kResultSuccess; its text is 999990053.
        BASIC_SUCCESS = 53,
        BASIC_CHECK_SUCCESS = 54,
        BASIC_INVALID = 55,
    };

    // From here the codes start in a separate range for each domain, such as 100 for buildings and
    // 200 for ships. Keep a new code unique across the whole struct, as the text is looked up by
    // number alone.
    enum Build : int {
        BUILD_DATA_ERROR = 100,
        BUILD_SLOT_INVALID = 101,
        BUILD_SLOT_OCCUPIED = 102,
        BUILD_SLOT_EMPTY = 103,
        BUILD_QUEUE_BUSY = 104,
        BUILD_RESOURCE_NOT_ENOUGH = 105,
        BUILD_NEED_BUILDING = 106,
        BUILD_NEED_TECH = 107,
        BUILD_LEVEL_MAX = 108,
        BUILD_COUNT_LIMIT = 109,
        BUILD_NOT_WORKING = 110,
        BUILD_CANNOT_REMOVE = 111,
        BUILD_CREDIT_NOT_ENOUGH = 112,
    };

    enum Ship : int {
        SHIP_SHIP_DATA_ERROR = 200,
        SHIP_FACTORY_MISSING = 201,
        SHIP_QUEUE_BUSY = 202,
        SHIP_COUNT_LIMIT = 203,
        SHIP_NOT_ENOUGH = 204,
        SHIP_MODULE_INVALID = 205,
        SHIP_TROOP_LIMIT = 206,
        SHIP_TROOP_OVER_CAPACITY = 207,
        SHIP_TROOP_EMPTY = 208,
        SHIP_ALREADY_BEST = 209,
        SHIP_TROOP_CAPTAIN_ERROR = 212,
        SHIP_TROOP_STATE_NOT_IDLE = 216,
        BASE_MODULE_MAX_LIMIT = 236,
        BASE_MODULE_NEED_GEM = 237,
        SHIP_TROOP_CAPTAIN_STAR_LEVEL = 238,
    };

    enum Item : int {
        ITEM_AMOUNT_INVALID = 301,
        ITEM_NOT_USABLE = 302,
        ITEM_SHIELD_IN_WAR_FEVER = 306,
    };
    enum Tech : int {
        TECH_QUEUE_BUSY = 401,
        TECH_NEED_BUILDING = 402,
        TECH_NEED_TECH = 403,
        TECH_NEED_DRAWING = 404,
        TECH_NOT_NEXT_LEVEL = 405,
    };

    enum Map : int {
        MAP_MOVE_PLAYER_INVALID_POS = 509,
        MAP_MOVE_PLAYER_BASE_IN_BATTLE = 510,
        MAP_PLAYER_NOT_INIT = 511,
        MAP_NO_SERVICE = 512,
        MAP_SERVER_PLAYER_NOT_FOUND = 513,
        MAP_SAME_MAP_CANNOT_MOVE = 514,
        MAP_ADD_PLAYER_ERROR = 515,
        MAP_SAME_POS = 516,
        MAP_IS_RALLY_LEADER = 517,
        MAP_MAP_NOT_FOUND = 518,
        MAP_USER_FULL = 519,
        MAP_POS_NOT_OPEN = 520,
        MAP_PLAYER_BASE_NEAR = 521,
        MAP_AREA_NOT_DEFINE = 522,
        MAP_TRY_AGAIN = 523,
        MAP_IS_OCCUPY = 524,
        MAP_REMOVE_PLAYER_FROMSAME_FAIL = 525,
        MAP_REMOVE_PLAYER_FROMOLD_FAIL = 526,
        MAP_ADDPLAYER_FAIL = 527,
        MAP_ADDPLAYER_TONEW_FAIL = 528,
        MAP_SERVER_IN_PROTECT = 529,
        MAP_GATE_NOT_OPEN = 530,
        MAP_EXCEED_TIME = 533,
        MAP_NOT_MY_LAND = 534,
    };

    enum Store : int {
        STORE_RESOURCE_AMOUNT_INVALID = 802,
        STORE_TRADE_ITEM_SPACE_INVALID = 803,
        STORE_SOLD_OUT = 810,
        STORE_VIP_LEVEL_TOO_LOW = 811,
    };

    enum Captain : int {
        CAPTAIN_NOT_OWNED = 1001,
        CAPTAIN_ALREADY_OWNED = 1002,
        CAPTAIN_UP_TOP = 1003,
        CAPTAIN_EXP_ADD_TO_MUCH = 1008,
        CAPTAIN_LEVEL_BELOW_STAR_LIMIT = 1020,
    };

    // Shares the thousands with Captain and FreeGo, so dividing a code by 1000 does not give its
    // domain: 1003, 1095 and 1232 all yield 1.
    enum Lord : int {
        LORD_NAME_SAME = 1095,
        LORD_NAME_EXIST = 1104,
    };

    enum FreeGo : int {
        FREEGO_MAP_TARGET_TEAM_LIMIT = 1232,
    };
};

/// What every answer carries when the request succeeded.
inline constexpr int kResultSuccess = GameResult::BASIC_SUCCESS;
