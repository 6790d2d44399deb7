/*
 * Checks the season pass in three layers: its drawing and text rules, the quests and points in the
 * offline core, and the window itself. The rule tests call static functions on small inputs made
 * here. The core tests send commands such as Deed or Give and step the core, or skip to a point in
 * the season, before they read the result. The window tests open the pass through MainUIMgr and
 * let the driver wait on what is shown. They share one window instance, so each closes it and
 * waits until it is gone.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/events/UI_RazeruRera.h"
#include "client/events/season_pass/SeasonPassPages.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/Session.h"
#include "platform/scene/Time.h"
#include "support/CoreTest.h"

namespace {

constexpr int kSeasonPoints = 240;
// Quest ids. The first is open when the tests begin, the second opens fourteen days into the
// season, and the third is complete after two uses of an item.
constexpr int kDayOne = 5001, kDayFifteen = 5007, kUseTwoItems = 5003;
constexpr int kItemUsed = 15;  // A deed named by its quest condition.

// Makes level rows from targets given in rising order, numbered from 1: 100 and 250 become level 1
// at 100 and level 2 at 250.
std::vector<Designer_RazeruReraData> Levels(std::initializer_list<int> targets) {
    std::vector<Designer_RazeruReraData> rows;
    for (const int target : targets)
        rows.push_back({.Type = 1, .Level = static_cast<int>(rows.size()) + 1, .TargetScore = target});
    return rows;
}

// A target counts as reached when the points equal it, so 250 gives level 2. Below the first
// target the level is 0, and past the last it stays at the last row's.
TEST(SeasonPassRules, TheLevelIsThatOfTheLastTargetThePointsReach) {
    const auto rows = Levels({100, 250, 400});
    EXPECT_EQ(UI_RazeruRera::LevelOf(250, rows), 2u);
    EXPECT_EQ(UI_RazeruRera::LevelOf(99, rows), 0u);
    EXPECT_EQ(UI_RazeruRera::LevelOf(1000, rows), 3u);
}

// Each column draws two halves that meet its neighbours' midway between targets. Column 2 has the
// target 300 and its left half runs from 250 to 300, so 275 points fill (275 - 250) / 50 = 0.5 of
// it. The first column's left half starts from 0 points, so 50 of 100 is again 0.5. The last
// column has no target to its right, which -1 marks.
TEST(SeasonPassRules, TheLineOfEachColumnDrawsThePointsBetweenTwoTargets) {
    const auto rows = Levels({100, 200, 300, 400});
    const struct {
        uint32_t score;
        int column;
        float left, right;
    } cases[] = {
        {0, 0, 0, 0},      {0, 1, 0, 0},    {200, 0, 1, 1},  {200, 1, 1, 0},     {250, 1, 1, 1}, {250, 2, 0, 0},
        {275, 2, 0.5f, 0}, {400, 3, 1, -1}, {350, 3, 0, -1}, {380, 3, 0.6f, -1}, {300, 1, 1, 1}, {50, 0, 0.5f, 0},
    };
    for (const auto& test : cases) {
        // The level is worked out from the same score, so that the two arguments agree as they do
        // in the window.
        const auto fill =
            UI_GP_SeasonReward_WC::LineFillOf(test.column, test.score, UI_RazeruRera::LevelOf(test.score, rows), rows);
        EXPECT_NEAR(fill.left, test.left, 1e-4) << test.score << " column " << test.column;
        EXPECT_NEAR(fill.right, test.right, 1e-4) << test.score << " column " << test.column;
    }
}

// The first three columns share the target 100, so the stretch between them is 0 points wide, and
// dividing by it would give infinity or NaN.
TEST(SeasonPassRules, TwoLevelsOfTheSameTargetDrawNoBrokenLine) {
    const auto rows = Levels({100, 100, 100, 300});
    // Nothing, one point short of the shared target, exactly on it, and halfway from it to 300.
    for (const uint32_t score : {0u, 99u, 100u, 200u}) {
        for (int column = 0; column < 4; ++column) {
            const auto fill =
                UI_GP_SeasonReward_WC::LineFillOf(column, score, UI_RazeruRera::LevelOf(score, rows), rows);
            EXPECT_TRUE(std::isfinite(fill.left) && std::isfinite(fill.right)) << score << " column " << column;
            // The left half has both bounds, but the right one only an upper bound, since the last
            // column answers -1 there.
            EXPECT_GE(fill.left, 0);
            EXPECT_LE(fill.left, 1);
            EXPECT_LE(fill.right, 1);
        }
    }
}

using SeasonPassTexts = WindowTest;

TEST_F(SeasonPassTexts, AQuestThatOpensLaterShowsItsStartInUtcInTheOrderAndWithTheSignsOfThePlayersLanguage) {
    // 14 November 2024, 22:13 UTC, and 1 January 2026, 0:09 UTC, which is still 31 December five hours west.
    constexpr uint32_t kNovember = 1731622400, kNewYear = 1767225600 + 9 * 60;
    const struct {
        const char *language, *november, *newYear;
    } cases[] = {{"EN", "11/14 22:13", "01/01 00:09"},   {"JP", "11/14 22:13", "01/01 00:09"},
                 {"DE", "14.11. 22:13", "01.01. 00:09"}, {"FR", "14/11 22:13", "01/01 00:09"},
                 {"RUS", "14.11 22:13", "01.01 00:09"},  {"ESP", "14/11 22:13", "01/01 00:09"}};
    const char* const held = getenv("TZ");
    // Copied before setenv, which may make the pointer from getenv invalid. The optional also
    // keeps a variable that was not set apart from one that was empty.
    const std::optional<std::string> zone = held ? std::optional<std::string>(held) : std::nullopt;
    // Puts the process five hours behind UTC, so a text made from local time would read 17:13 in
    // place of 22:13 and fail. The C library takes up the change at tzset.
    setenv("TZ", "EST5", 1);
    tzset();
    for (const auto& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        EXPECT_EQ(UI_GP_SeasonChallenge_WC::StartTimeText(kNovember), c.november) << c.language;
        EXPECT_EQ(UI_GP_SeasonChallenge_WC::StartTimeText(kNewYear), c.newYear) << c.language;
    }
    // Zone and language belong to the whole process, so both are put back for the tests that
    // follow. The checks above are EXPECTs, which let the test run on to this point after a
    // failure.
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
    SysPlugin::Sys_SetLanguage("EN");
}

TEST(SeasonPassRules, TheBankBarIsFullAndRedOnceTheTotalReachesTheReward) {
    // A reward of 0 would make the share 0 / 0; it counts as full, with the value 1.
    EXPECT_TRUE(UI_GP_Bank::BarOf(0, 0).full);
    EXPECT_EQ(UI_GP_Bank::BarOf(0, 0).value, 1);
    EXPECT_TRUE(UI_GP_Bank::BarOf(500, 500).full);
    // One short of the reward: 499 / 500 = 0.998, and not full however close.
    const auto almost = UI_GP_Bank::BarOf(499, 500);
    EXPECT_FALSE(almost.full);
    EXPECT_NEAR(almost.value, 0.998f, 1e-4);
}

// Needs a suite name of its own, since googletest does not allow TEST and TEST_F in one suite.
class SeasonPassCore : public CoreTest {};

TEST_F(SeasonPassCore, AQuestOpensOnItsDayOfTheSeasonAndPaysItsPointsWhenDone) {
    uint32_t begin = 0, end = 0, questBegin = 0, questEnd = 0;
    SyspluginRazeruRera::GetRazeruReraTimeInfo(begin, end);
    SyspluginRazeruRera::GetRazeruReraQuestSchedule(kDayFifteen, questBegin, questEnd);
    // Day fifteen begins after 14 whole days, 14 * 86400 = 1209600 seconds past the season's
    // start.
    EXPECT_EQ(questBegin, begin + 14 * 86400u);
    EXPECT_EQ(questEnd, end);
    int count = 0;
    // Asks the core anew at each call, so the same lambda serves before and after the skip below.
    const auto open = [&] { return SyspluginQuest::GetRazeruReraQuest(count, 100); };
    // The season may be before or past its fifteenth day when the test runs. Either way the quest
    // must stand in exactly one of the two lists.
    const bool later = questBegin > static_cast<uint32_t>(core_api::GamePlayer_GetServerTime());
    EXPECT_EQ(std::ranges::count(SyspluginRazeruRera::GetRazeruReraUnopenQuests(), kDayFifteen), later ? 1 : 0);
    EXPECT_EQ(std::ranges::count(open(), kDayFifteen), later ? 0 : 1);
    EXPECT_EQ(std::ranges::count(open(), kDayOne), 1);

    // Read before the deed, so that the check is on the 200 points gained and not on a total.
    uint32_t points = 0, level = 0;
    SyspluginRazeruRera::GetRazeruReraLevelInfo(points, level);
    Offline("Deed", kItemUsed, 0, 2);
    Step(2);
    uint32_t after = 0;
    SyspluginRazeruRera::GetRazeruReraLevelInfo(after, level);
    EXPECT_EQ(after, points + 200);
    const Maybe<QuestInfo> done = SyspluginQuest::GetQuestInfo(kUseTwoItems);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->GetState(), QuestInfo::STATE_COMPLETE);

    // Goes one second past the opening, and only if the quest is not open yet; otherwise the time
    // left would be negative.
    if (later) Skip(questBegin - core_api::GamePlayer_GetServerTime() + 1);
    EXPECT_EQ(std::ranges::count(SyspluginRazeruRera::GetRazeruReraUnopenQuests(), kDayFifteen), 0);
    EXPECT_EQ(std::ranges::count(open(), kDayFifteen), 1);
}

TEST_F(SeasonPassCore, TheSecondSeasonFollowsTheFirstWithItsOwnLevels) {
    EXPECT_EQ(SyspluginRazeruRera::GetRazeruReraCurrentPeriod(), 1);
    uint32_t begin = 0, end = 0;
    SyspluginRazeruRera::GetRazeruReraTimeInfo(begin, end);
    // The time left plus one second lands just inside the second season.
    Skip(end - core_api::GamePlayer_GetServerTime() + 1);
    EXPECT_EQ(SyspluginRazeruRera::GetRazeruReraCurrentPeriod(), 2);
    // Given after the skip, so the points go to the second season and the level is read from its
    // rows.
    Offline("Give", kSeasonPoints, 25 * 60 * 61);
    uint32_t points = 0, level = 0;
    SyspluginRazeruRera::GetRazeruReraLevelInfo(points, level);
    EXPECT_EQ(level, 60u);
}

TEST_F(SeasonPassCore, ANewSeasonCountsItsQuestsAfresh) {
    constexpr int kBuildingUpgraded = 1;  // A deed named by its quest condition.
    Offline("Deed", kBuildingUpgraded, 0, 2);
    Offline("Deed", kBuildingUpgraded, 0, 3);
    Step(2);
    ASSERT_TRUE(SyspluginQuest::GetQuestInfo(kDayOne));
    // Two deeds count as 2, not as the sum of their last arguments, 2 + 3. The item deed below
    // differs: a single one with 2 completes a quest that needs two.
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kDayOne)->m_Count, 2);
    Offline("Deed", kItemUsed, 0, 2);
    Step(2);
    ASSERT_EQ(SyspluginQuest::GetQuestInfo(kUseTwoItems)->GetState(), QuestInfo::STATE_COMPLETE);

    uint32_t begin = 0, end = 0;
    SyspluginRazeruRera::GetRazeruReraTimeInfo(begin, end);
    Skip(end - core_api::GamePlayer_GetServerTime() + 1);
    Step(2);
    ASSERT_EQ(SyspluginRazeruRera::GetRazeruReraCurrentPeriod(), 2);
    // The same quest ids come back in the second season, so one with a count and one already
    // complete must both start over.
    const Maybe<QuestInfo> upgrades = SyspluginQuest::GetQuestInfo(kDayOne);
    ASSERT_TRUE(upgrades);
    EXPECT_EQ(upgrades->GetState(), QuestInfo::STATE_COUNTING);
    EXPECT_EQ(upgrades->m_Count, 0);
    const Maybe<QuestInfo> items = SyspluginQuest::GetQuestInfo(kUseTwoItems);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->GetState(), QuestInfo::STATE_COUNTING);
    Offline("Deed", kBuildingUpgraded, 0, 1);
    Step(2);
    // Counts from 0 again: had the first season's 2 been kept, this would be 3.
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kDayOne)->m_Count, 1);
}

/// The game signed in, with the season pass window open.
class SeasonPassWindow : public WindowTest {
protected:
    Ref<UI_RazeruRera> Open() {
        MainUIMgr::instance->ShowRazeruRera();
        // The instance alone is not enough, since the tests go straight to its pages; the earlier
        // terms also keep the later ones from following a null.
        driver.WaitFor("the season pass window", [] {
            return UI_RazeruRera::instance && UI_RazeruRera::instance->ChallengePage() &&
                   UI_RazeruRera::instance->ChallengePage()->IsOpen();
        });
        driver.Wait(0.5);
        return UI_RazeruRera::instance;
    }
};

// A refusal of the pass's purchase that comes after its veil ran out, and after the purchase lost for it was ordered
// again, leaves the veil of the order sent since standing: it ended that one's wait too. Nor is it taken for that
// order's answer, which was then dropped when it came.
TEST_F(SeasonPassWindow, ALateRefusalOfThePurchaseLeavesTheVeilOfTheOrderSentSince) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const Ref<UI_RazeruRera> window = Open();
    // Both commands act on the next order, so the first purchase is refused and its refusal is
    // held back for 32 seconds.
    driver.Core("RefuseNext");
    driver.Core("DelayNext", {"32"});
    // The later waits are reckoned from this moment, so time spent in between does not shift them
    // against the refusal.
    const double sent = engine::Time::Real();
    window->OnBuyRazeruReraClick();
    driver.Wait(4);
    ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
    // A purchase that has waited so long is taken as lost, and the pass can be ordered again.
    driver.Wait(sent + 30.5 - engine::Time::Real());
    // Sent at about 30.5 seconds, the second order is answered at about 40.5. The checks at 32.5
    // thus fall after the refusal, due at 32, and well before that answer.
    driver.Core("DelayNext", {"10"});
    window->OnBuyRazeruReraClick();
    ASSERT_TRUE(veil.isCountdown) << "the second order went";
    driver.Wait(sent + 32.5 - engine::Time::Real());
    EXPECT_TRUE(veil.isCountdown) << "the late refusal ended the wait of the order sent since";
    // The refusal was for the first order: the second, still away, is not called refused, and its own answer, which
    // comes after, is the one that asks for the payment.
    EXPECT_FALSE(Host().IsCheckWindowShown()) << "the late refusal was taken for the second order's";
    ASSERT_TRUE(VYXSDKResponse::instance);
    EXPECT_FALSE(VYXSDKResponse::instance->OnGooglePaymentCallback) << "a payment was asked before the answer";
    driver.WaitFor(
        "the second order's answer to ask for the payment",
        [] { return bool(VYXSDKResponse::instance->OnGooglePaymentCallback); }, 10);
    window->CloseUI();
    driver.WaitFor("the window to close", [] { return !UI_RazeruRera::instance; }, 15);
}

TEST_F(SeasonPassWindow, ChallengesListOpenQuestsThenLaterOnesThenDoneOnes) {
    // Done before the window opens, so that the list has a finished quest to put last.
    Offline("Deed", kItemUsed, 0, 2);
    driver.Wait(0.5);
    const Ref<UI_RazeruRera> window = Open();
    const auto& rows = window->ChallengePage()->Listed();
    ASSERT_FALSE(rows.empty());
    std::vector<int> groups;
    for (const auto& row : rows) {
        // Group 0 is open, 1 opens later, 2 is done. A tabIndex of -1 marks a later quest and is
        // looked at first, so such a row's state does not decide its group.
        const int group = row.tabIndex == -1 ? 1 : row.info->GetState() == QuestInfo::STATE_COUNTING ? 0 : 2;
        groups.push_back(group);
    }
    EXPECT_TRUE(std::ranges::is_sorted(groups));
    EXPECT_EQ(groups.back(), 2) << "the quest done comes last";
    EXPECT_EQ(rows.back().data.m_ID, kUseTwoItems);
    for (size_t i = 1; i < rows.size(); ++i) {
        // The comparison is checked only between neighbours of one group; the sorted groups
        // already settle the order across a border.
        if (groups[i] != groups[i - 1]) continue;
        EXPECT_TRUE(UI_QuestMgr::QuestContentData::RazeruRera_Compare(rows[i - 1], rows[i])) << i;
    }
    window->CloseUI();
    driver.WaitFor("the window to close", [] { return !UI_RazeruRera::instance; });
}

TEST_F(SeasonPassWindow, ALevelThePointsDoNotReachIsNeverAskedFor) {
    const Ref<UI_RazeruRera> window = Open();
    window->SetSubPage(1);
    driver.Wait(1);
    const int waiting = SyspluginRazeruRera::GetRazeruReraRewardCount();
    // Columns count from 0 and levels from 1, so the current level used as an index gives the next
    // level's column: at level 3, index 3 is level 4. The ASSERT below makes sure it is out of
    // reach.
    const Ref<UI_GP_SeasonReward_WC> column = window->RewardPage()->ColumnOf(static_cast<int>(window->m_CurLv));
    ASSERT_TRUE(column);
    ASSERT_LT(window->m_CurLv, static_cast<uint32_t>(column->GP_Data.Level));
    column->OnGetReward02Clck(column->GetNode());
    driver.Wait(0.5);
    // Neither a claim under way nor a change in the count of rewards, so the tap sent nothing.
    EXPECT_FALSE(window->m_WhichWC_GetReward) << "no claim waits";
    EXPECT_EQ(SyspluginRazeruRera::GetRazeruReraRewardCount(), waiting);
    EXPECT_EQ(UI_RazeruRera::RedPointText(100), "99+");
    window->CloseUI();
    driver.WaitFor("the window to close", [] { return !UI_RazeruRera::instance; });
}

// The rewards page holds taps while it scrolls to its level's column; the window closed, or turned to its
// challenges, before the scroll arrives takes that wait away with it, where it stood over the HUD until it ran out.
TEST_F(SeasonPassWindow, TheScrollToTheLevelLeavesNoWaitWhenItsPageGoesBeforeItArrives) {
    Offline("Give", kSeasonPoints, 800);
    driver.Wait(0.5);
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "turned to the challenges");
        const Ref<UI_RazeruRera> window = Open();
        ASSERT_LT(0u, window->m_CurLv);
        window->SetSubPage(1);
        // Without this the check at the end would also pass if the scroll had never raised a wait.
        ASSERT_TRUE(TimeoutManager::Instance().isCountdown) << "the scroll holds taps";
        if (close) {
            window->CloseUI();
        } else {
            window->SetSubPage(0);
        }
        driver.Wait(3);
        EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the wait for the scroll stands";
        // The round that turned to the challenges still has its window open, while in the other it
        // may be gone already. It must be gone before the next round opens one.
        if (UI_RazeruRera::instance) UI_RazeruRera::instance->CloseUI();
        driver.WaitFor("the window to close", [] { return !UI_RazeruRera::instance; }, 15);
    }
}

}  // namespace
