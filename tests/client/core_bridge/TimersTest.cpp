/*
 * Tests the countdowns, keyed by type and id, and the named repeating timers. The callbacks write
 * short lines into one shared list, so a single comparison checks what was called, how often and
 * in which order. Time moves only through skips and steps, and the list is emptied before each
 * test.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/TimeManager.h"
#include "core_api/enums/SequenceType.h"
#include "support/CoreSession.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

void OnTick(int64_t, int64_t id, float left) {
    // Rounded to whole seconds, so the fraction of a frame does not show in the comparison.
    calls.push_back(fmt::format("tick {} {:.0f}", id, left));
}

void OnDone(int64_t, int64_t id) {
    calls.push_back(fmt::format("done {}", id));
}

class Timers : public testing::Test, public CoreSession {
protected:
    void SetUp() override {
        calls.clear();
        Step();
    }

    Ref<SequenceTimer> m_Timer = Node::Create("Timer")->AddComponent<SequenceTimer>();
};

TEST_F(Timers, ACountdownEndsOnceAndThenTicksALastTime) {
    EXPECT_TRUE(m_Timer->Add(10, &OnTick, &OnDone, SequenceType::TECH, 1));
    Skip(4);
    // Eleven of ten seconds have now passed. The remaining time is reported as 0, not -1, and the
    // next skip ends nothing a second time.
    Skip(7);
    Skip(1);
    EXPECT_THAT(calls, ElementsAre("tick 1 6", "done 1", "tick 1 0"));
    EXPECT_EQ(m_Timer->GetTimerCount(SequenceType::TECH, 1), 0);
    EXPECT_TRUE(m_Timer->Add(10, nullptr, nullptr, SequenceType::TECH, 1));
}

TEST_F(Timers, ARunningCountdownIsTakenOverButAnArmysOnlyGetsShorter) {
    for (const int type : {SequenceType::TECH, SequenceType::ARMY}) {
        m_Timer->Add(10, nullptr, nullptr, type, 1);
        EXPECT_FALSE(m_Timer->Add(20, nullptr, nullptr, type, 1));
        // The new 20 seconds replace the tech's 10, while the army keeps its 10 because 20 is
        // longer. The 5 seconds below are shorter and apply to both, together with their callback.
        EXPECT_EQ(m_Timer->GetTimerCount(type, 1), type == SequenceType::ARMY ? 10 : 20);
        m_Timer->Add(5, nullptr, &OnDone, type, 1);
    }
    Skip(6);
    EXPECT_THAT(calls, ElementsAre("done 1", "done 1"));
}

TEST_F(Timers, ARemovedCountdownIsSilentAndAnEndlessOneNeverEnds) {
    m_Timer->Add(1, &OnTick, &OnDone, SequenceType::TECH, 1);
    m_Timer->Add(SequenceTimer::kEndless, &OnTick, &OnDone, SequenceType::TECH, 2);
    m_Timer->RemoveTimer(SequenceType::TECH, 1);
    Skip(100);
    EXPECT_THAT(calls, ElementsAre("tick 2 -1"));
    // A removed countdown reads -1, whereas one that ran out reads 0.
    EXPECT_EQ(m_Timer->GetTimerCount(SequenceType::TECH, 1), -1);
}

TEST_F(Timers, ACallbackMayAddCountdowns) {
    const auto addMany = [](int64_t type, int64_t) {
        // A hundred additions from inside a callback make the timer's collection grow while it is
        // being worked through, and id 1 is the very countdown that is ending.
        for (int id = 1; id <= 100; ++id) SequenceTimer::instance->Add(5, nullptr, &OnDone, type, id);
    };
    m_Timer->Add(1, nullptr, addMany, SequenceType::TECH, 1);
    Skip(2);
    Skip(6);
    EXPECT_EQ(calls.size(), 100u);
}

TEST_F(Timers, ANamedTimerRepeatsAsOftenAsAsked) {
    const Ref<TimeManager> manager = TimeManager::Instance();
    manager->AddTimeer("twice", [] { calls.push_back("twice"); }, 0.2f, 2);
    manager->AddTimeer("always", [] { calls.push_back("always"); }, 0.3f, 0);
    // The steps cover a little more than 0.9 seconds: \"twice\" is due at 0.2 and 0.4, \"always\"
    // at 0.3, 0.6 and 0.9.
    Step(58);
    EXPECT_THAT(calls, ElementsAre("twice", "always", "twice", "always", "always"));
    EXPECT_FALSE(manager->HasTimer("twice"));
    manager->RemoveTimer("always");
    Step(60);
    EXPECT_EQ(calls.size(), 5u);
}

}  // namespace
