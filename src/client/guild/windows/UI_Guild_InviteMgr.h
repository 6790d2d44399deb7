#pragma once

#include "platform/scene/Component.h"

/// The guild's invitation window: players to invite, and the applications to answer.
class UI_Guild_InviteMgr : public engine::Component {
public:
    enum class UIKind { Invite, Application };

    void SetUp();
    void PageEnter(UIKind kind);
};
