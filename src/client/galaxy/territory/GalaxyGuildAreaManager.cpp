/*
 * Keeps the guild territories shown on the galaxy map in step with what the core reports about
 * buildings and stars. Work starts either from the end of a map query, which compares the core's
 * whole list with what is shown, or from news of a single building. Either way a record becomes a
 * grid on the shared plane, joins its guild's territory as a queued grid, and is drawn when
 * ProcessNewGrid runs the batch. Buildings still being built stay out of the plane and get a
 * dotted square until they finish. The plane's events come back here to recolour outlines and
 * satellites, so SetUp has to run before any of this and Release after it.
 */
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"

#include <algorithm>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyObjectOverlapUnit.h"
#include "client/guild/GuildManager.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace {

constexpr TextId kNoPath = 208030008;
// This and the gate's number are keys for SysPluginData::GetModulusValue, not sizes; the side
// length is the value read back.
constexpr int kStarCircleRange = 2402;
constexpr int kGateRange = 2403;
constexpr int kBuildAuthority = 11;
// Buildings with these data ids are handed to GalaxyMain as resource planets and are kept out of
// the guild territories by the map query.
constexpr int kGuildResourcePlanets[] = {20101, 20111, 20121, 20131};

GalaxyGuildAreaGridPlane& Plane() {
    return GalaxyGuildAreaGridPlane::Instance();
}

GalaxyGuildAreaManager& Self() {
    return GalaxyGuildAreaManager::Instance();
}

bool Contains(const std::vector<int64_t>& list, int64_t id) {
    return std::ranges::find(list, id) != list.end();
}

// Each call copies the core's record into a new shared object, so a change made through one result
// does not show in another. The result is null when the core has no such building.
Shared<GuildBuildingObjInfo> ReadRecord(int64_t id) {
    const Maybe<GuildBuildingObjInfo> record = SysPluginGuild::GetGuildBuildingObjInfo(id);
    return record ? MakeShared<GuildBuildingObjInfo>(*record) : nullptr;
}

// Without a galaxy the answer is 1, the level at which dotted squares are shown.
int ZoomLevel() {
    return GalaxyMain::instance ? GalaxyMain::instance->GetCurrZoomLevel() : 1;
}

// The news and events come to one manager through these.
void Created(int64_t id, int64_t player) {
    Self().OnRecvCreateGuildBuilding(id, player);
}
void Destroyed(int64_t id) {
    Self().OnRecvDestroyGuildBuilding(id);
}
void Finished(int64_t id) {
    Self().OnRecvConstructionFinished(id);
}
void GuildInvalid(int guildID) {
    Self().OnRecvQueryGuildInfoInValid(guildID);
}
void ConnectionChanged(int64_t id) {
    Self().OnRecvRespGuildBuildingConnectionChange(id);
}
void Burning(int64_t id) {
    Self().OnRecvRespBurnGuildBuilding(id);
}
void Repaired(int64_t id, int64_t player, int64_t success, int64_t last) {
    Self().OnRecvRespRepairGuildBuilding(id, player, success, last);
}
void QueryEnded(int mapID, int x, int y) {
    Self().OnQueryObjInfoEndCallback(mapID, x, y);
}
void Redrawn(int64_t id) {
    Self().ReGenerateOutline(id);
}
// Two handlers listen to the same map info event: this one recolours the outlines, the next one
// the satellite views.
void MapInfoForOutline(const GuildMapInfo& info) {
    Self().ResetOutlineColor(info);
}
void MapInfoForSatellites(const GuildMapInfo& info) {
    Self().ReSatelliteColor(info);
}
void GuildInfoArrived(const GuildInfo& info) {
    Self().RefreshGuildStallar(info);
}
void Zoomed(int level) {
    Self().CheckZoomLevel(level);
}

}  // namespace

GalaxyGuildAreaManager& GalaxyGuildAreaManager::Instance() {
    static GalaxyGuildAreaManager manager;
    return manager;
}

void GalaxyGuildAreaManager::SetUp() {
    GuildManager::RegisterOnRecvCreateGuildBuilding(&Created);
    GuildManager::RegisterOnRecvDestroyGuildBuilding(&Destroyed);
    // Null leaves this slot without a handler, just as Release does for the others; records are
    // read on demand through ReadRecord.
    GuildManager::RegisterOnRecvQueryGuildBuildingObjInfo(nullptr);
    GuildManager::RegisterOnRecvRespConstructionFinished(&Finished);
    GuildManager::RegisterOnRecvQueryGuildInfoInValid(&GuildInvalid);
    GuildManager::RegisterOnRecvRespGuildBuildingConnectionChange(&ConnectionChanged);
    GuildManager::RegisterOnRecvRespBurnGuildBuilding(&Burning);
    GuildManager::RegisterOnRecvRespRepairGuildBuilding(&Repaired);
    if (SysPlugin::instance) SysPlugin::instance->Galaxy->QueryObjInfoEndCallback(&QueryEnded);
    m_GuildAreaLogicalNodesGroupByGuildID.clear();
    m_UnderConstructionBuildingInfo.clear();
    m_UnderConstructionBuildingLineObj.clear();
    m_GuildBuildingObjInfo.clear();
    // The handlers are attached before the plane is set up, so an event raised during its set-up
    // already reaches this manager.
    Plane().RedrawGridCompletedEvent += &Redrawn;
    Plane().OnRecvGuildMapInfoEvent += &MapInfoForOutline;
    Plane().OnRecvGuildMapInfoEvent += &MapInfoForSatellites;
    Plane().OnRecvGuildInfoEvent += &GuildInfoArrived;
    Plane().SetUp();
}

void GalaxyGuildAreaManager::Release() {
    GuildManager::RegisterOnRecvCreateGuildBuilding(nullptr);
    GuildManager::RegisterOnRecvDestroyGuildBuilding(nullptr);
    GuildManager::RegisterOnRecvQueryGuildBuildingObjInfo(nullptr);
    GuildManager::RegisterOnRecvRespConstructionFinished(nullptr);
    GuildManager::RegisterOnRecvQueryGuildInfoInValid(nullptr);
    GuildManager::RegisterOnRecvRespGuildBuildingConnectionChange(nullptr);
    if (SysPlugin::instance) SysPlugin::instance->Galaxy->RemoveQueryObjInfoEndCallback(&QueryEnded);
    // The territories go first, while the plane is still set up. The plane's handlers come off
    // last; an event raised while the plane is released finds no territories or unfinished
    // buildings here and changes nothing.
    ClearData();
    Plane().Release();
    Plane().RedrawGridCompletedEvent -= &Redrawn;
    Plane().OnRecvGuildMapInfoEvent -= &MapInfoForOutline;
    Plane().OnRecvGuildMapInfoEvent -= &MapInfoForSatellites;
    Plane().OnRecvGuildInfoEvent -= &GuildInfoArrived;
}

void GalaxyGuildAreaManager::ClearData() {
    // This has to come before the clear, because the territories hold the pooled outline objects
    // and are what gives them back.
    for (auto& [guild, territory] : m_GuildAreaLogicalNodesGroupByGuildID) territory.Release();
    m_GuildAreaLogicalNodesGroupByGuildID.clear();
    m_InValidGuildIDList.clear();
    m_LoadedStellar.clear();
    m_OwnedStellar.clear();
    m_UnderConstructionBuildingInfo.clear();
    for (const auto& [id, outline] : m_UnderConstructionBuildingLineObj) {
        if (!outline) continue;
        if (const Ref<GalaxyObjectOverlapUnit> unit = outline->GetComponent<GalaxyObjectOverlapUnit>())
            unit->OnRecovery();
    }
    m_UnderConstructionBuildingLineObj.clear();
    m_GuildBuildingObjInfo.clear();
}

// Does nothing while there is no touch object, so it has to be called after that object exists.
void GalaxyGuildAreaManager::AddZoomEventListener() {
    if (GalaxyTouch::instance) GalaxyTouch::instance->Zoomevent += &Zoomed;
}

bool GalaxyGuildAreaManager::IsGuildResourcePlanet(int objDataID) {
    return std::ranges::find(kGuildResourcePlanets, objDataID) != std::end(kGuildResourcePlanets);
}

// Bases and satellites hold territory, so they are refused here when the core gives them no
// positive range; other buildings go straight to the request. Nothing is shown yet: the building
// appears when the core's news reaches OnRecvCreateGuildBuilding.
bool GalaxyGuildAreaManager::CreateGuildBuilding(int objDataID, GridPoint cell, GridPoint scope) {
    const bool holdsTerritory = objDataID == OBJID_GUILD_BASE_ID || objDataID == OBJID_GUILD_BASE_ID_1 ||
                                objDataID == OBJID_GUILD_BASE_ID_2 || objDataID == OBJID_GUILD_SATELLITE_ID;
    if (holdsTerritory && SysPluginGuild::GetGuildBuildingObjRange(objDataID) <= 0) return false;
    return SentOrTold(SysPluginGuild::CreateGuildBuilding(
        static_cast<uint16_t>(objDataID), static_cast<int16_t>(cell.x), static_cast<int16_t>(cell.y),
        static_cast<int16_t>(scope.x), static_cast<int16_t>(scope.y)));
}

void GalaxyGuildAreaManager::DestroyGuildBuilding(int x, int y) {
    SentOrTold(SysPluginGuild::DestroyGuildBuilding(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

bool GalaxyGuildAreaManager::IsInvalidGuild(uint32_t guildID) const {
    return std::ranges::find(m_InValidGuildIDList, guildID) != m_InValidGuildIDList.end();
}

// The guild's info and its map info are two separate questions, each asked only if the plane has
// not seen it asked. A guild once reported invalid is not asked about again until ClearData
// empties that list.
void GalaxyGuildAreaManager::AskForGuild(uint32_t guildID) {
    if (IsInvalidGuild(guildID)) return;
    if (!Plane().CheckGuildQueryed(static_cast<int>(guildID))) GuildManager::QueryGuildInfo(static_cast<int>(guildID));
    if (!Plane().CheckGuildMapInfoQueryed(guildID)) Plane().QueryGuildMapInfo(guildID);
}

// Reconciling with the core after a map query

void GalaxyGuildAreaManager::OnQueryObjInfoEndCallback(int mapID, int, int) {
    // Stars are reconciled first, and even when the core holds no guild buildings at all, since
    // the next line may end the pass.
    ProcessStallar(mapID);
    if (SysPluginGuild::GetGuildBuildingCount() <= 0) return;
    std::vector<int64_t> ids = SysPluginGuild::GetGuildBuildingObjInfoIdList();
    m_GuildBuildingObjInfo.clear();
    // Collects the ids that must not become new grids. Given a resource planet, a building already
    // on the plane, one still being built and a finished one not yet shown, the first three land
    // here and only the last is filed below.
    std::vector<int64_t> handled;
    for (const int64_t id : ids) {
        const Shared<GuildBuildingObjInfo> record = ReadRecord(id);
        // A null record is stored too; FindGuildBuildingObjInfo treats such an entry as absent.
        m_GuildBuildingObjInfo[id] = record;
        // The core lists only buildings it holds; one that vanished meanwhile is left for the next query.
        if (!record) {
            handled.push_back(id);
            continue;
        }
        if (IsGuildResourcePlanet(record->DataId)) {
            if (GalaxyMain::instance)
                GalaxyMain::instance->SetGuildResourcePlanet({mapID, record->MapX, record->MapY}, record->DataId);
            handled.push_back(id);
            continue;
        }
        AskForGuild(record->GuildId);
        CreateGuildAreaBuildingObject(mapID, *record);
        if (Plane().ContainsGrid(id)) handled.push_back(id);
        if (SysPluginGuild::IsGuildBuildingUnderConstruction(id)) {
            handled.push_back(id);
            // Testing here saves a second read of the record for a building whose dotted square is
            // already known. The fresh read also keeps that entry separate from the cached record.
            if (!m_UnderConstructionBuildingInfo.contains(id))
                AddUnderConstructionBuilding(id, ReadRecord(id), record->DataId);
        }
    }
    std::erase_if(ids, [&](int64_t id) { return Contains(handled, id); });
    for (const int64_t id : ids) {
        // Looked up again because this loop itself puts grids on the plane, so an id listed twice
        // is filed once.
        if (Plane().ContainsGrid(id)) continue;
        AddNewGrid(id, ReadRecord(id));
        // A building that finished since the last query still has its dotted square, which the new
        // grid replaces.
        RemoveUnderConstructionBuilding(id);
    }
    // One batch after the loop files all the queued grids, so the outlines are not redrawn for
    // each building.
    ProcessNewGrid();
}

// Sorts stars into two lists: loaded ones, shown because they are in load range, and owned ones,
// for which the core lists stellar info. The first pass adds stars that came into range and drops
// those that left it; the second moves stars the core lists from loaded to owned. An id stands in
// at most one of the lists.
void GalaxyGuildAreaManager::ProcessStallar(int mapID) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (galaxy) {
        for (const int64_t id : galaxy->GetStallarKeyList()) {
            const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(id);
            if (galaxy->CheckPosInLoadRange(at.map_x, at.map_y)) {
                if (Contains(m_LoadedStellar, id) || Contains(m_OwnedStellar, id)) continue;
                LoadStellar(mapID, at.map_x, at.map_y);
                m_LoadedStellar.push_back(id);
                continue;
            }
            if (Contains(m_LoadedStellar, id)) {
                std::erase(m_LoadedStellar, id);
                RemoveGrid(id);
            }
            if (Contains(m_OwnedStellar, id)) {
                std::erase(m_OwnedStellar, id);
                RemoveGrid(id);
            }
        }
    }
    if (SysPluginGalaxy::GetStellarCount() < 1) return;
    for (const int64_t id : SysPluginGalaxy::GetStellarInfoIdList()) {
        if (Contains(m_OwnedStellar, id)) continue;
        if (Contains(m_LoadedStellar, id)) {
            // The grid made at loading has to go first, because LoadStellar files a new one under
            // the same id, possibly for another guild.
            RemoveGrid(id);
            std::erase(m_LoadedStellar, id);
        }
        const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(id);
        LoadStellar(mapID, at.map_x, at.map_y);
        m_OwnedStellar.push_back(id);
    }
}

// Files one star and draws it at once. A star without stellar info gets guild 0, so unoccupied
// stars gather in a territory of their own under that key. When the object is neither a star
// circle nor a gate, no grid is added, yet the callers still list the id as dealt with.
void GalaxyGuildAreaManager::LoadStellar(int mapID, int x, int y) {
    const int64_t id = SysPluginGalaxy::MakeStaticMapObjId(static_cast<int16_t>(mapID), static_cast<int16_t>(x),
                                                           static_cast<int16_t>(y));
    const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(id);
    const int dataID = GalaxyMain::instance ? GalaxyMain::instance->GetStallarObjDataID(id) : 0;
    AddNewGrid(id, MakeStallarTerritoryObject(mapID, x, y, dataID, stellar ? stellar->OccupyId : 0));
    ProcessNewGrid();
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshSingleMapStellar(id);
}

// Makes up a record in the shape of a building's, so that star circles and gates take the same
// path as guild buildings. Other object types, or an unknown data id, give null, which AddNewGrid
// ignores.
Shared<GuildBuildingObjInfo> GalaxyGuildAreaManager::MakeStallarTerritoryObject(int, int x, int y, int objDataID,
                                                                                uint32_t guildID) {
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(objDataID);
    if (!data || (data->m_Type != ObjectType::STAR_CICLE && data->m_Type != ObjectType::LEAGUE_GATE)) return nullptr;
    const int side = engine::ToInt(
        SysPluginData::GetModulusValue(data->m_Type == ObjectType::LEAGUE_GATE ? kGateRange : kStarCircleRange));
    const int half = side / 2;
    GuildBuildingObjInfo info;
    info.DataId = static_cast<uint16_t>(objDataID);
    info.MapX = static_cast<int16_t>(x);
    info.MapY = static_cast<int16_t>(y);
    info.GuildId = guildID;
    info.Sn = 0;
    // Starts out as connected, since no building record from the core supplies this flag;
    // colouring a piece may change it later.
    info.Flag = GuildBuildingFlag::FLAG_CONNECTED;
    // The scope corner has the lowest x and the highest y, in steps of ten map units. With a side
    // of 5, half is 2, so a star at (105, 207) sits in cell (10, 20) and gets ScopeX (10 - 2) * 10
    // = 80 and ScopeY (20 + 2 + 1) * 10 = 230. The extra 1 reaches the far edge of the top cell.
    info.ScopeX = static_cast<int16_t>((x / 10 - half) * 10);
    info.ScopeY = static_cast<int16_t>((y / 10 + half + 1) * 10);
    return MakeShared<GuildBuildingObjInfo>(info);
}

void GalaxyGuildAreaManager::AddNewGrid(int64_t id, const Shared<GuildBuildingObjInfo>& info) {
    if (!info) return;
    // The plane must hold the grid before the territory hears of it, because territories keep only
    // ids and look the grid up there. Whether the territory is new or not, the grid is not drawn
    // until ProcessNewGrid runs.
    Plane().AddGrid(id, info);
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(info->GuildId);
    if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end()) {
        territory->second.AddGrid(id);
    } else {
        m_GuildAreaLogicalNodesGroupByGuildID.emplace(info->GuildId, GalaxyGuildAreaLogicGridList(id, *info, false));
    }
}

void GalaxyGuildAreaManager::ProcessNewGrid() {
    for (auto& [guild, territory] : m_GuildAreaLogicalNodesGroupByGuildID) territory.ProcessNodesWaitingQueue();
    // The plane is asked for grids to redraw only after the queues are filed, so that each redraw
    // works on the pieces as they now stand.
    for (const int64_t id : Plane().GetGridsNeedToDrawLineAndClearList()) ReGenerateOutline(id);
}

// The guild is found through the grid on the plane, so an id that has left the plane is quietly
// ignored.
void GalaxyGuildAreaManager::ReGenerateOutline(int64_t id) {
    const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
    if (!grid) return;
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(grid->GuildID());
    if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end()) territory->second.ReGenerateOutline(id);
}

void GalaxyGuildAreaManager::RemoveGrid(int64_t id) {
    if (const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id)) {
        const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(grid->GuildID());
        // The territory also takes the grid off the plane, so the grid pointer must not be used
        // after this call.
        if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end()) territory->second.RemoveGrid(id);
    }
    RemoveUnderConstructionBuilding(id);
}

// The core's news of buildings

void GalaxyGuildAreaManager::OnRecvCreateGuildBuilding(int64_t id, int64_t playerID) {
    // Handles two kinds of news. If the core has a building record, a new building has been
    // started; if not, the id is taken as a star whose occupier may have changed. Standard
    // exceptions are logged here so that they do not escape into the caller of the callback.
    try {
        if (const Shared<GuildBuildingObjInfo> record = ReadRecord(id)) {
            // When the builder is known, the builder's guild replaces the one in the record. This
            // must precede the calls below, which use GuildId for colours and lookups.
            if (const Maybe<MapPlayerData> builder = SysPluginGalaxy::GetMapPlayerDataByID(playerID))
                record->GuildId = builder->guild_id;
            const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
            CreateGuildAreaBuildingObject(home ? home->map_id : 0, *record);
            // No grid is made yet; the building counts as territory only once
            // OnRecvConstructionFinished files it.
            AddUnderConstructionBuilding(id, record, record->DataId);
            m_GuildBuildingObjInfo[id] = record;
            OnRecvGuildBuildingCreateEvent(id, playerID);
            return;
        }
        // A star that is not loaded is left alone, as a later map query will pick it up when it is
        // in range or listed.
        if (!Contains(m_LoadedStellar, id) && !Contains(m_OwnedStellar, id)) return;
        std::erase(m_LoadedStellar, id);
        if (!Contains(m_OwnedStellar, id)) m_OwnedStellar.push_back(id);
        // The old grid leads to the previous occupier's territory, so it has to be removed before
        // the new record takes over the same id.
        RemoveGrid(id);
        const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(id);
        const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(id);
        const int dataID = GalaxyMain::instance ? GalaxyMain::instance->GetStallarObjDataID(id) : 0;
        AddNewGrid(id,
                   MakeStallarTerritoryObject(at.map_id, at.map_x, at.map_y, dataID, stellar ? stellar->OccupyId : 0));
        ProcessNewGrid();
        if (GalaxyMain::instance) GalaxyMain::instance->RefreshSingleMapStellar(id);
    } catch (const std::exception& failure) {
        engine::Log::Warning("A new guild building could not be shown: {}", failure.what());
    }
}

void GalaxyGuildAreaManager::OnRecvConstructionFinished(int64_t id) {
    // A map query may have filed the finished building already, in which case there is nothing
    // left to do.
    if (Plane().ContainsGrid(id)) return;
    const Shared<GuildBuildingObjInfo> record = ReadRecord(id);
    if (!record) return;
    if (!IsInvalidGuild(record->GuildId) && !Plane().CheckGuildQueryed(static_cast<int>(record->GuildId)))
        GuildManager::QueryGuildInfo(static_cast<int>(record->GuildId));
    RemoveUnderConstructionBuilding(id);
    m_GuildBuildingObjInfo[id] = record;
    AddNewGrid(id, record);
    ProcessNewGrid();
}

void GalaxyGuildAreaManager::OnRecvDestroyGuildBuilding(int64_t id) {
    DragObjModeManager::Instance().ClearPlane(id);
    m_GuildBuildingObjInfo.erase(id);
    if (Plane().ContainsGrid(id)) RemoveGrid(id);
    // A building that never finished has no grid, but its dotted square must go with it.
    RemoveUnderConstructionBuilding(id);
    // Raised last, so listeners find the building already gone from the cache and the dotted
    // squares.
    OnRecvDestroyGuildBuildingEvent(id);
}

void GalaxyGuildAreaManager::OnRecvQueryGuildInfoInValid(int guildID) {
    const auto guild = static_cast<uint32_t>(guildID);
    if (!IsInvalidGuild(guild)) m_InValidGuildIDList.push_back(guild);
}

void GalaxyGuildAreaManager::OnRecvRespGuildBuildingConnectionChange(int64_t id) {
    GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(id);
    // Star circles and gates carry records made up here rather than building records, and their
    // connected state is set when their piece is coloured.
    if (!grid || grid->CheckIsStarCircleOrGate()) return;
    const Shared<GuildBuildingObjInfo> record = ReadRecord(id);
    if (!record) return;
    // The grid needs the new record before the recolouring below, which chooses between the
    // guild's colour and grey by the connected state.
    grid->UpdateGridData(record);
    m_GuildBuildingObjInfo[id] = record;
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(record->GuildId);
    if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end() && territory->second.ContainsGrid(id))
        territory->second.ResetOutlineColor(Plane().GetGuildIconValue(record->GuildId));
}

// If the core no longer has the building, the cached entry becomes null and lookups report it as
// absent.
void GalaxyGuildAreaManager::RefreshBuildingRecord(int64_t id) {
    m_GuildBuildingObjInfo[id] = ReadRecord(id);
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshSingleMapStellar(id);
}

void GalaxyGuildAreaManager::OnRecvRespBurnGuildBuilding(int64_t id) {
    RefreshBuildingRecord(id);
}

void GalaxyGuildAreaManager::OnRecvRespRepairGuildBuilding(int64_t id, int64_t, int64_t success, int64_t) {
    if (success == 1) RefreshBuildingRecord(id);
}

// Views and dotted squares

void GalaxyGuildAreaManager::CreateGuildAreaBuildingObject(int mapID, const GuildBuildingObjInfo& info) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    const Ref<GalaxyUnitBeh> view = galaxy->SetGuildAreaBuilding(mapID, info);
    if (info.DataId != OBJID_GUILD_SATELLITE_ID || !view) return;
    if (const Maybe<GuildMapInfo> colours = Plane().GetGuildMapInfo(info.GuildId)) {
        view->SetSatelliteColor(*colours);
    } else {
        // The colours arrive later through the plane's map info event, and ReSatelliteColor then
        // tints this view.
        Plane().QueryGuildMapInfo(info.GuildId);
    }
}

// The record and the outline live in separate maps because the pool may give no object; the
// building then still counts as under construction, only without a dotted square. A null record or
// a known id changes nothing.
void GalaxyGuildAreaManager::AddUnderConstructionBuilding(int64_t id, const Shared<GuildBuildingObjInfo>& info,
                                                          int objDataID) {
    if (!info || m_UnderConstructionBuildingInfo.contains(id)) return;
    m_UnderConstructionBuildingInfo[id] = info;
    if (m_UnderConstructionBuildingLineObj.contains(id)) return;
    const Ref<Node> root = GalaxyMain::instance ? GalaxyMain::instance->GetNode() : nullptr;
    const Ref<Node> outline =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(PREFAB_OBJECT_OVERLAP_UNIT_PATH, root, true);
    if (!outline) return;
    const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(id);
    if (const Ref<GalaxyObjectOverlapUnit> unit = outline->GetComponent<GalaxyObjectOverlapUnit>())
        unit->EnableGuildAreaStatic(at.map_id, {at.map_x, at.map_y}, objDataID);
    outline->SetActive(true);
    m_UnderConstructionBuildingLineObj[id] = outline;
    // Dotted squares belong to zoom level 1, the same rule CheckZoomLevel applies when the level
    // changes.
    if (ZoomLevel() > 1) outline->SetActive(false);
}

// The record entry acts as the guard: a repeated call finds nothing to erase and returns, which
// lets RemoveGrid and the destroy handler both call this for the same id.
void GalaxyGuildAreaManager::RemoveUnderConstructionBuilding(int64_t id) {
    if (m_UnderConstructionBuildingInfo.erase(id) == 0) return;
    const auto outline = m_UnderConstructionBuildingLineObj.find(id);
    if (outline == m_UnderConstructionBuildingLineObj.end()) return;
    const Ref<GalaxyObjectOverlapUnit> unit =
        outline->second ? outline->second->GetComponent<GalaxyObjectOverlapUnit>() : nullptr;
    if (!unit) return;
    unit->OnRecovery();
    m_UnderConstructionBuildingLineObj.erase(outline);
}

// Lookups

uint32_t GalaxyGuildAreaManager::CheckPositionInGuildTerritory(int x, int y, bool checkValid) {
    // The plane stores the id of the covering grid at each position, with 0 for none. The method's
    // own 0 is broader: it stands for no territory, for a grid that fails the validity check, and
    // for an unoccupied star.
    const int64_t value = Plane().GetGridValueOnPlane(x, y);
    if (value == 0) return 0;
    if (checkValid) {
        const GalaxyGuildAreaLogicGrid* grid = Plane().FindGrid(value);
        if (!grid || !grid->CheckIsValid()) return 0;
    }
    for (const auto& [guild, territory] : m_GuildAreaLogicalNodesGroupByGuildID) {
        if (territory.ContainsGrid(value)) return guild;
    }
    return 0;
}

// A coordinate that is a multiple of ten lies on the edge between two cells, so the cell before it
// is looked at as well. At (20, 30) the four points are (19, 29), (19, 30), (20, 29) and (20, 30);
// at (25, 35) all four are the same point. Each guild is listed once, and 0 is listed too where no
// guild is found, so the result is never empty.
std::vector<uint32_t> GalaxyGuildAreaManager::DoubleCheckCheckPositionInGuildTerritory(int x, int y) {
    const int left = x % 10 == 0 ? x - 1 : x;
    const int below = y % 10 == 0 ? y - 1 : y;
    std::vector<uint32_t> guilds;
    for (const GridPoint at : {GridPoint{left, below}, GridPoint{left, y}, GridPoint{x, below}, GridPoint{x, y}}) {
        const uint32_t guild = CheckPositionInGuildTerritory(at.x, at.y, false);
        if (std::ranges::find(guilds, guild) == guilds.end()) guilds.push_back(guild);
    }
    return guilds;
}

bool GalaxyGuildAreaManager::CheckConnectWithSelfGuildTerritory(uint32_t guildID, GridPoint corner, int side,
                                                                GridPoint center) {
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(guildID);
    if (territory == m_GuildAreaLogicalNodesGroupByGuildID.end()) return false;
    // Only connected grids count, so territory cut off from the rest cannot serve as a place to
    // build on from.
    const std::vector<int64_t> connected = territory->second.GenerateValidGridList();
    if (connected.empty()) return false;
    return Plane().CheckSameGuildGridCoverdBySomeArea(corner, side, connected, center);
}

uint32_t GalaxyGuildAreaManager::FindGridGuildID(int64_t id) {
    for (const auto& [guild, territory] : m_GuildAreaLogicalNodesGroupByGuildID) {
        if (territory.ContainsGrid(id)) return guild;
    }
    return 0;
}

// Leaves guildID untouched when the answer is false, so callers must test the result before
// reading it.
bool GalaxyGuildAreaManager::CheckBuildingUnderConstruction(int64_t id, uint32_t& guildID) {
    const auto found = m_UnderConstructionBuildingInfo.find(id);
    if (found == m_UnderConstructionBuildingInfo.end() || !found->second) return false;
    guildID = found->second->GuildId;
    return true;
}

Maybe<GalaxyGuildAreaLogicGrid> GalaxyGuildAreaManager::FindUnderConstructionGrid(int64_t id) {
    const auto found = m_UnderConstructionBuildingInfo.find(id);
    if (found == m_UnderConstructionBuildingInfo.end() || !found->second) return {};
    // The grid is built for the caller alone and is not on the plane, so finding it does not make
    // it territory.
    return GalaxyGuildAreaLogicGrid(id, found->second);
}

Maybe<GuildBuildingObjInfo> GalaxyGuildAreaManager::FindGuildBuildingObjInfo(int64_t id) {
    const auto found = m_GuildBuildingObjInfo.find(id);
    if (found == m_GuildBuildingObjInfo.end() || !found->second) return {};
    return *found->second;
}

// Remembers the player's guild, or 0 for none, for CheckGuildPermission to compare with later.
void GalaxyGuildAreaManager::BackupGuildID() {
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    m_GuildID_Backup = guild ? guild->guild_id : 0;
}

// Passes only if the player is still in the guild remembered by BackupGuildID and the job may
// build. With 7 remembered and 9 now, the refusal is ERR_CODE_NOT_IN_GUILD, whatever the job; the
// same happens if no guild was remembered.
bool GalaxyGuildAreaManager::CheckGuildPermission(TextId& refusal) {
    refusal = 0;
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    if (m_GuildID_Backup != 0 && GuildManager::IsSelfGuildInfoExist() && guild && guild->guild_id == m_GuildID_Backup) {
        if (GuildManager::CheckJobAuthority(kBuildAuthority, GuildManager::GetSelfJob())) return true;
        refusal = ERR_CODE_NO_GUILD_PERMISSION;
        return false;
    }
    refusal = ERR_CODE_NOT_IN_GUILD;
    return false;
}

bool GalaxyGuildAreaManager::CheckPathFindingFromHome(TextId& refusal, UserMapInfo target) {
    refusal = 0;
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    // An unknown home position counts as no path and gives the same refusal.
    const bool found = home && SysPluginGalaxy::CheckCanFindPath(home->map_id, home->map_x, home->map_y, target.map_id,
                                                                 target.map_x, target.map_y);
    if (!found) refusal = kNoPath;
    return found;
}

// Outlines stay visible and only change width, while dotted squares are shown at level 1 and
// hidden at other levels.
void GalaxyGuildAreaManager::CheckZoomLevel(int level) {
    for (auto& [guild, territory] : m_GuildAreaLogicalNodesGroupByGuildID) territory.ResetLineWidthByZoomLevel();
    for (const auto& [id, outline] : m_UnderConstructionBuildingLineObj) {
        if (outline) outline->SetActive(level == 1);
    }
}

// Colours and redraws from the plane's events

void GalaxyGuildAreaManager::ResetOutlineColor(const GuildMapInfo& info) {
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(info.GuildId);
    if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end())
        territory->second.ResetOutlineColor(Plane().GetGuildIconValue(info.GuildId));
}

void GalaxyGuildAreaManager::ReSatelliteColor(const GuildMapInfo& info) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    // Only views that exist are tinted; one created later takes its colours in
    // CreateGuildAreaBuildingObject.
    const auto tint = [&](int64_t id) {
        const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(id);
        if (const Ref<GalaxyUnitBeh> view = galaxy->GetExistGalaxyUnitBeh(at.map_id, at.map_x, at.map_y))
            view->SetSatelliteColor(info);
    };
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(info.GuildId);
    if (territory != m_GuildAreaLogicalNodesGroupByGuildID.end()) {
        for (const int64_t id : territory->second.GetAllGrids()) tint(id);
    }
    // Unfinished buildings have no grid in the territory, so their views have to be found through
    // their own records.
    for (const auto& [id, record] : m_UnderConstructionBuildingInfo) {
        if (record && record->GuildId == info.GuildId) tint(id);
    }
}

// Refreshes the map objects of all the guild's grids once its info arrives, as they may have been
// put on the map before it was known.
void GalaxyGuildAreaManager::RefreshGuildStallar(const GuildInfo& info) {
    const auto territory = m_GuildAreaLogicalNodesGroupByGuildID.find(info.guild_id);
    if (territory == m_GuildAreaLogicalNodesGroupByGuildID.end() || !GalaxyMain::instance) return;
    for (const int64_t id : territory->second.GetAllGrids()) GalaxyMain::instance->RefreshSingleMapStellar(id);
}
