#pragma once

#include "core_api/records/ScheduleRecords.h"
#include "offline_core/frame/Clock.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// Something that runs for a while, rests, and runs again. Without a duration it always runs. A round that has
/// ended stays the current one for `m_Grace` seconds more, in which its results are collected; that time lies within
/// the rest, while the next round is already announced.
struct Schedule {
    int m_ID = 0;
    Time m_FirstStart = 0;
    int m_Duration = 0;
    int m_Rest = 0;
    int m_Grace = 0;
    FIELDS(m_ID, m_FirstStart, m_Duration, m_Rest, m_Grace);

    /// The round that is running or collecting its results, or else the next one.
    ScheduleUnit Round() const;
    bool IsRunning() const;
    /// Ended, and collecting its results.
    bool IsCollecting() const;
};

inline Table<Schedule> scheduleTable{"StoreSchedule"};

/// True also for 0, which is no schedule at all.
bool IsScheduled(int scheduleId);
/// False for 0.
bool IsCollecting(int scheduleId);

}  // namespace offline
