/*
 * Pins the map editor's rectangle and distance arithmetic by calling its static functions with
 * literal values. A table of drags covers corner ordering, widening and rounding, and the other
 * two tests feed single cases to the corner, distance and centre helpers.
 */
#include <gmock/gmock.h>

#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"

using namespace SV_MapEditor;

namespace {

struct DragCase {
    Vec2 start, end;
    bool widen;
    Point low, high;
};

TEST(EditorRectangles, ADragIsOrderedPerAxisThenWidenedThenRoundedDown) {
    const DragCase cases[] = {
        {{5, 5}, {2, 8}, false, {2, 5}, {5, 8}}, {{5, 8}, {2, 5}, false, {2, 5}, {5, 8}},
        {{2, 8}, {5, 5}, false, {2, 5}, {5, 8}}, {{3.4f, 7.9f}, {3.6f, 7.1f}, true, {3, 7}, {3, 7}},
        {{3, 7}, {3, 7}, true, {3, 7}, {4, 8}},  {{3, 7}, {3, 7}, false, {3, 7}, {3, 7}},
    };
    for (const DragCase& drag : cases) {
        const auto [low, high] = DrawGroundSet::GetDrawStartAndEndCoord(drag.start, drag.end, drag.widen);
        EXPECT_EQ(low, drag.low) << drag.start.x << "," << drag.start.y;
        EXPECT_EQ(high, drag.high) << drag.start.x << "," << drag.start.y;
    }
    EXPECT_EQ(DrawGroundSet::GetDrawQuadrant({5, 5}, {2, 8}), 4);
    // Ordered comparisons with NaN are false, so this fixes which quadrant such a start falls
    // into.
    EXPECT_EQ(DrawGroundSet::GetDrawQuadrant({NAN, 0}, {1, 1}), 1);
}

TEST(EditorRectangles, FixedCornersAreTheLowerAndTheUpper) {
    const auto [low, high] = MapEditorMain::GetFixedAreaCrood(5, 7, 2, 3);
    EXPECT_EQ(low, Point(2, 3));
    EXPECT_EQ(high, Point(5, 7));
    Designer_CoordinateGroupData flat{.ID = 1, .PointX1 = 4, .PointY1 = 6, .PointX2 = 4, .PointY2 = 2};
    EXPECT_TRUE(MapEditorMain::FixCorners(flat));
    EXPECT_EQ(std::tie(flat.PointX1, flat.PointY1, flat.PointX2, flat.PointY2), std::make_tuple(4, 2, 4, 6));
    EXPECT_FALSE(MapEditorMain::FixCorners(flat)) << "already in order";
}

TEST(EditorRectangles, DistancesCountTheirBoundAndCentresTakeTheFarthestPair) {
    EXPECT_TRUE(MapEditorMain::CheckGroundSetDistance({{0, 0}}, {{3, 4}}, 5));
    // The gap is exactly 5 (3-4-5 triangle), so 5 passes and 4.9 does not.
    EXPECT_FALSE(MapEditorMain::CheckGroundSetDistance({{0, 0}}, {{3, 4}}, 4.9f));
    EXPECT_FALSE(MapEditorMain::CheckGroundSetDistance({}, {{0, 0}}, 100));
    // The midpoint of the first and last points; the middle one has no pull.
    EXPECT_EQ(MapEditorMain::GetPosArrayCenter({{0, 0, 0}, {1, 0, 0}, {10, 0, 4}}), (Vec3{5, 0, 2}));
    EXPECT_EQ(MapEditorMain::GetPosArrayCenter({{2, 2, 2}, {2, 2, 2}}), Vec3{}) << "no pair lies apart";
    EXPECT_EQ(MapEditorMain::GetPosArrayCenter({}), Vec3{});
}

}  // namespace
