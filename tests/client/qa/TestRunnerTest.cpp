/*
 * Checks the runner that plays automatic test cases, from the timing of a single case to the log
 * file and the mail case. Each frame's time goes through the runner to its cases, and a case
 * executes once enough time for its period has gathered. The runner is one shared instance, so the
 * fixture empties and pauses it after each test. It stands paused until StartTest, and when the
 * last case is gone the next step ends the test, saves the log and pauses it again.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/tools/TestManager.h"
#include "client/tools/cases/TestMail.h"
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"

namespace {

/// A case that counts its executions and may end itself at one of them.
class Counting : public TestManager::TestUnit {
public:
    // With endAt left at 0 the case never ends itself, because the count is raised before it is
    // compared and so starts at 1.
    explicit Counting(float period, int endAt = 0)
        : TestUnit(TestManager::MAIL, TestManager::ONCE, period), m_EndAt(endAt) {}
    void Init() override {}
    // The case leaves the runner by its own number, and from Excute this happens while that very
    // case is executing.
    void Release() override { TestManager::Instance().RemoveCase(CaseNo()); }
    bool CheckResult() override { return true; }
    void Excute() override {
        if (++executions == m_EndAt) Release();
    }
    int executions = 0;

private:
    int m_EndAt = 0;
};

TEST(TestUnit, GathersFrameTimeAndExecutesOncePerFrameCarryingTheRest) {
    Counting unit(1);
    // Two frames of 0.4 s make 0.8, short of the period of 1. The third makes 1.2, which executes
    // once and carries 0.2 over.
    for (int frame = 0; frame < 2; ++frame) unit.PreExcute(0.4f);
    EXPECT_EQ(unit.executions, 0);
    unit.PreExcute(0.4f);
    EXPECT_EQ(unit.executions, 1);
    EXPECT_NEAR(unit.WaitTime(), 0.2f, 1e-5f);

    Counting late(1);
    // A long frame of 2.5 s covers two periods but executes only once. The remaining 1.5 s stays
    // in the waiting time, so a stall doesn't cause a burst of executions in one frame.
    late.PreExcute(2.5f);
    EXPECT_EQ(late.executions, 1);
    EXPECT_NEAR(late.WaitTime(), 1.5f, 1e-5f);
}

TEST(TestUnit, KeepsSixteenParametersAndReadsZeroOutsideThem) {
    Counting unit(1);
    std::vector<int> many(20);
    for (int i = 0; i < 20; ++i) many[static_cast<std::size_t>(i)] = i + 1;
    // Twenty values are offered and the first sixteen are kept: index 15 holds 16, while index 16
    // reads 0 and not 17.
    unit.SetParam(many);
    EXPECT_EQ(unit.GetParam(15), 16);
    EXPECT_EQ(unit.GetParam(16), 0);
    EXPECT_EQ(unit.GetParam(-1), 0);
    unit.SetParam(std::vector<int>{7});
    EXPECT_EQ(unit.GetParam(0), 7);
    EXPECT_EQ(unit.GetParam(1), 0) << "a shorter list clears the rest";
    // Index 16 is one past the last parameter. The write to index 3 that follows must still land.
    unit.SetParam(16, 5);
    unit.SetParam(3, 9);
    EXPECT_EQ(unit.GetParam(3), 9);
}

// The parts are joined as plain numbers, so 9:15:07 becomes 9157. An empty tag still keeps its
// separator, which gives the double underscore in "TestLog__" that the test of the saved log
// searches for.
TEST(TestLogName, DatePartsHaveNoLeadingZeros) {
    const struct {
        int year, month, day, hour, minute, second;
        std::string_view prefix, tag, name;
    } cases[] = {
        {2026, 12, 18, 9, 15, 7, "TestLog", "", "TestLog__20261218_9157.txt"},
        {2026, 5, 1, 8, 5, 9, "TestLog", "", "TestLog__202651_859.txt"},
        {2026, 1, 2, 23, 0, 0, "AutoBuildingLog", "MIN_LEVEL", "AutoBuildingLog_MIN_LEVEL_202612_2300.txt"},
    };
    for (const auto& c : cases) {
        const engine::DateTime time = engine::DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(TestManager::LogFileName(c.prefix, c.tag, time), c.name);
    }
}

class Runner : public CoreTest {
protected:
    TestManager& runner = TestManager::Instance();

    // Cases, log and pause would otherwise pass from one test to the next through the shared
    // instance. The runner is cleared before the base class takes its own set-up down.
    void TearDown() override {
        runner.Release();
        runner.SetPause(true);
        CoreTest::TearDown();
    }

    // Reads the count from the core itself. The tests compare it with an earlier reading, so mails
    // already present don't matter.
    static int GuildMails() {
        return core_api::GamePlayer_GetMailCount(static_cast<int>(core_api::MailType::GUILD_MAIL));
    }
};

TEST_F(Runner, RefusesACaseWithoutAKindAndKeepsNumbersWhenAnEarlierCaseEnds) {
    // A kind without a case class is refused with -1, and nothing is added to the list.
    EXPECT_EQ(runner.AddCase(TestManager::CREATE_ACCOUNT, TestManager::ONCE, 1, false, {}), -1);
    EXPECT_EQ(runner.GetTestUnitCount(), 0);
    // The first parameters 0, 2 and 1 serve as marks: after the first case is removed, each
    // remaining number must still lead to its own mark. Numbers are therefore names of cases, not
    // positions in a list that closes up.
    const int first = runner.AddCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, false, {0});
    const int second = runner.AddCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, false, {2});
    const int third = runner.AddCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, false, {1});
    runner.RemoveCase(first);
    ASSERT_TRUE(runner.GetTestUint(third));
    EXPECT_EQ(runner.GetTestUint(third)->GetParam(0), 1);
    EXPECT_EQ(runner.GetTestUint(second)->GetParam(0), 2);
    EXPECT_FALSE(runner.GetTestUint(first));
    // Removing a number that was never given out changes nothing.
    runner.RemoveCase(99);
    EXPECT_EQ(runner.GetTestUnitCount(), 2);
}

// The log goes into the data folder under its own name, not beside the folder.
TEST_F(Runner, TheLastCaseEndingEndsTheTestAndSavesTheLogInsideTheDataFolder) {
    runner.StartTest();
    runner.AddLog("a line of the case\n");
    const int caseNo = runner.AddCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, false, {});
    runner.RemoveCase(caseNo);
    // Removing the last case doesn't end the test by itself. This step finds the list empty,
    // writes the log, clears it and pauses.
    runner.Step(0.1f);
    EXPECT_TRUE(runner.Pause());
    EXPECT_TRUE(runner.Log().empty());
    std::vector<engine::Path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder()))
        if (entry.path().filename().string().starts_with("TestLog__")) logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 1u);
    const std::string text = engine::ReadTextFile(logs[0]);
    EXPECT_NE(text.find("PlayerID:"), std::string::npos);
    EXPECT_NE(text.find("a line of the case\n"), std::string::npos);
    EXPECT_NE(text.find("================   End Test  ================="), std::string::npos);
    // Joining folder and file name without a separator would put the folder's name in front, so
    // this looks for "TestLog_" anywhere in the name and not only at its start.
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder().parent_path()))
        EXPECT_FALSE(entry.path().filename().string().find("TestLog_") != std::string::npos) << entry.path();
}

TEST_F(Runner, ThePausedRunnerStepsNothing) {
    const int caseNo = runner.AddCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, false, {});
    // StartTest was not called, so even five times the period adds nothing to the waiting time.
    runner.Step(5);
    EXPECT_FLOAT_EQ(runner.GetTestUint(caseNo)->WaitTime(), 0);
}

TEST_F(Runner, TheGuildMailTestSendsItsTwentyCommandsAndSaysSo) {
    CallOffline("Developer", {"on"});
    const int before = GuildMails();
    TestManager::CacheID = runner.AddCase(TestManager::MAIL, TestManager::ONCE, 1, false, {1});
    runner.StartTest();
    // The case was added with ONCE and removes itself when it is done, so an empty list is the
    // sign that it has finished. The steps after it let the last mails arrive before they are
    // counted.
    StepUntil([&] { return runner.GetTestUnitCount() == 0; });
    Step(10);
    EXPECT_EQ(GuildMails(), before + 20);
    EXPECT_NE(std::ranges::find(toasts, "聯盟信件發送完成!"), toasts.end());
    EXPECT_EQ(TestMail::GuildCommands().size(), 20u);
}

// Without the shop's answer the list is never made: nothing is sent and the case gives up without its end message.
TEST_F(Runner, TheMailTestWithoutTheShopsAnswerSendsNothing) {
    CallOffline("Developer", {"on"});
    const int before = GuildMails();
    // Holds the next answer back for far longer than the test runs, so the case is left waiting
    // for the shop.
    CallOffline("DelayNext", {"3600"});
    runner.AddCase(TestManager::MAIL, TestManager::ONCE, 1, false, {1});
    runner.StartTest();
    // After five steps of a second the case is still waiting, and after eleven it must be gone, so
    // it gives up somewhere between the two.
    for (int period = 0; period < 5; ++period) runner.Step(1);
    EXPECT_EQ(runner.GetTestUnitCount(), 1) << "it waits for the answer while the veil lasts";
    for (int period = 0; period < 6; ++period) runner.Step(1);
    EXPECT_EQ(runner.GetTestUnitCount(), 0);
    // These extra steps give a mail sent by mistake the time to show up in the count.
    Step(10);
    EXPECT_EQ(GuildMails(), before);
    EXPECT_EQ(std::ranges::find(toasts, "聯盟信件發送完成!"), toasts.end());
}

}  // namespace
