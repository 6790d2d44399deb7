#pragma once

#include "platform/scene/Component.h"

/// What can be done to one guild member.
class GuildMemberManageWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
