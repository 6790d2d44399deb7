#include <gmock/gmock.h>

#include "client/startup/flow/TimeoutManager.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class VeilKept : public testing::Test {
protected:
    void SetUp() override {
        Driver::WatchVeil(true);
        driver.Play("until HeliumPlant\n tap Admin_Touch1\n tap \"BuildingMenu > MenuBtn(Clone)#2\"");
    }

    Driver driver;
};

/// A part that takes the veil away whoever waits, as a list's answer that closed it outright.
void EndsEveryWait() {
    TimeoutManager::Instance().EndEveryWait();
}

// The upgrade's answer is slow and something else ends every wait: the base took taps while the upgrade still waited.
TEST_F(VeilKept, TheVeilEndedWhileItsChangeIsAwayFailsNamingWhoEndedIt) {
    driver.Play("core DelayNext 5\n tap UpgradeBtn\n wait 1");
    ASSERT_TRUE(TimeoutManager::Instance().IsTimeoutActing());
    EXPECT_THAT(
        [&] {
            EndsEveryWait();
            driver.Frames();
        },
        ThrowsMessage<JourneyFailure>(AllOf(HasSubstr("network-wait veil closed"),
                                            HasSubstr("sent by GamePlayer_Home_Upgrade"), HasSubstr("EndsEveryWait"))));
}

// The veil that closes with the upgrade's answer holds, and so does one raised for nothing that changes the world,
// which its part ends.
TEST_F(VeilKept, TheVeilClosedWithItsAnswerOrWaitingForNoChangeHolds) {
    EXPECT_NO_THROW(
        driver.Play("core DelayNext 2\n tap UpgradeBtn\n wait 3\n expect \"Work has begun on Command Centre Lv.2.\""));
    TimeoutManager::Waits own;
    own.Start(true);
    driver.Frames(2);
    EXPECT_NO_THROW({
        own.End();
        driver.Frames();
    });
}

// Opening the mail waits for its list, and the letter that the list shows first is marked read as it shows, in the
// same frame: nothing waits for that mark, so the list's answer takes the veil away while it is still on its way.
TEST_F(VeilKept, AChangeThatNothingWaitsForKeepsNoVeil) {
    driver.Play("back\n core NeighbourLetter 1 \"First letter\" \"One\"\n wait 2\n tap Grid/Mail/Btn");
    EXPECT_NO_THROW(driver.Play("tap Personal\n expect \"First letter\"\n wait 2"));
}

}  // namespace
