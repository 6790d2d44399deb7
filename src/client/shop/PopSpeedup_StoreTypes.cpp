/*
 * Sorts store types into the groups that decide how an item is used and which controls suit it.
 * The tests read nothing but their argument, and one store type may belong to several groups:
 * BUILD_SPEED is a speed-up, can be completed at once and can be free through VIP.
 */
#include "client/shop/PopSpeedup.h"
#include "core_api/enums/StoreType.h"

bool PopSpeedup::IsStoreSpeedUp(int storeType) {
    // Both ends count, so this relies on the enum keeping the speed-up stores side by side; the
    // others are named singly.
    return (storeType >= StoreType::COMMON_SPEED && storeType <= StoreType::FIX_SHIP_SPEED) ||
           storeType == StoreType::TROOP_MOVE_SPEED || storeType == StoreType::RALLY_TROOP_MOVE_SPEED ||
           storeType == StoreType::STATION_ITEM_SPEED || storeType == StoreType::STATION_TECH_SPEED ||
           storeType == StoreType::DRAWING_TECH;
}

bool PopSpeedup::IsStoreCanCompleteGen(int storeType) {
    // Troop movements are speed-ups too, but cannot be completed at once.
    return IsStoreSpeedUp(storeType) && !IsStoreArmySpeedUp(storeType);
}

bool PopSpeedup::IsStoreArmySpeedUp(int storeType) {
    return storeType == StoreType::TROOP_MOVE_SPEED || storeType == StoreType::RALLY_TROOP_MOVE_SPEED;
}

bool PopSpeedup::IsStoreCanVIPFree(int storeType) {
    return storeType == StoreType::BUILD_SPEED || storeType == StoreType::TECH_SPEED;
}

bool PopSpeedup::IsStoreUseResource(int storeType) {
    return storeType >= StoreType::HE3_ADD && storeType <= StoreType::DARK_MATTER_ADD;
}

bool PopSpeedup::IsStoreUseHomeDuration(int storeType) {
    return storeType == StoreType::HOME_DURATION_RECOVER;
}

// Stacks are kept below 32 although buff stores begin at 31; the first buff store is counted with them.
bool PopSpeedup::IsStoreUseStack(int storeType) {
    return storeType < 32;
}
