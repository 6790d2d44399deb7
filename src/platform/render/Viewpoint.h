#pragma once

#include <array>

#include "platform/base/Math.h"

namespace engine {

/// Where a picture is taken from, worked out once for all that is drawn in it.
struct Viewpoint {
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, float pixelHeight);

    /// Whether any of the box may be in view.
    bool Sees(const Bounds& box) const;
    /// The direction from a point to the eye.
    Vec3 Towards(Vec3 point) const { return orthographic ? -forward : (position - point).Normalized(); }
    float DepthOf(Vec3 point) const { return Vec3::Dot(point - position, forward); }
    /// The length that one pixel covers at a point.
    float PixelSizeAt(Vec3 point) const { return orthographic ? pixelSize : pixelSize * DepthOf(point); }

    Vec3 position, right, up, forward;
    Mat4 viewProjection;
    bool orthographic;
    float pixelSize;
    std::array<Vec4, 6> planes;
};

}  // namespace engine
