/*
 * Checks the clock that turns a rally's start and durations into a phase, a phase length and the
 * seconds left. Start times are given relative to the server's time, so a case is placed at any
 * moment without waiting for it. Detecting a phase also stores the times in the clock, and the
 * later questions about length and goal read them from there, so the order of the calls matters.
 * The last two tests cover the running countdown, which follows tweens and needs time to pass in
 * small frames.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/fleet/rally/RallyInfoTimeCtrl.h"
#include "support/CoreTest.h"

namespace {

using Status = RallyInfoEnums::RallyStatus;

class RallyTime : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The shared one stays for the process; one that an earlier test in it set up is not this test's.
        RallyInfoTimeCtrl::Instance = {};
        // Made after the shared pointer is cleared, so that this clock's SetUp claims the place;
        // the last test relies on that.
        clock = MakeShared<RallyInfoTimeCtrl>();
        clock->SetUp();
    }

    /// Opened `elapsed` seconds ago.
    static uint32_t Ago(uint32_t elapsed) { return SysPlugin::GetServerTime() - elapsed; }

    /// Long enough for the tweens to follow, as no frame takes more than a third of a second.
    static void Pass(int seconds) {
        for (int frame = 0; frame < seconds * 3; ++frame) Skip(1.0 / 3);
    }

    Shared<RallyInfoTimeCtrl> clock;
};

// One row of the phase table. The length and the time left are what GetMaxTime and GetRemainTime
// should give for the expected phase.
struct RallyCase {
    uint32_t elapsed;
    uint16_t waitTime;
    bool hasSetOut;
    Status status;
    uint32_t length;
    uint32_t left;
};

// The edges belong to different sides: at 300 s the march has begun with 120 left, at 420 it still
// runs with 0 left, and at 421 the battle is on. A wait_time of 700 gives a wait of 100 s, from
// 300 to 400, so 50 are left at 350.
TEST_F(RallyTime, ARallysPhaseFollowsItsTimesAndTheNewsThatItSetOut) {
    // Open for 300 s, then 120 s of march.
    const RallyCase cases[] = {
        {270, 0, true, Status::PREPARE, 300, 30},  {300, 0, true, Status::MARCH, 120, 120},
        {420, 0, true, Status::MARCH, 120, 0},     {421, 0, true, Status::BATTLE, 1, 0},
        {350, 0, false, Status::WAIT, 0, 0},       {350, 700, true, Status::WAIT, 100, 50},
        {400, 700, true, Status::MARCH, 120, 120},
    };
    for (const RallyCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.elapsed << " s, wait " << test.waitTime);
        const auto item = MakeShared<RallyInfoWarItemInfo>();
        item->m_RallyInfo = RallyInfo{.create_time = Ago(test.elapsed), .time_limit = 300, .move_time = 120};
        item->m_RallyInfo->wait_time = test.waitTime;
        item->m_IsGetRallyTimeOutResp = test.hasSetOut;
        const Status status = clock->DetectRallyStatus(item);
        EXPECT_EQ(status, test.status);
        // A rally that waits merely because the news of its start has not come has no length to
        // compare, so the zeros of that row are not checked.
        if (status != Status::WAIT || test.hasSetOut) {
            // GetMaxTime takes just a phase, so it answers from the times that the detection above
            // stored.
            EXPECT_EQ(clock->GetMaxTime(status), test.length);
            EXPECT_EQ(clock->GetRemainTime(item->m_RallyInfo, status), test.left);
        }
    }
    // An item without a rally and a null item both have no phase.
    EXPECT_EQ(clock->DetectRallyStatus(MakeShared<RallyInfoWarItemInfo>()), Status::NULL_);
    EXPECT_EQ(clock->DetectRallyStatus(nullptr), Status::NULL_);
}

// The phases end at 300, 300 + 60 = 360 and 360 + 100 = 460. Exactly 460 counts as neither march
// nor battle, and the battle starts at 461.
TEST_F(RallyTime, AnAttackOnTheGuildAddsItsWaitAndHasNoPhaseAtTheMomentOfBattle) {
    // 300 s to gather, 60 s of wait and 100 s of march.
    const std::pair<uint32_t, Status> cases[] = {{299, Status::PREPARE}, {300, Status::WAIT},  {360, Status::MARCH},
                                                 {459, Status::MARCH},   {460, Status::NULL_}, {461, Status::BATTLE}};
    for (const auto& [elapsed, expected] : cases) {
        GuildAttackByInfo attack{.create_time = Ago(elapsed), .move_time = 100, .wait_time = 60, .time_limit = 300};
        EXPECT_EQ(clock->DetectBeRallyStatus(attack), expected) << elapsed;
    }
    // Still the wait of the last attack in the loop.
    EXPECT_EQ(clock->GetMaxTime(Status::WAIT), 60u);
    EXPECT_EQ(clock->DetectSelectBeRallyStatus(), Status::NULL_);
    clock->SetSelectGuildAttackByInfo(GuildAttackByInfo{.create_time = Ago(10), .time_limit = 300});
    EXPECT_EQ(clock->DetectSelectBeRallyStatus(), Status::PREPARE);
    EXPECT_EQ(clock->GetRemainTime(clock->GetSelectGuildAttackByInfo(), Status::PREPARE), 290u);
    EXPECT_EQ(clock->GetRemainTime(Maybe<GuildAttackByInfo>(), Status::PREPARE), 0u);
}

TEST_F(RallyTime, AMembersMarchCountsDownToItsArrival) {
    EXPECT_EQ(clock->GetRemainTime(0, 30), 0u);
    // The march ended a second ago. The times are unsigned, so a plain subtraction would wrap to a
    // huge number instead of giving 0.
    EXPECT_EQ(clock->GetRemainTime(Ago(31), 30), 0u);
    EXPECT_EQ(clock->GetRemainTime(Ago(10), 30), 20u);
    // The goal is kept from the call just above.
    EXPECT_EQ(clock->GetGoalTime(), Ago(10) + 30);

    clock->DetectSelectRallyStatus(Ago(10), 30);
    EXPECT_EQ(clock->GetSelectRallyStatus(), Status::MARCH);
    Pass(15);
    // 10 + 15 = 25, so this names the same start as before and the countdown carries on, with
    // about 5 seconds left.
    clock->DetectSelectRallyStatus(Ago(25), 30);
    EXPECT_EQ(clock->GetSelectRallyStatus(), Status::MARCH);
    EXPECT_LE(clock->GetRemainTime(), 6u);
    // Six seconds outlast the 5 that are left, and the phase changes with no further detection.
    Pass(6);
    EXPECT_EQ(clock->GetSelectRallyStatus(), Status::ARRIVED);

    // New times start it again; one that has already arrived says so at once.
    clock->SetCreatTimeAndMoveTime(Ago(100), 30);
    clock->DetectSelectRallyStatus(Ago(100), 30);
    EXPECT_EQ(clock->GetSelectRallyStatus(), Status::ARRIVED);
    EXPECT_EQ(clock->GetRemainTime(), 0u);
}

TEST_F(RallyTime, TheFirstOneSetUpIsTheSharedOneAndACountDownEndsWithItsOwner) {
    EXPECT_EQ(RallyInfoTimeCtrl::Instance, clock);
    auto other = MakeShared<RallyInfoTimeCtrl>();
    other->SetUp();
    EXPECT_EQ(RallyInfoTimeCtrl::Instance, clock);
    other->DetectSelectRallyStatus(Ago(0), 60);
    EXPECT_TRUE(engine::Tweens::IsRunning("CheckRallyRemainTime"));
    // Releases the last reference to the second clock, and its running tween has to end with it.
    other = nullptr;
    EXPECT_FALSE(engine::Tweens::IsRunning("CheckRallyRemainTime"));
}

}  // namespace
