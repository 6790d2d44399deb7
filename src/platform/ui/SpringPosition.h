#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ui {

/// Pulls its node's local position to a target like a stiff spring, and switches itself off once there. Setting a new
/// target while it runs turns it smoothly towards the new place.
class SpringPosition : public engine::Component {
public:
    /// Aims at `position` and starts.
    void Begin(Vec3 position);

    Vec3 target;
    /// How quickly it closes in: the share of the way left that it covers in a second grows with it.
    float strength = 10;
    bool realTime = true;
    Event<> onFinished;

private:
    void OnFrame() override;

    FIELDS(target, strength, realTime);
};

}  // namespace ui
