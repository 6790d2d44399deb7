#pragma once

#include "offline_core/frame/Clock.h"

namespace offline {

/// The first daily reset after `time`.
Time NextDailyReset(Time time = Now());

}  // namespace offline
