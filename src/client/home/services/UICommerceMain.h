#pragma once

#include "platform/scene/Component.h"

/// The travelling merchant's window.
class UICommerceMain : public engine::Component {
public:
    void SetUp();
};
