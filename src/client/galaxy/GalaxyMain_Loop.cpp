/*
 * Drives the map frame by frame: managers first, then the followed object, the view's cell and the
 * home arrow, marches, star count-downs and finally map queries. UpdateViewStep writes the cell
 * under the screen's centre into currViewPos, and OnUpdate compares it with prevViewPos to notice
 * a move and call OnCameraStop. Time stamps and flags space the repeated queries, while m_Zooming
 * suspends the checks for them during animated moves. Each kind of work has its own timer, so the
 * frequent steps stay cheap.
 */
#include <cmath>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kViewTick = 0.1f;
constexpr float kArrowEdgeLow = 0.01f;
constexpr float kArrowEdgeHigh = 0.99f;

}  // namespace

void GalaxyMain::OnUpdate() {
    if (!m_IsInit || !SysPlugin::instance) return;
    const float delta = m_TimeManager ? m_TimeManager->DeltaTime : Time::Delta();
    using Tally = engine::FrameTally::Scope;
    {
        const Tally timed("map: managers ticked");
        TickManagers(delta);
    }
    // Set once and not taken back here, even if the touch instance later goes away.
    if (!bMaintouchReady && GalaxyTouch::instance) bMaintouchReady = true;

    // The follow step sets both view positions and calls OnCameraStop itself, so the move check
    // further down does not fire for it.
    if (CamFollowObj && CamObj && CamObj->IsActiveInHierarchy()) ChangeCameraPos(CamFollowObj->Position(), false);
    // Managers and the follow step above keep running during the start tutorial; everything below
    // waits.
    if (!MainUIMgr::instance || !bMaintouchReady || TutorialFlowMgr::Instance().IsInStartTutorial()) return;

    m_CameraUpdateTimer += delta;
    if (m_CameraUpdateTimer > kViewTick) {
        // Reset to zero, not reduced by the tick: with frames of 0.04 seconds the step runs on the
        // third, at 0.12, and the extra 0.02 is dropped.
        m_CameraUpdateTimer = 0;
        const Tally timed("map: view step");
        if (currViewPos && currPlayerPos && CamObj && CamObj->IsActiveInHierarchy()) UpdateViewStep();
    }
    if (!m_MapObjCreater) return;

    // Tested before the time is added, so the work runs on the frame after the limit is reached.
    // The march update below does the same.
    if (m_MarchBattleUpdateTimer >= MARCH_BATTLE_UPDATE_TIME) {
        m_MarchBattleUpdateTimer = 0;
        const Tally timed("map: march battles");
        UpdateMarchBattleState();
    } else {
        m_MarchBattleUpdateTimer += delta;
    }
    if (m_MarchUpdateTimer >= MARCH_UPDATE_TIME) {
        m_MarchUpdateTimer = 0;
        const Tally timed("map: marches updated");
        UpdateMarchObjects();
    } else {
        m_MarchUpdateTimer += delta;
    }
    // This one is not reset: after the first second the count-down runs on every frame.
    if (m_StellarObjectUpdateTimer > STELLAR_UPDATE_TIME) {
        const Tally timed("map: stellar count-down");
        UpdateStellarCountDown();
    } else {
        m_StellarObjectUpdateTimer += delta;
    }

    const bool moved = prevViewPos && currViewPos && *currViewPos != *prevViewPos;
    // A held query is tried again once the pause since the last one is over, even if the view has
    // not moved.
    const bool held = m_QueryHeld && static_cast<float>(Time::Real()) - m_PrevQueryRealtime >= UPDATE_QUERY_MAP_CD;
    if (prevViewPos && currViewPos && !m_Zooming && (moved || held)) {
        // Brought level before the call, so that one move leads to one stop.
        prevViewPos = currViewPos;
        const Tally timed("map: camera stop");
        OnCameraStop();
    }
    if (m_ViewTaken && !m_Zooming && static_cast<float>(Time::Real()) - m_PrevQueryRealtime >= UPDATE_QUERY_MAP_CD) {
        // Lowered and time-stamped before the query, so a flag raised again during UpdateMapView
        // is kept and the next repeat waits out the full pause.
        m_ViewTaken = false;
        m_PrevQueryRealtime = static_cast<float>(Time::Real());
        const Tally timed("map: view asked again");
        UpdateMapView();
    }
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetDragableObjFollowCamera();
}

void GalaxyMain::OnFixedUpdate() {
    if (!m_IsInit) return;
    FixedTickManagers();
    CheckTriggerTutorial();
}

// Relies on the checks in OnUpdate: both positions, the camera, the HUD and SysPlugin must exist,
// as they are used here without a test.
void GalaxyMain::UpdateViewStep() {
    const Ref<Node> camera = CamObj->GetNode();
    const float depth = camera->Position().Length();
    const Vec3 point = CamObj->ViewportToWorld({0.5f, 0.5f, depth});
    const Vec3 rig = galaxyCamera ? galaxyCamera->Position() : camera->Position();
    const float denominator = rig.y - point.y;
    // Finds where the line from the rig through the view's centre meets the ground at y = 0. With
    // the rig at height 10 and the point at -10 the share is 10 / 20 = 0.5. Equal heights would
    // divide by zero, so the rig's own position is taken.
    const Vec3 centre = Vec3::Lerp(rig, point, denominator == 0 ? 0 : rig.y / denominator);

    UserMapInfo& view = *currViewPos;
    // The cell is counted on the map already in view; dragging does not change the map id here, so
    // the cell can lie outside that map.
    const Vec2 cell = PosToCoord(view.map_id, Vec2{centre.x, centre.z});
    MainUIMgr& hud = *MainUIMgr::instance;
    hud.UpdateMiniMapCamreaViewport(cell);
    // The reference writes straight into currViewPos, which OnUpdate compares with prevViewPos
    // later in the frame.
    view.map_x = static_cast<int16_t>(cell.x);
    view.map_y = static_cast<int16_t>(cell.y);
    const Point coarse = Format::GetMapBigPoint(view.map_id, static_cast<int>(cell.x), static_cast<int>(cell.y));
    hud.Galaxy_SetSearchPos(view.map_id, static_cast<int>(coarse.x), static_cast<int>(coarse.y), false);

    Vec3 direction;
    int distance = 0;
    bool show = false;
    const UserMapInfo& home = *currPlayerPos;
    SysPluginGalaxy* facade = SysPlugin::instance->Galaxy.Get();
    const Maybe<MapSettingData> homeMap = facade ? facade->GetMapSettingData(home.map_id) : std::nullopt;
    const Maybe<MapSettingData> viewMap = facade ? facade->GetMapSettingData(view.map_id) : std::nullopt;
    // With home on another map, or either map unknown, the arrow gets zero values and is hidden.
    if (home.map_id == view.map_id && homeMap && viewMap) {
        direction =
            Vec3{static_cast<float>(homeMap->m_GlobalPointX + home.map_x - view.map_x - viewMap->m_GlobalPointX),
                 static_cast<float>(home.map_y + homeMap->m_GlobalPointY - view.map_y - viewMap->m_GlobalPointY), 0} /
            MapScaleX;
        const Vec3 seen = CamObj->WorldToViewport(CoordToPos(*homeMap, home.map_x, home.map_y));
        const float cells = Vec2::Distance({static_cast<float>(view.map_x), static_cast<float>(view.map_y)},
                                           {static_cast<float>(home.map_x), static_cast<float>(home.map_y)});
        // A home 30 columns and 40 rows away is 50 cells off; at scale 2 and a grid distance of 3
        // that shows as 75. Part units round up.
        distance = static_cast<int>(std::ceil(cells / MapScaleX * m_GridDistance));
        const bool dragging = GalaxyTouch::instance && GalaxyTouch::instance->CheckInDragMode();
        // The arrow appears once home is off the screen or within its outer hundredth, and not
        // while something is being dragged.
        show = !dragging &&
               (seen.x < kArrowEdgeLow || seen.x > kArrowEdgeHigh || seen.y < kArrowEdgeLow || seen.y > kArrowEdgeHigh);
    }
    hud.Galaxy_SetHomePosArrow(direction, distance, show);
}

void GalaxyMain::UpdateMarchObjects() {
    // Over a copy: removing a march changes the creator's list.
    const std::vector<int64_t> marchIDs = m_MapObjCreater->GetMarchObjectIdList();
    for (const int64_t marchID : marchIDs) {
        const Maybe<MarchObjectData> fresh = SysPluginGalaxy::GetMarchObjectData(marchID);
        const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(marchID);
        const Maybe<MarchObjectData> stored = m_MapObjCreater->GetMarchObjectData(marchID);
        // A march goes when either record is missing or it has left the load range. The exception
        // is a rally's lead march, which stays while out of range as long as its records exist.
        if (!stored || !fresh || !CheckMarchPosInLoadRange(fresh)) {
            const bool keptRallyLead =
                fresh && fresh->rally_id >= 1 && fresh->free_go_state != static_cast<int>(FreeGoState::IN_RALLY_JOIN) &&
                fresh->free_go_state != static_cast<int>(FreeGoState::GO_RALLY_JOIN) && [&] {
                    // Sharing the rally id is not enough: the march must be the one that belongs
                    // to the rally's creator.
                    const Maybe<MarchObjectData> lead = GetRallyCreatorMarchObjData(fresh->rally_id);
                    return lead && lead->ID == fresh->ID;
                }();
            if (!keptRallyLead || !stored) {
                RemoveMarch(marchID);
                continue;
            }
        }
        // Past the removal above, both records are present. The same report means just the view
        // needs moving; a new one rebuilds the march from the fresh data.
        if (stored->report_id == fresh->report_id) {
            if (view) view->UpdateMarchView();
        } else {
            engine::Log::Debug("[ ID {} ][ oldReportID {} ][ newReportID {} ] // [ Target {} ][ ObjType {} ]", marchID,
                               stored->report_id, fresh->report_id, fresh->target_obj_id, fresh->target_obj_type);
            m_MapObjCreater->RefreshMarchObject(fresh, true);
        }
    }
}

void GalaxyMain::UpdateStellarCountDown() {
    if (!m_StellarDict || !m_MapObjCreater) return;
    const uint32_t serverTime = SysPlugin::GetServerTime();
    const auto now = static_cast<float>(Time::Real());
    bool query = false;
    for (auto& [key, stellar] : *m_StellarDict) {
        // A star without a map object is skipped with its time stamp untouched, so the time away
        // is taken off in one go when it is counted again.
        if (!stellar->ServerStellarInfo || !stellar->ObjData || !m_MapObjCreater->HasMapObject(stellar->ObjID))
            continue;
        bool expired = false;
        if (stellar->OccupyTimer != -1) {
            // Takes off the time since the last pass: 5 seconds left at 100 and a clock of 102
            // leave 3. The stamp then moves to now, so no time is counted twice.
            const float left = stellar->OccupyTimer - (now - stellar->TempPrevOccupyRealtime);
            if (left <= 0) {
                // -1 marks a count-down that is not running, so an expired one asks for data just
                // once.
                stellar->OccupyTimer = -1;
                expired = true;
            } else {
                stellar->OccupyTimer = left;
            }
            stellar->TempPrevOccupyRealtime = now;
        }
        uint32_t& next = stellar->ServerStellarInfo->NextStateStartTime;
        if (next != 0 && next < serverTime) {
            // Cleared for the same reason: otherwise the passed time would ask again on the next
            // frame. However many stars are due, one query follows the loop.
            next = 0;
            query = true;
        } else if (expired) {
            query = true;
        }
    }
    if (!query) return;
    // The stars' next states come with the answer for the view's cell, mostly the cell of the last answer: taken
    // for a repeat, it was dropped and the stars kept their old states.
    m_PrevRespDataCoord = {0, 0, 0};
    UpdateMapView();
}
