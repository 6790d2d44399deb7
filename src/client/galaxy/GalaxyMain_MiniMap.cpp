// The mini-map's markers, the debug grid, the universe list, and the views of guild buildings for placement.
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Drawable.h"
#include "platform/render/effects/VectorLine.h"

namespace {

constexpr int kGridMap = 1;
constexpr int kGridEnd = 12000;
constexpr int kGridStep = 10;
// Both edges get a line, so each direction has 12000 / 10 + 1 = 1201 of them.
constexpr int kGridLines = kGridEnd / kGridStep + 1;
constexpr float kStarCirclePointScale = 10;
constexpr uint16_t kMemberAway = 1;
/// Placement keeps one static object to each block of ten by ten cells.
constexpr int kOverlapBlock = 10;

}  // namespace

void GalaxyMain::RefreshMiniMap() {
    RefreshMiniMap(GetZoomData(m_CurrZoomLevel).m_ShowMiniMap);
}

// Hiding goes back to the galaxy flow only if the troop panel exists and isn't showing its info;
// otherwise the HUD keeps the flow it has.
void GalaxyMain::RefreshMiniMap(bool isShow) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    hud->SetMiniMapEnable(isShow);
    if (isShow) {
        SetMiniMap();
        hud->SceneMainUISet(MainUIMgr::kMiniMapFlow);
    } else if (UITroopInfoMain::instance && !UITroopInfoMain::instance->GetIsShowTroopInfo()) {
        hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
    }
}

void GalaxyMain::RefreshMiniMapMarks() {
    if (GetZoomData(m_CurrZoomLevel).m_ShowMiniMap) SetMiniMap();
}

// Builds the markers from nothing each time. The old ones are cleaned before the map check, so
// viewing a map that fails it leaves the mini-map empty.
void GalaxyMain::SetMiniMap() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    hud->CleanMiniMap();

    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    const int viewMap = currViewPos ? currViewPos->map_id : 0;
    // Markers are drawn for the map the user is on, or for the hunter map. The test against 0
    // keeps a missing hunter map from matching viewMap, which is 0 while there is no view
    // position.
    if (!own || own->map_id != viewMap) {
        const int hunterMap = SysPluginHunter::GetPlayerHunterMapId();
        if (hunterMap == 0 || hunterMap != viewMap) return;
    }

    const int64_t self = PlayerData::id();
    // The last base found is kept, so a lookup that gives nothing still marks the earlier
    // position.
    if (const Maybe<MapPlayerData> base = SysPluginPlayer::GetMapPlayerDataByID(self)) {
        m_CacheMapData = base;
    }
    if (m_CacheMapData)
        hud->MiniMapAddPlayer({static_cast<float>(m_CacheMapData->map_x), static_cast<float>(m_CacheMapData->map_y)});

    if (SysPluginGuild::GetIsGuildMember(self)) {
        const int count = SysPluginGuild::GetGuildMemberCount();
        for (int i = 0; i < count; ++i) {
            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(i);
            if (!member || member->player_id == self || member->Status == kMemberAway) continue;
            const Vec2 cell{static_cast<float>(member->map_x), static_cast<float>(member->map_y)};
            if (GuildManager::IsJobLeader(member->job)) {
                hud->MiniMapAddLeader(cell);
            } else {
                hud->MiniMapAddMember(cell);
            }
        }
    }
    if (MiniMapShowStarCicle) {
        for (const auto& [id, point] : DataTableManager::Instance().StarCicleGroup01) {
            hud->MiniMapAddStarCicle(point * kStarCirclePointScale);
        }
    }
    if (MiniMapShowGuildBookMark) {
        const int count = SysPluginGuild::GetGuildbookmarkCount();
        for (int i = 0; i < count; ++i) {
            if (const Maybe<BookMarkInfo> mark = SysPluginGuild::GetGuildBookMarkInfo(i)) {
                hud->MiniMapAddGuildBookMark({static_cast<float>(mark->map_x), static_cast<float>(mark->map_y)});
            }
        }
    }
}

// Each line takes two points. The first 2402 points hold the lines of constant x and the rest
// those of constant y: for i = 3, a is 30 and the lines fill points 6 and 7, then 2408 and 2409.
void GalaxyMain::DrawGridLine() {
    if (!m_GridLine) {
        const Ref<Node> node = Node::Create("Grid", GetNode());
        m_GridLine = node->AddComponent<engine::VectorLine>();
        m_GridLine->width = 1;
    }
    std::vector<Vec3>& points = m_GridLine->points;
    points.assign(static_cast<size_t>(kGridLines) * 4, Vec3{});
    const Vec3 shift{hexWidth / 2, 0, hexHeight / 2};
    for (int i = 0; i < kGridLines; ++i) {
        const float a = static_cast<float>(i * kGridStep);
        const auto index = static_cast<size_t>(i) * 2;
        points[index] = CoordToPos(kGridMap, a, 0) + shift;
        points[index + 1] = CoordToPos(kGridMap, a, kGridEnd) + shift;
        points[index + kGridLines * 2] = CoordToPos(kGridMap, 0, a) + shift;
        points[index + 1 + kGridLines * 2] = CoordToPos(kGridMap, kGridEnd, a) + shift;
    }
}

// Clearing the reference is what makes the next DrawGridLine build a new node.
void GalaxyMain::ClearGridLine() {
    if (m_GridLine) m_GridLine->GetNode()->Destroy();
    m_GridLine = nullptr;
}

// Requests made before the answer arrives share it: each callback waits in the list until
// OnUniverseMapInfo runs them together. An empty callback is not queued, but the request still
// goes out.
void GalaxyMain::LoadUniverseMapInfo(Action<const std::vector<Maybe<UniverseMapInfo>>&> callback) {
    if (callback) s_UniverseMapInfoCallbacks.push_back(std::move(callback));
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const Action<int> listener(&GalaxyMain::OnUniverseMapInfo);
        // Removing the listener first keeps it registered once, however often this is called;
        // otherwise one answer would run it several times.
        SysPlugin::instance->Galaxy->RemoveUniverseMapInfo(listener);
        SysPlugin::instance->Galaxy->UniverseMapInfoCallback(listener);
    }
    SysPluginGalaxy::GetUniverseMapInfo();
}

void GalaxyMain::OnUniverseMapInfo(int count) {
    const Maybe<std::vector<Maybe<UniverseMapInfo>>> list = GetUniverseMapInfoList(count);
    const std::vector<Maybe<UniverseMapInfo>> maps = list ? *list : std::vector<Maybe<UniverseMapInfo>>{};
    // The list is emptied before the callbacks run, so one that calls LoadUniverseMapInfo queues
    // for the next answer and doesn't alter the vector being walked.
    for (const auto& callback : std::exchange(s_UniverseMapInfoCallbacks, {})) callback(maps);
}

// Entries that could not be read stay in the list as empty ones, so a position still equals the
// index asked for. A count of 0 or less gives no list, which OnUniverseMapInfo turns into an empty
// vector.
Maybe<std::vector<Maybe<UniverseMapInfo>>> GalaxyMain::GetUniverseMapInfoList(int size) {
    if (size <= 0) return {};
    std::vector<Maybe<UniverseMapInfo>> maps;
    maps.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) maps.push_back(SysPluginGalaxy::GetUniverseMapInfoByIndex(i));
    engine::Log::Info("GetUniverseMapInfoList : count = {}", maps.size());
    return maps;
}

// Guild buildings and placement.

Ref<GalaxyUnitBeh> GalaxyMain::SetGuildAreaBuilding(int mapID, const GuildBuildingObjInfo& guildObjInfo) {
    // The object row supplies the type, so without it nothing is created and the caller gets an
    // empty reference.
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(guildObjInfo.DataId);
    if (!row || !m_MapObjCreater) return {};
    ::MapObjectData data;
    data.id = guildObjInfo.DataId;
    data.map_x = guildObjInfo.MapX;
    data.map_y = guildObjInfo.MapY;
    data.value = static_cast<int>(guildObjInfo.GuildId);
    data.type = static_cast<uint8_t>(row->m_Type);
    m_MapObjCreater->CreateMapObject(UserMapInfo(mapID, guildObjInfo.MapX, guildObjInfo.MapY), data, {});
    // The view is fetched by the key of the cell just filled, and the caller gets an empty
    // reference if none stands there.
    const Ref<GalaxyUnitBeh> view =
        m_MapObjCreater->GetMapObject(GetMapObjectKey(mapID, guildObjInfo.MapX, guildObjInfo.MapY));
    if (!view) return {};
    for (const Ref<engine::Drawable>& drawable : view->GetNode()->FindAllInChildren<engine::Drawable>(true)) {
        drawable->GetNode()->SetLayer(0);
    }
    return view;
}

// Unlike SetGuildAreaBuilding, this fills in no guild id and returns no view.
void GalaxyMain::SetGuildResourcePlanet(UserMapInfo i_MapInfo, int i_ObjID) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(i_ObjID);
    if (!row || !m_MapObjCreater) return;
    ::MapObjectData data;
    data.id = i_ObjID;
    data.map_x = i_MapInfo.map_x;
    data.map_y = i_MapInfo.map_y;
    data.type = static_cast<uint8_t>(row->m_Type);
    m_MapObjCreater->CreateMapObject(i_MapInfo, data, {});
}

std::vector<Ref<GalaxyUnitBeh>> GalaxyMain::GetCurrentGuildBuildingInfo() {
    std::vector<Ref<GalaxyUnitBeh>> views;
    if (!m_MapObjCreater) return views;
    constexpr int kGuildBuildings[] = {
        GalaxyGuildAreaManager::OBJID_GUILD_BASE_ID, GalaxyGuildAreaManager::OBJID_GUILD_BASE_ID_1,
        GalaxyGuildAreaManager::OBJID_GUILD_BASE_ID_2, GalaxyGuildAreaManager::OBJID_GUILD_SATELLITE_ID};
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) {
        if (!view || !view->BuildingData()) continue;
        const auto id = static_cast<int>(view->BuildingData()->id);
        // The match is on object id alone; the guild that owns the building isn't looked at here.
        if (std::ranges::find(kGuildBuildings, id) != std::end(kGuildBuildings)) views.push_back(view);
    }
    return views;
}

// Returns true when the block is free. A point at (123.7, 45.2) falls in block 12, 4, which a
// building at (129, 40) also occupies, so the answer is false; a building at (130, 40) is in block
// 13, 4 and doesn't count.
bool GalaxyMain::CheckPositionOverlapOtherObject(Vec2 inPosition) {
    if (!m_MapObjCreater) return true;
    const int blockX = engine::ToInt(inPosition.x) / kOverlapBlock;
    const int blockY = engine::ToInt(inPosition.y) / kOverlapBlock;
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) {
        // Only views with building data take up a block, so those that carry just player data are
        // passed over.
        if (!view || !view->BuildingData()) continue;
        const ::MapObjectData& data = *view->BuildingData();
        if (data.map_x / kOverlapBlock == blockX && data.map_y / kOverlapBlock == blockY) return false;
    }
    return true;
}

void GalaxyMain::OnCreateStaticObjectOverlapArea(int64_t key) {
    if (!m_MapObjCreater) return;
    const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(key);
    if (!view) return;
    GridPoint cell;
    // The cell comes from the building record if there is one, else from the player's; a view with
    // neither gets no overlap area.
    if (view->BuildingData()) {
        cell = {view->BuildingData()->map_x, view->BuildingData()->map_y};
    } else if (view->PlayerData()) {
        cell = {view->PlayerData()->map_x, view->PlayerData()->map_y};
    } else {
        return;
    }
    DragObjModeManager::Instance().CreateStaticObjectOverlapArea(view->GetNode(), view->ObjDataID, view->MapID, cell);
}
