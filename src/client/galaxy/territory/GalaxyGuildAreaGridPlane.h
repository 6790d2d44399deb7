#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

/// Draws the guilds' territories, and caches their records.
class GalaxyGuildAreaGridPlane : public engine::Component {
public:
    static Maybe<GuildInfo> GetGuildInfo(uint32_t guildID);
};
