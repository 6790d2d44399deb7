/*
 * Checks how events are timed and scored on the client against a core whose clock and deeds the
 * tests drive. The timing tests put a schedule into a time controller, move the clock, and read
 * back the state and the countdown text. The progress tests raise the player's score with deeds,
 * then ask an item controller for the stage, ratio and text. Clock and score carry over between
 * steps of one test, so the order of steps matters there. The last test needs no core and covers
 * the registry that pairs the two kinds of controller by id.
 */
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "client/events/special/UI_SV_Activity.h"
#include "support/CoreTest.h"

namespace {

using enum EventTimeStateType;

/// The clock of the core at a moment, and a round of a schedule at 100, 200, 300 and 400 seconds past it.
class EventTime : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        base = SysPlugin::GetServerTime();
        ctrl.scheduleUnit_ = ScheduleUnit{base + 100, base + 200, base + 300, base + 400, 100, 0, kRounds};
    }

    // The offset counts from base, not from the previous call: At(50) followed by At(100) skips
    // only the remaining 50 seconds. Call it with rising offsets, since it works by skipping the
    // clock forward.
    EventTimeStateType At(uint32_t offset) {
        Skip(static_cast<double>(base + offset - SysPlugin::GetServerTime()));
        return ctrl.ClientCheckEventTimeStateType();
    }

    static constexpr uint32_t kRounds = 1;
    EventTimeCtrl ctrl;
    uint32_t base = 0;
};

TEST_F(EventTime, TheClientCheckTakesBothBoundsOfTheAnnouncementAndTheEnd) {
    const struct {
        uint32_t at;
        // PREPARE holds strictly between the second and third bounds: 200 is still ANNOUNCE and
        // 300 is already END. The fourth bound belongs to END too, so TERMINATE begins at 401.
        EventTimeStateType state;
    } cases[] = {{50, NULL_},    {100, ANNOUNCE}, {200, ANNOUNCE}, {201, PREPARE},
                 {299, PREPARE}, {300, END},      {400, END},      {401, TERMINATE}};
    for (const auto& test : cases) EXPECT_EQ(At(test.at), test.state) << test.at;
}

TEST_F(EventTime, ACountdownPastItsBoundShowsZeroAndNoScheduleShowsNothing) {
    At(401);
    // END counts down to the last bound, so at 401 the remainder is 400 - 401 = -1. The text stops
    // at zero while time_ keeps the negative value.
    EXPECT_EQ(ctrl.GetTimeText_(END), "00:00");
    EXPECT_EQ(ctrl.time_, -1);
    ctrl.scheduleUnit_ = {};
    // An arbitrary marker: finding it unchanged shows that a call without a schedule returns
    // before it writes time_.
    ctrl.time_ = 7;
    EXPECT_EQ(ctrl.GetTimeText_(PREPARE), "");
    EXPECT_EQ(ctrl.time_, 7);
    EXPECT_EQ(EventTimeCtrl::FromRunningStatus(0), ANNOUNCE);
    EXPECT_EQ(EventTimeCtrl::FromRunningStatus(2), END);
    EXPECT_EQ(EventTimeCtrl::FromRunningStatus(-1), NULL_);
}

TEST_F(EventTime, AnEventThatAlwaysRunsHasNoCountdown) {
    constexpr int kAlwaysOpen = 4;  // The tasks of the first voyage.
    ctrl.GetScheduleUnit(SysPluginActivity::GetActivityData(kAlwaysOpen)->m_ScheduleDataID);
    ASSERT_TRUE(ctrl.scheduleUnit_);
    EXPECT_EQ(ctrl.scheduleUnit_->type, 0u);
    EventTimeStateType state = NULL_;
    EXPECT_EQ(ctrl.GetTimeText(state, kAlwaysOpen), "");
    // An empty text does not mean the event is closed; the state still goes out through the
    // argument.
    EXPECT_EQ(state, PREPARE) << "it runs";
    EXPECT_EQ(UI_SV_Activity::GetActivityTimeStr(kAlwaysOpen, SV_EventTimeType::RemainTime), "");
    EXPECT_EQ(UI_SV_Activity::GetActivityTimeStr(kAlwaysOpen, SV_EventTimeType::Period), "");
}

TEST_F(EventTime, AnAnnouncedEventPastItsTerminationCountsAsGoneInTheOutArgumentOnly) {
    constexpr int kAnnounced = 9;  // The poster event, on the weekly events' schedule.
    ctrl.GetScheduleUnit(SysPluginActivity::GetActivityData(kAnnounced)->m_ScheduleDataID);
    ASSERT_TRUE(ctrl.scheduleUnit_);
    ctrl.scheduleUnit_->TerminateTime = SysPlugin::GetServerTime() - 1;
    EventTimeStateType state = NULL_;
    ctrl.GetTimeText(state, kAnnounced);
    EXPECT_EQ(ctrl.stateType, PREPARE) << "the event runs";
    EXPECT_EQ(state, PREPARE);
}

/// An item controller for a score activity with thresholds of its own.
class Progress : public CoreTest {
protected:
    float Staged(std::array<int, 20> thresholds, int score, int& stage, int& max) {
        // A copy, so the thresholds set below stay out of the activity's shared data.
        ActivityData data = *SysPluginActivity::GetActivityData(kRisingPower);
        data.m_Integral = thresholds;
        ActivityItemCtrl ctrl(data);
        ctrl.itemType = ActivityType::INTEGRAL;
        // Each ship built gives one point, so the difference brings the total to exactly the
        // wanted score. Scores can only be raised this way, which is why the cases of a test must
        // list them in rising order: 50, then 150 builds 100 more ships.
        Offline("Deed", kShipsBuilt, 1, score - Score());
        int current = 0, state = 0;
        return ctrl.DetectActvitiyProgress(data, stage, current, max, state);
    }
    static int Score() {
        int score = 0, taken = 0;
        SysPluginActivity::GetActivityScoreStatus(kRisingPower, score, taken);
        return score;
    }
    static constexpr int kRisingPower = 2;
    static constexpr int kShipsBuilt = 4;
};

TEST_F(Progress, TheStageIsTheHighestThresholdReachedAndAZeroEndsTheThresholds) {
    const struct {
        std::array<int, 20> thresholds;
        // The stage counts thresholds from one, with -1 when none is reached, and max is the
        // threshold last reached, or the first one before that. So 150 gives stage 1 and 150 / 100
        // = 1.5, not progress toward 200. In the last case the zero hides the 300, and 400 is
        // measured against 100.
        int score, stage, max;
        float value;
    } cases[] = {
        {{100, 200, 300}, 50, -1, 100, 0.5f},
        {{100, 200, 300}, 150, 1, 100, 1.5f},
        {{100, 200, 300}, 350, 3, 300, 350.f / 300},
        {{100, 0, 300}, 400, 1, 100, 4.f},
    };
    for (const auto& test : cases) {
        int stage = 0, max = 0;
        EXPECT_FLOAT_EQ(Staged(test.thresholds, test.score, stage, max), test.value) << test.score;
        EXPECT_EQ(stage, test.stage) << test.score;
        EXPECT_EQ(max, test.max) << test.score;
    }
}

TEST_F(Progress, TheProgressTowardAThresholdIsClampedAndTextsOnlyForItsKind) {
    Offline("Deed", kShipsBuilt, 1, 150);
    ActivityItemCtrl ctrl(*SysPluginActivity::GetActivityData(kRisingPower));
    std::string text;
    const std::array<int, 20> thresholds{100, 200, 300};
    EXPECT_FLOAT_EQ(ctrl.GetIntegralProgressValue(thresholds, text, -1), 0) << "not yet an entry of its kind";
    ctrl.itemType = ActivityType::INTEGRAL;
    // Index -1 picks the first threshold not yet reached, here 150 / 200. Index 0 names the 100,
    // already passed, so its 1.5 is cut to 1.
    EXPECT_FLOAT_EQ(ctrl.GetIntegralProgressValue(thresholds, text, -1), 0.75f);
    EXPECT_EQ(text, "150 / 200");
    EXPECT_FLOAT_EQ(ctrl.GetIntegralProgressValue(thresholds, text, 0), 1);
    ctrl.itemType = ActivityType::DESIGNATE;
    EXPECT_FLOAT_EQ(ctrl.GetDesignateProgressValue(12, 10, text), 1);
    // Only the ratio is clamped; the text keeps the real count.
    EXPECT_EQ(text, "12 / 10");
    EXPECT_EQ(ActivityItemCtrl::GetLevelTagText(4), "");
}

TEST(ActivityControllers, AnIdAlreadyRegisteredKeepsItsFirstPair) {
    ActivityItemsMgr controllers;
    const auto first = MakeShared<ActivityItemCtrl>(ActivityData{});
    controllers.AddCtrl(1, first, MakeShared<EventTimeCtrl>());
    controllers.AddCtrl(1, MakeShared<ActivityItemCtrl>(ActivityData{}), MakeShared<EventTimeCtrl>());
    // Compares identity, so an equal but separate controller would fail here.
    EXPECT_EQ(controllers.GetItemCtrl(1), first);
    EXPECT_FALSE(controllers.GetItemCtrl(2));
    controllers.ClearCtrlMap();
    EXPECT_FALSE(controllers.GetTimeCtrl(1));
}

}  // namespace
