/*
 * Hands its node's picture to the queue as one quad, with axes chosen by `facing`.
 */
#include "platform/render/effects/Billboard.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Billboard);

Bounds Billboard::WorldBounds() const {
    // The diagonal is used on every axis, so the box holds the quad whichever way it is turned.
    return {GetNode()->Position(), Vec3::One() * (size.Length() * SizeScale())};
}

void Billboard::Submit(DrawQueue& queue) {
    const Mat4& world = GetNode()->LocalToWorld();
    Vec3 right = world.Column(0).XYZ(), up = world.Column(facing == Facing::Ground ? 2 : 1).XYZ();
    if (facing == Facing::Camera) {
        // Only the lengths of the node's axes are kept.
        right = queue.View().right * right.Length();
        up = queue.View().up * up.Length();
    }
    queue.AddQuad(*SharedMaterial(), world.Translation(), right * (size.x / 2), up * (size.y / 2), color, uv);
}

}  // namespace engine
