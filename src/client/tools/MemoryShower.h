#pragma once

#include "platform/scene/Component.h"

/// Shows how much memory the game uses.
class MemoryShower : public engine::Component {
    void OnStarted() override;
};
