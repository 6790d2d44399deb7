#include "client/ui/widgets/buttons/GreyPress.h"

#include <utility>

#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

void GreyPress::NoteLook(bool grey) {
    if (grey == grey_) return;
    grey_ = grey;
    const int frame = engine::Time::FrameCount();
    if (frame == changedIn_) {
        // Back within the frame to the look that it had: a page that sets a button live and then grey in one refresh
        // never showed it live.
        (grey ? liveFrom_ : greyFrom_) = overwritten_;
        changedIn_ = -1;
        return;
    }
    int& from = grey ? greyFrom_ : liveFrom_;
    overwritten_ = std::exchange(from, frame);
    changedIn_ = frame;
}

bool GreyPress::Now(bool greyNow) const {
    const Maybe<ui::TouchState> touch = ui::Events::CurrentTouch();
    if (!touch) return false;
    // The touch is routed before the frame's looks are set: a look set in the frame of the press came after it.
    const int pressed = touch->pressedInFrame;
    if (greyNow) return greyFrom_ < pressed;
    return greyFrom_ < pressed && liveFrom_ >= pressed;
}
