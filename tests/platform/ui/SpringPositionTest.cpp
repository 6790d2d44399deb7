/*
 * Moves a node with SpringPosition over simulated frames and checks that it glides, ends exactly
 * on its target, switches itself off and reports each end once.
 */
#include "platform/ui/SpringPosition.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"

namespace ui {
namespace {

TEST(SpringPosition, ClosesInOnItsTargetAndStopsThere) {
    const Ref<engine::Node> node = engine::Node::Create("Line");
    node->SetLocalPosition({-100, 0, 0});
    const Ref<SpringPosition> spring = node->AddComponent<SpringPosition>();
    int finished = 0;
    spring->onFinished += Action<>::Ownerless([&finished] { ++finished; });
    spring->Begin({0, 40, 0});
    RunFrames(2);
    const Vec3 early = node->LocalPosition();
    EXPECT_GT(early.x, -100);
    EXPECT_LT(early.x, 0) << "it glides, it does not jump";

    RunSeconds(3);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 40, 0));
    EXPECT_FALSE(spring->IsEnabled());
    EXPECT_EQ(finished, 1);

    // The spring disabled itself at the end of the first run, so Begin has to set it going again.
    spring->Begin({0, 80, 0});
    RunSeconds(3);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 80, 0));
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace ui
