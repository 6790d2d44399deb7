#pragma once

#include "platform/scene/Component.h"

class PopSpeedup;

/// The speed-up page of the design's info frame. The game's speed-up pop-up is a window of its own, so the page opens
/// that window, on its resources page, through the scene flow, hides its frame, which would cover the window, and takes
/// the frame away when the window goes. Without
/// a scene flow the page keeps its caption and opens nothing.
class SpeedUpPage : public engine::Component {
public:
    /// The pop-up once the scene flow has shown it.
    Ref<PopSpeedup> PopUp() const { return m_PopUp; }

protected:
    void OnStarted() override;

private:
    void OnShown();
    void CloseFrame();

    Ref<PopSpeedup> m_PopUp;
};

/// A test scene's root that opens the speed-up page in the design's info frame when it starts.
class SpeedUpStep : public engine::Component {
protected:
    void OnStarted() override;
};
