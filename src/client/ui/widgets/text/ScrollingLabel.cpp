/*
 * Moves the node left by a fixed amount each frame, so its speed follows the frame rate. Reset()
 * returns it to the start and measures the label again, so that a text changed meanwhile gets its
 * own end point.
 */
#include "client/ui/widgets/text/ScrollingLabel.h"

#include <utility>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(ScrollingLabel);

void ScrollingLabel::OnStarted() {
    const Ref<ui::Label> label = Child<ui::Label>(".");
    StratPosition = GetNode()->LocalPosition() + Vec3::Right() * (label->Width() / 2);
    label->SetOverflow(ui::Overflow::ResizeBoth);
    Reset();
}

void ScrollingLabel::Reset() {
    constexpr float kOverrun = 20;
    beenReset = false;
    GetNode()->SetLocalPosition(StratPosition);
    // With a start at 50 and a width of 100 the end is at 50 - 120 = -70.
    EndPosition = StratPosition + Vec3::Left() * (std::trunc(Child<ui::Label>(".")->Width()) + kOverrun);
}

void ScrollingLabel::OnFrame() {
    const Vec3 position = GetNode()->LocalPosition();
    if (position.x > EndPosition.x) {
        GetNode()->SetLocalPosition(position + Vec3::Left() * OffsetPoint);
    } else if (!std::exchange(beenReset, true)) {
        // This branch is reached on each frame of the wait, and beenReset lets only the first of
        // them schedule a Reset().
        CallAfter(ResetSecond, &ScrollingLabel::Reset);
    }
}
