#pragma once

#include "platform/base/Delegate.h"

/// Keeps what the guild owns on the map.
class GuildTerritoryUIManager {
public:
    static GuildTerritoryUIManager& Instance();
    void SetUp();
};
