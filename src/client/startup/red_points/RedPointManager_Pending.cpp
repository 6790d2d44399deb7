/*
 * Hands out one shared manager whose updates only report their names to NotBuilt, leaving the
 * stored counts as they were.
 */
#include "client/startup/red_points/RedPointManager.h"
#include "platform/base/NotBuilt.h"

RedPointManager& RedPointManager::Instance() {
    static RedPointManager inert;
    return inert;
}

void RedPointManager::OnUpdate() {
    NotBuilt("RedPointManager::OnUpdate");
}

void RedPointManager::UpdateWhenEnterGalaxyOrHome() {
    NotBuilt("RedPointManager::UpdateWhenEnterGalaxyOrHome");
}
