#include <gmock/gmock.h>

#include "client/battle/camera/BattleTouch2.h"
#include "harness/Frames.h"
#include "platform/render/Camera.h"

namespace {

TEST(ReplayTouch, AFingersDistanceFromTheOthersLineTellsATwistFromAPinch) {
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
    touch->m_CameraAngleRestrict = {10, 80};
    touch->SetCurrCamera(rig, nullptr);
    EXPECT_NEAR(touch->CurrentPitch(), 45, 0.01f);
    const Vec3 floor = touch->CamDirToPlanePoint(eye);

    touch->CamElevation(0);
    EXPECT_NEAR(eye->Euler().x, 45, 0.05f) << "halfway up the pitch range, halfway up the curve";
    EXPECT_NEAR(Vec3::Distance(eye->Position(), floor), 6000, 1) << "and halfway between 2000 and 10000";
    EXPECT_LT(Vec3::Distance(touch->CamDirToPlanePoint(eye), floor), 1) << "it looks at the same floor point";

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
    EXPECT_NEAR(std::abs(eye->Position().x), 2000, 1) << "a quarter of the way round";

    touch->SetCurrCamera(rig, nullptr);
    eye->SetPosition({0, 0, 0});
    eye->SetEuler({0, 0, 0});
    touch->CamRotate(180);
    EXPECT_NEAR(eye->Position().z, 2 * touch->m_RotateLength, 1) << "round the point ahead of it";
}

}  // namespace
