/*
 * Checks the curve by itself first, asking for points at shares of its length, and then tweens
 * that carry a node along such a curve. The curve tests need no frames; the tween tests move only
 * as RunSeconds lets time pass.
 */
#include "platform/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// Puts the actual point into the failure message, which a bare true or false would not show.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Vec3::Near(actual, expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ' ' << actual.y << ' ' << actual.z;
}

}  // namespace

TEST(CatmullRomPath, PassesThroughEveryPointAtItsShareOfTheLength) {
    // A square corner: the curve bulges past it but still goes through it, and at the same distance as the halfway
    // mark, since both legs are alike.
    const CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 50);
    EXPECT_TRUE(Near(path.At(0), {0, 0, 0}));
    EXPECT_TRUE(Near(path.At(0.5f), {10, 0, 0}, 0.05f));
    EXPECT_TRUE(Near(path.At(1), {10, 10, 0}));
    // The two straight legs add up to 20, and the bulge at the corner makes the curve slightly
    // longer.
    EXPECT_GT(path.Length(), 20);
    EXPECT_LT(path.Length(), 21.5f);
    // Out of range is clamped.
    EXPECT_TRUE(Near(path.At(-1), {0, 0, 0}));
    EXPECT_TRUE(Near(path.At(2), {10, 10, 0}));
}

TEST(CatmullRomPath, WalksAStraightLineAtAnEvenSpeed) {
    // Points bunched at one end do not make it slower there; the curve only overshoots a little between them.
    const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10, 0.1);
    // The share is one of length and not of points: 0.25 gives x = 2.5, though the second point
    // lies at 1 and the third at 2.
    for (const float progress : {0.1f, 0.25f, 0.5f, 0.9f})
        EXPECT_TRUE(Near(path.At(progress), {progress * 10, 0, 0}, 0.1f));
}

TEST(CatmullRomPath, ToleratesTooFewOrRepeatedPoints) {
    // No points give the origin, and a single point is the answer for any share.
    EXPECT_EQ(CatmullRomPath({}).At(0.5f), Vec3());
    EXPECT_EQ(CatmullRomPath({{3, 4, 5}}).At(0.5f), Vec3(3, 4, 5));
    // With a length of 0 there is nothing to take a share of, yet the point must come out
    // unharmed.
    const CatmullRomPath still({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(still.Length(), 0);
    EXPECT_EQ(still.At(0.3f), Vec3(1, 1, 1));
    const CatmullRomPath doubled({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, 0);
    EXPECT_TRUE(Near(doubled.At(0.5f), {2, 0, 0}, 0.05f));
}

TEST(PathTween, MovesTheNodeFromWhereItIsThroughThePoints) {
    const Ref<Node> ship = Node::Create("Missile");
    ship->SetPosition({-10, 0, 0});
    int steps = 0;
    // The way starts at the node's own place, so it is 20 long: after one of two seconds the node
    // is at x = 0.
    Tween::Path(ship, {{0, 0, 0}, {10, 0, 0}}, 2).Eased(Ease::Linear).OnStep({ship, [&] { ++steps; }});
    // Starting the tween does not move the node before time passes.
    EXPECT_EQ(ship->Position(), Vec3(-10, 0, 0));
    RunSeconds(1);
    EXPECT_TRUE(Near(ship->Position(), {0, 0, 0}, 0.3f));
    RunSeconds(1.5);
    EXPECT_EQ(ship->Position(), Vec3(10, 0, 0));
    EXPECT_GT(steps, 10);
}

TEST(PathTween, ALocalPathIsInTheParentsSpaceAndSkipsAFirstPointWhereTheNodeIs) {
    const Ref<Node> parent = Node::Create("Gate");
    parent->SetPosition({100, 0, 0});
    const Ref<Node> ship = Node::Create("Fighter");
    ship->SetParent(parent, Keep::Local);
    // The first point is where the node already stands, so the way is 10 long and half the time
    // leads to z = 5.
    Tween::PathLocal(ship, {{0, 0, 0}, {0, 0, 10}}, 1).Eased(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_TRUE(Near(ship->LocalPosition(), {0, 0, 5}, 0.5f));
    RunSeconds(1);
    // In the world the parent's 100 is added.
    EXPECT_EQ(ship->Position(), Vec3(100, 0, 10));
}
