#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/base/Delegate.h"

/// Knows the guilds' buildings and territories on the map.
class GalaxyGuildAreaManager {
public:
    static GalaxyGuildAreaManager& Instance();
    uint32_t CheckPositionInGuildTerritory(int x, int y, bool checkValid);
    bool CheckGuildPermission(TextId& refusal);
    void DestroyGuildBuilding(int x, int y);
};
