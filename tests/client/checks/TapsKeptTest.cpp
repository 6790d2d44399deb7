#include <gmock/gmock.h>

#include <functional>

#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Events.h"

namespace {

using engine::InputFeed;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TapsKept : public testing::Test {
protected:
    void SetUp() override { driver.Play("until HeliumPlant\n wait 3"); }

    /// Holds a finger on the point, runs `meanwhile` and lifts it, then asks the check.
    void TapWhile(Vec2 point, const std::function<void()>& meanwhile) {
        // A tap of its own, not the second of the one before.
        driver.Wait(1);
        InputFeed::FingerDown(0, point);
        driver.Frames(2);
        meanwhile();
        driver.Frames(2);
        InputFeed::FingerUp(0, point);
        driver.Frames();
        driver.ExpectTapKept();
    }

    Driver driver;
};

// The map's menu, closed again while it was shut, forgot every finger down: a tap on the HUD's quest Go, which still
// lay there, did nothing.
TEST_F(TapsKept, ATapDroppedAsTheFingersAreForgottenWhileItsControlStillLayThereFails) {
    const Vec2 go = AimAt(driver.Expect("Quest_Done > Sprite_Base")).point;
    EXPECT_THAT([&] { TapWhile(go, [] { ui::Events::ForgetHovered(); }); },
                ThrowsMessage<JourneyFailure>(HasSubstr("Quest_Done")));
    driver.Play("leave");

    // A finger beside what goes keeps its tap, and the check holds nothing against it.
    const Ref<Node> beside = Node::Create("Beside");
    EXPECT_NO_THROW(TapWhile(go, [&] { ui::Events::ForgetHovered(beside); }));
    driver.Wait(1);
    EXPECT_TRUE(FlowMgr::instance->IsLoadingOrLoaded(Scene::Quest));
}

}  // namespace
