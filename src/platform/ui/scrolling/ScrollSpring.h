#pragma once

#include "platform/scene/Component.h"

namespace ui {

/// While enabled, glides its node's scroll view to a local position and then disables itself. Get it from
/// `ScrollView::Spring`.
class ScrollSpring : public engine::Component {
public:
    Vec2 target;
    /// The gap shrinks to a third in 1 / strength seconds.
    float strength = 10;
    /// Called once on arrival; not when the player catches the content first.
    Action<> onFinished;

    /// How fast it carries the content now, in units a second.
    float Speed() const;

private:
    void OnFrame() override;

    FIELDS(target, strength);
};

}  // namespace ui
