/*
 * The tests drive timed events through the SysPluginActivity facade on a simulated clock: a
 * check-in, score events with rounds, steps and a ranking, and a quest event. Claim turns the
 * answer to a reward request into a plain yes or no, and Skip moves time past days and round ends.
 * Ranking pages arrive by callback into rankingAnswer, which is shared by the ranking tests and
 * Leaders, so it has to be cleared before a request and waited for afterwards. HeldInAll is
 * compared before and after a claim to show that a reward really arrived.
 */
#include <span>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "core_api/Resource.h"
#include "core_api/enums/GameResult.h"
#include "support/CoreTest.h"

namespace {

constexpr int kCheckIn = 1;
constexpr int kRisingPower = 2;
constexpr int kShipsBuilt = 4;
constexpr int kDay = 24 * 3600;

class Events : public CoreTest {
protected:
    static bool Claim(int activity, int position) {
        return Answer([=](auto answer) { return SysPluginActivity::RewardActivity(activity, position, answer); }) ==
               kResultSuccess;
    }
};

// The day's claim closes the next position as well as the one just taken. Position 2 opens once a
// full day has been skipped.
TEST_F(Events, OneCheckInADay) {
    EXPECT_TRUE(Claim(kCheckIn, 1));
    EXPECT_FALSE(Claim(kCheckIn, 1));
    EXPECT_FALSE(Claim(kCheckIn, 2));
    Skip(kDay);
    EXPECT_TRUE(Claim(kCheckIn, 2));
}

/// Every resource and item the player holds, counted together.
int64_t HeldInAll() {
    // The sum mixes unlike things, so it has a meaning only when compared with an earlier sum. It
    // is 64 bits wide because the int counts added together may pass the range of an int.
    int64_t sum = 0;
    for (int index = 0; index < core_api::GamePlayer_GetResorceTotalCount(); ++index) {
        int id = 0, count = 0;
        if (core_api::GamePlayer_GetResourceValueByIndex(index, &id, &count)) sum += count;
    }
    return sum;
}

/// Seconds from now until the round of the activity ends.
int UntilEnd(int activity) {
    // The activity leads to its data, and the data to its schedule. The round is read without a
    // check, so the activity passed in must have a schedule.
    const Maybe<ScheduleUnit> round =
        SysPluginActivity::GetAllSchedule(SysPluginActivity::GetActivityData(activity)->m_ScheduleDataID);
    return static_cast<int>(round->endTime - SysPlugin::GetServerTime());
}

// One round is followed through its life: running (status 1), ended but still collecting (status
// 2), and replaced by a fresh round a day later (status 1 again). Steps can be claimed in the
// first two stages, the ranking prize only after the end.
TEST_F(Events, ScoresOpenStepsAndEarnARankPrizeWhileTheEndedRoundCollects) {
    EXPECT_FALSE(Claim(kRisingPower, 0));
    Offline("Deed", kShipsBuilt, 1, 5000);
    EXPECT_TRUE(Claim(kRisingPower, 0));
    EXPECT_FALSE(Claim(kRisingPower, 0));
    EXPECT_EQ(SysPluginActivity::QueryRanking(SysPluginActivity::GetScoreActivitySortType(kRisingPower), 0, 1), 1);
    EXPECT_EQ(SysPluginActivity::GetActivityRunningStatus(kRisingPower), 1);
    EXPECT_FALSE(SysPluginActivity::CanRewardRankingScore(kRisingPower, 0));
    // The extra 60 seconds put the clock clearly beyond the end, not on its edge.
    Skip(UntilEnd(kRisingPower) + 60);
    EXPECT_EQ(SysPluginActivity::GetActivityRunningStatus(kRisingPower), 2);
    EXPECT_TRUE(SysPluginActivity::CanRewardRankingScore(kRisingPower, 0));
    EXPECT_TRUE(Claim(kRisingPower, 1));
    // Taken after the claim of step 1, so that this step's reward is not counted as the ranking
    // prize.
    const int64_t held = HeldInAll();
    SysPluginActivity::RegistActivityRedPoint(Calls<int>::Callback());
    ASSERT_TRUE(SysPluginActivity::RewardRankingScore(kRisingPower, 0, Calls<int, int, int>::Callback()));
    // The request returns before its answer comes. The wait is for the callback, and the two
    // further steps leave time for what follows the answer.
    StepUntil([] { return !Calls<int, int, int>::all.empty(); });
    Step(2);
    const auto [result, activity, drop] = Calls<int, int, int>::all.front();
    EXPECT_EQ(result, kResultSuccess);
    EXPECT_NE(drop, 0) << "the answer names the prize's drop, which the reward window shows";
    EXPECT_GT(HeldInAll(), held) << "the prize lands";
    EXPECT_FALSE(Calls<int>::all.empty()) << "the red points hear that a reward was taken";
    EXPECT_FALSE(SysPluginActivity::CanRewardRankingScore(kRisingPower, 0));
    EXPECT_TRUE(SysPluginActivity::HadRewardRankingScore(kRisingPower, 0));
    Skip(kDay);
    EXPECT_EQ(SysPluginActivity::GetActivityRunningStatus(kRisingPower), 1);
    EXPECT_FALSE(SysPluginActivity::HadRewardRankingScore(kRisingPower, 0));
    // Step 0 was claimed in the old round, and the new one refuses it because the 5000 ships no
    // longer count: the score starts again.
    EXPECT_FALSE(Claim(kRisingPower, 0));
}

// A quest event's claim names its quest by the quest's place among the event's conditions: Maiden Voyage's second,
// building 200 ships, pays once it is done, once, and stands claimed, while its first, not done, and a place past
// its quests pay nothing.
TEST_F(Events, AQuestEventsClaimTakesTheQuestAtItsPlace) {
    constexpr int kMaidenVoyage = 4, kBuildShips = 208, kClaimed = 3;
    EXPECT_FALSE(Claim(kMaidenVoyage, 1));
    // Exactly the 200 ships that the quest asks for. Places count from 0, so the second quest is
    // at place 1.
    Offline("Deed", kShipsBuilt, 1, 200);
    const int64_t held = HeldInAll();
    EXPECT_TRUE(Claim(kMaidenVoyage, 1));
    EXPECT_GT(HeldInAll(), held) << "the quest's reward lands";
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kBuildShips)->GetState(), kClaimed);
    EXPECT_FALSE(Claim(kMaidenVoyage, 1));
    EXPECT_FALSE(Claim(kMaidenVoyage, 0));
    EXPECT_FALSE(Claim(kMaidenVoyage, 3));
    EXPECT_FALSE(Claim(kMaidenVoyage, -1));
}

std::vector<int> rankingAnswer;

// The span does not own its numbers, so they are copied to outlast the callback. The function is a
// template argument of CoreCallback and captures nothing, which is why the copy goes to a variable
// outside it.
void KeepRankingAnswer(std::span<const int> answer) {
    rankingAnswer.assign(answer.begin(), answer.end());
}

TEST_F(Events, ARankingAnswerNamesThePageAfterTheOneAskedForAndZeroAfterTheLastAndARefusalSaysSo) {
    const int sort = SysPluginActivity::GetScoreActivitySortType(kRisingPower);
    Offline("Deed", kShipsBuilt, 1, 5000);
    const int top = SysPluginActivity::GetTopRankingCount(1, sort, 0);
    ASSERT_GT(top, 16) << "the neighbours make more than one page";
    // Pages hold 16 rows. With a top of 40 the requests begin at 0, 16 and 32, and the answers
    // name 16, 32 and 0 as the next beginning.
    for (int begin = 0; begin < top; begin += 16) {
        rankingAnswer.clear();
        ASSERT_TRUE(SysPluginActivity::ReqRanking(1, sort, 0, begin, CoreCallback<&KeepRankingAnswer>));
        StepUntil([] { return !rankingAnswer.empty(); });
        ASSERT_EQ(rankingAnswer.size(), 7u);
        EXPECT_EQ(rankingAnswer[6], GameResult::BASIC_SUCCESS);
        EXPECT_EQ(rankingAnswer[0], top);
        EXPECT_EQ(rankingAnswer[5], begin + 16 < top ? begin + 16 : 0) << begin;
        EXPECT_EQ(rankingAnswer[1] != 0, begin == 0) << "only the first page has the rows around the player";
    }
    // A refused request says so and takes back none of the rows lent.
    Offline("RefuseNext");
    rankingAnswer.clear();
    ASSERT_TRUE(SysPluginActivity::ReqRanking(1, sort, 0, 0, CoreCallback<&KeepRankingAnswer>));
    StepUntil([] { return !rankingAnswer.empty(); });
    ASSERT_EQ(rankingAnswer.size(), 7u);
    EXPECT_NE(rankingAnswer[6], GameResult::BASIC_SUCCESS);
    // The last row came with the last page of the loop, so finding it shows that the refusal left
    // the earlier pages in place.
    EXPECT_TRUE(SysPluginActivity::GetTopRankingByIndex(1, sort, 0, top - 1));
}

}  // namespace

/// The first rows of a score event's ranking of players, by name and score, as its page lists them once asked for.
std::vector<std::pair<std::string, uint32_t>> Leaders(int activity) {
    const int sort = SysPluginActivity::GetScoreActivitySortType(activity);
    // Without this, the answer to an earlier request would end the wait below at once, before the
    // new rows are there.
    rankingAnswer.clear();
    EXPECT_TRUE(SysPluginActivity::ReqRanking(1, sort, 0, 0, CoreCallback<&KeepRankingAnswer>));
    CoreSession::StepUntil([] { return !rankingAnswer.empty(); });
    std::vector<std::pair<std::string, uint32_t>> leaders;
    for (int index = 0; index < 5; ++index) {
        // A row that is not there is left out, so a short ranking gives fewer than five leaders.
        // The caller checks the size before it uses front().
        const Maybe<RankingData> row = SysPluginActivity::GetTopRankingByIndex(1, sort, 0, index);
        if (row) leaders.emplace_back(row->name, row->value);
    }
    return leaders;
}

TEST_F(Events, TwoScoreEventsRankTheNeighboursEachInItsOwnWay) {
    constexpr int kGalacticConquest = 10;
    const auto rising = Leaders(kRisingPower), conquest = Leaders(kGalacticConquest);
    ASSERT_EQ(rising.size(), 5u);
    ASSERT_EQ(conquest.size(), 5u);
    EXPECT_NE(rising, conquest);
    EXPECT_NE(rising.front().first, conquest.front().first) << "the same neighbour leads both";
}
