#include <gmock/gmock.h>

#include "client/startup/flow/TimeoutManager.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class VeilAwaits : public testing::Test {
protected:
    void SetUp() override {
        Driver::WatchIdleVeil(true);
        driver.Play("until HeliumPlant\n tap Admin_Touch1\n tap \"BuildingMenu > MenuBtn(Clone)#2\"");
    }

    Driver driver;
};

/// A part that waits for an answer that it never asked for, as one whose request went unsent and kept its wait.
void WaitsForNothingSent(TimeoutManager::Waits& waits) {
    waits.Start(5, true);
}

// The veil stands over the base with nothing on its way: the player is kept out until the countdown blames the
// connection.
TEST_F(VeilAwaits, TheVeilStandingWithNothingOnItsWayFailsNamingWhoseWaitStands) {
    TimeoutManager::Waits own;
    WaitsForNothingSent(own);
    EXPECT_THAT([&] { driver.Play("wait 4"); }, ThrowsMessage<GameFault>(AllOf(HasSubstr("network-wait veil has stood"),
                                                                               HasSubstr("WaitsForNothingSent"))));
    own.End();
}

// The veil that stands while the upgrade's answer is held back, and closes as it comes, holds; so does one that takes
// no touches, which keeps nobody out.
TEST_F(VeilAwaits, TheVeilOverAnAnswerOnItsWayOrTakingNoTouchesHolds) {
    EXPECT_NO_THROW(
        driver.Play("core DelayNext 3\n tap UpgradeBtn\n wait 4\n expect \"Work has begun on Command Centre Lv.2.\""));
    TimeoutManager::Waits own;
    own.Start(5, false);
    EXPECT_NO_THROW(driver.Play("wait 4"));
    own.End();
}

}  // namespace
