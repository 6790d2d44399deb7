/*
 * Keeps the enabled colliders in one flat list and works out where a ray enters a box or a ball.
 * Each collider remembers its slot in the list, so that disabling needs no search. Both shapes
 * answer Cross in world space, with a normal that points outward.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

std::vector<Collider*> g_Colliders;

}  // namespace

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);

const std::vector<Collider*>& Collider::All() {
    return g_Colliders;
}

void Collider::OnEnabled() {
    m_Slot = g_Colliders.size();
    g_Colliders.push_back(this);
}

// The last collider moves into the freed slot and must learn its new number before the list
// shrinks. Disabling A in [A, B, C] leaves [C, B], with C in slot 0. When this is itself the last,
// only the pop has an effect.
void Collider::OnDisabled() {
    g_Colliders.back()->m_Slot = m_Slot;
    g_Colliders[m_Slot] = g_Colliders.back();
    g_Colliders.pop_back();
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds(center, size).Transformed(GetNode()->LocalToWorld());
}

// Works in the node's turned but unscaled space, so that a zero scale needs no inverse.
std::optional<Collider::Crossing> BoxCollider::Cross(const Ray& ray) const {
    const Ref<Node> node = GetNode();
    const Quat rotation = node->Rotation();
    const Vec3 origin = rotation.Inverse() * (ray.origin - node->ToWorld(center));
    const Vec3 direction = rotation.Inverse() * ray.direction;
    const Vec3 half = size * node->WorldScale() / 2;

    Crossing entry{-math::kInfinity, {}};
    float exit = math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = std::abs(half[axis]);
        // A ray parallel to these faces never crosses them, and dividing by zero would spoil the
        // limits. It misses if it runs outside them; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > reach) return std::nullopt;
            continue;
        }
        // The face met first lies against the direction. With a reach of 1, an origin of -3 and a
        // direction of 1, side is -1, entry 2 and exit 4.
        const float side = -math::Sign(direction[axis]);
        exit = std::min(exit, (-side * reach - origin[axis]) / direction[axis]);
        if (const float distance = (side * reach - origin[axis]) / direction[axis]; distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = side;
        }
    }
    // A negative entry means that the box is behind or around the origin. An entry past the exit
    // means that the ray left one pair of faces before it reached another.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return Crossing{entry.distance, rotation * entry.normal};
}

Bounds SphereCollider::WorldBounds() const {
    const Vec3 scale = GetNode()->WorldScale();
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {GetNode()->ToWorld(center), Vec3::One() * (2 * radius * largest)};
}

std::optional<Collider::Crossing> SphereCollider::Cross(const Ray& ray) const {
    const Bounds ball = WorldBounds();
    const float nearest = Vec3::Dot(ball.center - ray.origin, ray.direction);
    // By Pythagoras this is half the chord, squared. A ray that passes 3 from the centre of a ball
    // of radius 5 gives 25 - 9 = 16, so it enters 4 before its nearest point. This holds for a
    // direction of length one.
    const float depthSquared = ball.extents.x * ball.extents.x - (ray.PointAt(nearest) - ball.center).LengthSquared();
    // Negated so that a NaN counts as a miss too.
    if (!(depthSquared >= 0)) return std::nullopt;
    const float distance = nearest - std::sqrt(depthSquared);
    if (distance < 0) return std::nullopt;
    return Crossing{distance, (ray.PointAt(distance) - ball.center).Normalized()};
}

}  // namespace engine
