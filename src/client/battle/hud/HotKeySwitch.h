#pragma once

#include "platform/scene/Component.h"

/// Runs its callback when the H key is let go: the battle HUD's switch that hides and shows itself, for a clear view.
class HotKeySwitch : public engine::Component {
public:
    Action<> m_PressCallback;

private:
    void OnFrame() override;
};
