#include "client/core_bridge/facades/economy/SysPluginActivity.h"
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

TEST_F(Events, OneCheckInADay) {
    EXPECT_TRUE(Claim(kCheckIn, 1));
    EXPECT_FALSE(Claim(kCheckIn, 1));
    EXPECT_FALSE(Claim(kCheckIn, 2));
    Skip(kDay);
    EXPECT_TRUE(Claim(kCheckIn, 2));
}

TEST_F(Events, ScoresOpenStepsAndEarnARankPrizeWhenTheRoundEnds) {
    EXPECT_FALSE(Claim(kRisingPower, 0));
    Offline("Deed", kShipsBuilt, 1, 5000);
    EXPECT_TRUE(Claim(kRisingPower, 0));
    EXPECT_FALSE(Claim(kRisingPower, 0));
    EXPECT_EQ(SysPluginActivity::QueryRanking(SysPluginActivity::GetScoreActivitySortType(kRisingPower), 0, 1), 1);
    EXPECT_FALSE(SysPluginActivity::CanRewardRankingScore(kRisingPower, 0));
    Skip(7 * kDay);
    EXPECT_TRUE(SysPluginActivity::CanRewardRankingScore(kRisingPower, 0));
    EXPECT_FALSE(Claim(kRisingPower, 1));
}

}  // namespace
