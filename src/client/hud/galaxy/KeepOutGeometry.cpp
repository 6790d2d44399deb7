/*
 * Finds where a direction from the screen's centre meets a HUD rectangle or the screen's border.
 * MeasureArea turns a node's sprites into four corners, CheckAngleInCollision compares bearings to
 * tell whether the direction passes between them, and GetRectIntersectionPoint looks for the
 * nearest point on their edges. The range tests share a special case for spans across straight up,
 * where bearings jump from 360 to 0.
 */
#include "client/hud/galaxy/KeepOutGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/ui/Sprite.h"

namespace {

float Bearing(Vec2 point) {
    return KeepOutGeometry::GetAngle360({0, 1}, point);
}

}  // namespace

Maybe<KeepOutGeometry::Area> KeepOutGeometry::MeasureArea(const Ref<Node>& part) {
    if (!part || !part->IsActiveInHierarchy()) return {};
    const std::vector<Ref<ui::Sprite>> sprites = part->FindAllInChildren<ui::Sprite>();
    if (sprites.empty()) return {};

    // Both start from a real corner; starting from zero would stretch the rectangle to the
    // screen's origin.
    Vec2 min = sprites.front()->ScreenRect().Min(), max = min;
    for (const Ref<ui::Sprite>& sprite : sprites) {
        const Rect rect = sprite->ScreenRect();
        min = Vec2::Min(min, rect.Min());
        max = Vec2::Max(max, rect.Max());
    }
    // Moves the origin from the screen's corner to its centre: on a 1920 by 1080 screen, (1920,
    // 1080) becomes (960, 540).
    min -= engine::Screen::Size() / 2;
    max -= engine::Screen::Size() / 2;
    return Area{{{min.x, max.y}, min, {max.x, min.y}, max}};
}

float KeepOutGeometry::GetAngle360(Vec2 from, Vec2 to) {
    const float counterClockwise = Vec2::SignedAngle(from, to);
    // A point to the right is at -90 counter-clockwise and becomes 90; one to the left is at 90
    // and becomes 270.
    return counterClockwise > 0 ? 360 - counterClockwise : -counterClockwise;
}

int KeepOutGeometry::GetPointQuadrant(Vec2 point) {
    // Points on an axis need a quadrant too: straight up and the centre count as 1, straight left
    // as 4.
    if (point.x >= 0) return point.y >= 0 ? 1 : 2;
    return point.y < 0 ? 3 : 4;
}

bool KeepOutGeometry::NeedReverseAngle(std::span<const int> quadrants) {
    // Quadrants 2 and 3 need no such care, as bearings run on without a break through 180.
    return std::ranges::count(quadrants, 1) > 0 && std::ranges::count(quadrants, 4) > 0;
}

bool KeepOutGeometry::CheckAngleInRange(float angle, std::span<const int> quadrants, float startAngle, float endAngle) {
    // With ends at 20 and 350 the span is what lies outside them: 5 and 355 are in it, 90 is not.
    if (NeedReverseAngle(quadrants)) return angle < startAngle || angle > endAngle;
    return startAngle <= angle && angle <= endAngle;
}

bool KeepOutGeometry::CheckAngleInRange(float angle, Vec2 startPoint, Vec2 endPoint) {
    const std::array quadrants{GetPointQuadrant(startPoint), GetPointQuadrant(endPoint)};
    return CheckAngleInRange(angle, quadrants, Bearing(startPoint), Bearing(endPoint));
}

bool KeepOutGeometry::CheckAngleInCollision(float angle, Vec2 /*dirPoint*/, const Area& rectPoints) {
    std::array<float, 4> angles{};
    std::array<int, 4> quadrants{};
    std::ranges::transform(rectPoints, angles.begin(), Bearing);
    std::ranges::transform(rectPoints, quadrants.begin(), GetPointQuadrant);
    const auto [least, greatest] = std::ranges::minmax(angles);
    return CheckAngleInRange(angle, quadrants, least, greatest);
}

Vec2 KeepOutGeometry::GetIntersectionPointCoordinates(Vec2 pointA1, Vec2 pointA2, Vec2 pointB1, Vec2 pointB2) {
    const Vec2 alongA = pointA2 - pointA1, alongB = pointB2 - pointB1;
    const float slant = Vec2::Cross(alongB, alongA);
    if (slant == 0) return {};
    // The factor is how far along B the crossing lies. For A along the x axis and B from (2, -1)
    // to (2, 1) it is -1 / -2 = 0.5, which gives (2, 0).
    return pointB1 + alongB * (Vec2::Cross(pointA1 - pointB1, alongA) / slant);
}

Vec2 KeepOutGeometry::GetRectIntersectionPoint(float angle, Vec2 zeroPoint, Vec2 dirPoint, const Area& rectPoints) {
    const Vec2 halfScreen = engine::Screen::Size() / 2;
    float best = Vec2::Distance(zeroPoint, dirPoint);
    Vec2 nearest;
    for (size_t corner = 0; corner < rectPoints.size(); ++corner) {
        Vec2 start = rectPoints[corner], end = rectPoints[(corner + 1) % rectPoints.size()];
        // The range test wants the lesser angle first.
        if (Bearing(start) > Bearing(end)) std::swap(start, end);
        // The crossing below is of unbounded lines, so this test is what confines it to the edge.
        // It needs `angle` to be the bearing of `dirPoint`.
        if (!CheckAngleInRange(angle, start, end)) continue;

        const Vec2 crossing = GetIntersectionPointCoordinates(zeroPoint, dirPoint, start, end);
        const bool isOnScreen = std::abs(crossing.x) <= halfScreen.x && std::abs(crossing.y) <= halfScreen.y;
        const float distance = Vec2::Distance(zeroPoint, crossing);
        // Zero is the answer for parallel lines, so it cannot count as a crossing.
        if (crossing == Vec2{} || !isOnScreen || distance >= best) continue;
        best = distance;
        nearest = crossing;
    }
    return nearest;
}

Vec2 KeepOutGeometry::GetBoundScreenPoint(Vec2 directionPoint, int screenWidth, int screenHeight) {
    // The 45 degrees make the top left corner the start of edge 0. Straight up gives 45 / 90 =
    // 0.5, the middle of the top edge; straight right gives 135 / 90 = 1.5, the middle of the
    // right edge. The remainder stays below 360, so the index is 0 to 3.
    const float quarters = std::fmod(Bearing(directionPoint) + 45, 360.0f) / 90;
    // Converting a NaN to an index would be undefined.
    if (std::isnan(quarters)) return {};
    const float w = screenWidth * 0.5f, h = screenHeight * 0.5f;
    const std::array<Vec2, 4> corners{{{-w, h}, {w, h}, {w, -h}, {-w, -h}}};
    const auto edge = static_cast<size_t>(quarters);
    return Vec2::Lerp(corners.at(edge), corners[(edge + 1) % corners.size()], quarters - edge);
}
