#pragma once

#include "platform/base/Delegate.h"

/// Keeps the gift boxes of the guild's reactor.
class GuildGiftMgr {
public:
    static GuildGiftMgr& Instance();
    void SetUp();
};
