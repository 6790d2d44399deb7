/*
 * Fixes store pages as ints that compare with record fields such as `m_SellGroup` without a cast;
 * the closing using-declaration exports only the type, so other code must qualify names, as in
 * `StoreType::GUILD`.
 */
#pragma once

namespace core_api::store_type {
/// A store page. From 31 on, the number in a name is not its value.
enum StoreType : int {
    NONE = 0,
    SHOP_RESOURCE = 1,
    SHOP_SPEED = 2,
    SHOP_BUFFER = 3,
    SHOP_OTHER = 4,
    HE3_ADD = 11,
    IRON_ADD = 12,
    GOLD_ADD = 13,
    DARK_MATTER_ADD = 14,
    VIP_POINT_ADD = 15,
    CAPTAIN_EXP_ADD = 16,
    ACTION_POINT_ADD = 17,
    COMMON_SPEED = 21,
    BUILD_SPEED = 22,
    TECH_SPEED = 23,
    BUILD_SHIP_SPEED = 24,
    FIX_SHIP_SPEED = 25,
    STORE_TYPE_31 = 31,
    STORE_TYPE_32 = 32,
    STORE_TYPE_33 = 33,
    STORE_TYPE_34 = 34,
    // Name and value part here: `STORE_TYPE_41` is 38, while 41 is `STORE_TYPE_44`.
    STORE_TYPE_41 = 38,
    STORE_TYPE_42 = 39,
    STORE_TYPE_39 = 40,
    STORE_TYPE_44 = 41,
    GUILD = 61,
    // Values jump from 61 to 10015, so they don't suit a dense array index.
    TROOP_MOVE_SPEED = 10015,
    RALLY_TROOP_MOVE_SPEED = 10016,
    STATION_ITEM_SPEED = 10017,
    STATION_TECH_SPEED = 10018,
    HOME_DURATION_RECOVER = 10019,
    DRAWING_TECH = 10020,
};
}  // namespace core_api::store_type
using core_api::store_type::StoreType;
