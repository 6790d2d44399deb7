#pragma once

#include "core_api/records/ScheduleRecords.h"
#include "offline_core/frame/Clock.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// Something that runs for a while, rests, and runs again. Without a duration it always runs.
struct Schedule {
    int m_ID = 0;
    Time m_FirstStart = 0;
    int m_Duration = 0;
    int m_Rest = 0;
    FIELDS(m_ID, m_FirstStart, m_Duration, m_Rest);

    /// The round that is running, or else the next one.
    ScheduleUnit Round() const;
    bool IsRunning() const { return Now() >= Round().beginTime; }
};

inline Table<Schedule> scheduleTable{"StoreSchedule"};

/// True also for 0, which is no schedule at all.
bool IsScheduled(int scheduleId);

}  // namespace offline
