#pragma once

#include <cstdint>

/// When a running schedule began and will end, in server time.
struct ActiveTimeRange {
    int id = 0;
    uint32_t beginTime = 0;
    uint32_t endTime = 0;
};
static_assert(sizeof(ActiveTimeRange) == 12);

/// The present round of a schedule, in server time.
struct ScheduleUnit {
    uint32_t InitiateTime = 0;  ///< When it is announced.
    uint32_t beginTime = 0;
    uint32_t endTime = 0;
    uint32_t TerminateTime = 0;  ///< When it is no longer shown.
    uint32_t durationSec = 0;
    uint32_t cd = 0;
    uint32_t type = 0;  ///< 0 for one that always runs.
};
static_assert(sizeof(ScheduleUnit) == 28);
