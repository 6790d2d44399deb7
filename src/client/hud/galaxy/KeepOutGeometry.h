#pragma once

#include <array>
#include <span>

#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

/// Geometry for keeping a marker at the screen's edge clear of the HUD. Points are pixels from the screen's centre, y
/// up; angles are degrees clockwise from straight up, 0 to 360.
class KeepOutGeometry {
public:
    /// Top left, bottom left, bottom right, top right.
    using Area = std::array<Vec2, 4>;

    /// The rectangle round the visible sprites at and below a node; nothing when there are none.
    static Maybe<Area> MeasureArea(const Ref<Node>& part);

    static float GetAngle360(Vec2 from, Vec2 to);
    /// 1 to 4, clockwise from the upper right.
    static int GetPointQuadrant(Vec2 point);
    /// Whether points in these quadrants lie on both sides of straight up.
    static bool NeedReverseAngle(std::span<const int> quadrants);
    static bool CheckAngleInRange(float angle, std::span<const int> quadrants, float startAngle, float endAngle);
    static bool CheckAngleInRange(float angle, Vec2 startPoint, Vec2 endPoint);
    /// Whether the direction passes through the area.
    static bool CheckAngleInCollision(float angle, Vec2 dirPoint, const Area& rectPoints);
    /// Of two unbounded lines; zero when they are parallel.
    static Vec2 GetIntersectionPointCoordinates(Vec2 pointA1, Vec2 pointA2, Vec2 pointB1, Vec2 pointB2);
    /// The nearest crossing of the area's edges that is on the screen and before `dirPoint`; zero when there is none.
    static Vec2 GetRectIntersectionPoint(float angle, Vec2 zeroPoint, Vec2 dirPoint, const Area& rectPoints);
    /// The screen's corners count as lying on the diagonals, whatever its shape.
    static Vec2 GetBoundScreenPoint(Vec2 directionPoint, int screenWidth, int screenHeight);
};
