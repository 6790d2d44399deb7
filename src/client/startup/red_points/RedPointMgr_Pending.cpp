/*
 * Registers the component, while syncing, scene changes, the blueprint check and clearing only
 * report their names to NotBuilt and leave the counts alone.
 */
#include "client/startup/red_points/RedPointMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(RedPointMgr);

void RedPointMgr::Sync() {
    NotBuilt("RedPointMgr::Sync");
}

void RedPointMgr::OnSceneChange(int, int) {
    NotBuilt("RedPointMgr::OnSceneChange");
}

void RedPointMgr::CheckAllTech() {
    NotBuilt("RedPointMgr::CheckAllTech");
}

void RedPointMgr::Clear(int, int64_t, int) {
    NotBuilt("RedPointMgr::Clear");
}
