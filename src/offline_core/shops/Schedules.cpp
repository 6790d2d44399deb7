/*
 * Works out from the clock alone which round of a repeating schedule is current, and answers from
 * that round whether a schedule runs or collects. Nothing is stored between calls.
 */
#include "offline_core/shops/Schedules.h"

#include <algorithm>
#include <limits>

namespace offline {

ScheduleUnit Schedule::Round() const {
    constexpr uint32_t kNever = std::numeric_limits<int>::max();
    if (m_Duration < 1) return {.endTime = kNever, .TerminateTime = kNever};
    const int period = m_Duration + m_Rest;
    const int grace = std::clamp(m_Grace, 0, m_Rest);
    // Adding the rest without its grace moves on to the next round as soon as the grace is over.
    // With first start 1000, duration 100, rest 50 and grace 10, time 1109 gives 149 / 150 = 0,
    // the round from 1000, and time 1110 gives 1, the round from 1150.
    const Time rounds = std::max<Time>(Now() - m_FirstStart + m_Rest - grace, 0) / period;
    const auto begin = static_cast<uint32_t>(m_FirstStart + rounds * period);
    const auto duration = static_cast<uint32_t>(m_Duration);
    const auto rest = static_cast<uint32_t>(m_Rest);
    return {begin - rest, begin, begin + duration, begin + duration + static_cast<uint32_t>(grace), duration, rest, 1};
}

bool Schedule::IsRunning() const {
    const ScheduleUnit round = Round();
    return Now() >= round.beginTime && Now() < round.endTime;
}

bool Schedule::IsCollecting() const {
    const ScheduleUnit round = Round();
    return m_Duration >= 1 && Now() >= round.endTime && Now() < round.TerminateTime;
}

bool IsScheduled(int scheduleId) {
    const Schedule* schedule = scheduleTable.Find(scheduleId);
    return schedule ? schedule->IsRunning() : scheduleId == 0;
}

bool IsCollecting(int scheduleId) {
    const Schedule* schedule = scheduleTable.Find(scheduleId);
    return schedule && schedule->IsCollecting();
}

}  // namespace offline
