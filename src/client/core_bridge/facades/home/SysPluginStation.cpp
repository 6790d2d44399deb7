#include "client/core_bridge/facades/home/SysPluginStation.h"

#include "client/home/stations/WorkstationManager.h"

REGISTER_FACADE(SysPluginStation, Station);

void SysPluginStation::InitGamePlayer() {
    WorkstationManager::Instance().SetUp();
}
