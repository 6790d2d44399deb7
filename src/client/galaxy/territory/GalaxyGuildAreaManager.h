#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/galaxy/GridPoint.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGrid.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"

/// The galaxy map's book of guild territory. It follows the core's guild building news and the end of every map query,
/// and keeps for the shown map each guild's territory, the buildings it has seen, the buildings still under
/// construction with their dotted squares, and the star circles and gates near the view, whose territory it works out
/// itself. Buildings, stellars and their grids are all keyed by their map object id. It answers the territory,
/// permission and path checks that the map's pages ask before they send an order. One lives for the whole run; the
/// galaxy scene sets it up and releases it.
class GalaxyGuildAreaManager {
public:
    static constexpr int OBJID_GUILD_BASE_ID = 20201;
    static constexpr int OBJID_GUILD_BASE_ID_1 = 20202;
    static constexpr int OBJID_GUILD_BASE_ID_2 = 20203;
    static constexpr int OBJID_GUILD_SATELLITE_ID = 20301;
    static constexpr int OBJID_GUILD_STALLAR_ID_1 = 101;
    static constexpr TextId ERR_CODE_NO_GUILD_PERMISSION = 199000005;
    static constexpr TextId ERR_CODE_NOT_IN_GUILD = 199000009;
    static constexpr TextId ERR_CODE_NOT_IN_GUILD_REMOVE = 502;
    static constexpr TextId ERR_CODE_TOO_MANY_SATELLITE = 901149;
    static constexpr TextId ERR_CODE_BUILDING_DISAPPEAR = 199000003;
    static constexpr std::string_view GUILD_AREA_LINE_OBJ_PATH = "Prefabs/NewGalaxy/GuildAreaLineObject";
    static constexpr std::string_view PREFAB_OBJECT_OVERLAP_UNIT_PATH = "Prefabs/NewGalaxy/ObjectOverlapUnit";

    static GalaxyGuildAreaManager& Instance();

    void SetUp();
    /// Leaves the burn and repair news bound: without a galaxy scene they only refresh the kept records.
    void Release();
    /// Forgets all territory of the shown map.
    void ClearData();
    void AddZoomEventListener();

    /// Sends nothing for a base or satellite that holds no territory.
    /// Whether the order went; when it did not, the player has been told.
    bool CreateGuildBuilding(int objDataID, GridPoint cell, GridPoint scope);
    void DestroyGuildBuilding(int x, int y);

    /// The guild whose territory covers the point, 0 for none. With `checkValid` only connected territory counts.
    uint32_t CheckPositionInGuildTerritory(int x, int y, bool checkValid);
    /// The guilds round a point that may lie on a cell border, also those of the cells left of and below it.
    std::vector<uint32_t> DoubleCheckCheckPositionInGuildTerritory(int x, int y);
    /// Whether a square (top left corner, side in cells) reaches the guild's connected territory.
    bool CheckConnectWithSelfGuildTerritory(uint32_t guildID, GridPoint corner, int side, GridPoint center);
    uint32_t FindGridGuildID(int64_t id);
    bool CheckBuildingUnderConstruction(int64_t id, uint32_t& guildID);
    /// A grid made from the record of a building under construction, standing nowhere.
    Maybe<GalaxyGuildAreaLogicGrid> FindUnderConstructionGrid(int64_t id);
    Maybe<GuildBuildingObjInfo> FindGuildBuildingObjInfo(int64_t id);
    /// Remembers the player's guild, so that a change of guild before an order is caught.
    void BackupGuildID();
    bool CheckGuildPermission(TextId& refusal);
    bool CheckPathFindingFromHome(TextId& refusal, UserMapInfo target);
    /// Takes a map object out of territory and out of construction.
    void RemoveGrid(int64_t id);

    // What SetUp and AddZoomEventListener bind to the core's news and the plane's events.

    void OnRecvCreateGuildBuilding(int64_t id, int64_t playerID);
    void OnRecvDestroyGuildBuilding(int64_t id);
    void OnRecvConstructionFinished(int64_t id);
    void OnRecvQueryGuildInfoInValid(int guildID);
    void OnRecvRespGuildBuildingConnectionChange(int64_t id);
    void OnRecvRespBurnGuildBuilding(int64_t id);
    void OnRecvRespRepairGuildBuilding(int64_t id, int64_t playerID, int64_t success, int64_t lastRepair);
    void OnQueryObjInfoEndCallback(int mapID, int x, int y);
    void ReGenerateOutline(int64_t id);
    void ResetOutlineColor(const GuildMapInfo& info);
    void ReSatelliteColor(const GuildMapInfo& info);
    void RefreshGuildStallar(const GuildInfo& info);
    void CheckZoomLevel(int level);

    /// The building, and who put it up.
    Event<int64_t, int64_t> OnRecvGuildBuildingCreateEvent;
    Event<int64_t> OnRecvDestroyGuildBuildingEvent;

    const std::map<uint32_t, GalaxyGuildAreaLogicGridList>& Territories() const {
        return m_GuildAreaLogicalNodesGroupByGuildID;
    }
    /// The last record read of each guild building on the shown map; an entry may be empty.
    const std::map<int64_t, Shared<GuildBuildingObjInfo>>& KeptRecords() const { return m_GuildBuildingObjInfo; }
    bool HasDottedOutline(int64_t id) const { return m_UnderConstructionBuildingLineObj.contains(id); }

private:
    GalaxyGuildAreaManager() = default;

    void ProcessStallar(int mapID);
    void LoadStellar(int mapID, int x, int y);
    Shared<GuildBuildingObjInfo> MakeStallarTerritoryObject(int mapID, int x, int y, int objDataID, uint32_t guildID);
    void AddNewGrid(int64_t id, const Shared<GuildBuildingObjInfo>& info);
    void ProcessNewGrid();
    void RefreshBuildingRecord(int64_t id);
    void CreateGuildAreaBuildingObject(int mapID, const GuildBuildingObjInfo& info);
    void AddUnderConstructionBuilding(int64_t id, const Shared<GuildBuildingObjInfo>& info, int objDataID);
    void RemoveUnderConstructionBuilding(int64_t id);
    void AskForGuild(uint32_t guildID);
    bool IsInvalidGuild(uint32_t guildID) const;
    static bool IsGuildResourcePlanet(int objDataID);

    std::map<uint32_t, GalaxyGuildAreaLogicGridList> m_GuildAreaLogicalNodesGroupByGuildID;
    std::vector<uint32_t> m_InValidGuildIDList;
    std::vector<int64_t> m_LoadedStellar;
    std::vector<int64_t> m_OwnedStellar;
    std::map<int64_t, Shared<GuildBuildingObjInfo>> m_UnderConstructionBuildingInfo;
    std::map<int64_t, Ref<engine::Node>> m_UnderConstructionBuildingLineObj;
    /// An entry may hold no record.
    std::map<int64_t, Shared<GuildBuildingObjInfo>> m_GuildBuildingObjInfo;
    uint32_t m_GuildID_Backup = 0;
};
