#pragma once

#include "platform/scene/Component.h"

/// The window that lists the guild's rallies.
class UIRallyInfoMain : public engine::Component {
public:
    void SetUp();
    Action<> OnClickCloseBtn;
};
