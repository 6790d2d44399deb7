#include <gmock/gmock.h>

#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A base with its buildings to touch and nothing of the interface over it (no HUD, no window, no tutorial step) is a
// dead end, which the check that something can be touched took for a way on.
TEST(DeadScreen, ABaseWithoutItsHudFailsOnceItStaysSoForAFewSeconds) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    driver.ExpectInterface();
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Frames(2);
    // A few seconds bare are a sign-in's or a scene's change.
    driver.ExpectInterface();
    driver.Wait(10);
    driver.ExpectInterface();
    driver.Wait(11);
    EXPECT_THAT([&] { driver.ExpectInterface(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("no HUD, window or tutorial step could be touched")));
    // The HUD back, the clock starts again.
    MainUIMgr::instance->ShowMainUI(true, false);
    driver.Frames(2);
    driver.ExpectInterface();
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Wait(10);
    driver.ExpectInterface();
}

}  // namespace
