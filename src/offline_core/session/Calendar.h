#pragma once

#include "offline_core/frame/Clock.h"

namespace offline {

/// The first daily reset after `time`.
Time NextDailyReset(Time time = Now());
/// The next daily reset that falls on a Monday, and on the first of a month.
Time NextWeeklyReset();
Time NextMonthlyReset();

}  // namespace offline
