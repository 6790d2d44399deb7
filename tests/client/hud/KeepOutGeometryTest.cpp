/*
 * Checks how an angle or direction is carried to the screen border and where a ray meets a
 * rectangle. Angles are in degrees, clockwise from straight up.
 */
#include <gtest/gtest.h>

#include "client/hud/galaxy/KeepOutGeometry.h"

namespace {

using Geometry = KeepOutGeometry;

TEST(KeepOutGeometry, TheBorderIsWalkedClockwiseFromStraightUp) {
    const struct {
        Vec2 direction;
        float angle;
        Vec2 border;
    } cases[] = {{{0, 1}, 0, {0, 50}},     {{1, 1}, 45, {100, 50}},   {{1, 0}, 90, {100, 0}},
                 {{0, -1}, 180, {0, -50}}, {{-1, 0}, 270, {-100, 0}}, {{-1, 1}, 315, {-100, 50}}};
    // On a 200 by 100 screen the half extents are 100 and 50. The diagonal {1, 1} is expected at
    // the corner {100, 50}, not at {50, 50}, where a true 45 degree ray would leave.
    for (const auto& [direction, angle, border] : cases) {
        EXPECT_NEAR(Geometry::GetAngle360({0, 1}, direction), angle, 0.01) << angle;
        EXPECT_LT(Vec2::Distance(Geometry::GetBoundScreenPoint(direction, 200, 100), border), 0.01) << angle;
    }
}

TEST(KeepOutGeometry, ARayStopsAtTheNearEdgeOfAnArea) {
    const Geometry::Area right{{{100, 50}, {100, -50}, {200, -50}, {200, 50}}};
    const Geometry::Area above{{{-50, 200}, {-50, 100}, {50, 100}, {50, 200}}};
    EXPECT_TRUE(Geometry::CheckAngleInCollision(90, {}, right));
    EXPECT_FALSE(Geometry::CheckAngleInCollision(270, {}, right));
    // Seen from the origin, this area spans about 333 to 27 degrees, so the check has to work
    // across the wrap at 0.
    EXPECT_TRUE(Geometry::CheckAngleInCollision(355, {}, above));
    EXPECT_FALSE(Geometry::CheckAngleInCollision(180, {}, above));

    EXPECT_EQ(Geometry::GetRectIntersectionPoint(90, {}, {500, 0}, right), (Vec2{100, 0}));
    EXPECT_EQ(Geometry::GetRectIntersectionPoint(0, {}, {0, 300}, above), (Vec2{0, 100}));
    // The ray ends at x 80, short of the edge at x 100; no hit comes back as the zero vector.
    EXPECT_EQ(Geometry::GetRectIntersectionPoint(90, {}, {80, 0}, right), Vec2{});
}

}  // namespace
