/*
 * Drives three camera touch controllers on one small rig and checks where the camera, the body or
 * a held object ends up. Each fixture shows the rig and looks up its nodes first, since the
 * controllers are components on the rig or act on it. The tests then call a controller directly or
 * send drags and pinches through the driver, and read positions, velocities and events back. The
 * zoom table and the background limit are static members of the controller class, so a value set
 * here holds for later tests in the same process too.
 */
#include <gmock/gmock.h>

#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/HomeTouch_CameraPath.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/hud/touch/MainTouch.h"
#include "driver/Driver.h"
#include "platform/physics/Body.h"

namespace {

/// A tilted camera on a body, over one object at the origin.
class CameraRig : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("tests/client/hud/Rig.xml");
        rig = Node::FindInWorld("Rig");
        placed = Node::FindInWorld("Placed");
    }

    // Declared before the nodes, so it is built first and destroyed after the references to them
    // are released.
    Driver driver{Driver::Bare()};
    Ref<Node> rig, placed;
};

class GalaxyRig : public CameraRig {
protected:
    void SetUp() override {
        // Must come first: rig is empty until the base has shown the scene.
        CameraRig::SetUp();
        touch = rig->AddComponent<LinkGalaxyTouch>()->TouchSystem;
        touch->GetCamSettingData() = {-30, 30, -30, 30};
        // Five distances bound four zoom levels. A distance on a border belongs to the farther
        // level, so -199 is level 1 and -200 is level 2; the last value is the far limit of level
        // 4.
        GalaxyTouch::ZoomDistance = {-100, -200, -400, -800, -1100};
    }

    Shared<GalaxyTouch> touch;
};

TEST_F(GalaxyRig, ZoomIsClampedAndTheBackgroundFollows) {
    GalaxyTouch::Bg_min = -10;
    int reported = 0;
    touch->Zoomevent += Action<int>::Ownerless([&reported](int level) { reported = level; });
    const struct {
        float asked, z;
        int level;
    } cases[] = {{0, -100, 1}, {-199, -199, 1}, {-200, -200, 2}, {-600, -600, 3}, {-800, -800, 4}, {-9000, -1100, 4}};
    for (const auto& [asked, z, level] : cases) {
        touch->SetCamZoom(asked, true);
        EXPECT_EQ(rig->Child("CameraObj")->LocalPosition().z, z);
        EXPECT_EQ(reported, level) << asked;
        // The background camera runs from 0 at the nearest zoom to Bg_min at the farthest: -600
        // gives (-600 + 100) / 100 = -5, and -1100 gives -10.
        EXPECT_NEAR(Node::FindInWorld("BGCameraObj")->LocalPosition().z, (z + 100) / 100, 0.001);
    }

    // The last case left the camera at -1100, so passing -1000 takes a pinch that really brings it
    // nearer.
    touch->SetZoomSpeed(20);
    driver.Pinch(200);
    EXPECT_GT(rig->Child("CameraObj")->LocalPosition().z, -1000);
}

TEST_F(GalaxyRig, ADragPansAndTheBoundsPushBack) {
    // The camera moves against the finger: a drag to the left takes the rig towards positive x,
    // and past its bound of 30 while the drag lasts.
    driver.Drag("Placed", {-400, 0});
    EXPECT_GT(rig->Position().x, 31) << "past the bound";
    driver.Wait(4);
    // The lower limit tells a push back to the bound from a jump to the start or beyond it.
    EXPECT_THAT(rig->Position().x, testing::AllOf(testing::Gt(0), testing::Le(30.1)));
}

TEST_F(GalaxyRig, APlacedObjectFollowsTheFingerUntilTheZoomLeavesTheClosestLevel) {
    int opened = 0, left = 0;
    touch->openDragModeUIEvent += Action<int, Ref<Node>>::Ownerless([&opened](int id, Ref<Node>) { opened = id; });
    touch->leaveDragModeEvent += Action<>::Ownerless([&left] { ++left; });
    touch->SetDragableObj(placed, 7);
    touch->SetLayerMaskToDrag();
    driver.Drag("Placed", {200, 0});
    EXPECT_GT(placed->Position().x, 20);
    EXPECT_EQ(rig->Position(), Vec3{});
    EXPECT_EQ(opened, 7);

    const Vec3 inside = placed->Position();
    // Called once with the object in view and once after it was moved off to z 60; the second call
    // has to bring it back to where it was at the first.
    touch->SetDragableObjFollowCamera();
    placed->SetPosition({0, 0, 60});
    touch->SetDragableObjFollowCamera();
    EXPECT_LT(Vec3::Distance(placed->Position(), inside), 0.01);

    // By the fixture's table -300 is level 2 and -500 level 3, both outside the closest level.
    // Leaving drag mode must be reported once over the two calls, not once for each.
    touch->SetCamZoom(-300, false);
    touch->SetCamZoom(-500, false);
    EXPECT_FALSE(touch->CheckInDragMode());
    EXPECT_EQ(left, 1);
}

TEST_F(CameraRig, TheOneComponentControllerDragsCapsFlicksAndKeepsItsPitchWindow) {
    const Ref<MainTouch> touch = rig->AddComponent<MainTouch>();
    touch->RotateFloorSet(true);
    driver.Frames(2);
    driver.Drag("Placed", {-200, 0});
    EXPECT_GT(rig->Position().x, 20);

    // The body gets the opposite sign of the movement asked for, and its speed is capped: 500
    // becomes -200.
    touch->CameraMove({}, {500, 0, 0});
    EXPECT_EQ(rig->GetComponent<engine::Body>()->velocity.x, -200);

    touch->CamElevation(-2, 0);
    EXPECT_NEAR(rig->Child("CameraObj")->Euler().x, 45, 0.01);
    touch->CamElevation(15, 0);
    EXPECT_NEAR(rig->Child("CameraObj")->Euler().x, 30, 0.01);
}

// The path camera is made by nothing in the game; a rig holds it to its track and its boundaries.
TEST_F(CameraRig, ThePathCameraTiltsAlongItsTrackAndIsPushedBackInside) {
    GameTouch::HomeTouch_CameraPath path;
    const Ref<Node> camera = rig->Child("CameraObj");
    const struct {
        float degree, pitch, y, z;
    } cases[] = {{0, 30, 57, -20}, {-5, 35, 72.5f, -25}, {-100, 60, 150, -50}, {100, 10, -5, 0}};
    for (const auto& [degree, pitch, y, z] : cases) {
        // Each row starts from a pitch of 30, so no row depends on the one before. The degree is
        // subtracted and the pitch held within 10 to 60; each degree of pitch then moves the
        // camera 3.1 up and 1 back. For -5 that is pitch 35, y 57 + 15.5 = 72.5 and z -25.
        camera->SetLocalEuler({30, 0, 0});
        path.CamElevationV2(degree);
        EXPECT_NEAR(camera->LocalEuler().x, pitch, 1e-3) << degree;
        EXPECT_NEAR(camera->LocalPosition().y, y, 1e-3) << degree;
        EXPECT_NEAR(camera->LocalPosition().z, z, 1e-3) << degree;
    }

    const Ref<Node> left = Node::Create("Left"), right = Node::Create("Right");
    left->SetPosition({-10, 0, 0});
    right->SetPosition({10, 0, 0});
    path.BoundaryLeft = left;
    path.BoundaryRight = right;
    rig->SetPosition({-20, 0, 0});
    path.CheckBoundary();
    // The overshoot is signed: -20 lies 10 beyond the left boundary at -10. BackMove then pushes
    // the opposite way, and the velocity is cleared before it so that 7.5 comes from that call
    // alone.
    EXPECT_FLOAT_EQ(path.GetMoveBack().x, -10);
    const Ref<engine::Body> body = rig->GetComponent<engine::Body>();
    body->velocity = {};
    path.BackMove();
    EXPECT_FLOAT_EQ(body->velocity.x, 7.5f);

    rig->SetPosition({0, 0, 0});
    // Back inside, the stored overshoot has to be cleared, or a later BackMove would go on
    // pushing.
    path.CheckBoundary();
    EXPECT_EQ(path.GetMoveBack(), Vec3{});
}

}  // namespace
