/*
 * Defines entry points of ActivityMgr that only report their own name, the queries then answering
 * false. ActivityMgr.cpp defines the same functions, so a program can link only one of the two
 * files.
 */
#include "client/events/ActivityMgr.h"
#include "platform/base/NotBuilt.h"

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr inert;
    return inert;
}

bool ActivityMgr::HasNoviceCheckIn() const {
    NotBuilt("ActivityMgr::HasNoviceCheckIn");
    return {};
}

bool ActivityMgr::IsActivityStarted(int) const {
    NotBuilt("ActivityMgr::IsActivityStarted");
    return {};
}

void ActivityMgr::LoadSV_ActivityScene() {
    NotBuilt("ActivityMgr::LoadSV_ActivityScene");
}

void ActivityMgr::GetActivityAllRedPoint() {
    NotBuilt("ActivityMgr::GetActivityAllRedPoint");
}

// The action is dropped here, so its owner is never told a count.
void ActivityMgr::RegisterOnRefreshActivityRedPointRewardCount(Action<int>) {
    NotBuilt("ActivityMgr::RegisterOnRefreshActivityRedPointRewardCount");
}
