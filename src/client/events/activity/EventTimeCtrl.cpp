/*
 * Works out the state of a timed event and the seconds left until that state runs out.
 * GetScheduleUnit comes first, since the countdown has no times to work with until it has fetched
 * the schedule. The checks leave their result in stateType, where the rows and the sorting of the
 * pages read it; GetTimeText then picks the boundary that belongs to the state and leaves the raw
 * seconds in time_.
 */
#include "client/events/activity/EventTimeCtrl.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/ui/foundation/text/Format.h"

namespace {

/// A schedule of this type never ends, and its end time means nothing.
constexpr uint32_t kAlwaysRuns = 0;

/// Unsigned times subtracted, read as signed: a boundary that has passed gives a negative number.
int SecondsBetween(uint32_t later, uint32_t now) {
    // With later at 100 and now at 130 the subtraction wraps to 4294967266, which reads as -30
    // once signed.
    return static_cast<int32_t>(later - now);
}

}  // namespace

void EventTimeCtrl::GetScheduleUnit(int scheduleID) {
    scheduleUnit_ = SysPluginActivity::GetAllSchedule(scheduleID);
}

EventTimeStateType EventTimeCtrl::ClientCheckEventTimeStateType() {
    using enum EventTimeStateType;
    if (!scheduleUnit_) return stateType = NULL_;
    const uint32_t now = SysPlugin::GetServerTime();
    const ScheduleUnit& unit = *scheduleUnit_;
    // With the four times at 100, 200, 300 and 400, the clock at 200 still announces, 201 runs,
    // 300 and 400 are over, and 401 is gone. Both last tests accept 400, so their order decides.
    if (unit.InitiateTime <= now && now <= unit.beginTime) return stateType = ANNOUNCE;
    if (unit.beginTime < now && now < unit.endTime) return stateType = PREPARE;
    if (unit.endTime <= now && now <= unit.TerminateTime) return stateType = END;
    if (now >= unit.TerminateTime) return stateType = TERMINATE;
    return stateType = NULL_;
}

EventTimeStateType EventTimeCtrl::FromRunningStatus(int status) {
    using enum EventTimeStateType;
    switch (status) {
        case 0: return ANNOUNCE;
        case 1: return PREPARE;
        case 2: return END;
        default: return NULL_;
    }
}

EventTimeStateType EventTimeCtrl::ServerCheckEventTimeStateType(int activityID) {
    return stateType = FromRunningStatus(SysPluginActivity::GetActivityRunningStatus(activityID));
}

EventTimeStateType EventTimeCtrl::DoubleCheckEventTimeStateType(int activityID) {
    ClientCheckEventTimeStateType();
    return ServerCheckEventTimeStateType(activityID);
}

std::string EventTimeCtrl::GetTimeText(EventTimeStateType& state) {
    state = ClientCheckEventTimeStateType();
    return GetTimeText_(state);
}

std::string EventTimeCtrl::GetTimeText(EventTimeStateType& state, int activityID) {
    state = ServerCheckEventTimeStateType(activityID);
    // The running status has no value for an event that is gone, so the clock decides that here;
    // stateType keeps ANNOUNCE.
    if (state == EventTimeStateType::ANNOUNCE && scheduleUnit_ &&
        SysPlugin::GetServerTime() >= scheduleUnit_->TerminateTime) {
        state = EventTimeStateType::TERMINATE;
    }
    return GetTimeText_(state);
}

std::string EventTimeCtrl::GetTimeText_(EventTimeStateType state) {
    using enum EventTimeStateType;
    if (state == NULL_ || !scheduleUnit_ || scheduleUnit_->type == kAlwaysRuns) return {};
    const uint32_t now = SysPlugin::GetServerTime();
    const ScheduleUnit& unit = *scheduleUnit_;
    int seconds = 0;
    if (state == ANNOUNCE) {
        seconds = SecondsBetween(unit.beginTime, now);
    } else if (state == PREPARE || state == ONGOING) {
        seconds = SecondsBetween(unit.endTime, now);
    } else if (state == END) {
        seconds = SecondsBetween(unit.TerminateTime, now);
    }
    time_ = seconds;
    return Format::SecondsFormat_WithString(seconds);
}
