/*
 * Declares a lookup by id whose Maybe result can be empty.
 */
#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/ActivityData.h"

/// The timed events.
class SysPluginActivity : public SysPluginBase {
public:
    static Maybe<ActivityData> GetActivityData(int id);
};
