/*
 * Turns the current touch into a place on the track and hands it to FollowFinger, which a subclass
 * can override.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"

namespace ui {

REGISTER_COMPONENT(Slider);

void Slider::OnCreated() {
    ProgressBar::OnCreated();
    GetOrAddComponent<HitBox>();
}

void Slider::OnPress(bool pressed) {
    if (!pressed) return onReleased();
    if (const Maybe<TouchState> touch = Events::CurrentTouch()) FollowFinger(ValueAt(touch->position), true);
}

// Reads the touch's position rather than adding up deltas, so the value stays under the finger.
void Slider::OnDrag(Vec2) {
    if (const Maybe<TouchState> touch = Events::CurrentTouch()) FollowFinger(ValueAt(touch->position), false);
}

}  // namespace ui
