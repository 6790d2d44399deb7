/*
 * Keeps the objects drawn on the galaxy map in step with the core's records. A camera stop leads
 * to a query for the view's cell, the cell is remembered, and the matching answer is sorted by
 * distance and handed to the creator, which updates the views it has or queues new ones. Between
 * answers, pushes change single objects through the same creator, and the lookups at the end find
 * views by a key made of map and cell. Most of this works relative to currViewPos and does nothing
 * while that is empty.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/hud/MainUIMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"

namespace {

// Edge length assumed for a map whose settings cannot be read, so that its cells can still be
// queried.
constexpr int kMissingMapSize = 12000;
constexpr int kFarQueryLevel = 3;
// The core's reasons for refusing to move the base: no room at the place, or the base is in a battle.
constexpr int kMoveRefusedPlace = 509;
constexpr int kMoveRefusedInBattle = 510;
constexpr TextId kMovePlaceText{130017};
constexpr TextId kMoveInBattleText{900920};

bool InStartTutorial() {
    return TutorialFlowMgr::Instance().IsInStartTutorial();
}

// Borrowed from the plugin, not owned. It is null until both the plugin and its galaxy part exist,
// so callers test it each time.
SysPluginGalaxy* Facade() {
    return SysPlugin::instance && SysPlugin::instance->Galaxy ? SysPlugin::instance->Galaxy.Get() : nullptr;
}

/// The records nearest the view first. Each one's distance is worked out once, squared in whole cells, which is exact
/// and orders them as the distance does, where the sort had worked out two distances at every comparison.
template <class Record>
std::vector<const Record*> NearestFirst(const std::vector<Record>& records, const UserMapInfo& view) {
    // The result points into the caller's records, which have to outlive it and must not grow or
    // move meanwhile. From a view at 0, 0 a record at 3, 4 has key 25 and comes before one at 6, 0
    // with key 36; records equally far away come in no fixed order.
    std::vector<std::pair<int64_t, const Record*>> keyed;
    keyed.reserve(records.size());
    for (const Record& record : records) {
        const int64_t dx = record.map_x - view.map_x, dy = record.map_y - view.map_y;
        keyed.emplace_back(dx * dx + dy * dy, &record);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Record*> nearest;
    nearest.reserve(keyed.size());
    for (const auto& [distance, record] : keyed) nearest.push_back(record);
    return nearest;
}

}  // namespace

// Queries

void GalaxyMain::UpdateMapView() {
    if (!galaxyCamera || !currViewPos) return;
    const engine::FrameTally::Scope timed("map: query asked");
    RefreshGridPlane(false);
    const UserMapInfo view = *currViewPos;
    SysPluginGalaxy* facade = Facade();
    const Maybe<MapSettingData> map = facade ? facade->GetMapSettingData(view.map_id) : std::nullopt;
    if (map && m_MapArtNode && m_MapArtNode->IsActive()) {
        const Vec3 at = CoordToPos(*map, view.map_x, view.map_y);
        RefreshMapArtView(map->m_GroundGroup, at.x, at.z);
    }
    // Saved before the range check, so a view outside the map also counts as dealt with, and
    // OnCameraStop measures the next move from here.
    m_PrevUpdateDataPos = galaxyCamera->Position();

    const int sizeX = map ? map->m_MapSizeX : kMissingMapSize;
    const int sizeY = map ? map->m_MapSizeY : kMissingMapSize;
    // Cells run from 0 to size - 1. Outside them nothing is asked and the last queried cell stays
    // as it was.
    if (view.map_x < 0 || view.map_x >= sizeX || view.map_y < 0 || view.map_y >= sizeY) return;
    // Objects of the old map go before the new map is asked for; their cells would otherwise be
    // drawn among those of the new one.
    if (view.map_id != m_PrevUpdateDataCoord.map_id && m_MapObjCreater)
        m_MapObjCreater->ClearMapObjects(MapObjectType::ALL);
    m_PrevUpdateDataCoord = view;
    // A ring of the latest cells, with a count that only grows. With four slots, for example, the
    // fifth query would write over slot 0. AskedFor uses the list to tell the map's own answers
    // from those of other windows.
    m_AskedCells[m_AskedCount++ % m_AskedCells.size()] = view;
    SysPluginGalaxy::ReqQueryObjInfo(view.map_id, view.map_x, view.map_y, m_CurrZoomLevel >= 4 ? kFarQueryLevel : 0);
}

// Until the ring has gone round once only its first slots have been written. The search stops
// there, since an untouched slot could otherwise match a cell that was never asked for.
bool GalaxyMain::AskedFor(const UserMapInfo& cell) const {
    const size_t kept = std::min(m_AskedCount, m_AskedCells.size());
    return std::find(m_AskedCells.begin(), m_AskedCells.begin() + static_cast<std::ptrdiff_t>(kept), cell) !=
           m_AskedCells.begin() + static_cast<std::ptrdiff_t>(kept);
}

// Queries again when the camera has come to rest far enough from the last query: more than 50 hex
// widths at zoom level 1, 30 at levels 2 and 3, and 20 at level 4. Other levels keep a distance of
// zero, so there any move at all is enough.
void GalaxyMain::OnCameraStop() {
    if (!galaxyCamera || !galaxyCamera->IsActiveInHierarchy() || !currViewPos) return;
    int widths = 0;
    switch (m_CurrZoomLevel) {
        case 1: widths = 50; break;
        case 2:
        case 3: widths = 30; break;
        case 4: widths = 20; break;
        default: break;
    }
    const float moved = Vec3::Distance(galaxyCamera->Position(), m_PrevUpdateDataPos);
    const auto now = static_cast<float>(Time::Real());
    // A stop too soon after the last query is asked for once that query is far enough behind (OnUpdate): nothing
    // else would ask for it until the view moved again, and the place where the camera rests would stay empty.
    m_QueryHeld = moved > static_cast<float>(widths) * hexWidth;
    // The time of the last query is renewed only when one really goes out, so holding a stop back
    // does not lengthen the wait.
    if (m_QueryHeld && now - m_PrevQueryRealtime >= UPDATE_QUERY_MAP_CD) {
        m_QueryHeld = false;
        m_PrevQueryRealtime = now;
        UpdateMapView();
    }
}

// Prepares the map for a view that is about to move. It compares the new place with currViewPos,
// so it has to be called before that is changed; afterwards the maps would look the same and only
// a forced call would do the work.
void GalaxyMain::RefreshLocalObj(UserMapInfo newPos, bool bForceUpdate) {
    ShowPopUpTool(false, {});
    CancelAllTroopInfoClick();
    // Pop-ups and troop selections close on every move, while bounds, stars and guild areas belong
    // to a map as a whole and are renewed only when the map changes or the caller insists.
    if (currViewPos && currViewPos->map_id == newPos.map_id && !bForceUpdate) return;
    ChangeCamBound(newPos.map_id);
    RefreshMapBound(newPos.map_id);
    InitStellarData(newPos.map_id);
    GalaxyGuildAreaManager::Instance().ClearData();
    if (MainUIMgr::instance && currPlayerPos)
        MainUIMgr::instance->Galaxy_SetSearchPos(newPos.map_id, newPos.map_x, newPos.map_y,
                                                 newPos.map_id != currPlayerPos->map_id);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowDiffMapMsg(newPos.map_id);
}

// The table has one distance for each of the levels 1 to 4. Levels outside that are pulled to the
// nearer end, so level 0 reads the first entry and level 6 the fourth.
int GalaxyMain::GetGenerateMapObjDistance() const {
    const int level = std::clamp(m_CurrZoomLevel, 1, 4);
    return GenerateMapObjDistances.at(static_cast<size_t>(level - 1));
}

// The range is a square round the view with its edges included: at a range of 30 and a view in
// column 100, columns 70 to 130 pass, whatever the distance along the diagonal. Without a view
// nothing is in range.
bool GalaxyMain::CheckPosInLoadRange(int mapX, int mapY) {
    if (!currViewPos) {
        engine::Log::Warning("[GalaxyMain] CheckPosInLoadRange {},{} currViewPos == null.", mapX, mapY);
        return false;
    }
    const int range = GetGenerateMapObjDistance();
    return std::abs(mapX - currViewPos->map_x) <= range && std::abs(mapY - currViewPos->map_y) <= range;
}

bool GalaxyMain::CheckPosInLoadRange(Vec3 targetPos) {
    // World cells less the view map's global point, so that a march passing through a map that is not at the
    // world's origin is measured in that map's cells like everything else.
    int offsetX = 0, offsetY = 0;
    if (currViewPos)
        if (SysPluginGalaxy* facade = Facade())
            if (const Maybe<MapSettingData> map = facade->GetMapSettingData(currViewPos->map_id)) {
                offsetX = map->m_GlobalPointX;
                offsetY = map->m_GlobalPointY;
            }
    // World axes run against the cell axes, hence the minus. The cast drops the fraction, and the
    // offset is taken off afterwards: world column 1040 on a map whose global point is 1000
    // becomes column 40. Without the map's settings the offsets stay zero.
    const auto x = static_cast<int>(-targetPos.x / hexWidth) - offsetX;
    const auto y = static_cast<int>(-targetPos.z / hexHeight) - offsetY;
    return CheckPosInLoadRange(x, y);
}

// Answers and pushes

void GalaxyMain::OnRespQueryObjInfo(int mapID, int mapX, int mapY) {
    if (!instance) {
        engine::Log::Warning("OnRespQueryObjInfo::_instance is null !!");
        return;
    }
    // The tutorial draws its own scene, which real records must not fill up.
    if (InStartTutorial() || !currViewPos) return;
    const engine::FrameTally::Scope timed("map: query answered");
    const UserMapInfo answer{mapID, mapX, mapY};
    // Another window's query (a star's pop-up, the guild's star list) brings what lies round its own cell, maybe on
    // another map, and leaves the core's view there: read as the map's, it drew that place over the view and dropped
    // the view's fleets. Its news of the stars is kept, and the map asks for its view again.
    if (!AskedFor(answer)) {
        m_ViewTaken = true;
        RefreshMapStellarList();
        return;
    }
    // A second answer for the same cell is dropped, so the same records are not worked through
    // twice in a row.
    if (answer == m_PrevRespDataCoord) return;
    m_PrevRespDataCoord = answer;
    if (!m_MapObjCreater) return;
    const UserMapInfo view = *currViewPos;

    m_MapObjCreater->BeginAnswer();
    // One timing runs at a time. Each part is closed before the next is opened, so that a part's
    // time does not include its neighbour's setting up.
    std::optional<engine::FrameTally::Scope> part;
    part.emplace("map: answer's bases");
    // The records in range are copied out before anything is drawn, because the sorting hands out
    // pointers that need a list which no longer changes.
    std::vector<MapPlayerData> bases;
    for (int i = 0, n = SysPluginGalaxy::GetMapPlayerDataCount(); i < n; ++i)
        if (Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerDataByIndex(i))
            if (CheckPosInLoadRange(base->map_x, base->map_y)) bases.push_back(*base);
    for (const MapPlayerData* base : NearestFirst(bases, view)) {
        // A refusal means that the creator could not use the record for a view it already has.
        // Only the key is queued then, in the same nearest-first order.
        if (!m_MapObjCreater->TakeAnswered(view.map_id, std::nullopt, *base))
            m_MapObjCreater->AddMapObjectQueue(MapObjectType::MAP_PLAYER,
                                               GetMapObjectKey(view.map_id, base->map_x, base->map_y));
    }

    part.reset();
    part.emplace("map: answer's objects read");
    // Stars are left out here because they are drawn from their own list, which is refreshed last.
    std::vector<::MapObjectData> objects;
    for (int i = 0, n = SysPluginGalaxy::GetMapObjectDataCount(); i < n; ++i)
        if (Maybe<::MapObjectData> object = SysPluginGalaxy::GetMapObjectDataByIndex(i))
            if (!SysPluginGalaxy::IsStellarObjectType(object->type) &&
                CheckPosInLoadRange(object->map_x, object->map_y))
                objects.push_back(*object);
    const std::vector<const ::MapObjectData*> nearest = NearestFirst(objects, view);
    part.reset();
    part.emplace("map: answer's objects refreshed");
    // The records kept for the views are looked up a few ahead, so that their memory is on its way.
    constexpr size_t kAhead = 8;
    // While record 0 is handled, record 8 is announced, and so on. The first eight get no notice,
    // and near the end the bounds test stops the announcements.
    for (size_t i = 0; i < nearest.size(); ++i) {
        if (i + kAhead < nearest.size())
            m_MapObjCreater->ExpectAnswer(view.map_id, nearest[i + kAhead]->map_x, nearest[i + kAhead]->map_y);
        const ::MapObjectData* object = nearest[i];
        if (!m_MapObjCreater->TakeAnswered(view.map_id, *object, std::nullopt))
            m_MapObjCreater->AddMapObjectQueue(MapObjectType::MAP_OBJECT,
                                               GetMapObjectKey(view.map_id, object->map_x, object->map_y));
    }

    part.reset();
    part.emplace("map: answer's marches");
    if (!InStartTutorial()) CreateNewMarchAndRemoveLeaveMarch();
    part.reset();
    part.emplace("map: answer's stellar list");
    RefreshMapStellarList();
}

// Only notes the cell of the player's own base; nothing is redrawn here.
void GalaxyMain::OnRespSetMapInfo(int map_id, int map_x, int map_y) {
    if (!instance) {
        engine::Log::Warning("OnRespSetMapInfo::_instance is null !!");
        return;
    }
    currPlayerPos = UserMapInfo{map_id, map_x, map_y};
}

// Handles the outcome of moving the player's own base. A negative map number means that the move
// was refused, and the column then carries the reason instead of a place. Reasons other than the
// two known ones are passed over without a message.
void GalaxyMain::OnNotifyMoveMapPlayer(int map_id, int map_x, int map_y) {
    const Ref<GalaxyMain> galaxy = instance;
    if (!galaxy) {
        engine::Log::Warning("OnNotifyMoveMapPlayer::_instance is null !!");
        return;
    }
    (void)map_y;
    if (map_id < 0) {
        if (map_x == kMoveRefusedPlace) Msg::Show(kMovePlaceText);
        if (map_x == kMoveRefusedInBattle) Msg::Show(kMoveInBattleText);
        return;
    }
    if (galaxy->m_MapObjCreater) galaxy->m_MapObjCreater->RemoveMapPlayer(SysPluginPlayer::GetUserID());
    // The new cell is read back from the core rather than taken from the arguments, and before the
    // view returns home, so what follows works from the new place.
    galaxy->currPlayerPos = SysPluginGalaxy::GetUserMapInfo();
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
    galaxy->ReturnViewToHome();
    galaxy->RefreshMiniMap();
}

// Shows a base leaving one cell and arriving at another. The departure effect needs the old view's
// position, so it is played before that view is removed.
void GalaxyMain::OnNotifyPlayerMove(int64_t playerID, int mapx, int mapy) {
    if (!m_MapObjCreater || !currViewPos) return;
    if (const Ref<GalaxyUnitBeh> base = m_MapObjCreater->GetPlayerObject(playerID))
        PlayTeleportParticle(base->GetNode()->Position(), true);
    m_MapObjCreater->RemoveMapPlayer(playerID);

    // Own fleets that sit in the moved base, supporting it or joined to its rally, move with it.
    if (const auto marches = Format_Manager::Instance().GetSelfMarchObjDataArray()) {
        for (const Maybe<MarchObjectData>& march : *marches) {
            if (!march || march->target_owner_id != playerID) continue;
            const auto state = static_cast<FreeGoState>(march->free_go_state);
            if (state == FreeGoState::IN_SUPPORT || state == FreeGoState::IN_RALLY_JOIN)
                m_MapObjCreater->RefreshMarchObject(march->ID, false);
        }
    }
    // The base is drawn again only if the core has a record of it. If it has gone out of what the
    // core knows, the arrival effect plays without a new view.
    for (int i = 0, n = SysPluginGalaxy::GetMapPlayerDataCount(); i < n; ++i) {
        const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerDataByIndex(i);
        if (!base || base->player_id != playerID) continue;
        m_MapObjCreater->CreateMapPlayer(currViewPos->map_id, base);
        break;
    }
    PlayTeleportParticle(CoordToPos(currViewPos->map_id, static_cast<float>(mapx), static_cast<float>(mapy)), false);
    RefreshMiniMapMarks();
    RefreshBookMark();
}

// Brings a base's view up to date with its record. The view is looked up at the record's present
// cell, so a base that is not drawn there gets no new view; the open panel and the mini map are
// still told.
void GalaxyMain::OnNotifyUpdatePlayer(int64_t playerID) {
    if (!m_MapObjCreater || !currViewPos) return;
    const Maybe<MapPlayerData> record = SysPluginGalaxy::GetMapPlayerDataByID(playerID);
    if (!record) return;
    const int64_t key = GetMapObjectKey(currViewPos->map_id, record->map_x, record->map_y);
    const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(key);
    if (view && view->PlayerData()) {
        // While the level is the same the view is refreshed in place. A change of level takes the
        // view down and builds it anew from the new record.
        if (view->PlayerData()->space_base_lv == record->space_base_lv) {
            m_MapObjCreater->RefreshMapObject(currViewPos->map_id, std::nullopt, record, false);
        } else {
            m_MapObjCreater->RemoveMapPlayer(playerID);
            m_MapObjCreater->CreateMapPlayer(currViewPos->map_id, record);
        }
    }
    if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->OnMapPlayerRefresh(currViewPos->map_id, *record);
    RefreshMiniMapMarks();
}

// Applies a change at one cell. The core's record decides what happens: if there is one the view
// is refreshed or queued, and if there is none the object is gone and its view is removed.
void GalaxyMain::OnNotifyUpdateMapObjInfo(int type, int x, int y) {
    if (!m_MapObjCreater || !currViewPos) return;
    const int64_t key = GetCurrentMapObjectKey(x, y);
    // A star is drawn from its own record, which a change at its cell (a guild taking it) brings: left to the map
    // objects' records, the star kept showing its old state until the view moved.
    if (m_StellarDict && m_StellarDict->find(key) != m_StellarDict->end()) {
        if (m_MapObjCreater->HasMapObject(key)) RefreshSingleMapStellar(key);
        RefreshMiniMapMarks();
        return;
    }
    if (type == static_cast<int>(ObjectType::PLAYER_BASE)) {
        if (const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(x, y)) {
            OnNotifyUpdatePlayer(base->player_id);
        } else {
            m_MapObjCreater->RemoveMapObject(key);
        }
    } else if (const Maybe<::MapObjectData> object = SysPluginGalaxy::GetMapObjectData(x, y)) {
        if (m_MapObjCreater->HasMapObject(key)) {
            m_MapObjCreater->RefreshMapObject(currViewPos->map_id, object, std::nullopt, false);
        } else {
            // A new object goes through the queue like those of an answer and is not built inside
            // the push.
            m_MapObjCreater->AddMapObjectQueue(MapObjectType::MAP_OBJECT, key);
        }
        if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->OnMapObjectRefresh(currViewPos->map_id, *object);
    } else {
        m_MapObjCreater->RemoveMapObject(key);
    }
    RefreshMiniMapMarks();
}

// Redraws what depends on guild membership. If the player's own guild changed, the relation to
// everyone else may have changed with it, so all bases, occupied objects and troops are refreshed;
// for another player only what belongs to that player is.
void GalaxyMain::OnNotifyGuildChange(int64_t playerID) {
    if (!m_MapObjCreater || !currViewPos) return;
    const bool own = playerID == SysPluginPlayer::GetUserID();
    const int mapID = currViewPos->map_id;

    // The keys are copied first because a refresh may change the dictionary while it is being
    // walked. Each view is then looked up again, as an earlier refresh may have removed it.
    std::vector<int64_t> keys;
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) keys.push_back(key);
    for (const int64_t key : keys) {
        const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(key);
        if (!view) continue;
        if (const Maybe<MapPlayerData>& player = view->PlayerData()) {
            // The refresh uses the core's present record, since the view's own copy may still hold
            // the old guild.
            const Maybe<MapPlayerData> fresh = SysPluginGalaxy::GetMapPlayerDataByID(player->player_id);
            if (fresh && (own || player->player_id == playerID))
                m_MapObjCreater->RefreshMapObject(mapID, std::nullopt, fresh, false);
            continue;
        }
        const Maybe<::MapObjectData>& object = view->BuildingData();
        if (!object) continue;
        const int type = object->type;
        // League buildings have no single owner to compare with, so they are refreshed whoever
        // changed guild.
        if (type == static_cast<int>(ObjectType::LEAGUE_BASE) ||
            type == static_cast<int>(ObjectType::LEAGUE_SATELLITE)) {
            m_MapObjCreater->RefreshMapObject(mapID, object, std::nullopt, false);
        } else if (type == static_cast<int>(ObjectType::PLAYER_BASE)) {
            continue;
        } else if (SysPluginGalaxy::IsStellarObjectType(type)) {
            RefreshSingleMapStellar(key);
        } else {
            // An object belongs to whoever owns the march that occupies it. An owner of zero or
            // less means that nobody holds it, and then no guild change can affect it.
            const int64_t owner = SysPluginGalaxy::GetMarchDataOwnerID(object->occupant_id);
            if (owner <= 0) continue;
            const Maybe<::MapObjectData> fresh = SysPluginGalaxy::GetMapObjectData(object->map_x, object->map_y);
            if (fresh && (own || owner == playerID))
                m_MapObjCreater->RefreshMapObject(mapID, fresh, std::nullopt, false);
        }
    }

    const std::vector<int64_t> marches = m_MapObjCreater->GetMarchObjectIdList();
    for (const int64_t marchID : marches) {
        const Maybe<MarchObjectData> stored = m_MapObjCreater->GetMarchObjectData(marchID);
        // The list of IDs was taken beforehand, so each march is checked again before it is
        // touched.
        if (!m_MapObjCreater->HasMarchObject(marchID) || !stored) continue;
        if (stored->obj_type != static_cast<int>(ObjectType::TROOP)) continue;
        if (own || stored->owner_id == playerID) m_MapObjCreater->RefreshMarchObject(marchID, true);
    }
    RefreshMiniMapMarks();
}

// The registry

int64_t GalaxyMain::GetMapObjectKey(int mapID, int mapX, int mapY) {
    return SysPluginGalaxy::MakeStaticMapObjId(static_cast<int16_t>(mapID), static_cast<int16_t>(mapX),
                                               static_cast<int16_t>(mapY));
}

// Uses the map in view. Without a view the key is made for map 0.
int64_t GalaxyMain::GetCurrentMapObjectKey(int mapX, int mapY) const {
    return GetMapObjectKey(currViewPos ? currViewPos->map_id : 0, static_cast<int16_t>(mapX),
                           static_cast<int16_t>(mapY));
}

UserMapInfo GalaxyMain::GetMapObjectPoint(int64_t objID) {
    return SysPluginGalaxy::GetStaticMapObjPos(objID);
}

bool GalaxyMain::HasExistMapObject(int mapID, int mapX, int mapY) {
    return HasExistMapObject(GetMapObjectKey(mapID, mapX, mapY));
}

bool GalaxyMain::HasExistMapObject(int64_t key) {
    return m_MapObjCreater && m_MapObjCreater->HasMapObject(key);
}

Ref<GalaxyUnitBeh> GalaxyMain::GetExistGalaxyUnitBeh(int mapID, int mapX, int mapY) {
    return GetExistGalaxyUnitBeh(GetMapObjectKey(mapID, mapX, mapY));
}

Ref<GalaxyUnitBeh> GalaxyMain::GetExistGalaxyUnitBeh(int64_t objID) {
    return m_MapObjCreater ? m_MapObjCreater->GetMapObject(objID) : nullptr;
}

Ref<GalaxyUnitBeh> GalaxyMain::GetMapObject(int64_t key) {
    return GetExistGalaxyUnitBeh(key);
}

Maybe<::MapObjectData> GalaxyMain::GetExistMapObjectData(int mapID, int mapX, int mapY) {
    return GetExistMapObjectData(GetMapObjectKey(mapID, mapX, mapY));
}

// A view that holds a player's base gives no result, even though there is an object at that cell;
// callers get such data from the view's player record.
Maybe<::MapObjectData> GalaxyMain::GetExistMapObjectData(int64_t objID) {
    const Ref<GalaxyUnitBeh> view = GetExistGalaxyUnitBeh(objID);
    if (!view || view->PlayerData()) return std::nullopt;
    return view->BuildingData();
}

Ref<GalaxyUnitBeh> GalaxyMain::FindMapObjectByPlayerID(int64_t playerID) {
    return m_MapObjCreater ? m_MapObjCreater->GetPlayerObject(playerID) : nullptr;
}

Ref<engine::Component> GalaxyMain::GetMapObjectInfo(int64_t objID) {
    return m_MapObjCreater ? m_MapObjCreater->GetMapUIObjectInfo(objID) : nullptr;
}

Ref<GalaxyMarchController> GalaxyMain::GetMapMarchController(int64_t marchID) {
    return m_MapObjCreater ? m_MapObjCreater->GetMarchObject(marchID) : nullptr;
}

// An empty result covers both a list that has not been loaded and a key that is not a star, so a
// caller cannot tell the two apart.
Maybe<Shared<StellarBuilding>> GalaxyMain::GetStellarBuilding(int64_t objID) {
    if (!m_StellarDict) return std::nullopt;
    const auto found = m_StellarDict->find(objID);
    if (found == m_StellarDict->end()) return std::nullopt;
    return found->second;
}

int GalaxyMain::GetMapObjectCount() {
    return m_MapObjCreater ? static_cast<int>(m_MapObjCreater->GetMapObjectDict().size()) : 0;
}

int GalaxyMain::GetMarchObjectCount() {
    return m_MapObjCreater ? static_cast<int>(m_MapObjCreater->GetMarchObjectIdList().size()) : 0;
}

// Counts the units in the marches' formations, not the ship numbers in their records. A march
// without a formation adds nothing.
int GalaxyMain::GetShipCount() {
    if (!m_MapObjCreater) return 0;
    int ships = 0;
    for (const auto& [id, march] : m_MapObjCreater->GetMarchObjectDict())
        if (march && march->GetFormationCtrl()) ships += march->GetFormationCtrl()->GetUnitCount();
    return ships;
}

// Redraws every plate and then every model for the present zoom level. Both lists are copied
// first, so a refresh that adds or removes an entry does not disturb the loop.
void GalaxyMain::RefreshMapObjectInfoUI() {
    if (!m_MapObjCreater) return;
    std::vector<Ref<GalaxyUIObjectInfo>> plates;
    for (const auto& [key, plate] : m_MapObjCreater->GetMapUIObjectInfoDict()) plates.push_back(plate);
    for (const Ref<GalaxyUIObjectInfo>& plate : plates)
        if (plate) plate->Refresh(m_CurrZoomLevel, true);
    std::vector<Ref<GalaxyUnitBeh>> views;
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) views.push_back(view);
    for (const Ref<GalaxyUnitBeh>& view : views)
        if (view) view->RefreshModel(m_CurrZoomLevel);
}

// Refreshes only the battle look of a player's base. The base is found through the cell in its
// record, so without a record or a view at that cell nothing happens.
void GalaxyMain::UpdatePlayerObjectFX(int64_t playerID) {
    if (!currViewPos) return;
    const Maybe<MapPlayerData> record = SysPluginGalaxy::GetMapPlayerDataByID(playerID);
    if (!record) return;
    if (const Ref<GalaxyUnitBeh> view = GetExistGalaxyUnitBeh(currViewPos->map_id, record->map_x, record->map_y))
        view->RefreshBattleStatusView();
}

// True plays the effect of leaving, at the old place, and false that of arriving, at the new one.
// The teleport part takes the two arguments in the opposite order.
void GalaxyMain::PlayTeleportParticle(Vec3 position, bool bGo) {
    if (SysPlugin::instance && SysPlugin::instance->Teleport)
        SysPlugin::instance->Teleport->PlayTeleportParticle(bGo, position);
}
