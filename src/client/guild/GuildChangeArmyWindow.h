#pragma once

#include "platform/scene/Component.h"

/// Moves a member to another army.
class GuildChangeArmyWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
