#pragma once

#include "platform/scene/Component.h"

/// The captain window.
class UIHeroInfoMain : public engine::Component {
public:
    void SetUp();
};
