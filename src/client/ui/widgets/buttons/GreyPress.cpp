#include "client/ui/widgets/buttons/GreyPress.h"

#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

void GreyPress::NoteLook(bool grey) {
    if (grey == grey_) return;
    grey_ = grey;
    (grey ? greyFrom_ : liveFrom_) = engine::Time::FrameCount();
}

bool GreyPress::Now(bool greyNow) const {
    const Maybe<ui::TouchState> touch = ui::Events::CurrentTouch();
    if (!touch) return false;
    // The touch is routed before the frame's looks are set: a look set in the frame of the press came after it.
    const int pressed = touch->pressedInFrame;
    if (greyNow) return greyFrom_ < pressed;
    return greyFrom_ < pressed && liveFrom_ >= pressed;
}
