#pragma once

#include "platform/base/Delegate.h"

/// Knows the events that are running.
class ActivityMgr {
public:
    static ActivityMgr& Instance();
    bool HasNoviceCheckIn() const;
    bool IsActivityStarted(int activityId) const;
    int svActivityCount = 0;
};
