#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

/// Draws the guilds' territories, and caches their records.
class GalaxyGuildAreaGridPlane : public engine::Component {
public:
    static Maybe<GuildInfo> GetGuildInfo(uint32_t guildID);
    /// Icon byte 4 of a guild that it knows, else -1.
    static int GetGuildIconValue(uint32_t guildID);
    /// The cell lies in some guild's territory.
    static bool CheckIfPosInTerritory(int x, int y);
};
