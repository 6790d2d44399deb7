#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// A debugging overlay with the frame time and the login server's address.
class FPSDisplay : public engine::Component {
public:
    static inline Ref<FPSDisplay> instance;

    bool bShowFPS = false;
    bool bShowServerIP = true;

private:
    void OnStarted() override;
    void OnFrame() override;

    /// Smoothed, in seconds.
    float deltaTime = 0;
    Ref<ui::Label> m_FrameLabel;
    Ref<ui::Label> m_ServerLabel;

    FIELDS(bShowFPS, bShowServerIP);
};
