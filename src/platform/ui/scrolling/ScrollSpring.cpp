/*
 * Moves a scroll view part of the way to its target each frame and finishes once within half a
 * unit.
 */
#include "platform/ui/scrolling/ScrollSpring.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {

REGISTER_COMPONENT(ScrollSpring);

float ScrollSpring::Speed() const {
    return IsEnabled() ? strength * (target - GetNode()->LocalPosition().XY()).Length() : 0;
}

void ScrollSpring::OnFrame() {
    constexpr float kArrived = 0.5f;
    const Ref<ScrollView> view = Child<ScrollView>(".");
    const Vec2 gap = (target - GetNode()->LocalPosition().XY()) * std::exp(-strength * Time::UnscaledDelta());
    if (strength > 0 && gap.Length() > kArrived) return view->MoveTo(target - gap);
    view->MoveTo(target);
    // Disabled before the callback, so that a glide started from onFinished is not switched off
    // again.
    SetEnabled(false);
    onFinished.CallOnce();
}

}  // namespace ui
