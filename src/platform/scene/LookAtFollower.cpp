/*
 * Turns its node towards a target late in each frame, at once or eased by damping.
 */
#include "platform/scene/LookAtFollower.h"

#include <cmath>

#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(LookAtFollower);

Quat LookAtFollower::Wanted() const {
    const Vec3 along = target->Position() - GetNode()->Position();
    // Nodes at almost the same place give no direction, so the rotation is kept.
    return along.Length() < 1e-4f ? GetNode()->Rotation() : Quat::LookRotation(along, up);
}

void LookAtFollower::Snap() {
    if (target) GetNode()->SetRotation(Wanted());
}

void LookAtFollower::OnLateFrame() {
    if (!target) return;
    if (damping <= 0) return Snap();
    // The exponential makes easing independent of frame rate: damping 5 over 0.02 seconds covers
    // about 9.5% of the turn.
    const float share = 1 - std::exp(-damping * Time::Delta());
    GetNode()->SetRotation(Quat::Slerp(GetNode()->Rotation(), Wanted(), share));
}

}  // namespace engine
