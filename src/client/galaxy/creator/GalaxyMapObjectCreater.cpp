/*
 * Turns the game's map records into pooled scene views with their labels, refreshes them when a
 * record changes, and gives them back when they leave the load range. Ids wait in one queue per
 * kind until a timed drain in the frame update makes their views, which are then registered in
 * dictionaries by cell key or march ID. Two caches spare work on unchanged views: the records last
 * shown, and the places used for culling. Both are trusted only while the version counters of the
 * view and label classes stand where this creator last read them. A method that sets records
 * therefore settles the cache first, makes its changes, remembers the new versions, and raises its
 * event last. SetUp must run before the rest, since it makes the parent nodes and finds the
 * panels.
 */
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"

#include <algorithm>
#include <utility>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUITroopInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Format.h"
#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/base/SameFields.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

namespace {

// A star circle gets two exceptions below: moving out of the load range does not remove its view,
// and making one ends the drain early.
constexpr int kStarCircle = ObjectType::STAR_CICLE;

// The enum's value is the position in the queue array, so a type without a queue must be kept out
// by HasQueue first.
int Index(MapObjectType type) {
    return static_cast<int>(type);
}

// ALL names no single queue. Adding, removing and looking up test this, so that ALL does nothing
// there instead of indexing the array.
bool HasQueue(MapObjectType type) {
    return type != MapObjectType::ALL;
}

/// A pooled object of that template, active under the parent at its place.
Ref<Node> TakeFromPool(std::string_view path, Ref<Node> parent, bool isUIObject) {
    // Without a pool, or when the pool gives nothing, the result is null, and the callers then
    // leave the object unmade.
    const Ref<ObjectPoolManager> pool = ObjectPoolManager::Instance();
    if (!pool) return nullptr;
    const Ref<Node> node = pool->GetSceneNodeFromPool(path, parent, true, isUIObject);
    // A pooled node can come back with the scale of an earlier use, so it is set to 1 each time.
    if (node) node->SetLocalScale(1);
    return node;
}

}  // namespace

GalaxyMapObjectCreater::GalaxyMapObjectCreater() = default;

void GalaxyMapObjectCreater::SetUp() {
    m_GalaxyMain = GalaxyMain::instance;
    m_ObjPoolManager = ObjectPoolManager::Instance();
    m_MapObjectParent = Node::Create("MapObjectParnet", GetNode());
    m_MapPlayerParent = Node::Create("MapPlayerParent", GetNode());
    m_MineMarchObjectParent = Node::Create("MineMarchObjectParent", GetNode());
    m_OthersMarchObjectParent = Node::Create("OthersMarchObjectParent", GetNode());
    // Labels are parented to these panels. Without GalaxyMain they are not set here, and the
    // methods that make objects, marches and markers refuse to work without it too.
    if (m_GalaxyMain) {
        m_MapObjectUIPanel = m_GalaxyMain->BuildingInfoPanelObj();
        m_MapPlayerUIPanel = m_GalaxyMain->PlayerInfoPanelObj();
        m_MarchObjectUIPanel = m_GalaxyMain->TroopInfoPanelObj();
    }
    m_MapObjectNamePool.clear();
    m_ObjectDataPool.clear();
    m_MapUIObjectInfoDict.clear();
    m_MapObjectDict.clear();
    // The kept places point at views of the dictionary just emptied, so they must not hold: the
    // next cull takes the full step and reads them anew.
    m_CulledKept = false;
    m_MapPlayerObjIdDict.clear();
    m_StellarDict.clear();
    m_MarchObjectDataDict.clear();
    m_MarchCtrlDict.clear();
    m_MarchObjIdList.clear();
    for (IdQueue& queue : m_GenerateObjIdQueues) queue.Clear();
    m_TempRemoveMapObjList.clear();
    m_MapObjectUpdateTimer = 0;
    m_Shown.Clear();
    // The emptied cache matches the versions as they are now, so the next SettleShown has nothing
    // to drop.
    RememberShown();
}

// Without GalaxyMain the zoom level counts as 1, so that callers need no check of their own.
int GalaxyMapObjectCreater::CurrZoomLevel() const {
    return m_GalaxyMain ? m_GalaxyMain->GetCurrZoomLevel() : 1;
}

// Queues.

GalaxyMapObjectCreater::IdQueue& GalaxyMapObjectCreater::Queue(MapObjectType type) {
    return m_GenerateObjIdQueues.at(Index(type));
}

const GalaxyMapObjectCreater::IdQueue* GalaxyMapObjectCreater::FindQueue(MapObjectType type) const {
    return HasQueue(type) ? &m_GenerateObjIdQueues.at(Index(type)) : nullptr;
}

// The id waits here until DrainQueues takes it, and no view is made at this point.
void GalaxyMapObjectCreater::AddMapObjectQueue(MapObjectType type, int64_t objID) {
    if (HasQueue(type)) Queue(type).Add(objID);
}

void GalaxyMapObjectCreater::RemoveMapObjectQueue(MapObjectType type, int64_t objID) {
    if (HasQueue(type)) Queue(type).Remove(objID);
}

bool GalaxyMapObjectCreater::CheckMapObjectQueue(MapObjectType type, int64_t objID) const {
    const IdQueue* queue = FindQueue(type);
    // The set of held ids answers this without a walk along the order.
    return queue && queue->held.contains(objID);
}

// Takes the oldest id whatever its place, leaving any range test to the caller. An empty queue
// returns false and leaves objID as it was. The id is copied before Remove, which drops the very
// element it was read from.
bool GalaxyMapObjectCreater::PopFront(MapObjectType type, int64_t& objID) {
    IdQueue& queue = Queue(type);
    if (queue.order.empty()) return false;
    objID = queue.order.front();
    queue.Remove(objID);
    return true;
}

// Takes the first id whose cell is in the load range and drops the ids ahead of it. With a, b, c,
// d waiting and only c and d in range, it gives c and leaves d. With none in range the whole queue
// is emptied, false is returned and objID stays as it was.
bool GalaxyMapObjectCreater::PopInRange(MapObjectType type, int64_t& objID) {
    // What the view has left behind would not be made once its turn came; passed over at once, it no longer holds
    // back, for seconds after a far view, what the view has come to.
    IdQueue& queue = Queue(type);
    // An id carries its own cell, so its range can be tested before any record is fetched. Without
    // GalaxyMain nothing is in range.
    const auto inRange = [this](int64_t id) {
        const UserMapInfo cell = GalaxyMain::GetMapObjectPoint(id);
        return m_GalaxyMain && m_GalaxyMain->CheckPosInLoadRange(cell.map_x, cell.map_y);
    };
    const auto found = std::ranges::find_if(queue.order, inRange);
    const bool any = found != queue.order.end();
    if (any) objID = *found;
    const auto taken = any ? std::next(found) : found;
    // The set must lose the same ids as the order, or CheckMapObjectQueue would go on reporting
    // ids that no longer wait. It goes first because erasing from the order ends the iterators
    // read here.
    for (auto it = queue.order.begin(); it != taken; ++it) queue.held.erase(*it);
    queue.order.erase(queue.order.begin(), taken);
    return any;
}

// The frame.

void GalaxyMapObjectCreater::OnUpdate() {
    // Plates are checked before the cull, so that views refreshed or removed here are already
    // noted when it runs. The queues are drained last, so a view made in this frame is first
    // culled in the next one.
    CheckAnsweredPlates(kPlateChecksAFrame);
    CullMapObjects();
    // Bookmark markers live in a dictionary of their own, which neither way of culling walks, so
    // they are stepped here in each frame and the load range does not remove them.
    for (const auto& [key, marker] : m_BookMarkObjectDict) {
        if (marker) marker->ForceUpdate();
    }
    DrainQueues();
}

// Gives the cell whose leaving of the load range removes the view. An empty answer means that the
// view stays wherever the player looks: a star circle, the player's own base, a view without a
// valid player record, or one without a place.
GalaxyMapObjectCreater::RangeCell GalaxyMapObjectCreater::RangeCellOf(const GalaxyUnitBeh& view) const {
    RangeCell cell;
    if (const Maybe<::MapObjectData>& building = view.BuildingData()) {
        if (building->type == kStarCircle) return {};
        cell = {.leaves = true, .x = building->map_x, .y = building->map_y};
    } else {
        const Maybe<MapPlayerData>& player = view.PlayerData();
        if (!player || player->player_id < 1) return {};
        if (m_GalaxyMain && m_GalaxyMain->IsSelfPlayerMapObject(player->player_id, ObjectType::PLAYER_BASE)) {
            return {};
        }
        cell = {.leaves = true, .x = player->map_x, .y = player->map_y};
    }
    // A coordinate of -1 stands for no place, which the range test could not judge.
    if (cell.x == -1 || cell.y == -1) return {};
    return cell;
}

bool GalaxyMapObjectCreater::LeavesLoadRange(const RangeCell& cell) const {
    // A cell that may leave counts as outside when there is no GalaxyMain to ask.
    return cell.leaves && (!m_GalaxyMain || !m_GalaxyMain->CheckPosInLoadRange(cell.x, cell.y));
}

bool GalaxyMapObjectCreater::IsOutOfLoadRange(Ref<GalaxyUnitBeh> view) const {
    return LeavesLoadRange(RangeCellOf(*view));
}

// Gathers what the range tests depend on, so that comparing two of these tells whether they must
// be made again. The number of views is part of it, so a view added since the last step also leads
// to a new test.
GalaxyMapObjectCreater::LoadRange GalaxyMapObjectCreater::CurrentLoadRange() const {
    LoadRange range{.records = GalaxyUnitBeh::RecordsVersion(), .views = m_MapObjectDict.size()};
    if (m_GalaxyMain && m_GalaxyMain->currViewPos) {
        range.centre = *m_GalaxyMain->currViewPos;
        range.distance = m_GalaxyMain->GetGenerateMapObjDistance();
    }
    return range;
}

// True while any battle target exists, for one second after the last frame that had one, and at
// least once after that frame. With the last fight seen at 100.0, a step at 100.6 still counts,
// and one at 101.2 counts only if no step has run in between.
bool GalaxyMapObjectCreater::FightsGoOn() {
    // Effects that a fight started are stopped in the step after it, so the step goes on a little longer.
    constexpr double kAfterFights = 1;
    if (!GalaxyBattleManager::Instance().GetGalaxyBattleTargetMap().empty()) {
        m_LastFightAt = Time::Real();
        m_StepAfterFightsOwed = true;
        return true;
    }
    // A clock that leapt past that second (the game held in the background) still gets the step that hides the
    // fights' plates, which would otherwise hang over their bases.
    if (std::exchange(m_StepAfterFightsOwed, false)) return true;
    // A negative time means that no fight has been seen yet.
    return m_LastFightAt >= 0 && Time::Real() - m_LastFightAt <= kAfterFights;
}

// Steps the views in one of two ways: a cheap pass over the kept places or, when that cannot be
// trusted, a full step over each view, which then reads the places anew for the next frames.
void GalaxyMapObjectCreater::CullMapObjects() {
    const bool fights = FightsGoOn();
    // The load range moves only with the view cell, the zoom and the records.
    const LoadRange range = CurrentLoadRange();
    const bool rangeMoved = range != m_CulledFor;
    m_CulledFor = range;
    // A false answer may come after the cheap pass has already removed views. The full step below
    // then works on what is left.
    if (CullByKeptPlaces(fights, rangeMoved)) return;
    const engine::FrameTally::Scope timed("map: full cull");
    // What changes during the step itself is looked at again in the next, but for the views this step gives back,
    // which are gone from the places kept.
    const uint64_t version = GalaxyUnitBeh::CullVersion();
    // Keys are collected first and removed afterwards, because RemoveMapObject erases from the
    // dictionary that this loop walks.
    m_TempRemoveMapObjList.clear();
    for (const auto& [key, view] : m_MapObjectDict) {
        if (!view) continue;
        view->ForceUpdate(fights);
        if (rangeMoved && IsOutOfLoadRange(view)) m_TempRemoveMapObjList.push_back(key);
    }
    // Stays true only if no view changed while being stepped and if, after each removal, the
    // version is still the one RemoveMapObject noted before its event. A difference means that a
    // listener changed some view, so the places read below are not trusted in the next frame.
    bool quiet = GalaxyUnitBeh::CullVersion() == version;
    for (const int64_t key : m_TempRemoveMapObjList) {
        RemoveMapObject(key);
        quiet = quiet && GalaxyUnitBeh::CullVersion() == m_RemovedAt;
    }
    KeepPlaces(quiet);
}

// Without a fight, a view's step only shows or hides it as it crosses the widened screen and names its cell again,
// which stays the same while neither the records nor the view cell change; so a view whose side of the edges is the
// same needs no step. The places are read once, in the full step, instead of from every view each frame; the views
// that this creator makes, refreshes and removes meanwhile are kept up to date here, since the pan brings some in
// nearly every frame.
bool GalaxyMapObjectCreater::CullByKeptPlaces(bool fights, bool rangeMoved) {
    // During fights the views need their step in each frame, even those that stay on the same side
    // of the screen's edges.
    if (fights || !KeptPlacesHold()) return false;
    const Ref<engine::Camera> camera = m_GalaxyMain ? m_GalaxyMain->CamObj : nullptr;
    // Without a camera the kept positions cannot be projected, which leaves the full step.
    if (!camera) return false;
    if (rangeMoved) {
        // Collected before removing, since each removal marks entries of m_Culled as gone and its
        // listeners may add others while the loop would still be walking it.
        m_TempRemoveMapObjList.clear();
        for (const Culled& culled : m_Culled) {
            if (!culled.gone && LeavesLoadRange(culled.cell)) m_TempRemoveMapObjList.push_back(culled.key);
        }
        for (const int64_t key : m_TempRemoveMapObjList) RemoveMapObject(key);
        // Something that heard of a removal changed a view: the full step follows at once.
        if (!KeptPlacesHold()) return false;
    }
    const engine::Camera& eye = *camera;
    for (Culled& culled : m_Culled) {
        // The view itself is looked at only when it is fresh or crosses the edges, which spares fetching thousands.
        if (culled.gone) continue;
        // A fresh entry was added or refreshed since the last pass and its place is not known yet.
        // It is read now, and the view is stepped whichever side of the edges it lies on.
        if (culled.fresh) {
            if (!culled.view) continue;
            GalaxyUnitBeh& view = *culled.view;
            culled.position = view.GetNode()->Position();
            culled.margin = view.ScreenMargin();
            culled.cell = RangeCellOf(view);
            culled.fresh = false;
        } else if (GalaxyUnitBeh::ShownAtViewport(eye.WorldToViewport(culled.position), culled.margin) ==
                       culled.shown ||
                   !culled.view) {
            continue;
        }
        // What the step led to is noted right after it, so that the next frame compares against
        // the view's real state. A view noted as hidden whose position comes within its margin is
        // stepped once, and then skipped until it crosses again.
        culled.view->ForceUpdate(false);
        culled.shown = culled.view->IsShownInScreen();
    }
    // Gaps are dropped once they are many.
    if (m_CulledGone > m_Culled.size() / 2 + 64) {
        std::erase_if(m_Culled, [](const Culled& culled) { return culled.gone; });
        m_CulledGone = 0;
        // The entries have moved up, so each view must learn its new slot. With an old one,
        // CulledOf would not find the entry, and a refresh would add a second one for the same
        // view.
        for (size_t i = 0; i < m_Culled.size(); ++i) {
            if (GalaxyUnitBeh* view = m_Culled[i].view.Get()) view->CullSlot = i;
        }
    }
    return true;
}

// Reads the places of the views that hold a record, and gives each view its slot in the list. When
// the step was not quiet the list is still filled, but it is marked as not to be used, so the next
// frame steps fully again.
void GalaxyMapObjectCreater::KeepPlaces(bool quiet) {
    m_Culled.clear();
    m_CulledGone = 0;
    for (const auto& [key, view] : m_MapObjectDict) {
        if (!view || (!view->BuildingData() && !view->PlayerData())) continue;
        view->CullSlot = m_Culled.size();
        m_Culled.push_back({.view = view,
                            .key = key,
                            .position = view->GetNode()->Position(),
                            .margin = view->ScreenMargin(),
                            .cell = RangeCellOf(*view),
                            .shown = view->IsShownInScreen()});
    }
    m_CulledVersion = GalaxyUnitBeh::CullVersion();
    m_CulledKept = quiet;
}

// Changes made through this creator take over the new version when they end. A version that
// differs therefore means that a view was changed elsewhere, and the kept places may be wrong.
bool GalaxyMapObjectCreater::KeptPlacesHold() const {
    return m_CulledKept && m_CulledVersion == GalaxyUnitBeh::CullVersion();
}

// A view's slot can be left from an older list or from an earlier use of the pooled view, so the
// entry counts only if its key and its view both match and it is not gone. The pointer is good
// only until m_Culled grows.
GalaxyMapObjectCreater::Culled* GalaxyMapObjectCreater::CulledOf(const Ref<GalaxyUnitBeh>& view, int64_t key) {
    if (!view || view->CullSlot >= m_Culled.size()) return nullptr;
    Culled& culled = m_Culled[view->CullSlot];
    return culled.key == key && !culled.gone && culled.view == view ? &culled : nullptr;
}

// Notes a view that was just made or refreshed. The caller must read placesHeld before its own
// changes, since these can raise the version and the places would then no longer seem to hold.
// When they did not hold, nothing is noted and the full step that follows reads everything.
void GalaxyMapObjectCreater::KeepPlaceAgain(int64_t key, bool placesHeld) {
    if (!placesHeld) return;
    const Ref<GalaxyUnitBeh> view = GetMapObject(key);
    Culled* culled = CulledOf(view, key);
    if (!view || (!view->BuildingData() && !view->PlayerData())) {
        // One without a record is not stepped, as in the full step.
        if (culled) {
            culled->gone = true;
            ++m_CulledGone;
        }
    } else if (culled) {
        // Only marked here and read in the next cull, so several refreshes of one view between two
        // frames cost a single reading.
        culled->fresh = true;
    } else {
        view->CullSlot = m_Culled.size();
        m_Culled.push_back({.view = view, .key = key, .fresh = true});
    }
    // Takes over the version that the caller's own changes led to, which keeps the places valid
    // for the next frame.
    m_CulledVersion = GalaxyUnitBeh::CullVersion();
}

// The entry stays as a gap instead of being erased, because the other views' slots are positions
// in this list and would all shift.
void GalaxyMapObjectCreater::ForgetPlace(const Ref<GalaxyUnitBeh>& view, int64_t key, bool placesHeld) {
    if (!placesHeld) return;
    if (Culled* culled = CulledOf(view, key)) {
        culled->gone = true;
        ++m_CulledGone;
    }
    m_CulledVersion = GalaxyUnitBeh::CullVersion();
}

void GalaxyMapObjectCreater::DrainQueues() {
    // The frame that carries the timer over the limit only adds its time, and the next one drains.
    // Spacing the drains this way spreads the making of many objects over time.
    if (m_MapObjectUpdateTimer <= MAP_OBJECT_UPDATE_TIME) {
        if (const Ref<TimeManager> time = TimeManager::Instance()) m_MapObjectUpdateTimer += time->DeltaTime;
        return;
    }
    m_MapObjectUpdateTimer = 0;
    for (int pass = 0; pass < MAP_OBJECT_UPDATE_COUNT; ++pass) {
        int64_t objID = 0;
        // Stellar ids are taken without a range test, which CreateStellar makes itself. The id has
        // left the queue either way, so one that is refused must be queued again to appear.
        if (PopFront(MapObjectType::STELLAR, objID) && !HasMapObject(objID) && m_GalaxyMain) {
            // Both the lookup and the shared pointer inside it can be empty.
            if (const Maybe<Shared<StellarBuilding>> found = m_GalaxyMain->GetStellarBuilding(objID); found && *found) {
                StellarBuilding& stellar = **found;
                CreateStellar(stellar);
                // A star circle is the heaviest object: it takes the whole drain.
                if (stellar.ObjData && stellar.ObjData->m_Type == kStarCircle) return;
            }
        }
        if (PopInRange(MapObjectType::MAP_PLAYER, objID)) {
            if (!HasMapObject(objID)) {
                const UserMapInfo cell = GalaxyMain::GetMapObjectPoint(objID);
                CreateMapPlayer(cell.map_id, SysPluginGalaxy::GetMapPlayerData(cell.map_x, cell.map_y));
            }
            // A base uses up the whole pass, so marches and static objects move on only in passes
            // where no base in range is waiting.
            continue;
        }
        IdQueue& marches = Queue(MapObjectType::MARCH);
        if (!marches.order.empty()) {
            const int64_t marchID = marches.order.front();
            if (!HasMarchObject(marchID)) {
                if (const Maybe<MarchObjectData> record = SysPluginGalaxy::GetMarchObjectData(marchID)) {
                    CreateMarchObject(record, true);
                }
            }
            // The march leaves the queue whether or not it was made, so one without a record, or
            // one that is refused, does not block those behind it.
            marches.Remove(marchID);
        }
        if (PopInRange(MapObjectType::MAP_OBJECT, objID) && !HasMapObject(objID)) CreateMapObject(objID);
    }
}

// Static objects, stellar objects and bases.

void GalaxyMapObjectCreater::CreateMapObject(int64_t objID) {
    const UserMapInfo cell = GalaxyMain::GetMapObjectPoint(objID);
    // A map id of 0 means that the id names no cell.
    if (cell.map_id != 0) CreateMapObject(cell.map_id, cell.map_x, cell.map_y);
}

void GalaxyMapObjectCreater::CreateMapObject(int mapID, int mapX, int mapY) {
    const Maybe<::MapObjectData> record = SysPluginGalaxy::GetMapObjectData(mapX, mapY);
    // An empty cell makes nothing. Below, the coordinates come from the record rather than from
    // the arguments.
    if (!record) return;
    CreateMapObject(MapCoord{static_cast<int16_t>(mapID), record->map_x, record->map_y}, record, {});
}

// Makes the view and label of one cell, from an object's record or a player's; the object's
// decides if both are given. Both are registered before the closing refresh, which looks them up
// by key and gives the view its text and model.
void GalaxyMapObjectCreater::CreateMapObject(MapCoord mapCoord, const Maybe<::MapObjectData>& mapObjData,
                                             const Maybe<MapPlayerData>& mapPlayerData) {
    if (!m_GalaxyMain || !m_GalaxyMain->CheckPosInLoadRange(mapCoord.map_x, mapCoord.map_y)) return;
    if (!mapObjData && !mapPlayerData) return;
    const int64_t key = GalaxyMain::GetMapObjectKey(mapCoord.map_id, mapCoord.map_x, mapCoord.map_y);
    // A cell has at most one view. A second request leaves the first as it is, and a changed
    // record must come through a refresh.
    if (HasMapObject(key)) return;
    const engine::FrameTally::Scope timed("map: view made");
    // Read before anything changes, because setting the records below can raise the version and
    // the kept places would then seem to be outdated.
    const bool placesHeld = KeptPlacesHold();
    SettleShown();
    const bool isObject = static_cast<bool>(mapObjData);
    const Ref<GalaxyUnitBeh> view = CreateNewGalaxyUnitBeh(key, isObject ? m_MapObjectParent : m_MapPlayerParent);
    if (!view) return;
    Vec3 position = m_GalaxyMain->CoordToPos(mapCoord.map_id, mapCoord.map_x, mapCoord.map_y);
    // A stellar object is set back by one grid width and one grid height from its cell. With a
    // width of 2 and a height of 1.5, a cell at (10, 0, 10) puts the view at (8, 0, 8.5).
    if (isObject && SysPluginGalaxy::IsStellarObjectType(mapObjData->type)) {
        position += Vec3(-m_GalaxyMain->TrueHexGridWidth(), 0, -m_GalaxyMain->TrueHexGridHeight());
    }
    view->GetNode()->SetLocalPosition(position);
    // Named after the place the player reads on the screen, so that scripts and tools can find it.
    const Point shown = Format::GetMapBigPoint(mapCoord.map_id, mapCoord.map_x, mapCoord.map_y);
    view->GetNode()->SetName(engine::Compose("Cell {0},{1}", shown.x, shown.y));

    // Both records are set though one is usually empty, so that a view from the pool does not keep
    // the record of its last use.
    view->SetBuildingData(mapObjData);
    view->SetPlayerData(mapPlayerData);
    view->MapID = mapCoord.map_id;
    if (isObject) {
        view->ObjDataID = static_cast<int>(mapObjData->id);
        view->Load();
        // The occupant is known by the id of its march. If that march has no record here, the view
        // gets no gathering owner.
        if (mapObjData->occupant_id > 0) {
            if (const Maybe<MarchObjectData> occupant = SysPluginGalaxy::GetMarchObjectData(mapObjData->occupant_id)) {
                view->SetGatheringOwner(occupant->owner_id, occupant->troop_id, occupant->player_name.str());
            }
        }
    } else {
        // A base has no object id of its own, so its level takes that role, as it does in
        // RefreshMapObject when it picks the data row.
        view->ObjDataID = mapPlayerData->space_base_lv;
        view->Load();
    }

    const Ref<GalaxyUIObjectInfo> label =
        CreateNewGalaxyUIObjectInfo(key, isObject ? m_MapObjectUIPanel : m_MapPlayerUIPanel);
    if (label) {
        label->SetAnchor(view->GetNode());
        label->MapId = mapCoord.map_id;
        label->m_GalaxyUnitBeh = view;
        label->m_MarkHintParent = m_GalaxyMain->MarkInfoPanelObj();
        isObject ? label->SetData(*mapObjData) : label->SetData(*mapPlayerData);
        m_MapUIObjectInfoDict[key] = label;
    }
    m_MapObjectDict[key] = view;
    if (!isObject) m_MapPlayerObjIdDict.try_emplace(mapPlayerData->player_id, key);
    RememberShown();

    // Listeners can already find the view by its key, but its text and model come only with the
    // refresh below.
    OnCreateMapObjectEvent(key);
    RefreshMapObject(key, mapCoord, mapObjData, mapPlayerData, true);
    // The refresh can find the version already raised by the lines above and then does not note
    // the place, which is why the value read at the start is used here. It may also have removed
    // the view, hence the second test.
    KeepPlaceAgain(key, placesHeld && HasMapObject(key));
}

void GalaxyMapObjectCreater::CreateMapPlayer(int mapID, const Maybe<MapPlayerData>& mapPlayerData) {
    if (!mapPlayerData) return;
    CreateMapObject(MapCoord{static_cast<int16_t>(mapID), mapPlayerData->map_x, mapPlayerData->map_y}, {},
                    mapPlayerData);
}

void GalaxyMapObjectCreater::CreateMapPlayer(int mapID, int64_t playerID) {
    // A player id of 0 means nobody.
    if (playerID == 0) return;
    CreateMapPlayer(mapID, SysPluginGalaxy::GetMapPlayerDataByID(playerID));
}

// Brings a view and its label up to a new record. It is also a way out for them: a cell outside
// the load range, or one without a record, has its view removed instead.
void GalaxyMapObjectCreater::RefreshMapObject(int64_t objID, MapCoord mapCoord,
                                              const Maybe<::MapObjectData>& mapObjData,
                                              const Maybe<MapPlayerData>& mapPlayerData, bool isTween) {
    const engine::FrameTally::Scope timed("map: view refreshed");
    const bool inRange = m_GalaxyMain && m_GalaxyMain->CheckPosInLoadRange(mapCoord.map_x, mapCoord.map_y);
    if (!inRange || (!mapObjData && !mapPlayerData)) {
        RemoveMapObject(objID);
        return;
    }
    const Ref<GalaxyUnitBeh> view = GetMapObject(objID);
    const Ref<GalaxyUIObjectInfo> label = GetMapUIObjectInfo(objID);
    if (!view || !label) return;
    const int dataID = mapObjData ? static_cast<int>(mapObjData->id) : mapPlayerData->space_base_lv;
    const Maybe<Designer_ObjectData>& row = GetObjectDataFromPool(dataID);
    // Checked before anything is touched, so an id without a data row leaves the view and its
    // label with their old record.
    if (!row) return;
    const bool placesHeld = KeptPlacesHold();
    SettleShown();

    view->SetBuildingData(mapObjData);
    view->SetPlayerData(mapPlayerData);
    view->MapID = mapCoord.map_id;
    // A base carries its player's name, and any other object the name from its data row.
    view->SetText(mapPlayerData ? mapPlayerData->player_name.str() : GetMapObjectNameFromPool(row->NameID));
    view->RefreshModel(CurrZoomLevel());
    view->RefreshBattleStatusView();

    mapObjData ? label->SetData(*mapObjData) : label->SetData(*mapPlayerData);
    label->Refresh(CurrZoomLevel(), isTween);
    // Both caches are brought up to date before the event. If a listener changes a view, the
    // versions then differ and the caches are dropped, whereas remembering them after the event
    // would hide that change.
    KeepShown(objID, mapCoord.map_id, mapObjData, mapPlayerData);
    RememberShown();
    KeepPlaceAgain(objID, placesHeld);
    OnRefreshMapObjectEvent(objID);
}

void GalaxyMapObjectCreater::RefreshMapObject(int mapID, const Maybe<::MapObjectData>& mapObjData,
                                              const Maybe<MapPlayerData>& mapPlayerData, bool isTween) {
    if (!mapObjData && !mapPlayerData) {
        engine::Log::Error(
            "[GalaxyMapObjectCreater] RefreshMapObject() error !! MapObjectData & MapPlayerData = null.");
        return;
    }
    const int16_t x = mapObjData ? mapObjData->map_x : mapPlayerData->map_x;
    const int16_t y = mapObjData ? mapObjData->map_y : mapPlayerData->map_y;
    RefreshMapObject(GalaxyMain::GetMapObjectKey(mapID, x, y), MapCoord{static_cast<int16_t>(mapID), x, y}, mapObjData,
                     mapPlayerData, isTween);
}

// Refreshes a cell only as far as needed. Equal records in range, with a label that is current for
// the zoom, get at most a new battle status, and anything else gets the full refresh. False means
// that nothing was done, because there was no record or the cell has no view.
bool GalaxyMapObjectCreater::RefreshChangedMapObject(int mapID, const Maybe<::MapObjectData>& mapObjData,
                                                     const Maybe<MapPlayerData>& mapPlayerData) {
    if (!mapObjData && !mapPlayerData) return false;
    const int16_t x = mapObjData ? mapObjData->map_x : mapPlayerData->map_x;
    const int16_t y = mapObjData ? mapObjData->map_y : mapPlayerData->map_y;
    const int64_t key = GalaxyMain::GetMapObjectKey(mapID, x, y);
    SettleShown();
    // There are three answers: empty when nothing is kept for the cell, false when the kept record
    // differs, and true when it is equal.
    const Maybe<bool> kept = SameAsShown(key, mapID, mapObjData, mapPlayerData);
    Ref<GalaxyUnitBeh> view;
    Ref<GalaxyUIObjectInfo> label;
    if (kept) {
        // An answer that is not empty means that the entry exists, so the result of Find needs no
        // test. Its references spare two dictionary lookups.
        const ShownRecords::Entry& shown = *m_Shown.Find(key);
        view = shown.view;
        label = shown.label;
    } else {
        // Nothing kept for it since a record was set elsewhere: the view and its plate are read.
        if (!HasMapObject(key)) return false;
        view = GetMapObject(key);
        label = GetMapUIObjectInfo(key);
    }
    const auto sameObject = [&](const Maybe<::MapObjectData>& shown) {
        // Compared through the core record's type, so only the fields that it declares count.
        return mapObjData && shown && engine::SameFields<core_api::MapObjectData>(*shown, *mapObjData);
    };
    const auto samePlayer = [&](const Maybe<MapPlayerData>& shown) {
        return mapPlayerData && shown && engine::SameFields(*shown, *mapPlayerData);
    };
    // The view and the label each hold a record, and both must match, or one of them would go on
    // showing old data.
    const auto viewsHoldIt = [&] {
        return view && label && view->MapID == mapID && label->MapId == mapID &&
               (mapObjData ? sameObject(view->BuildingData()) && sameObject(label->MapObject())
                           : samePlayer(view->PlayerData()) && samePlayer(label->MapPlayer()));
    };
#ifndef NDEBUG
    // A record kept is the view's and its plate's for as long as nobody else sets one.
    if (kept && *kept && !viewsHoldIt())
        engine::Log::Error("[GalaxyMapObjectCreater] The record kept for {} is not its view's", key);
#endif
    // Equal records are not enough: the cell must still be in range, and the label must show what
    // the current zoom level asks for.
    const bool same = (kept ? *kept && view && label : viewsHoldIt()) && m_GalaxyMain &&
                      m_GalaxyMain->CheckPosInLoadRange(x, y) && label->ShowsCurrent(CurrZoomLevel(), view);
    if (!same) {
        RefreshMapObject(mapID, mapObjData, mapPlayerData, false);
        return true;
    }
    // An object of a kind that wants no battle status has nothing left to update. Without a kept
    // entry this exit is not taken, so that the line below can store one for the next comparison.
    if (kept && mapObjData && GalaxyUnitBeh::WantsNoStatus(*mapObjData)) return true;
    if (!kept) KeepShown(key, mapID, mapObjData, mapPlayerData);
    view->RefreshBattleStatusView();
    return true;
}

// Drops the checks still waiting from the answer before. It also runs when the last check is done,
// so a finished list does not keep its entries.
void GalaxyMapObjectCreater::BeginAnswer() {
    m_PlateChecks.clear();
    m_PlateChecksDone = 0;
}

bool GalaxyMapObjectCreater::TakeAnswered(int mapID, const Maybe<::MapObjectData>& mapObjData,
                                          const Maybe<MapPlayerData>& mapPlayerData) {
    if (!mapObjData && !mapPlayerData) return false;
    const int16_t x = mapObjData ? mapObjData->map_x : mapPlayerData->map_x;
    const int16_t y = mapObjData ? mapObjData->map_y : mapPlayerData->map_y;
    const int64_t key = GalaxyMain::GetMapObjectKey(mapID, x, y);
    SettleShown();
    // The same record as its view shows, which stays in range: nothing of the answer is left to show on it.
    const Maybe<bool> kept = SameAsShown(key, mapID, mapObjData, mapPlayerData);
    // The costlier look at the label is put off to CheckAnsweredPlates, which spreads it over the
    // coming frames. A record that differs is refreshed at once below.
    if (kept && *kept && m_GalaxyMain && m_GalaxyMain->CheckPosInLoadRange(x, y)) {
        m_PlateChecks.push_back({.key = key, .mapID = mapID});
        return true;
    }
    return RefreshChangedMapObject(mapID, mapObjData, mapPlayerData);
}

// Does at most the given number of checks and goes on from there in the next call. With 50 waiting
// and a limit of 20, three calls do 20, 20 and 10.
void GalaxyMapObjectCreater::CheckAnsweredPlates(size_t most) {
    if (m_PlateChecksDone == m_PlateChecks.size()) return;
    const engine::FrameTally::Scope timed("map: answer's plates checked");
    // The records kept a few checks ahead are asked for, so that their memory is on its way.
    constexpr size_t kAhead = 8;
    for (; most > 0 && m_PlateChecksDone < m_PlateChecks.size(); --most) {
        // The first check asks for the ninth key, and the last eight ask for none.
        if (m_PlateChecksDone + kAhead < m_PlateChecks.size())
            m_Shown.Prefetch(m_PlateChecks[m_PlateChecksDone + kAhead].key);
        // Copied, and counted as done before the refresh, because the refresh raises events. A
        // listener that changed m_PlateChecks would leave a reference dangling.
        const PlateCheck check = m_PlateChecks[m_PlateChecksDone++];
        SettleShown();
        // The record that the view shows now, which may be newer than the answer's: the one kept for it while that
        // holds, else the view's own.
        Maybe<::MapObjectData> object;
        // These are copies, since the refresh below can rewrite the kept entries from which they
        // are taken.
        Maybe<MapPlayerData> player;
        if (const ShownRecords::Entry* shown = m_Shown.Find(check.key)) {
            if (shown->object) {
                object = ::MapObjectData(*shown->object);
            } else if (const MapPlayerData* base = m_Shown.Player(check.key)) {
                player = *base;
            }
        } else if (const Ref<GalaxyUnitBeh> view = GetMapObject(check.key)) {
            object = view->BuildingData();
            if (!object) player = view->PlayerData();
        }
        // If the view has been removed since the answer came, both are empty and the check is
        // dropped.
        if (object || player) RefreshChangedMapObject(check.mapID, object, player);
    }
    if (m_PlateChecksDone == m_PlateChecks.size()) BeginAnswer();
}

// Forgets the kept records if any view's or label's record was set elsewhere since they were last
// remembered. It must run before this creator sets records itself: RememberShown takes over the
// versions unseen, and would otherwise accept the foreign change as well.
void GalaxyMapObjectCreater::SettleShown() {
    if (m_ShownViews == GalaxyUnitBeh::RecordsVersion() && m_ShownLabels == GalaxyUIObjectInfo::RecordsVersion())
        return;
    m_Shown.Clear();
    RememberShown();
}

// Closes what SettleShown opened: the versions raised in between are this creator's own work and
// do not make the kept records outdated.
void GalaxyMapObjectCreater::RememberShown() {
    m_ShownViews = GalaxyUnitBeh::RecordsVersion();
    m_ShownLabels = GalaxyUIObjectInfo::RecordsVersion();
}

// Keeps a copy of the record with its view and label. Both must be in their dictionaries by now,
// since they are looked up by the same key.
void GalaxyMapObjectCreater::KeepShown(int64_t key, int mapID, const Maybe<::MapObjectData>& mapObjData,
                                       const Maybe<MapPlayerData>& mapPlayerData) {
    ShownRecords::Entry& shown = m_Shown.Keep(key);
    if (mapObjData) shown.object = static_cast<const core_api::MapObjectData&>(*mapObjData);
    shown.mapID = mapID;
    shown.view = GetMapObject(key);
    shown.label = GetMapUIObjectInfo(key);
    if (mapPlayerData) m_Shown.KeepPlayer(key, *mapPlayerData);
}

void GalaxyMapObjectCreater::ExpectAnswer(int mapID, int mapX, int mapY) const {
    // Only asks for the entry's memory ahead of the answer, and changes nothing that is kept.
    m_Shown.Prefetch(GalaxyMain::GetMapObjectKey(mapID, mapX, mapY));
}

// Compares a record with the one kept for its cell. An empty answer means that nothing is kept,
// which callers must not take for a difference: they read the view itself instead.
Maybe<bool> GalaxyMapObjectCreater::SameAsShown(int64_t key, int mapID, const Maybe<::MapObjectData>& mapObjData,
                                                const Maybe<MapPlayerData>& mapPlayerData) const {
    const ShownRecords::Entry* shown = m_Shown.Find(key);
    if (!shown) return {};
    // The same key kept for another map does not count as equal, whatever the record holds.
    if (shown->mapID != mapID) return false;
    if (mapObjData) return shown->object && engine::SameFields<core_api::MapObjectData>(*shown->object, *mapObjData);
    const MapPlayerData* player = m_Shown.Player(key);
    return player && mapPlayerData && engine::SameFields(*player, *mapPlayerData);
}

namespace {

/// Seconds until it is occupied, or -1 while nobody is occupying it. The count-down starts now.
void ReadServerStellarInfo(StellarBuilding& stellar) {
    stellar.ServerStellarInfo = SysPluginGalaxy::GetStellarInfoByKey(stellar.ObjID);
    // Without an answer for this object the timer and its starting time stay as they were.
    if (stellar.ServerStellarInfo) {
        const uint32_t occupy = stellar.ServerStellarInfo->Occupy_time;
        stellar.OccupyTimer = occupy == 0 ? -1.0f : static_cast<float>(occupy);
        stellar.TempPrevOccupyRealtime = static_cast<float>(Time::Real());
    }
}

void RefreshOpenMenu(int64_t objID) {
    const Ref<GalaxyUISpacePopUp> menu = GalaxyUISpacePopUp::Instance();
    // A menu that is not on screen is left alone.
    if (menu && menu->GetNode()->IsActiveInHierarchy()) menu->CallRefreshUniverseInfo(objID);
}

}  // namespace

// Reads the occupation first, so that the stored entry and the open menu already have it. The
// tutorial may hold back some kinds of object, and one without a record is asked for as type 0.
void GalaxyMapObjectCreater::CreateStellar(StellarBuilding& stellar) {
    if (!m_GalaxyMain) return;
    const int type = stellar.MapObjectData ? stellar.MapObjectData->type : 0;
    if (!m_GalaxyMain->CheckTutorialObjType(type) || !m_GalaxyMain->CheckPosInLoadRange(stellar.MapX, stellar.MapY)) {
        return;
    }
    ReadServerStellarInfo(stellar);
    CreateMapObject(MapCoord{static_cast<int16_t>(stellar.MapID), static_cast<int16_t>(stellar.MapX),
                             static_cast<int16_t>(stellar.MapY)},
                    stellar.MapObjectData, {});
    // Stored only if the view exists. The view is registered under the key made from the
    // coordinates, so ObjID must be that same key.
    if (HasMapObject(stellar.ObjID)) m_StellarDict[stellar.ObjID] = stellar;
    RefreshOpenMenu(stellar.ObjID);
}

void GalaxyMapObjectCreater::RefreshStellar(StellarBuilding& stellar) {
    ReadServerStellarInfo(stellar);
    // Stored before the refresh, which removes the entry again if the object is out of range.
    // Stored afterwards, it would remain without a view.
    m_StellarDict[stellar.ObjID] = stellar;
    RefreshMapObject(stellar.ObjID,
                     MapCoord{static_cast<int16_t>(stellar.MapID), static_cast<int16_t>(stellar.MapX),
                              static_cast<int16_t>(stellar.MapY)},
                     stellar.MapObjectData, {}, false);
    RefreshOpenMenu(stellar.ObjID);
}

// Gives the view and label of a cell back and clears the traces of its key. The local reference
// keeps the view at hand after the dictionary has dropped it, since ForgetPlace still needs its
// slot.
void GalaxyMapObjectCreater::RemoveMapObject(int64_t objID) {
    const engine::FrameTally::Scope timed("map: view given back");
    const bool placesHeld = KeptPlacesHold();
    SettleShown();
    m_Shown.Erase(objID);
    m_StellarDict.erase(objID);
    const Ref<GalaxyUnitBeh> removed = GetDictionaryValue(&m_MapObjectDict, objID);
    if (removed) removed->OnRecovery();
    // Without a view the id may still be waiting to become one, so it is taken out of the three
    // queues that hold cells.
    if (m_MapObjectDict.erase(objID) == 0) {
        RemoveMapObjectQueue(MapObjectType::MAP_OBJECT, objID);
        RemoveMapObjectQueue(MapObjectType::MAP_PLAYER, objID);
        RemoveMapObjectQueue(MapObjectType::STELLAR, objID);
    }
    // A base that moves leaves its old key behind: forget the player's entry with it, so that a later removal of
    // that player does not reach for a cell that now holds something else.
    std::erase_if(m_MapPlayerObjIdDict, [&](const auto& entry) { return entry.second == objID; });
    if (const Ref<GalaxyUIObjectInfo> label = GetDictionaryValue(&m_MapUIObjectInfoDict, objID)) label->OnRecovery();
    m_MapUIObjectInfoDict.erase(objID);
    ForgetPlace(removed, objID, placesHeld);
    RememberShown();
    // Noted before the event, so that the full cull can tell this removal's own changes from those
    // its listeners make.
    m_RemovedAt = GalaxyUnitBeh::CullVersion();
    OnRemoveMapObjectEvent(objID);
}

void GalaxyMapObjectCreater::RemoveMapPlayer(int64_t playerID) {
    if (playerID <= 0) return;
    const auto found = m_MapPlayerObjIdDict.find(playerID);
    if (found == m_MapPlayerObjIdDict.end()) return;
    // The key is copied because erasing the entry ends the iterator.
    const int64_t key = found->second;
    m_MapPlayerObjIdDict.erase(found);
    if (HasMapObject(key)) RemoveMapObject(key);
}

// Works for STELLAR and ALL, and any other type removes nothing. The keys are copied first,
// because each removal erases from the dictionaries they come from.
void GalaxyMapObjectCreater::ClearMapObjects(MapObjectType type) {
    std::vector<int64_t> keys;
    if (type == MapObjectType::STELLAR) keys = m_StellarDict.Keys();
    if (type == MapObjectType::ALL) keys = m_MapObjectDict.Keys();
    for (const int64_t key : keys) RemoveMapObject(key);
}

// Marches.

void GalaxyMapObjectCreater::CreateMarchObject(const Maybe<MarchObjectData>& record, bool checkCondition) {
    // A march in state 0 is not shown at all, and one that already has a view is left as it is.
    if (!record || HasMarchObject(record->ID) || record->free_go_state == 0 || !m_GalaxyMain) return;
    const bool own = m_GalaxyMain->IsSelfPlayerMapObject(record->owner_id, record->obj_type);
    // The player's own marches pass without the tests, as does any march when the caller turns
    // them off.
    if (!own && checkCondition) {
        // Zoom level 4 counts as far wherever the march is. The leader is looked up only for a
        // march with a rally, whose id is 1 or more.
        const bool far = CurrZoomLevel() == 4 || !m_GalaxyMain->CheckMarchPosInLoadRange(record);
        const Maybe<MarchObjectData> leader = record->rally_id >= 1
                                                  ? m_GalaxyMain->GetRallyCreatorMarchObjData(record->rally_id)
                                                  : Maybe<MarchObjectData>{};
        // A rally leader's march shows however far it is and at every zoom level.
        if (far && !(leader && leader->ID == record->ID)) return;
    }
    const engine::FrameTally::Scope timed("map: march made");
    SettleShown();
    const Ref<GalaxyMarchController> view =
        CreateNewMarchController(record->ID, own ? m_MineMarchObjectParent : m_OthersMarchObjectParent);
    if (!view) return;
    // Must come before the state is set, which ends by refreshing this troop info.
    view->CacheUITroopInfo(m_GalaxyMain->GenerateTroopInfo());
    SetMarchObjectState(view, *record, record->free_go_state, false, true);

    if (const Ref<GalaxyUIObjectInfo> label = CreateNewGalaxyUIObjectInfo(record->ID, m_MarchObjectUIPanel)) {
        label->SetData(*record);
        label->SetAnchor(view->GetMarchCenterTarget());
        label->Refresh(CurrZoomLevel(), true);
        // March labels share this dictionary with those of cells, so a march ID must not equal a
        // cell key.
        m_MapUIObjectInfoDict[record->ID] = label;
    }
    m_MarchObjectDataDict[record->ID] = record;
    m_MarchCtrlDict[record->ID] = view;
    m_MarchObjIdList.push_back(record->ID);
    RememberShown();
}

void GalaxyMapObjectCreater::CreateMarchObject(int64_t objID, bool checkCondition) {
    if (HasMarchObject(objID)) return;
    CreateMarchObject(SysPluginGalaxy::GetMarchObjectData(objID), checkCondition);
}

// Picks one of four ways to show a march, and the order matters: hiding wins over battle, and
// battle over movement. A march in camp counts as fighting only while it has a battle target.
void GalaxyMapObjectCreater::SetMarchObjectState(Ref<GalaxyMarchController> marchCtrl, const MarchObjectData& record,
                                                 int freeGoState, bool localRefresh, bool needSetPosRightNow) {
    if (!marchCtrl) return;
    const bool battleTarget = m_GalaxyMain && m_GalaxyMain->GetMarchBattleTargetID(record.ID) != 0;
    if (GalaxyMain::IsHidingState(freeGoState)) {
        marchCtrl->SetHide(record);
    } else if (GalaxyMain::IsNoMoveBattle(freeGoState, record.report_id) ||
               (freeGoState == FreeGoState::IN_CAMP && battleTarget)) {
        marchCtrl->SetBattle(record, true);
    } else if (localRefresh) {
        // A local refresh passes -1 for both times instead of working them out from the server's
        // clock.
        marchCtrl->Set(record, -1, -1, needSetPosRightNow);
    } else {
        // Differences of unsigned server times, read as signed: a march past its arrival has negative time left.
        const uint32_t now = SysPlugin::GetServerTime();
        // With a start of 1000 and an arrival at 1100, the total is 100. At 1030 there are 70
        // seconds left, while at 1105 the unsigned difference wraps and reads as -5.
        const auto totalTime = static_cast<int32_t>(record.arrive_move_time - record.start_move_time);
        const auto currTime = static_cast<int32_t>(record.arrive_move_time - now);
        marchCtrl->Set(record, static_cast<float>(totalTime), static_cast<float>(currTime), needSetPosRightNow);
    }
    marchCtrl->UpdateMarchView();
    marchCtrl->SetMarchLod(CurrZoomLevel());
    marchCtrl->RefreshUITroopInfo();
}

void GalaxyMapObjectCreater::RefreshMarchObject(int64_t objID, bool isLocalRefresh) {
    if (!HasMarchObject(objID)) return;
    // If the record is gone the march stays as it was, and taking it away is left to
    // RemoveMarchObject.
    if (const Maybe<MarchObjectData> record = SysPluginGalaxy::GetMarchObjectData(objID)) {
        RefreshMarchObject(record, isLocalRefresh);
    }
}

void GalaxyMapObjectCreater::RefreshMarchObject(const Maybe<MarchObjectData>& record, bool isLocalRefresh) {
    if (!record) return;
    const Ref<GalaxyMarchController> view = GetMarchObject(record->ID);
    if (!view) return;
    const bool own = m_GalaxyMain && m_GalaxyMain->IsSelfPlayerMapObject(record->owner_id, record->obj_type);
    // At this zoom level the marches of others are given back instead of refreshed. It happens
    // before the record is stored, so that no entry is left without a view.
    if (CurrZoomLevel() == 4 && !own) {
        RemoveMarchObject(record->ID);
        return;
    }
    m_MarchObjectDataDict[record->ID] = record;
    SettleShown();
    SetMarchObjectState(view, *record, record->free_go_state, isLocalRefresh, false);
    if (const Ref<GalaxyUIObjectInfo> label = GetMapUIObjectInfo(record->ID)) {
        label->SetData(*record);
        label->Refresh(CurrZoomLevel(), true);
    }
    RememberShown();
}

void GalaxyMapObjectCreater::RemoveMarchObject(int64_t objID) {
    const engine::FrameTally::Scope timed("map: march given back");
    SettleShown();
    m_MarchObjectDataDict.erase(objID);
    std::erase(m_MarchObjIdList, objID);
    if (const Ref<GalaxyMarchController> view = GetDictionaryValue(&m_MarchCtrlDict, objID)) {
        // Asked before the view is given back, while the target still belongs to this march. A
        // camera that follows it would otherwise keep the panel of a march that is gone.
        if (m_GalaxyMain && m_GalaxyMain->CheckCameraFollowObj(view->GetMarchCenterTarget())) {
            m_GalaxyMain->ShowMiniTroop(false, nullptr, {});
        }
        view->OnRecovery();
    }
    m_MarchCtrlDict.erase(objID);
    if (const Ref<GalaxyUIObjectInfo> label = GetDictionaryValue(&m_MapUIObjectInfoDict, objID)) label->OnRecovery();
    m_MapUIObjectInfoDict.erase(objID);
    RememberShown();
}

// Guild bookmarks.

void GalaxyMapObjectCreater::RefreshBookMark() {
    // Starts with the keys of all labelled markers and strikes out those that the guild still has.
    // Whatever is left at the end belongs to deleted bookmarks and is removed.
    std::vector<int64_t> stale = m_BookMarkInfoDict.Keys();
    for (int i = 0; i < SysPluginGuild::GetGuildbookmarkCount(); ++i) {
        const Maybe<BookMarkInfo> mark = SysPluginGuild::GetGuildBookMarkInfo(i);
        if (!mark) continue;
        const int64_t key = GalaxyMain::GetMapObjectKey(mark->map_id, mark->map_x, mark->map_y);
        // Only negative keys are taken for cells here, and a bookmark with any other key gets no
        // marker.
        if (key >= 0) continue;
        std::erase(stale, key);
        RefreshBookMark(1, mark->map_id, mark->map_x, mark->map_y);
    }
    for (const int64_t key : stale) {
        const Ref<GalaxyUnitBeh> marker = GetDictionaryValue(&m_BookMarkObjectDict, key);
        if (!marker) continue;
        // The cell is read back from the record that the marker got when it was made, since
        // removal takes coordinates rather than a key.
        const Maybe<::MapObjectData>& place = marker->BuildingData();
        RefreshBookMark(0, marker->MapID, place ? place->map_x : 0, place ? place->map_y : 0);
    }
}

void GalaxyMapObjectCreater::RefreshBookMark(int type, int mapid, int x, int y) {
    // A marker's records are this creator's own.
    SettleShown();
    // Kept in a method of its own because it returns early in several places, and RememberShown
    // must still follow.
    RefreshBookMarkView(type, mapid, x, y);
    RememberShown();
}

// Type 0 removes the marker and type 1 makes or refreshes it, while any other type does nothing.
// Removing a marker that does not exist is harmless.
void GalaxyMapObjectCreater::RefreshBookMarkView(int type, int mapid, int x, int y) {
    const int64_t key = GalaxyMain::GetMapObjectKey(mapid, x, y);
    Ref<GalaxyUnitBeh> marker = GetDictionaryValue(&m_BookMarkObjectDict, key);
    Ref<GalaxyUIObjectInfo> label = GetDictionaryValue(&m_BookMarkInfoDict, key);
    if (type == 0) {
        if (!marker) return;
        marker->OnRecovery();
        if (label) label->OnRecovery();
        m_BookMarkObjectDict.erase(key);
        m_BookMarkInfoDict.erase(key);
        return;
    }
    if (type != 1 || !m_GalaxyMain) return;
    if (!marker) {
        // While an object or a base for this cell still waits in a queue, no marker is made.
        if (CheckMapObjectQueue(MapObjectType::MAP_OBJECT, key) ||
            CheckMapObjectQueue(MapObjectType::MAP_PLAYER, key)) {
            return;
        }
        ::MapObjectData place;
        place.id = 0;
        place.map_x = static_cast<int16_t>(x);
        place.map_y = static_cast<int16_t>(y);
        place.type = 0;
        const Ref<Node> node = TakeFromPool(UNIT_BEH_PATH, m_MapObjectParent, false);
        marker = node ? node->GetComponent<GalaxyUnitBeh>() : nullptr;
        if (!marker) return;
        node->SetLocalPosition(m_GalaxyMain->CoordToPos(mapid, static_cast<float>(x), static_cast<float>(y)));
        marker->SetBuildingData(place);
        marker->SetPlayerData({});
        marker->MapID = mapid;
        marker->ObjDataID = 0;
        marker->Load();
        m_BookMarkObjectDict[key] = marker;
        const Ref<Node> labelNode = TakeFromPool(UI_OBJECT_INFO_PATH, m_MapObjectUIPanel, true);
        label = labelNode ? labelNode->GetComponent<GalaxyUIObjectInfo>() : nullptr;
        if (label) {
            label->SetAnchor(marker->GetNode());
            label->MapId = mapid;
            label->m_GalaxyUnitBeh = marker;
            label->m_MarkHintParent = m_GalaxyMain->MarkInfoPanelObj();
            label->SetData(place);
            m_BookMarkInfoDict[key] = label;
        }
    }
    const int zoom = CurrZoomLevel();
    // Done for an existing marker as well, so calling this again brings it up to the current zoom
    // level.
    marker->RefreshModel(zoom);
    marker->ShowGuildBookMarkEffect();
    if (label) {
        label->Refresh(zoom, true);
        label->ShowGuildBookMarkInfo(zoom);
        label->ShowIndividualBookMarkInfo(zoom);
    }
}

// Lookups.

Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::GetMapObject(int64_t objID) const {
    return GetDictionaryValue(&m_MapObjectDict, objID);
}

bool GalaxyMapObjectCreater::HasMapObject(int64_t objID) const {
    return m_MapObjectDict.contains(objID);
}

// Takes either a cell key or a march ID, since both kinds of label are kept in one dictionary.
Ref<GalaxyUIObjectInfo> GalaxyMapObjectCreater::GetMapUIObjectInfo(int64_t objID) const {
    return GetDictionaryValue(&m_MapUIObjectInfoDict, objID);
}

bool GalaxyMapObjectCreater::HasMapUIObjectInfo(int64_t objID) const {
    return m_MapUIObjectInfoDict.contains(objID);
}

Ref<GalaxyMarchController> GalaxyMapObjectCreater::GetMarchObject(int64_t objID) const {
    return GetDictionaryValue(&m_MarchCtrlDict, objID);
}

bool GalaxyMapObjectCreater::HasMarchObject(int64_t objID) const {
    return m_MarchCtrlDict.contains(objID);
}

Maybe<MarchObjectData> GalaxyMapObjectCreater::GetMarchObjectData(int64_t objID) const {
    return GetDictionaryValue(&m_MarchObjectDataDict, objID);
}

// Gives 0 when no base of that player is on the map, which GetPlayerObject takes to mean none.
int64_t GalaxyMapObjectCreater::GetMapObjFormPlayerId(int64_t playerID) const {
    const auto found = m_MapPlayerObjIdDict.find(playerID);
    return found == m_MapPlayerObjIdDict.end() ? 0 : found->second;
}

Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::GetPlayerObject(int64_t playerID) const {
    if (playerID < 1) return nullptr;
    const int64_t key = GetMapObjFormPlayerId(playerID);
    return key == 0 ? nullptr : GetMapObject(key);
}

// Misses are remembered too: an id without a row leaves an empty entry, and the table is not asked
// for it again. A row whose ID is 0 counts as missing.
const Maybe<Designer_ObjectData>& GalaxyMapObjectCreater::GetObjectDataFromPool(int dataID) {
    const auto [entry, added] = m_ObjectDataPool.try_emplace(dataID);
    if (added) {
        const Designer_ObjectData& row = DataTableManager::GetObjectData(static_cast<uint32_t>(dataID));
        if (row.ID != 0) entry->second = row;
    }
    return entry->second;
}

const std::string& GalaxyMapObjectCreater::GetMapObjectNameFromPool(int nameID) {
    const auto [entry, added] = m_MapObjectNamePool.try_emplace(nameID);
    // The text is read on the first request for the name and then served from the pool.
    if (added) entry->second = SysPlugin::Sys_GetTextData(nameID);
    return entry->second;
}

// Pool helpers.

Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::CreateNewGalaxyUnitBeh(int64_t objID, Ref<Node> parent) {
    // A view already registered under this key is cleared and used again, instead of taking a
    // second one from the pool.
    if (const Ref<GalaxyUnitBeh> existing = GetMapObject(objID)) {
        existing->Clear();
        return existing;
    }
    const Ref<Node> node = TakeFromPool(UNIT_BEH_PATH, parent, false);
    return node ? node->GetComponent<GalaxyUnitBeh>() : nullptr;
}

Ref<GalaxyUIObjectInfo> GalaxyMapObjectCreater::CreateNewGalaxyUIObjectInfo(int64_t objID, Ref<Node> parent) {
    if (const Ref<GalaxyUIObjectInfo> existing = GetMapUIObjectInfo(objID)) return existing;
    const Ref<Node> node = TakeFromPool(UI_OBJECT_INFO_PATH, parent, true);
    return node ? node->GetComponent<GalaxyUIObjectInfo>() : nullptr;
}

Ref<GalaxyMarchController> GalaxyMapObjectCreater::CreateNewMarchController(int64_t objID, Ref<Node> parent) {
    if (const Ref<GalaxyMarchController> existing = GetMarchObject(objID)) return existing;
    const Ref<Node> node = TakeFromPool(MARCH_CONTROLLER_PATH, parent, false);
    return node ? node->GetComponent<GalaxyMarchController>() : nullptr;
}

REGISTER_COMPONENT(GalaxyMapObjectCreater);
