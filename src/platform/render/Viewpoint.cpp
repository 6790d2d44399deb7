/*
 * Derives the eye's axes, combined matrix and six clip planes once, so that a box test needs only
 * dot products.
 */
#include "platform/render/Viewpoint.h"

#include <algorithm>

namespace engine {

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, float pixelHeight)
    : position(position),
      right(rotation * Vec3::Right()),
      up(rotation * Vec3::Up()),
      forward(rotation * Vec3::Forward()),
      viewProjection(projection * Mat4::TRS(rotation.Inverse() * -position, rotation.Inverse(), Vec3::One())),
      orthographic(projection.At(3, 3) != 0),
      pixelSize(2 / (projection.At(1, 1) * pixelHeight)) {
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = viewProjection.Row(3) + viewProjection.Row(axis);
        planes[axis * 2 + 1] = viewProjection.Row(3) - viewProjection.Row(axis);
    }
}

bool Viewpoint::Sees(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // The box's half-size measured along the plane's normal: a box fails only when wholly
        // behind one plane, so one just past a corner may still pass.
        const float reach = Vec3::Dot(box.extents, {std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)});
        return Vec4::Dot(plane, {box.center, 1}) + reach >= 0;
    });
}

}  // namespace engine
