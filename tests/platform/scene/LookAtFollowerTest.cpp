/*
 * Has a follower face its target within one frame while undamped, then gradually with damping set,
 * and hold its direction once the target is destroyed.
 */
#include "platform/scene/LookAtFollower.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"

namespace engine {
namespace {

TEST(LookAtFollower, TurnsToItsTargetAtOnceOrByDegrees) {
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition({10, 0, 0});
    const Ref<LookAtFollower> eye = Node::Create("Eye")->AddComponent<LookAtFollower>();
    eye->target = target;
    RunFrames(1);
    EXPECT_TRUE(Vec3::Near(eye->GetNode()->Forward(), {1, 0, 0}, 1e-4f));

    target->SetPosition({0, 0, -10});
    eye->damping = 2;
    RunFrames(1);
    // The target jumped a quarter turn, so this starts at 0 and nears 1 as the eye comes round;
    // below 0.5 means more than 60 of the 90 degrees remain.
    const float early = Vec3::Dot(eye->GetNode()->Forward(), {0, 0, -1});
    EXPECT_LT(early, 0.5f) << "a damped follower turns a little each frame";
    RunSeconds(5);
    EXPECT_TRUE(Vec3::Near(eye->GetNode()->Forward(), {0, 0, -1}, 1e-2f));

    target->Destroy();
    RunFrames(1);
    EXPECT_TRUE(Vec3::Near(eye->GetNode()->Forward(), {0, 0, -1}, 1e-2f)) << "a lost target leaves it be";
}

}  // namespace
}  // namespace engine
