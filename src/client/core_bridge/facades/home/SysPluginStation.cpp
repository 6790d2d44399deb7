/*
 * Runs the set-ups held for this facade when the player is initialised.
 */
#include "client/core_bridge/facades/home/SysPluginStation.h"

REGISTER_FACADE(SysPluginStation, Station);

void SysPluginStation::InitGamePlayer() {
    SetUps<SysPluginStation>()();
}
