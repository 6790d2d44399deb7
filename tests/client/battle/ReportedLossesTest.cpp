#include "client/battle/ReportedLosses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(ReportedLosses, AFewShipsStandForATroopAndLoseItsShare) {
    struct Case {
        int before, lost, shown, dead;
        float share;
    };
    const Case cases[] = {
        {420, 22, 45, 2, 95},  // a won attack: 398 of 420 left
        {920, 44, 45, 2, 95},  // the rival of a lost one
        {78, 78, 17, 17, 0},   // all lost: every ship shown falls
        {360, 0, 45, 0, 100},  // none lost
        {900, 1, 45, 1, 100},  // a loss too small for a ship still takes one
        {100, 99, 45, 44, 1},  // not all lost: the last ship stands
        {100, 60, 1, 1, 40},   // a single ship stands for a troop that lost more than it kept
        {0, 0, 45, 0, 100},    // a troop of no ships
        {50, 80, 10, 10, 0},   // a count past the troop is its whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lost << " of " << c.before << " by " << c.shown);
        EXPECT_EQ(ReportedLosses::ShownDead(c.before, c.lost, c.shown), c.dead);
        EXPECT_EQ(ReportedLosses::ShareLeft(c.before, c.lost), c.share);
    }
}

TEST(ReportedLosses, TheBarFallsWithTheShipsToTheShare) {
    EXPECT_EQ(ReportedLosses::Reading(0, 2, 95), 100);
    EXPECT_EQ(ReportedLosses::Reading(1, 2, 95), 98);
    EXPECT_EQ(ReportedLosses::Reading(2, 2, 95), 95);
    EXPECT_EQ(ReportedLosses::Reading(5, 2, 95), 95);
    // None to fall: the bar reads the share throughout.
    EXPECT_EQ(ReportedLosses::Reading(0, 0, 100), 100);
}

TEST(ReportedLosses, TheSimulatorsDeadGoFirstAndTheLivingMakeUpTheCount) {
    ReportedLosses::Quota quota(3);
    EXPECT_TRUE(quota.Admit(7));
    EXPECT_FALSE(quota.Admit(7));  // a unit falls once
    EXPECT_TRUE(quota.Admit(4));
    // Two of the three have fallen; the first living unit not yet counted makes up the third.
    EXPECT_THAT(quota.Short({4, 1, 2}), testing::ElementsAre(1));
    EXPECT_FALSE(quota.Admit(9));  // past the count, a death is spared
    EXPECT_THAT(quota.Short({2, 3}), testing::IsEmpty());
    EXPECT_THAT(quota.Fallen(), testing::ElementsAre(1, 4, 7));
}

}  // namespace
