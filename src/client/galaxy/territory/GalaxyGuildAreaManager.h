#pragma once

#include "client/core_bridge/TextId.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// Knows the guilds' buildings and territories on the map.
class GalaxyGuildAreaManager {
public:
    static constexpr int OBJID_GUILD_BASE_ID = 20201;
    static constexpr int OBJID_GUILD_BASE_ID_1 = 20202;
    static constexpr int OBJID_GUILD_BASE_ID_2 = 20203;
    static constexpr int OBJID_GUILD_SATELLITE_ID = 20301;

    static GalaxyGuildAreaManager& Instance();
    /// The guild whose territory holds the cell, or 0.
    uint32_t FindGridGuildID(int64_t id);
    /// With the guild that builds on the cell.
    bool CheckBuildingUnderConstruction(int64_t id, uint32_t& guildID);
    Maybe<GuildBuildingObjInfo> FindGuildBuildingObjInfo(int64_t id);
    uint32_t CheckPositionInGuildTerritory(int x, int y, bool checkValid);
    bool CheckGuildPermission(TextId& refusal);
    void DestroyGuildBuilding(int x, int y);
};
