#include "platform/physics/Body.h"

#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Body);

void Body::Push(Vec3 impulse) {
    if (mass > 0 && std::isfinite(impulse.LengthSquared())) velocity += impulse * freedom / mass;
}

// The decay is solved exactly, so it can run once a frame: in fixed steps a camera would judder.
void Body::OnFrame() {
    constexpr float kRestSpeed = 0.01f;
    if (!IsMoving()) return;
    const float kept = std::exp(-damping * Time::Delta());
    SetPosition(Position() + velocity * freedom * (damping > 0 ? (1 - kept) / damping : Time::Delta()));
    velocity *= kept;
    if (velocity.Length() < kRestSpeed) velocity = {};
}

}  // namespace engine
