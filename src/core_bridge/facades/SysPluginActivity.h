/*
 * Looks up one timed event by its id, without an instance.
 */
#pragma once

#include "core_api/records/ActivityRecords.h"
#include "platform/base/Delegate.h"

/// The timed events.
class SysPluginActivity {
public:
    static Maybe<ActivityData> GetActivityData(int id);
};
