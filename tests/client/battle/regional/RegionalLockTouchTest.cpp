#include <gmock/gmock.h>

#include "client/battle/regional/camera/PlayerBattleLockTouch.h"
#include "client/battle/regional/camera/PlayerBattleTouch.h"
#include "harness/Frames.h"
#include "platform/render/Screen.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

/// The free and the lock camera on a bare rig, south of a target at the origin.
class RegionalLockTouch : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Screen::SetSize(200, 100);
        rig = Node::Create("BattleCamera");
        camera = Node::Create("Camera", rig)->AddComponent<engine::Camera>();
        free = Node::Create("Touch")->AddComponent<PlayerBattleTouch>();
        free->SetCurrCamera(rig, camera, nullptr, true, true, true);
        lock = free->GetNode()->AddComponent<PlayerBattleLockTouch>();
        target = Node::Create("Ship");
        RunFrames();
        rig->SetPosition({0, 6000, -3000});
    }
    void TearDown() override {
        rig->DestroyNow();
        free->GetNode()->DestroyNow();
        if (target) target->DestroyNow();
    }

    Ref<Node> rig, target;
    Ref<engine::Camera> camera;
    Ref<PlayerBattleTouch> free;
    Ref<PlayerBattleLockTouch> lock;
};

// A lock sets the free camera aside and starts the orbit from the camera's bearing; the camera then closes on the
// orbit point and looks at the target.
TEST_F(RegionalLockTouch, ALockOrbitsTheTargetFromTheCamerasBearing) {
    ASSERT_EQ(PlayerBattleLockTouch::Instance, lock);
    lock->Lock(target);
    EXPECT_TRUE(lock->IsLocked());
    EXPECT_FALSE(free->IsEnabled());
    EXPECT_FLOAT_EQ(lock->m_CurrentAngleH, 270);

    lock->m_CurrentAngleH = 0;
    lock->m_CurrentAngleV = 30;
    lock->m_CurrentDist = 1000;
    target->SetPosition({10, 0, 0});
    const Vec3 orbit = lock->OrbitPoint();
    EXPECT_NEAR(orbit.x, 1010, 0.01);
    EXPECT_NEAR(orbit.y, 523.6, 0.01);  // the angle in radians times the distance
    EXPECT_NEAR(orbit.z, 0, 0.01);

    RunSeconds(5);
    EXPECT_LT((rig->Position() - orbit).Length(), 1);
    EXPECT_GT(Vec3::Dot(rig->Forward(), (target->Position() - rig->Position()).Normalized()), 0.999f);
}

TEST_F(RegionalLockTouch, ADragTurnsTheOrbitAndAPinchChangesItsDistance) {
    lock->Lock(target);
    lock->m_RotateSpeedH = 0.3f;
    lock->m_RotateSpeedV = 0.1f;
    struct Case {
        float angleH;
        Vec2 drag;
        float wantH, wantV;
    };
    // The horizontal angle wraps round 0 and 360; the vertical one stops at its bounds (5 and 60).
    for (const Case& c : {Case{10, {50, 0}, 355, 25}, Case{350, {-50, 0}, 5, 25}, Case{100, {0, -1000}, 100, 60},
                          Case{100, {0, 1000}, 100, 5}}) {
        lock->m_CurrentAngleH = c.angleH;
        lock->m_CurrentAngleV = 25;
        lock->OnGesture(1, c.drag, 1);
        EXPECT_FLOAT_EQ(lock->m_CurrentAngleH, c.wantH) << c.angleH;
        EXPECT_FLOAT_EQ(lock->m_CurrentAngleV, c.wantV) << c.angleH;
    }

    lock->m_ZoomSpeed = 100;
    lock->m_MinDist = 0;
    lock->m_MaxDist = 5000;
    for (const auto [scale, want] : {std::pair{0.5f, 1050.f}, std::pair{3.f, 900.f}, std::pair{1.f, 1000.f}}) {
        lock->m_CurrentDist = 1000;
        lock->OnGesture(2, {}, scale);
        EXPECT_FLOAT_EQ(lock->m_CurrentDist, want) << scale;
    }
    lock->m_CurrentDist = 4990;
    lock->OnGesture(2, {}, 0);
    EXPECT_FLOAT_EQ(lock->m_CurrentDist, 5000);
}

// A tap on empty space, or a target that is gone, gives the fingers back to the free camera; an unlocked lock camera
// takes no touches.
TEST_F(RegionalLockTouch, EmptySpaceOrALostTargetEndsTheLock) {
    for (int round = 0; round < 3; ++round) lock->Lock(target);
    lock->OnFingerTap({100, 50});
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_TRUE(free->IsEnabled());
    EXPECT_FALSE(lock->Target());

    const float angle = lock->m_CurrentAngleH;
    lock->OnGesture(1, {100, 0}, 1);
    EXPECT_FLOAT_EQ(lock->m_CurrentAngleH, angle);

    lock->Lock(target);
    target->DestroyNow();
    target = nullptr;
    RunFrames();
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_TRUE(free->IsEnabled());
}

}  // namespace
