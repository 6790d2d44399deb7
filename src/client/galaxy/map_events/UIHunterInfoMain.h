#pragma once

#include "platform/scene/Component.h"

/// The hunter event's information window.
class UIHunterInfoMain : public engine::Component {
public:
    void SetUp();
};
