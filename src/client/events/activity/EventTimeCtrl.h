#pragma once

#include <string>

#include "core_api/records/ScheduleRecords.h"
#include "platform/base/Maybe.h"

/// The states of a timed event. The controller makes only ANNOUNCE (before the begin), PREPARE (running), END (over,
/// results still to collect), TERMINATE (gone) and NULL.
enum class EventTimeStateType { NULL_ = 0, NOTICE = 1, ANNOUNCE = 2, PREPARE = 3, ONGOING = 4, END = 5, TERMINATE = 6 };

/// Turns one schedule of the core into a state and a countdown. The state comes either from the schedule's times
/// against the server clock (the client check) or from the core's running status of an activity (the server check).
class EventTimeCtrl {
public:
    void GetScheduleUnit(int scheduleID);
    EventTimeStateType ClientCheckEventTimeStateType();
    EventTimeStateType ServerCheckEventTimeStateType(int activityID);
    EventTimeStateType DoubleCheckEventTimeStateType(int activityID);
    /// The client check's countdown.
    std::string GetTimeText(EventTimeStateType& stateType);
    /// The server check's countdown; an announced event past its terminate time counts as gone, in the out argument
    /// only.
    std::string GetTimeText(EventTimeStateType& stateType, int activityID);
    /// Empty for NULL, without a schedule, or for a schedule that always runs (type 0), which has no countdown.
    std::string GetTimeText_(EventTimeStateType state);

    static EventTimeStateType FromRunningStatus(int status);

    EventTimeStateType stateType = EventTimeStateType::NULL_;
    Maybe<ScheduleUnit> scheduleUnit_;
    int time_ = 0;
};
