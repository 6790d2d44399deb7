#pragma once

#include "platform/scene/Component.h"

/// The picker of a guild's emblem.
class UI_IconWindow : public engine::Component {
public:
    void SetUp();
    void Close();
};
