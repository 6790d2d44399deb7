#pragma once

#include "platform/scene/Component.h"

/// The command centre's window.
class UICommandCenterMain : public engine::Component {
public:
    void SetUp();
};
