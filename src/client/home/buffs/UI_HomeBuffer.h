#pragma once

#include "platform/scene/Component.h"

/// The window of the base's buffs.
class UI_HomeBuffer : public engine::Component {
public:
    void Init();
};
