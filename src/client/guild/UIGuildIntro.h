#pragma once

#include "platform/scene/Component.h"

/// Invites a player without a guild to join or found one.
class UIGuildIntro : public engine::Component {
public:
    void SetUp();
    void RefreshPlayerGuildInviteList();
};
