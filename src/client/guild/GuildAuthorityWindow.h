#pragma once

#include "platform/scene/Component.h"

/// What each guild rank may do.
class GuildAuthorityWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
