/*
 * Exposes forming, editing and disbanding troops to the client, along with their limits and two
 * notifications. Changes are wrapped in Request or RequestWith and report through a callback,
 * while questions run in Guard and return their answer directly. Arrays are copied into the
 * lambda's own vectors when it is made, so the work doesn't depend on the caller's memory. The
 * rules themselves are applied by Troops.
 */
#include <algorithm>

#include "core_api/Formation.h"
#include "offline_core/Rows.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Guard.h"

using namespace offline;

core_api::Bool core_api::GamePlayer_MakeTroop(uint8_t troopType, int size, const int* instances, const int* counts,
                                              int captainsSize, const int* captains, uint8_t policy,
                                              OnRespNotifyCallBack_Int2 callback) {
    // ShipsIn pairs the two arrays and drops counts of 0, so Form gets ship numbers by instance
    // rather than by place.
    return RequestWith<int>(
        [=, ships = ShipsIn(size, instances, counts), captains = CopyIn(captainsSize, captains)](int& troopId) {
            return The<Troops>().Form({troopType, ships, captains, policy}, troopId);
        },
        [=](Result result, int& troopId) { Call(callback, troopId, result); });
}

core_api::Bool core_api::GamePlayer_CreateTroop(uint8_t troopType, int positionsSize, const int* positions,
                                                int captainsSize, const int* captains, uint8_t policy,
                                                OnRespNotifyCallBack_Int2 callback) {
    return RequestWith<int>(
        [=, positions = CopyIn(positionsSize, positions), captains = CopyIn(captainsSize, captains)](int& troopId) {
            // The ship list in the draft stays empty, since the ships are given by the separate
            // list of positions.
            return The<Troops>().Create({troopType, {}, captains, policy}, positions, troopId);
        },
        [=](Result result, int& troopId) { Call(callback, troopId, result); });
}

core_api::Bool core_api::GamePlayer_EditTroop(uint8_t troopId, int positionsSize, const int* positions,
                                              int captainsSize, const int* captains, uint8_t policy,
                                              OnRespNotifyCallBack_Int callback) {
    return Request(callback,
                   [=, positions = CopyIn(positionsSize, positions), captains = CopyIn(captainsSize, captains)] {
                       // The type is 0 and the ship list empty here because troopId names an
                       // existing troop and positions carries its ships.
                       return The<Troops>().Edit(troopId, {0, {}, captains, policy}, positions);
                   });
}

core_api::Bool core_api::GamePlayer_RemoveTroop(int troopId, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Troops>().Disband(troopId); });
}

core_api::Bool core_api::GamePlayer_SetAutoReload(int troopId, int autoReload, OnRespNotifyCallBack_Int callback) {
    // Any value other than 0 switches reloading on.
    return Request(callback, [=] { return The<Troops>().SetAutoReload(troopId, autoReload != 0); });
}

int core_api::GamePlayer_GetAtkTroopMaxCount() {
    return Guard([&] { return The<Troops>().Limit(TroopKind::Attack); });
}

int core_api::GamePlayer_GetScoutTroopMaxCount() {
    return Guard([&] { return The<Troops>().Limit(TroopKind::Scout); });
}

int core_api::GamePlayer_GetMaxTroopCaptain() {
    // This is also the fixed length of the captain list in a TroopInfoPlugin record, where unused
    // places are 0.
    return kMaxTroopCaptains;
}

core_api::Bool core_api::GamePlayer_IsRemoveTroopCaptainValid(int troopId, int captainsSize, const int* captains) {
    return Guard(
        [&]() -> Bool { return The<Troops>().IsRemoveCaptainsValid(troopId, CopyIn(captainsSize, captains)); });
}

void core_api::GamePlayer_RegistReloadShip(OnRespNotifyCallBack_Int2 callback) {
    The<Troops>().reloaded.Register(callback);
}

void core_api::GamePlayer_RegistShipUpdate(OnRespNotifyCallBack_Int callback) {
    // The hangar posts this after unlocking a design, changing counts or fitting modules. The
    // callback gets a result code but no ship id, so a listener has to read the stacks again.
    The<Hangar>().updated.Register(callback);
}
