/*
 * Tests the battle camera's touch control and the focus overlay's tap. Some cases send fingers
 * through the input feed and run frames so that the components pick them up; others call the
 * camera's tilt and turn directly and check where the eye ends up. The second argument of
 * SetCurrCamera picks the mode: null for the free camera, a ship for the camera locked on it.
 */
#include <gmock/gmock.h>

#include "client/battle/camera/BattleTouch2.h"
#include "client/battle/hud/TouchOnce.h"
#include "harness/Frames.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"

namespace {

using engine::InputFeed;

/// A free camera rig 10000 ahead of the field's middle, looking down at 45 degrees towards +z.
struct FreeRig {
    FreeRig() {
        rig->SetPosition({0, 0, 10000});
        eye->AddComponent<engine::Camera>();
        eye->SetLocalPosition({0, 2000, 0});
        eye->SetEuler({45, 0, 0});
        // Comes last, so that the control takes over an eye that already has its place and pitch.
        touch->SetCurrCamera(rig, nullptr);
    }
    ~FreeRig() { rig->DestroyNow(); }

    /// One finger from `from` to `to`, lifted a frame later.
    void Drag(Vec2 from, Vec2 to) {
        // Each event gets a frame of its own, so that the control sees a press, a step and a lift
        // one after the other.
        InputFeed::FingerDown(1, from);
        RunFrames();
        InputFeed::FingerMove(1, to);
        RunFrames();
        InputFeed::FingerUp(1, to);
        RunFrames(2);
    }

    // The order of these members matters: the eye needs the rig as its parent.
    Ref<Node> rig = Node::Create("FreeCam");
    Ref<Node> eye = Node::Create("Camera", rig);
    Ref<BattleTouch2> touch = Node::Create("BattleCamera")->AddComponent<BattleTouch2>();
};

TEST(ReplayTouch, ADragPansFiveUnitsAPixelSoThatTheFieldFollowsTheFinger) {
    FreeRig free;
    // 100 pixels right and 40 down, at five units a pixel, move the rig by -500 in x and -200 in
    // z.
    free.Drag({500, 300}, {600, 340});
    EXPECT_NEAR(free.rig->Position().x, -500, 0.5f);
    EXPECT_NEAR(free.rig->Position().z, 10000 - 200, 0.5f);
    EXPECT_EQ(free.rig->Position().y, 0) << "along the floor";
    RunSeconds(1);
    EXPECT_NEAR(free.rig->Position().x, -500, 0.5f) << "no fling while the ring limit is off";
}

TEST(ReplayTouch, WithTheRingOnAFlingGlidesOnForAMomentAndADragOutOfTheRingIsDropped) {
    FreeRig free;
    // This switch turns on both the ring limit and the fling after a drag.
    free.touch->CameraScopeSwitch = true;
    free.Drag({500, 300}, {600, 300});
    const float afterDrag = -500;
    RunSeconds(0.3);
    EXPECT_LT(free.rig->Position().x, afterDrag - 100) << "it glides on the way it was dragged";
    RunSeconds(1);
    const float stopped = free.rig->Position().x;
    EXPECT_GT(stopped, afterDrag - 1000) << "an impulse of ten steps, slowed by the drag, stopped at 0.6 s";
    RunSeconds(1);
    // Compared exactly, as a glide that merely became slow would still change the value.
    EXPECT_EQ(free.rig->Position().x, stopped);

    // The floor point lies 7000 ahead of the rig; the ring runs from 7000 to 30000.
    free.rig->SetPosition({0, 0, 22000});
    // 400 pixels up would move the rig 2000 on, and its floor point from 29000 to 31000, past the
    // ring's 30000.
    free.Drag({500, 700}, {500, 300});
    EXPECT_NEAR(free.rig->Position().z, 22000, 0.5f) << "a step out of the ring is dropped";
    free.Drag({500, 300}, {500, 700});
    RunSeconds(0.2);
    // The step itself is worth exactly 2000, so to get below that the fling must have carried on.
    EXPECT_LT(free.rig->Position().z, 22000 - 2000) << "a step within it is taken, and flung on";
}

TEST(ReplayTouch, TheFocusOverlaysTapRunsOnEachFirstFingerWhileItIsOn) {
    const Ref<TouchOnce> once = Node::Create("Focus")->AddComponent<TouchOnce>();
    int taps = 0;
    once->SetTouchCallback({once, [&taps] { ++taps; }});
    InputFeed::FingerDown(1, {10, 10});
    RunFrames();
    InputFeed::FingerMove(1, {40, 10});
    RunFrames();
    EXPECT_EQ(taps, 1) << "a finger that moves on is the same tap";
    InputFeed::FingerUp(1, {40, 10});
    // The lift needs a frame before the next press, so that finger 2 counts as a first finger
    // again.
    RunFrames();
    InputFeed::FingerDown(2, {10, 10});
    RunFrames();
    EXPECT_EQ(taps, 2);
    InputFeed::FingerUp(2, {10, 10});
    once->SetEnabled(false);
    InputFeed::FingerDown(3, {10, 10});
    RunFrames(2);
    EXPECT_EQ(taps, 2) << "switched off with the overlay";
    // The input feed is shared by the tests, so the finger is lifted even though nobody listens
    // any more.
    InputFeed::FingerUp(3, {10, 10});
    RunFrames();
    once->GetNode()->DestroyNow();
}

TEST(ReplayTouch, AFingersDistanceFromTheOthersLineTellsATwistFromAPinch) {
    // The first line runs along x, so (5, 3) lies 3 away from it; the next runs along y, so of
    // (-4, 9) just the 4 counts.
    EXPECT_FLOAT_EQ(BattleTouch2::DistancePointToLine({0, 0}, {1, 0}, {5, 3}), 3);
    EXPECT_FLOAT_EQ(BattleTouch2::DistancePointToLine({0, 0}, {0, 2}, {-4, 9}), 4);
    EXPECT_FLOAT_EQ(BattleTouch2::DistancePointToLine({1, 1}, {0, 0}, {9, 9}), 0) << "a finger that did not move";
}

TEST(ReplayTouch, APinchTiltsWithinTheLimitsAndKeepsTheSameFloorPointInView) {
    const Ref<Node> rig = Node::Create("FreeCam");
    const Ref<Node> eye = Node::Create("Camera", rig);
    eye->AddComponent<engine::Camera>();
    eye->SetPosition({0, 2000, -6000});
    eye->SetEuler({45, 0, 0});
    const Ref<BattleTouch2> touch = rig->AddComponent<BattleTouch2>();
    // The starting pitch of 45 is the exact middle of 10 and 80, which the halfway checks below
    // rely on.
    touch->m_CameraAngleRestrict = {10, 80};
    touch->SetCurrCamera(rig, nullptr);
    EXPECT_NEAR(touch->CurrentPitch(), 45, 0.01f);
    const Vec3 floor = touch->CamDirToPlanePoint(eye);

    // A step of 0 leaves the pitch alone but still moves the eye to the distance that belongs to
    // it, (2000 + 10000) / 2 = 6000.
    touch->CamElevation(0);
    EXPECT_NEAR(eye->Euler().x, 45, 0.05f) << "halfway up the pitch range, halfway up the curve";
    EXPECT_NEAR(Vec3::Distance(eye->Position(), floor), 6000, 1) << "and halfway between 2000 and 10000";
    EXPECT_LT(Vec3::Distance(touch->CamDirToPlanePoint(eye), floor), 1) << "it looks at the same floor point";

    // The steps add up to 60 and then to -120, with 35 and 70 of room, so the pitch has to stop at
    // each limit.
    for (int step = 0; step < 40; ++step) touch->CamElevation(1.5f);
    EXPECT_FLOAT_EQ(touch->CurrentPitch(), 80);
    for (int step = 0; step < 80; ++step) touch->CamElevation(-1.5f);
    EXPECT_FLOAT_EQ(touch->CurrentPitch(), 10);
}

TEST(ReplayTouch, ATwistTurnsTheFreeCameraRoundThePointAheadAndTheLockCameraRoundItsShip) {
    const Ref<Node> rig = Node::Create("LockCam");
    const Ref<Node> eye = Node::Create("close_up_cam", rig);
    eye->AddComponent<engine::Camera>();
    eye->SetPosition({0, 0, -2000});
    const Ref<Node> ship = Node::Create("Ship");
    const Ref<BattleTouch2> touch = rig->AddComponent<BattleTouch2>();
    touch->SetCurrCamera(rig, ship);
    touch->CamRotate(90);
    EXPECT_NEAR(Vec3::Distance(eye->Position(), ship->Position()), 2000, 1) << "at the same distance";
    // The side on which the eye comes out is left open, hence the absolute value.
    EXPECT_NEAR(std::abs(eye->Position().x), 2000, 1) << "a quarter of the way round";

    touch->SetCurrCamera(rig, nullptr);
    // From the origin, looking along z, the pivot lies m_RotateLength ahead; half a turn round it
    // ends at twice that length.
    eye->SetPosition({0, 0, 0});
    eye->SetEuler({0, 0, 0});
    touch->CamRotate(180);
    EXPECT_NEAR(eye->Position().z, 2 * touch->m_RotateLength, 1) << "round the point ahead of it";
}

}  // namespace
