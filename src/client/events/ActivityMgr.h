#pragma once

#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "platform/base/Delegate.h"

/// Knows the events that are running.
class ActivityMgr {
public:
    static ActivityMgr& Instance();
    bool HasNoviceCheckIn() const;
    bool IsActivityStarted(int activityId) const;
    int svActivityCount = 0;
    /// The special events that run, in the order of their window's pages.
    std::vector<ActivityData> svActivityDataList;

    /// Opens the window of the special events.
    void LoadSV_ActivityScene();
    /// Asks the core for every event, to count their rewards again.
    void GetActivityAllRedPoint();
    /// The one action told the number of rewards that wait.
    void RegisterOnRefreshActivityRedPointRewardCount(Action<int> action);
};
