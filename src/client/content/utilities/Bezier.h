#pragma once

#include "platform/base/Math.h"

/// A cubic curve. Its control points may be moved between calls.
class Bezier {
public:
    Bezier() = default;
    Bezier(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

    /// `t` is not clamped.
    Vec3 GetPointAtTime(float t) const {
        const Vec3 c = 3 * (p1 - p0);
        const Vec3 b = 3 * (p2 - p1) - c;
        const Vec3 a = p3 - p0 - c - b;
        return a * (t * t * t) + b * (t * t) + c * t + p0;
    }

    Vec3 p0, p1, p2, p3;
};
