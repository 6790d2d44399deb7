/*
 * Gives DailyRewardMgr methods that only pass their names to NotBuilt; the feature reads as
 * closed, so IsRunning and IsReady are false too.
 */
#include "client/home/services/DailyRewardMgr.h"
#include "platform/base/NotBuilt.h"

DailyRewardMgr& DailyRewardMgr::Instance() {
    static DailyRewardMgr instance;
    return instance;
}

bool DailyRewardMgr::isOpen() {
    NotBuilt("DailyRewardMgr::isOpen");
    return false;
}

void DailyRewardMgr::RefreshDailyReward() {
    NotBuilt("DailyRewardMgr::RefreshDailyReward");
}

void DailyRewardMgr::RewardDaily() {
    NotBuilt("DailyRewardMgr::RewardDaily");
}
