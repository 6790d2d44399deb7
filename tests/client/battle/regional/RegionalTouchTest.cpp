/*
 * Gestures are fed straight into PlayerBattleTouch, and the position and angle of the camera rig
 * are read back. OnGesture takes the finger count, the drag, the twist in degrees and the pinch
 * scale. One finger pans; two fingers change the pitch or turn the view.
 */
#include <gmock/gmock.h>

#include "client/battle/regional/camera/PlayerBattleTouch.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

/// The free camera's control on a bare rig, with no orbit target.
class RegionalTouch : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        rig = Node::Create("BattleCamera");
        camera = Node::Create("Camera", rig)->AddComponent<engine::Camera>();
        touch = Node::Create("Touch")->AddComponent<PlayerBattleTouch>();
        touch->SetCurrCamera(rig, camera, nullptr, true, true, true);
        // The start height is well above 1000, the level at which drags stop working, so the tests
        // can pan and turn from here.
        rig->SetPosition({0, 6000, -3000});
        rig->SetEuler({touch->FreeCam_Orig_Angle_Mine.x, 0, 0});
    }
    void TearDown() override {
        rig->DestroyNow();
        touch->GetNode()->DestroyNow();
    }

    Ref<Node> rig;
    Ref<engine::Camera> camera;
    Ref<PlayerBattleTouch> touch;
};

TEST_F(RegionalTouch, APinchStopsAtThePitchLimitsWhereTheDistanceIsItsLeastAndGreatest) {
    struct Case {
        float pinchScale;
        float pitch;
        float distance;
    };
    // Spreading fingers (scale above 1) lowers the pitch, closing them raises it.
    for (const Case& c : {Case{1.9f, 10, 2000}, Case{0.1f, 80, 10000}}) {
        // Forty equal pinches push far past the limit, so the pitch must be held there: at 10 the
        // view distance is 2000, at 80 it is 10000.
        for (int i = 0; i < 40; ++i) {
            rig->SetPosition({rig->Position().x, 9000, rig->Position().z});
            touch->OnGesture(2, {}, 0, c.pinchScale);
        }
        EXPECT_FLOAT_EQ(touch->CurrentPitch(), c.pitch);
        EXPECT_NEAR(rig->Euler().x, c.pitch, 0.01f);
        const Vec3 look = touch->CamDirToPlanePoint(rig);
        EXPECT_NEAR(Vec3::Distance(rig->Position(), look), c.distance, 1.0f);
    }
}

TEST_F(RegionalTouch, ADragPansTheGroundWithTheFingerLessTheLowerTheCameraIs) {
    const Vec3 high = rig->Position();
    touch->OnGesture(1, {100, 0}, 0, 1);
    EXPECT_LT(rig->Position().x, high.x) << "the ground follows the finger to the right";
    EXPECT_FLOAT_EQ(rig->Position().y, high.y);

    rig->SetPosition({0, 1000, 0});
    touch->OnGesture(1, {100, 40}, 0, 1);
    EXPECT_EQ(rig->Position(), (Vec3{0, 1000, 0})) << "at 1000 or below a drag does nothing";

    rig->SetPosition(high);
    // The lock also covers a position set directly, not just gestures.
    touch->m_bCanMove = false;
    touch->SetCamPos({1, 2, 3});
    EXPECT_EQ(rig->Position(), high);
}

TEST_F(RegionalTouch, ATwistTurnsTheCameraRoundTheFieldPointAtTheScreensCentre) {
    const Vec3 before = rig->Position();
    touch->OnGesture(2, {}, 90, 1);
    EXPECT_NEAR(rig->Position().y, before.y, 0.5f);
    EXPECT_GT(Vec3::Distance(before, rig->Position()), 100.0f);
    // The distance is to the endless line, here the x axis, so it is 3. To the segment ending at
    // (1, 0) it would be 5.
    EXPECT_NEAR(PlayerBattleTouch::DistancePointToLine({0, 0}, {1, 0}, {5, 3}), 3.0f, 1e-5f);
}

}  // namespace
