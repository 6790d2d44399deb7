#pragma once

#include "platform/scene/Component.h"

/// Resets a captain figure's tint to white, so that no tint of an earlier use stays on it.
class UI_LotterySpine : public engine::Component {
public:
    void SetUp();
};
