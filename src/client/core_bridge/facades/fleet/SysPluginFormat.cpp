/*
 * Connects the core's ship-reload and ship-update notices to the facade's listeners and passes on
 * the longest of the troop requests. The core calls static handlers, which find the facade through
 * SysPlugin::instance and raise its events.
 */
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"

#include "core_api/Galaxy.h"

REGISTER_FACADE(SysPluginFormat, Format);

void SysPluginFormat::InitGamePlayer() {
    // Both handlers are registered before the set-ups run.
    core_api::GamePlayer_RegistReloadShip(CoreCallback<&ReloadShip>);
    core_api::GamePlayer_RegistShipUpdate(CoreCallback<&ShipUpdateCallBack>);
    SetUps<SysPluginFormat>()();
}

bool SysPluginFormat::MakeTroopFreeGo(int CmdType, uint8_t troopType, std::span<const int> instances,
                                      std::span<const int> counts, std::span<const int> captains, uint8_t policy,
                                      int16_t toState, int64_t objId, int mapId, float mapX, float mapY,
                                      std::span<const int> resources, OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_MakeTroopFreeGo(
        CmdType, troopType, CountOfPairs(instances, counts), instances.data(), counts.data(), CountOf(captains),
        captains.data(), policy, toState, objId, mapId, mapX, mapY, CountOf(resources), resources.data(), callback);
}

void SysPluginFormat::ReloadShip(int result, int troopId) {
    // A notice that arrives while there is no hub is dropped, since the listeners live in the
    // hub's facade.
    if (SysPlugin::instance) SysPlugin::instance->Format->listCB_ReloadShip(result, troopId);
}

void SysPluginFormat::ShipUpdateCallBack(int result) {
    if (SysPlugin::instance) SysPlugin::instance->Format->listCB_ShipUpdate(result);
}
