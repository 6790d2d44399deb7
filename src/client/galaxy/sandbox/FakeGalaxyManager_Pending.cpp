/*
 * Gives Instance and CreateTroop bodies that only report to NotBuilt; Instance then returns null.
 */
#include "client/galaxy/sandbox/FakeGalaxyManager.h"
#include "platform/base/NotBuilt.h"

Ref<FakeGalaxyManager> FakeGalaxyManager::Instance() {
    NotBuilt("FakeGalaxyManager::Instance");
    return nullptr;
}

void FakeGalaxyManager::CreateTroop(bool, PlayerBattleArea, int, int, int, int, int) {
    NotBuilt("FakeGalaxyManager::CreateTroop");
}
