/*
 * Defines Instance and a SetUp that loads no effects and just passes its name to NotBuilt.
 */
#include "client/home/stations/WorkstationManager.h"
#include "platform/base/NotBuilt.h"

WorkstationManager& WorkstationManager::Instance() {
    static WorkstationManager inert;
    return inert;
}

void WorkstationManager::SetUp() {
    NotBuilt("WorkstationManager::SetUp");
}
