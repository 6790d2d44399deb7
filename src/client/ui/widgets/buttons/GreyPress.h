#pragma once

/// Whether the touch that a click ends came down on a button while it showed grey: its look may light up while the
/// finger still rests on it. A button tells it each change of its look; a handler that acts only while the button is
/// live reads it in its click.
class GreyPress {
public:
    void NoteLook(bool grey);
    /// For the click of the touch being routed; false for one that no touch brought.
    bool Now(bool greyNow) const;

private:
    bool grey_ = false;
    /// The frames in which the look last turned grey and last turned live.
    int greyFrom_ = -1, liveFrom_ = -1;
    /// The frame of the last change, and the frame that it replaced.
    int changedIn_ = -1, overwritten_ = -1;
};
