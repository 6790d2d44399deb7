/*
 * Runs the placement of a base or building on the galaxy map: a ghost follows the player's drag
 * and is tested against the map each step. EnterDragObjMode stores the mode and either starts at
 * once or waits for the map to load and the camera to zoom in. Shown objects register footprints
 * in m_MapObjectList and write their keys into m_GalaxyGridPlane, the grid the rules read.
 * OnUpdate then runs the rules for the mode, colours the outlines and keeps m_bCanClickBtn and
 * m_ErrorCode, from which CheckCanClickBtn answers the confirm button.
 */
#include "client/galaxy/territory/DragObjModeManager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/GalaxyObjectOverlapUnit.h"
#include "client/guild/GuildManager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "platform/render/Screen.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Node.h"

namespace {

constexpr TextId kNearOtherObject = 208040026;
constexpr TextId kGuildBuildingTooNear = 208040027;
constexpr TextId kCannotPlace = 208040028;
constexpr TextId kOtherGuild = 208040029;
constexpr TextId kSatelliteNotConnected = 208040030;
constexpr TextId kNotOwnTerritoryGuild = 208040031;
constexpr TextId kNotOwnTerritoryTeleport = 210000005;
constexpr TextId kTroopsOutside = 210000002;

constexpr int kBaseBuilding = 101;
// Names a designer constant, not a distance: its value is a number of cells, turned into map units
// in CheckDistanceBetweenOtherGuildBuilding.
constexpr int kGuildSpacing = 2401;
constexpr int kPlacementLayout = 3004;
constexpr int kBasicCheckSuccess = 54;
constexpr int kGuildBases[] = {20201, 20202, 20203, 20301};

constexpr int kCell = DragObjModeManager::GRID_REAL_SIZE;

// The modes in which the ghost is the player's own base. It is then drawn from player data, in the
// other modes from building data.
bool IsBaseMode(int mode) {
    return mode == DragObjModeManager::Teleport || mode == DragObjModeManager::TeleportNewB ||
           mode == DragObjModeManager::TeleportTerritory || mode == DragObjModeManager::TeleportMixed;
}

Shared<GalaxyTouch> Touch() {
    return GalaxyTouch::instance;
}

int BaseLevel() {
    return static_cast<uint8_t>(SysPluginHome::GetBuildingLV(kBaseBuilding));
}

/// A page over the map. The map's own tools do not count while none of their pop-ups shows, as their scene stays
/// loaded after a coordinate search or a bookmark.
bool PageOverTheMap() {
    const int page = FlowMgr::GetCurrUIIdx();
    if (page < 0) return false;
    // Without a galaxy there is nobody to ask about pop-ups, so the tools' scene then counts as a
    // page.
    return page != Scene::GalaxyTools || !GalaxyMain::instance || GalaxyMain::instance->ShowsAToolPopUp();
}

}  // namespace

DragObjModeManager& DragObjModeManager::Instance() {
    static DragObjModeManager manager;
    return manager;
}

DragObjModeManager::DragObjModeManager() {
    // The plane is allocated once at its full square; SetUp refills it without changing its size.
    if (m_GalaxyGridPlane.empty())
        m_GalaxyGridPlane.assign(static_cast<size_t>(GRID_PLANE_MAX_WIDTH) * GRID_PLANE_MAX_WIDTH, 0);
}

// Reads one cell, or -1 off the plane. The bounds are those of the map in use, but a row is always
// GRID_PLANE_MAX_WIDTH long in memory, so cell (2, 3) lies at 2 * GRID_PLANE_MAX_WIDTH + 3. Code
// that writes to the plane has to use the same stride.
int64_t DragObjModeManager::GridValue(int i, int j) const {
    if (i < 0 || j < 0 || i >= m_GridPlaneWidth || j >= m_GridPlaneHeight) return -1;
    return m_GalaxyGridPlane[static_cast<size_t>(i) * GRID_PLANE_MAX_WIDTH + j];
}

// The number of cells a footprint reaches out from its centre cell, not its width. An unknown
// object gets 0, which makes it a single cell.
int DragObjModeManager::SizeOf(int objDataID) {
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(objDataID);
    return data ? data->m_Size : 0;
}

int DragObjModeManager::GetGridSize(int objDataID) {
    return SizeOf(objDataID) + 1;
}

int DragObjModeManager::GetOverlapUnitGridSize(int objDataID) {
    // The full side of the footprint: a size of 1 gives 3 cells, a size of 4 gives 9.
    return SizeOf(objDataID) * 2 + 1;
}

// Rounds the coordinates down to the cell's corner, so that each point of a cell leads to the same
// key. If a cell were 10 units wide, x = 127 would become 120. Footprints are stored and found by
// this key, so a raw map object id has to pass through here first.
int64_t DragObjModeManager::KeyOfCell(int mapID, int x, int y) {
    return SysPluginGalaxy::MakeStaticMapObjId(static_cast<int16_t>(mapID), static_cast<int16_t>(x / kCell * kCell),
                                               static_cast<int16_t>(y / kCell * kCell));
}

int DragObjModeManager::BaseMapID() const {
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    return home ? home->map_id : 0;
}

// Set-up

void DragObjModeManager::SetUp() {
    m_MapObjectList.clear();
    m_bShowOverlapArea = false;
    // Before ReadBarriers, whose marks the fill would wipe out.
    std::ranges::fill(m_GalaxyGridPlane, kFree);
    ReadBarriers();
}

void DragObjModeManager::ReadBarriers() {
    for (const Designer_NewGroundSetData& row : DataTableManager::GetNewGroundSetDataList()) {
        if (row.Barrier != 1) continue;
        // The two corners may be given in either order. They are in cells already, and the upper
        // one is left out: from 10 to 12 marks columns 10 and 11. That is why an upper corner
        // equal to GRID_PLANE_MAX_WIDTH is still within the plane.
        const int x0 = std::min(row.PointX1, row.PointX2), x1 = std::max(row.PointX1, row.PointX2);
        const int y0 = std::min(row.PointY1, row.PointY2), y1 = std::max(row.PointY1, row.PointY2);
        if (x0 < 0 || y0 < 0 || x1 > GRID_PLANE_MAX_WIDTH || y1 > GRID_PLANE_MAX_WIDTH) return;
        for (int i = x0; i < x1; ++i) {
            for (int j = y0; j < y1; ++j)
                m_GalaxyGridPlane[static_cast<size_t>(i) * GRID_PLANE_MAX_WIDTH + j] = kBarrier;
        }
    }
}

// Drops a placement that is waiting for its zoom, so that its ghost cannot come up later.
// m_CachedObjID is left alone: it belongs to a placement asked for at home, which waits for
// ShowUIAndCreateEditModeBuilding.
void DragObjModeManager::Release() {
    m_PlaceAfterZoom = false;
    m_InZoomIn = false;
    m_EditModeObjID = 0;
    m_MapObjectList.clear();
    m_CurrentColoredStaticsObjs.clear();
    m_bShowOverlapArea = false;
}

void DragObjModeManager::AddZoomEventListener() {
    if (const Shared<GalaxyTouch> touch = Touch()) touch->Zoomevent += &DragObjModeManager::OnZoom;
}

void DragObjModeManager::RegisterTouchAction() {
    const Shared<GalaxyTouch> touch = Touch();
    if (!touch) return;
    touch->hideAllOverlapAreaEvent += &DragObjModeManager::OnHideOverlap;
    touch->openDragModeUIEvent += &DragObjModeManager::OnOpenUI;
}

// Takes back exactly what RegisterTouchAction added. The leave listener is separate:
// StartPlacement adds it and ClearData removes it.
void DragObjModeManager::UnRegisterTouchAction() {
    const Shared<GalaxyTouch> touch = Touch();
    if (!touch) return;
    touch->hideAllOverlapAreaEvent -= &DragObjModeManager::OnHideOverlap;
    touch->openDragModeUIEvent -= &DragObjModeManager::OnOpenUI;
}

// Entering and leaving

void DragObjModeManager::EnterDragObjMode(DragObjModeType mode, int objDataID) {
    if (SysPlugin::instance && SysPlugin::instance->Resource) SysPlugin::instance->Resource->ClearUseItemCallback();
    // From home the map has to be entered first, so the object is only remembered here, and
    // ShowUIAndCreateEditModeBuilding starts the placement later. On the map it starts at once.
    if (MyHome::instance) {
        m_CachedObjID = static_cast<uint16_t>(objDataID);
        m_currentType = mode;
        m_ErrorCode = 0;
        if (FlowMgr::instance) {
            FlowMgr::instance->CloseAllUI(true);
            FlowMgr::instance->SaveScreen();
        }
        MyHome::instance->ShowHomeCamera(false);
        if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(0, 0, 0, true);
        return;
    }
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return;
    // A ghost can only be placed on the base's map, as GhostPosition converts its place with that
    // map's id.
    if (galaxy->currViewPos->map_id != BaseMapID()) return Msg::Show(ID_STR_NO_TELEPORT_OUT_OF_RANGE);
    // Set ahead of StartPlacement, which may create the ghost at once and chooses its looks and
    // outlines by the mode.
    m_currentType = mode;
    m_ErrorCode = 0;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    StartPlacement(objDataID);
}

void DragObjModeManager::StartPlacement(int objDataID) {
    CreateDragModeObject(objDataID);
    ShowAllOverlapArea(true);
    if (const Shared<GalaxyTouch> touch = Touch()) touch->leaveDragModeEvent += &DragObjModeManager::OnLeave;
}

void DragObjModeManager::ShowUIAndCreateEditModeBuilding() {
    if (m_CachedObjID == 0) return;
    // Emptied as it is read, so that a second call does not start the same placement again.
    const int objDataID = std::exchange(m_CachedObjID, 0);
    StartPlacement(objDataID);
}

void DragObjModeManager::CreateDragModeObject(int objDataID) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // Zoom level 1 is the closest, and the ghost is made only there. From further out the object
    // is remembered and the camera sent in; CheckZoomLevel, PlaceAfterZoom and GiveUpLostZoomIn
    // then decide what becomes of it.
    if (galaxy && galaxy->GetCurrZoomLevel() == 1) return CreateDragModeObjectInner(objDataID);
    m_InZoomIn = true;
    m_EditModeObjID = static_cast<uint16_t>(objDataID);
    if (galaxy) m_ZoomIn = galaxy->SetCamToZoomDist(galaxy->GetZoomData(1).m_ZoomDistance);
}

// The zoom's end reports the closest level, which places the ghost. A zoom that ends otherwise, taken over by another
// or gone with the map, gives the placement up: the player has moved on, and a ghost that came up at a later zoom in
// would be one that they no longer asked for.
void DragObjModeManager::GiveUpLostZoomIn() {
    // m_ZoomIn tests false once the zoom no longer runs. If m_InZoomIn is still set at that point,
    // the closest level was never reported.
    if (!m_InZoomIn || m_ZoomIn) return;
    m_InZoomIn = false;
    m_EditModeObjID = 0;
}

// The zoom's event closes the map's menu after this listener, so the ghost and its menu wait for the next step; made
// here, the menu opened and closed in the same event, and the player saw the ghost alone.
void DragObjModeManager::CheckZoomLevel(int level) {
    if (level != 1 || !m_InZoomIn || m_EditModeObjID == 0) return;
    // Cleared so that GiveUpLostZoomIn does not take the finished zoom for a lost one and wipe
    // m_EditModeObjID, which PlaceAfterZoom still needs.
    m_InZoomIn = false;
    m_PlaceAfterZoom = true;
}

void DragObjModeManager::PlaceAfterZoom() {
    if (!std::exchange(m_PlaceAfterZoom, false)) return;
    const int objDataID = std::exchange(m_EditModeObjID, 0);
    if (objDataID != 0) CreateDragModeObjectInner(objDataID);
}

void DragObjModeManager::CreateDragModeObjectInner(int objDataID) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const Shared<GalaxyTouch> touch = Touch();
    if (!galaxy || !touch) return;
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(kPlacementLayout);
    // A fleet's menu left open beside the ghost would give orders that take the placement's page away and lay the
    // HUD out for the troop list, which the placement keeps hidden: the fleet is let go as a tap beside it does.
    galaxy->CancelAllTroopInfoClick();
    const uint16_t id = static_cast<uint16_t>(objDataID);
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(id);
    // The ghost starts where the camera looks, or at the player's position if there is no view
    // yet. With neither, no ghost is made.
    const Maybe<UserMapInfo> at = galaxy->currViewPos ? galaxy->currViewPos : galaxy->currPlayerPos;
    if (!at) return;

    const Ref<Node> ghost =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(GALAXY_UNIT_BEH_PATH, galaxy->GetNode(), true);
    if (!ghost) return;
    ghost->SetPosition(galaxy->CoordToPos(at->map_id, at->map_x, at->map_y));
    if (const Ref<GalaxyUnitBeh> view = ghost->GetComponent<GalaxyUnitBeh>()) {
        // The node comes from a pool and may have shown something else before, so each branch
        // fills one kind of data and empties the other.
        if (IsBaseMode(m_currentType)) {
            MapPlayerData player;
            player.space_base_lv = static_cast<uint8_t>(BaseLevel());
            player.map_x = at->map_x;
            player.map_y = at->map_y;
            view->SetPlayerData(player);
            view->SetBuildingData({});
        } else {
            MapObjectData building;
            building.id = id;
            building.map_x = at->map_x;
            building.map_y = at->map_y;
            building.type = static_cast<uint8_t>(data ? data->m_Type : 0);
            view->SetBuildingData(building);
            view->SetPlayerData({});
        }
        view->MapID = at->map_id;
        view->ObjDataID = id;
        view->Load();
        view->RefreshModel(galaxy->GetCurrZoomLevel());
        view->m_IsDragable = true;
    }
    const int building = engine::LayerNamed(LAYER_BUILDING);
    ghost->SetLayer(building);
    for (const Ref<Node>& child : ghost->Children()) child->SetLayer(building);
    // After the loop over the children, since a mesh may sit on one of them: the other way round,
    // that mesh would end up on the building layer.
    for (const Ref<engine::MeshView>& mesh : ghost->FindAllInChildren<engine::MeshView>(true))
        mesh->GetNode()->SetLayer(engine::kDefaultLayer);
    touch->SetDragableObj(ghost, id);

    // Taken after the ghost has been moved into place, because it is worked out from the node's
    // world position.
    const GridPoint pos = GhostPosition(ghost);
    const auto outline = [&] {
        const Ref<Node> node =
            ObjectPoolManager::Instance()->GetSceneNodeFromPool(PREFAB_OBJECT_OVERLAP_UNIT_PATH, ghost, true);
        return node ? node->GetComponent<GalaxyObjectOverlapUnit>() : nullptr;
    };
    // A guild building carries two outlines, the guild area it would claim and its own footprint.
    // The satellite rule in CheckPositionForMode searches the ghost's children for the first of
    // them.
    if (m_currentType == GuildBuilding) {
        if (const Ref<GalaxyObjectOverlapUnit> area = outline()) {
            area->EnableGuildAreaMovable(ghost, at->map_id, pos, id);
            area->SetActive(true);
        }
    }
    if (const Ref<GalaxyObjectOverlapUnit> footprint = outline())
        footprint->EnableDragableObject(ghost, at->map_id, pos, id);
    touch->OpenDragableObjPopupUI();
    touch->SetLayerMaskToDrag();
}

void DragObjModeManager::ClearData() {
    if (const Shared<GalaxyTouch> touch = Touch()) touch->leaveDragModeEvent -= &DragObjModeManager::OnLeave;
    m_CachedObjID = 0;
}

// The ghost's place in map coordinates, from the x and z of its world position. It is (0, 0)
// without a ghost or a galaxy.
GridPoint DragObjModeManager::GhostPosition(Ref<Node> ghost) const {
    if (!ghost || !GalaxyMain::instance) return {};
    const Vec3 world = ghost->Position();
    const Vec2 at = GalaxyMain::instance->PosToCoord(BaseMapID(), {world.x, world.z});
    return {engine::ToInt(at.x), engine::ToInt(at.y)};
}

// Footprints of the shown map objects

bool DragObjModeManager::CreateStaticObjectOverlapArea(Ref<Node> view, int objDataID, int mapID, GridPoint pos) {
    const int64_t key = KeyOfCell(mapID, pos.x, pos.y);
    // One footprint per cell: a second object on the same cell is refused, and the first keeps its
    // entry and its marks.
    if (m_MapObjectList.contains(key)) return false;
    const Ref<Node> node =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(PREFAB_OBJECT_OVERLAP_UNIT_PATH, view, true);
    if (!node) return false;
    if (const Ref<GalaxyObjectOverlapUnit> unit = node->GetComponent<GalaxyObjectOverlapUnit>())
        unit->EnableStaticObject(view, objDataID, mapID, pos);
    m_MapObjectList[key] = node;
    // Only the outline is hidden. The cells are marked either way, so the rules work whether or
    // not the outlines show.
    if (!m_bShowOverlapArea) node->SetActive(false);
    DrawPlane(key, objDataID);
    return true;
}

// Writes the key into a square around the object's cell: size 1 at cell (5, 7) covers 4 to 6 by 6
// to 8. Cells off the plane read -1 and are skipped, so an object at the edge writes nothing
// outside it.
void DragObjModeManager::DrawPlane(int64_t key, int objDataID) {
    const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(key);
    const int s = SizeOf(objDataID);
    const int cx = at.map_x / kCell, cy = at.map_y / kCell;
    for (int i = cx - s; i <= cx + s; ++i) {
        for (int j = cy - s; j <= cy + s; ++j) {
            if (GridValue(i, j) >= 0) m_GalaxyGridPlane[static_cast<size_t>(i) * GRID_PLANE_MAX_WIDTH + j] = key;
        }
    }
}

void DragObjModeManager::ClearPlane(int64_t mapObjID) {
    const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(mapObjID);
    const int64_t key = KeyOfCell(at.map_id, at.map_x, at.map_y);
    // The whole footprint is freed: a star circle's reaches four cells from its centre, further than GRID_MAX_SIZE.
    int reach = std::max(GRID_MAX_SIZE, INT_MAX_OBJ_SIZE);
    // The outline knows its full side, and half of it, rounded down, is the reach from the centre:
    // a side of 9 gives 4.
    if (const auto footprint = m_MapObjectList.find(key); footprint != m_MapObjectList.end() && footprint->second) {
        if (const auto unit = footprint->second->GetComponent<GalaxyObjectOverlapUnit>())
            reach = std::max(reach, unit->GridSize() / 2);
    }
    const int cx = at.map_x / kCell, cy = at.map_y / kCell;
    for (int i = cx - reach; i <= cx + reach; ++i) {
        for (int j = cy - reach; j <= cy + reach; ++j) {
            // Only cells that still hold this key are freed, so a neighbour's marks within the
            // searched square stay.
            if (GridValue(i, j) == key) m_GalaxyGridPlane[static_cast<size_t>(i) * GRID_PLANE_MAX_WIDTH + j] = kFree;
        }
    }
}

bool DragObjModeManager::DestroyObjectOverlapArea(int64_t mapObjID) {
    const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(mapObjID);
    const int64_t key = KeyOfCell(at.map_id, at.map_x, at.map_y);
    const auto found = m_MapObjectList.find(key);
    if (found == m_MapObjectList.end()) return false;
    if (found->second) {
        if (const Ref<GalaxyObjectOverlapUnit> unit = found->second->GetComponent<GalaxyObjectOverlapUnit>())
            unit->OnRecovery();
    }
    // Has to come before the erase, as ClearPlane looks the footprint up in m_MapObjectList to
    // learn its size.
    ClearPlane(key);
    m_MapObjectList.erase(found);
    return true;
}

void DragObjModeManager::ShowAllOverlapArea(bool show) {
    // Kept for footprints created later: an object that comes into view during a placement shows
    // its outline at once.
    m_bShowOverlapArea = show;
    for (const auto& [key, node] : m_MapObjectList) {
        if (node) node->SetActive(show);
    }
}

void DragObjModeManager::CreateStaticGuildArea(int objDataID, UserMapInfo pos) {
    // There is a single static guild area at a time, so the previous one goes back before the new
    // one is fetched.
    DestroyStaticGuildArea();
    const Ref<Node> root = GalaxyMain::instance ? GalaxyMain::instance->GetNode() : nullptr;
    const Ref<Node> node =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(PREFAB_OBJECT_OVERLAP_UNIT_PATH, root, true);
    if (!node) return;
    if (const Ref<GalaxyObjectOverlapUnit> unit = node->GetComponent<GalaxyObjectOverlapUnit>())
        unit->EnableGuildAreaStatic(pos.map_id, {pos.map_x, pos.map_y}, objDataID);
    node->SetActive(true);
    m_StaticGuildAreaObj = node;
}

void DragObjModeManager::DestroyStaticGuildArea() {
    if (!m_StaticGuildAreaObj) return;
    if (const Ref<GalaxyObjectOverlapUnit> unit = m_StaticGuildAreaObj->GetComponent<GalaxyObjectOverlapUnit>())
        unit->OnRecovery();
    m_StaticGuildAreaObj = nullptr;
}

// The rules

bool DragObjModeManager::CheckPosNotInInBarrier(GridPoint cell, int size) {
    bool clear = true;
    for (int i = cell.x - size; i <= cell.x + size; ++i) {
        for (int j = cell.y - size; j <= cell.y + size; ++j) {
            const int64_t value = GridValue(i, j);
            if (value != -1 && value != kBarrier) continue;
            m_ErrorCode = kCannotPlace;
            clear = false;
        }
    }
    return clear;
}

// True for ground that belongs to no guild (0) or to the player's own. For a player without a
// guild, any claimed ground is refused.
bool DragObjModeManager::CheckNotTheSameGuildID(uint32_t guildID) {
    if (guildID == 0 || (GuildManager::IsSelfGuildInfoExist() && guildID == GuildManager::GetSelfGuildID()))
        return true;
    m_ErrorCode = kOtherGuild;
    return false;
}

bool DragObjModeManager::CheckPosNoOtherGuild(GridPoint pos, int size) {
    if (GuildManager::IsSelfGuildInfoExist() && !SysPluginGuild::GetSelfGuildData()) {
        // The guild is still being read; any guild's ground may be someone else's, so the button must say why.
        m_ErrorCode = kOtherGuild;
        return false;
    }
    GalaxyGuildAreaManager& territory = GalaxyGuildAreaManager::Instance();
    // A single-cell object is also tested at its exact point, because the loop below looks only at
    // the corner of its cell.
    if (size == 0) {
        for (const uint32_t guild : territory.DoubleCheckCheckPositionInGuildTerritory(pos.x, pos.y)) {
            if (!CheckNotTheSameGuildID(guild)) return false;
        }
    }
    const GridPoint cell{pos.x / kCell, pos.y / kCell};
    for (int i = cell.x - size; i <= cell.x + size; ++i) {
        for (int j = cell.y - size; j <= cell.y + size; ++j) {
            if (!CheckNotTheSameGuildID(territory.CheckPositionInGuildTerritory(i * kCell, j * kCell, false)))
                return false;
        }
    }
    return true;
}

// Every cell of the footprint must lie in the player's own guild's ground, and the loops stop at
// the first that does not. A player without a guild is never inside. With setErrorCode false, the
// answer leaves m_ErrorCode untouched.
bool DragObjModeManager::CheckPosInSelfGuild(GridPoint pos, int size, bool setErrorCode) {
    const uint32_t own = GuildManager::GetSelfGuildID();
    bool inside = GuildManager::IsSelfGuildInfoExist() && own != 0;
    const GridPoint cell{pos.x / kCell, pos.y / kCell};
    GalaxyGuildAreaManager& territory = GalaxyGuildAreaManager::Instance();
    for (int i = cell.x - size; inside && i <= cell.x + size; ++i) {
        for (int j = cell.y - size; inside && j <= cell.y + size; ++j) {
            inside = territory.CheckPositionInGuildTerritory(i * kCell, j * kCell, true) == own;
        }
    }
    if (!inside && setErrorCode) {
        // Buildings and bases are refused for the same reason but with different texts.
        const bool guildMode = m_currentType == GuildBuilding || m_currentType == ResourcePlanet;
        m_ErrorCode = guildMode ? kNotOwnTerritoryGuild : kNotOwnTerritoryTeleport;
    }
    return inside;
}

// Collects each object whose cells the ghost would cover, once per object however many cells they
// share. A barrier mark would be collected as well, but CheckPositionForMode has turned barriers
// away before it gets here.
bool DragObjModeManager::CheckPosOverlapOtherObj(GridPoint cell, int size, std::vector<int64_t>& hits) {
    hits.clear();
    for (int i = cell.x - size; i <= cell.x + size; ++i) {
        for (int j = cell.y - size; j <= cell.y + size; ++j) {
            const int64_t value = GridValue(i, j);
            if (value == kFree || value == -1) continue;
            if (std::ranges::find(hits, value) == hits.end()) hits.push_back(value);
        }
    }
    if (hits.empty()) return true;
    m_ErrorCode = kNearOtherObject;
    return false;
}

// The finer test after CheckPosOverlapOtherObj: that one compares whole cells, this one distances
// in map units from the ghost's exact point. The plane serves only to find candidates, searched
// one cell beyond the largest reach.
bool DragObjModeManager::CheckPosCloseToOtherObj(GridPoint pos, int size, std::vector<int64_t>& hits) {
    hits.clear();
    const GridPoint cell{pos.x / kCell, pos.y / kCell};
    const int reach = size + INT_MAX_OBJ_SIZE + 1;
    std::vector<int64_t> around;
    for (int i = cell.x - reach; i <= cell.x + reach; ++i) {
        for (int j = cell.y - reach; j <= cell.y + reach; ++j) {
            const int64_t value = GridValue(i, j);
            if (value != kFree && value != -1 && std::ranges::find(around, value) == around.end())
                around.push_back(value);
        }
    }
    const int ghostSide = 2 * size + 1;
    for (const int64_t key : around) {
        const auto footprint = m_MapObjectList.find(key);
        // A value without a footprint, such as a barrier mark, has no object to measure against.
        if (footprint == m_MapObjectList.end() || !footprint->second) continue;
        const Ref<GalaxyObjectOverlapUnit> unit = footprint->second->GetComponent<GalaxyObjectOverlapUnit>();
        if (!unit) continue;
        // The footprint stands on its object's cell.
        const UserMapInfo at = SysPluginGalaxy::GetStaticMapObjPos(key);
        const int side = unit->GridSize();
        const bool tight = size == 0 || side == 1;
        const int margin = tight ? 0 : 2;
        // Half of both sides together, in map units, is where the squares touch. Two objects of
        // side 3 touch at 3 * kCell, and the slack of 4 and the margin of 2 refuse them up to 3 *
        // kCell + 6. If either is a single cell there is no slack, so a side of 1 beside a side of
        // 3 is refused up to 2 * kCell. Both axes must be within the limit for a hit.
        const int limit = (tight ? 0 : 4) + (ghostSide + side) * kCell / 2;
        if (std::abs(pos.x - at.map_x) - margin <= limit && std::abs(pos.y - at.map_y) - margin <= limit)
            hits.push_back(key);
    }
    if (hits.empty()) return true;
    m_ErrorCode = kNearOtherObject;
    return false;
}

// Measures a square, not a circle: a guild base is too near only if it is within reach on both
// axes. It sets no error code; the caller does that.
bool DragObjModeManager::CheckDistanceBetweenOtherGuildBuilding(Ref<Node> ghost, GridPoint pos) {
    if (!ghost) return false;
    const int reach = kCell * engine::ToInt(SysPluginData::GetModulusValue(kGuildSpacing));
    for (const auto& [id, record] : GalaxyGuildAreaManager::Instance().KeptRecords()) {
        if (!record || std::ranges::find(kGuildBases, record->DataId) == std::end(kGuildBases)) continue;
        if (std::abs(pos.x - record->MapX) <= reach && std::abs(pos.y - record->MapY) <= reach) return false;
    }
    return true;
}

bool DragObjModeManager::CheckNoShipOutside() {
    const int answer = SysPluginGalaxy::IsChangeMapInfo();
    // Two answers let the placement go on, 0 and kBasicCheckSuccess; any other is reported as
    // troops outside.
    if (answer == 0 || answer == kBasicCheckSuccess) return true;
    m_ErrorCode = kTroopsOutside;
    return false;
}

// The rules are chained with &&, so the first that fails ends the check, and its m_ErrorCode is
// the reason the player sees. Changing their order changes that message. It also decides whether
// hits gets filled, since only the two object rules write to it.
bool DragObjModeManager::CheckPositionForMode(DragObjModeType mode, GridPoint pos, int objDataID, Ref<Node> ghost,
                                              std::vector<int64_t>& hits) {
    const int s = SizeOf(objDataID);
    const GridPoint cell{pos.x / kCell, pos.y / kCell};
    if (!CheckPosNotInInBarrier(cell, s)) return false;
    const auto spacing = [&] {
        if (CheckDistanceBetweenOtherGuildBuilding(ghost, pos)) return true;
        m_ErrorCode = kGuildBuildingTooNear;
        return false;
    };
    // Tests the area the satellite would claim, read from the outline that
    // CreateDragModeObjectInner attached to the ghost. A ghost without that outline cannot be
    // tested and is refused.
    const auto satelliteArea = [&] {
        Ref<GalaxyObjectOverlapUnit> area;
        if (ghost) {
            for (const auto& unit : ghost->FindAllInChildren<GalaxyObjectOverlapUnit>(true)) {
                if (unit->LineRendererType() == GalaxyObjectOverlapUnit::Type::GuildAreaDragable) area = unit;
            }
        }
        if (!area) {
            m_ErrorCode = kCannotPlace;
            return false;
        }
        if (GalaxyGuildAreaManager::Instance().CheckConnectWithSelfGuildTerritory(area->GuildID(), area->ScopeCoord(),
                                                                                  area->GridSize(), pos))
            return true;
        m_ErrorCode = kSatelliteNotConnected;
        return false;
    };
    switch (mode) {
        case Teleport:
        case TeleportNewB:
        case TeleportMixed:
            return CheckPosNoOtherGuild(pos, s) && CheckPosOverlapOtherObj(cell, s, hits) &&
                   CheckPosCloseToOtherObj(pos, s, hits) && CheckNoShipOutside();
        case GuildBuilding:
            if (objDataID == GalaxyGuildAreaManager::OBJID_GUILD_SATELLITE_ID)
                return CheckPosNoOtherGuild(pos, s) && satelliteArea() && CheckPosOverlapOtherObj(cell, s, hits) &&
                       CheckPosCloseToOtherObj(pos, s, hits) && spacing();
            return CheckPosNoOtherGuild(pos, s) && CheckPosOverlapOtherObj(cell, s, hits) &&
                   CheckPosCloseToOtherObj(pos, s, hits) && spacing();
        case ResourcePlanet:
            return CheckPosNoOtherGuild(pos, s) && CheckPosInSelfGuild(pos, s, true) &&
                   CheckPosOverlapOtherObj(cell, s, hits) && CheckPosCloseToOtherObj(pos, s, hits) && spacing();
        case TeleportTerritory:
            return CheckPosNoOtherGuild(pos, s) && CheckPosInSelfGuild(pos, s, true) &&
                   CheckPosOverlapOtherObj(cell, s, hits) && CheckPosCloseToOtherObj(pos, s, hits) &&
                   CheckNoShipOutside();
        // Without a mode only the barrier test above applies.
        case None: break;
    }
    return true;
}

bool DragObjModeManager::CheckDragObjectPos(Ref<Node> ghost, std::vector<int64_t>& hits) {
    const Shared<GalaxyTouch> touch = Touch();
    return CheckPositionForMode(m_currentType, GhostPosition(ghost), touch ? touch->GetDragingObjID() : 0, ghost, hits);
}

void DragObjModeManager::OnUpdate() {
    // First, so that a ghost whose zoom ended since the last step is created before the drag test
    // below.
    PlaceAfterZoom();
    GiveUpLostZoomIn();
    const Shared<GalaxyTouch> touch = Touch();
    if (!touch || !GalaxyMain::instance || !touch->CheckInDragMode()) return;
    std::vector<int64_t> hits;
    const Ref<Node> ghost = touch->GetDragingObj();
    const bool valid = CheckDragObjectPos(ghost, hits);
    SetDragingObjectEnable(ghost, valid, hits);
    // The rules set m_ErrorCode when they fail but do not clear it when they pass, so an old
    // reason is removed here.
    if (valid) m_ErrorCode = 0;
    m_bCanClickBtn = valid;
    KeepPageOpen(*touch);
}

// The HUD stays away while a ghost is placed, so its page is the player's only way on: whatever closed it (a purchase
// that was called off, refused or lost, a window that stood over it), it opens again beside the ghost once nothing
// covers the map, no finger is down and no answer is awaited.
void DragObjModeManager::KeepPageOpen(const GalaxyTouch& touch) {
    if (SysPluginNet::AnswersAreLost()) m_PageHeldForAnswer = false;
    if (!touch.CheckInDragObjectMode() || touch.IsInDraging() || m_InZoomIn || m_PlaceAfterZoom ||
        engine::Input::TouchCount() > 0 || UIManager::Instance().Count() > 0 || PageOverTheMap()) {
        return;
    }
    const Ref<GalaxyUISpacePopUp> page = GalaxyUISpacePopUp::Instance();
    if (page && page->GetNode()->IsActiveInHierarchy()) return;
    OpenDragableObjPopupUI(touch.GetDragingObjID(), touch.GetDragingObj());
}

void DragObjModeManager::SetDragingObjectEnable(Ref<Node> ghost, bool valid, const std::vector<int64_t>& hits) {
    if (ghost) {
        for (const auto& unit : ghost->FindAllInChildren<GalaxyObjectOverlapUnit>(true))
            unit->SetLineRendererPropForEnable(valid);
    }
    // Takes the colour off the objects hit in the last step before the new hits get theirs. They
    // are remembered by key, not by node, because a footprint may have been destroyed in between;
    // such a key is simply skipped.
    for (const int64_t key : std::exchange(m_CurrentColoredStaticsObjs, {})) {
        const auto footprint = m_MapObjectList.find(key);
        if (footprint == m_MapObjectList.end() || !footprint->second) continue;
        if (const auto unit = footprint->second->GetComponent<GalaxyObjectOverlapUnit>())
            unit->SetLineRendererPropForTrigger(false);
    }
    if (valid) return;
    for (const int64_t key : hits) {
        const auto footprint = m_MapObjectList.find(key);
        if (footprint == m_MapObjectList.end() || !footprint->second) continue;
        if (const auto unit = footprint->second->GetComponent<GalaxyObjectOverlapUnit>()) {
            unit->SetLineRendererPropForTrigger(true);
            m_CurrentColoredStaticsObjs.push_back(key);
        }
    }
}

bool DragObjModeManager::CheckCanClickBtn(TextId& refusal) {
    const Shared<GalaxyTouch> touch = Touch();
    if (!touch || !touch->CheckInDragMode()) {
        refusal = kCannotPlace;
        return false;
    }
    std::vector<int64_t> hits;
    // Tests the position again at the moment of the click, as the ghost or the map may have
    // changed since the last step. This can only withdraw the permission; granting it is left to
    // OnUpdate.
    if (!CheckDragObjectPos(touch->GetDragingObj(), hits)) m_bCanClickBtn = false;
    refusal = m_ErrorCode;
    return m_bCanClickBtn;
}
