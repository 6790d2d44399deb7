#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Keeps its node turned towards a target, smoothly: the hand-held feel of a camera that follows a ship.
class LookAtFollower : public Component {
public:
    /// Turns at once, as the next late frame would.
    void Snap();

    Ref<Node> target;
    /// How quickly it turns: the share of the remaining turn made in a second, or 0 to stay on the target always.
    float damping = 0;
    Vec3 up = Vec3::Up();

private:
    void OnLateFrame() override;
    Quat Wanted() const;

    FIELDS(target, damping, up);
};

}  // namespace engine
