/*
 * Each query reports its own name through NotBuilt, then answers as if no battle ran: not
 * attacking, and target id 0.
 */
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "platform/base/NotBuilt.h"

GalaxyBattleManager& GalaxyBattleManager::Instance() {
    static GalaxyBattleManager instance;
    return instance;
}

bool GalaxyBattleManager::IsAtk(int64_t) {
    NotBuilt("GalaxyBattleManager::IsAtk");
    return false;
}

int64_t GalaxyBattleManager::GetGalaxyBattleTarget(int64_t) {
    NotBuilt("GalaxyBattleManager::GetGalaxyBattleTarget");
    return 0;
}
