#include <gmock/gmock.h>

#include "driver/Driver.h"

namespace {

// The adventure's mission tip, its stage won, collects the quest's reward: the reward window shows what the claim
// gave, where it showed the drop of the next sector's quest, which the HUD's mission had moved on to with the answer
// (Helium-3 x2300 and Credits x10 for 1,000 and 5 that came).
TEST(MissionTipReward, TheRewardWindowShowsWhatTheClaimGave) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3\n tap-if Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 3");
    // The check of what arrived against what was told counts from its first look.
    driver.ExpectTrueTexts();
    driver.GoTo("pve-race");
    for (int look = 0; look < 4; ++look) {
        driver.Frames(2);
        driver.ExpectTrueTexts();
    }
}

}  // namespace
