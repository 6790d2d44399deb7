#pragma once

#include "platform/scene/Component.h"

/// Runs its callback each time a first finger comes down on the screen, wherever it lands: the battle focus overlay's
/// "tap anywhere to go on". It stays until its owner switches it off.
class TouchOnce : public engine::Component {
public:
    void SetTouchCallback(Action<> TouchCallback) { m_TouchCallback = std::move(TouchCallback); }

    Action<> m_TouchCallback;

private:
    void OnFrame() override;
};
