#include <gmock/gmock.h>

#include "client/battle/stellar_war/StellarWarTouch.h"
#include "harness/Frames.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "support/CoreTest.h"

namespace {

using engine::InputFeed;
using engine::Node;

/// The raw-touch control on a bare rig high over the field, looking north and down.
class StellarWarRawTouch : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Screen::SetSize(1000, 500);
        rig = Node::Create("Rig");
        const Ref<engine::Camera> camera = Node::Create("Camera", rig)->AddComponent<engine::Camera>();
        touch = Node::Create("Touch")->AddComponent<StellarWarTouch>();
        touch->SetCurrCamera(rig, camera, nullptr, true, true, true);
        RunFrames();
        rig->SetPosition({0, 6000, -3000});
        rig->SetEuler({40, 0, 0});
    }
    void TearDown() override {
        InputFeed::CancelAll();
        RunFrames();
        rig->DestroyNow();
        touch->GetNode()->DestroyNow();
    }
    /// Two fingers from where they are to the given places, over one frame.
    void Move(Vec2 zero, Vec2 one) {
        InputFeed::FingerMove(1, zero);
        InputFeed::FingerMove(2, one);
        RunFrames(1);
    }

    Ref<Node> rig;
    Ref<StellarWarTouch> touch;
};

// Fingers drawn apart below 0.0008 of the width a frame change nothing; a real pinch changes the pitch and then holds
// twists off for 0.3 s.
TEST_F(StellarWarRawTouch, APinchHoldsTwistsOffAndASlowSpreadDoesNothing) {
    InputFeed::FingerDown(1, {400, 250});
    InputFeed::FingerDown(2, {600, 250});
    RunFrames(1);
    const Vec3 before = rig->Position();
    Move({399.8f, 250}, {600.2f, 250});
    EXPECT_EQ(rig->Position(), before) << "too slow to be a pinch";

    Move({420, 250}, {580, 250});
    EXPECT_GT(touch->elevationTimeCnt, 0) << "a pinch";
    // The frame's two-finger state: the fingers came 40.4 pixels closer without turning.
    EXPECT_EQ(touch->touchZeroPrevPos, Vec2(399.8f, 250));
    EXPECT_EQ(touch->touchOnePrevPos, Vec2(600.2f, 250));
    EXPECT_EQ(touch->touchDelta, Vec2(-160, 0));
    EXPECT_NEAR(touch->prevTouchDeltaMag, 200.4f, 1e-3f);
    EXPECT_NEAR(touch->touchDeltaMag, 160, 1e-3f);
    EXPECT_NEAR(touch->deltaMagnitudeDiff, 40.4f, 1e-3f);
    EXPECT_NEAR(touch->angle, 0, 1e-3f);
    const float yaw = rig->Euler().y;
    Move({420, 400}, {580, 100});
    EXPECT_FLOAT_EQ(rig->Euler().y, yaw) << "the twist waits for the pinch's 0.3 s";
    RunSeconds(0.35);
    Move({300, 450}, {700, 50});
    EXPECT_NE(rig->Euler().y, yaw);
}

// A turn without an orbit target swings the camera round the vertical line 3000 ahead of it.
TEST_F(StellarWarRawTouch, ATurnSwingsRoundThePointAhead) {
    const Vec3 pivot = rig->Position() + rig->Forward() * StellarWarTouch::kRotateLength;
    touch->TurnCamera(90);
    const Vec3 after = rig->Position() + rig->Forward() * StellarWarTouch::kRotateLength;
    EXPECT_NEAR((after - pivot).Length(), 0, 1);
    EXPECT_NEAR(rig->Euler().y, 90, 0.01);
}

}  // namespace
