#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// The window of the marches coming at the player.
class UI_EarlyWarning : public engine::Component {
public:
    static constexpr Color EnmityColor{1, 0, 0, 1};
    static constexpr Color FriendlyColor{0.05490196f, 0.5647059f, 0.60784316f, 1};

    void SetUp();
};
