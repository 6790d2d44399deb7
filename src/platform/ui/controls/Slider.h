#pragma once

#include "platform/ui/controls/ProgressBar.h"

namespace ui {

/// A progress bar that the player sets by pressing or dragging its node.
class Slider : public ProgressBar {
public:
    Event<> onReleased;

    DragRole RoleInDrags() const override { return DragRole::Keeps; }
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    void OnCreated() override;
    /// `place` is where on the track the finger is, as a value.
    virtual void FollowFinger(float place, bool /*isPress*/) { SetValue(place); }

    FIELDS(onReleased);
};

}  // namespace ui
