/*
 * Moves and zooms the map camera and keeps the viewed cell in step with it. Jumps and follow steps
 * end in ChangeCameraPos, which writes currViewPos and prevViewPos together so that the frame loop
 * sees no further move; the animated move settles through MoveView. The move and zoom tasks raise
 * m_Zooming while they run, which holds back the loop's map queries, so stopping them from outside
 * has to lower it again. The last methods test or convert positions for the screen and find the
 * cameras on demand.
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
#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kFollowSmoothing = 0.25f;
constexpr float kUnlimitedSpeed = 1e9f;

// Falls back to the engine's own frame time while there is no TimeManager, so the easing works
// without one.
float FrameTime(const Ref<TimeManager>& time) {
    return time ? time->DeltaTime : Time::Delta();
}

}  // namespace

void GalaxyMain::ChangeView(UserMapInfo newPos, bool forceZoom2) {
    RefreshLocalObj(newPos, false);
    // The level is only ever lowered: from 4 a zoom to 2 starts, while a view at 1 or 2 keeps its
    // zoom. That zoom runs on as a task after the jump below is done.
    if (forceZoom2 && m_CurrZoomLevel > 2) SetCamToZoomLevel(2);
    ChangeCameraPos(newPos, true);
}

// The vector is not a world position: x carries the map id, y and z the cell, with fractions cut
// off. So {3, 10.9, 20} means cell 10, 20 on map 3.
void GalaxyMain::ChangeView(Vec3 newPos, bool forceZoom2) {
    ChangeView(UserMapInfo{static_cast<int>(newPos.x), static_cast<int>(newPos.y), static_cast<int>(newPos.z)},
               forceZoom2);
}

void GalaxyMain::MoveView(UserMapInfo newPos) {
    RefreshLocalObj(newPos, false);
    ChangeCameraPos(newPos, false);
}

void GalaxyMain::ReturnViewToHome() {
    if (GalaxyTouch::instance) GalaxyTouch::instance->DestroyDragableObj();
    if (const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo()) ChangeView(*home, true);
}

// Jumps without easing. The view position is recorded even when there is no camera to move.
void GalaxyMain::ChangeCameraPos(UserMapInfo newPos, bool bForceUpdate) {
    currViewPos = newPos;
    // With both positions equal, OnUpdate does not take the jump for a drag and call OnCameraStop
    // once more.
    prevViewPos = newPos;
    if (galaxyCamera) {
        const Vec3 ground = CoordToPos(newPos.map_id, newPos.map_x, newPos.map_y);
        const Vec3 rig = WorldPointToCameraPos(ground);
        // WorldPointToCameraPos also changes y, so just x and z are taken and the rig stays at its
        // height.
        galaxyCamera->SetPosition({rig.x, galaxyCamera->Position().y, rig.z});
    }
    bForceUpdate ? UpdateMapView() : OnCameraStop();
}

// One easing step towards a followed object, made by OnUpdate on its frames. The viewed cell takes
// the target at once while the camera trails behind. The map id is carried over from the current
// view, so without one nothing happens.
void GalaxyMain::ChangeCameraPos(Vec3 newPosOnGrid, bool bForceUpdate) {
    if (!currViewPos || !galaxyCamera) return;
    const Vec2 cell = PosToCoord(currViewPos->map_id, Vec2{newPosOnGrid.x, newPosOnGrid.z});
    currViewPos = UserMapInfo{currViewPos->map_id, static_cast<int>(cell.x), static_cast<int>(cell.y)};
    prevViewPos = currViewPos;
    const Vec3 at = galaxyCamera->Position();
    Vec3 target = WorldPointToCameraPos(newPosOnGrid);
    target.y = at.y;
    // cameraVelocity carries the speed from one call to the next and is shared with
    // SetCamToLerpMoveStep.
    galaxyCamera->SetPosition(
        Vec3::SmoothDamp(at, target, cameraVelocity, kFollowSmoothing, kUnlimitedSpeed, FrameTime(m_TimeManager)));
    bForceUpdate ? UpdateMapView() : OnCameraStop();
}

void GalaxyMain::ChangeCamBound(int mapID) {
    const Maybe<MapSettingData> map = SysPlugin::instance && SysPlugin::instance->Galaxy
                                          ? SysPlugin::instance->Galaxy->GetMapSettingData(mapID)
                                          : std::nullopt;
    if (!map || map->m_ID == 0) {
        engine::Log::Error("[GalaxyMain] ChangeCamBound() not found mapsetting. MapID = {}", mapID);
        return;
    }
    if (!GalaxyTouch::instance) return;
    const Vec3 first = WorldPointToCameraPos(CoordToPos(*map, 0, 0));
    const Vec3 second = WorldPointToCameraPos(
        CoordToPos(*map, static_cast<float>(map->m_MapSizeX), static_cast<float>(map->m_MapSizeY)));
    GameTouch::GalaxyCameraSetting& limits = GalaxyTouch::instance->GetCamSettingData();
    // The first corner gives the maxima because CoordToPos negates both axes. With hexWidth 2, a
    // map starting at global column 10 and 100 columns wide runs from x = -20 down to -220, before
    // the camera offset that both corners share.
    limits.X_Max = first.x;
    limits.Z_Max = first.z;
    limits.X_Min = second.x;
    limits.Z_Min = second.z;
}

void GalaxyMain::StopCameraTasks() {
    m_CamMoveAndZoomTask.Stop();
    m_CamLerpMoveTask.Stop();
    m_CamZoomTask.Stop();
    m_CamStartZoomTask.Stop();
    // A stopped task never reaches the line that clears this flag, and OnUpdate would go on
    // holding back its queries.
    m_Zooming = false;
}

void GalaxyMain::SetCamMoveAndZoomTween(UserMapInfo targetMapInfo, int zoomDist) {
    m_CamMoveAndZoomTask.Stop();
    m_CamMoveAndZoomTask = Start(SetCamMoveAndZoomStep(targetMapInfo, zoomDist));
}

Task GalaxyMain::SetCamMoveAndZoomStep(UserMapInfo target, int zoomDist) {
    // The zoom starts after the move has ended; each await waits on the handle of a task that can
    // also be started alone.
    co_await SetCamToLerpMove(target);
    co_await SetCamToZoomDist(zoomDist);
}

TaskHandle GalaxyMain::SetCamToLerpMove(UserMapInfo targetMapInfo) {
    // Without a current view the distance counts as zero, which gives the shortest time.
    const float total = GetCamToMoveTotalTime(currViewPos ? *currViewPos : targetMapInfo, targetMapInfo);
    m_CamLerpMoveTask.Stop();
    m_CamLerpMoveTask = Start(SetCamToLerpMoveStep(targetMapInfo, total));
    return m_CamLerpMoveTask;
}

// Time grows with the distance in cells: 50 cells give 0.1 + 0.4 * 0.5 = 0.3 seconds.
float GalaxyMain::GetCamToMoveTotalTime(UserMapInfo currMapInfo, UserMapInfo targetMapInfo) {
    constexpr float kShortest = 0.1f, kLongest = 0.5f, kCellsForLongest = 100;
    const float cells =
        Vec2::Distance({static_cast<float>(currMapInfo.map_x), static_cast<float>(currMapInfo.map_y)},
                       {static_cast<float>(targetMapInfo.map_x), static_cast<float>(targetMapInfo.map_y)});
    return engine::math::Lerp(kShortest, kLongest, cells / kCellsForLongest);
}

Task GalaxyMain::SetCamToLerpMoveStep(UserMapInfo target, float total) {
    m_Zooming = true;
    float timer = 0;
    if (galaxyCamera) {
        Vec3 goal = WorldPointToCameraPos(CoordToPos(target.map_id, target.map_x, target.map_y));
        goal.y = galaxyCamera->Position().y;
        // The camera is tested again on each pass because it may go away while the task waits for
        // the next frame.
        while (timer <= total && galaxyCamera) {
            galaxyCamera->SetPosition(Vec3::SmoothDamp(galaxyCamera->Position(), goal, cameraVelocity, total * 0.5f,
                                                       kUnlimitedSpeed, FrameTime(m_TimeManager)));
            timer += FrameTime(m_TimeManager);
            co_await Wait::Frame();
        }
    }
    // SmoothDamp only approaches its goal, so this puts the camera exactly on the target and
    // records the cell.
    MoveView(target);
    m_Zooming = false;
}

TaskHandle GalaxyMain::SetCamToZoomDist(int zoomDist) {
    const float currZ = CamObj ? CamObj->GetNode()->LocalPosition().z : static_cast<float>(zoomDist);
    const float total = GetCamToZoomTotalTime(currZ, static_cast<float>(zoomDist));
    // A zoom asked for while the map's opening zoom still runs takes the camera from it: the two drew the camera each
    // its own way, and the opening's last step reported its own level over the one asked for.
    m_CamStartZoomTask.Stop();
    m_CamZoomTask.Stop();
    m_CamZoomTask = Start(SetCamToZoomStep(zoomDist, total));
    return m_CamZoomTask;
}

float GalaxyMain::GetCamToZoomTotalTime(float currZ, float finalZ) {
    constexpr float kShortest = 0.1f, kLongest = 0.5f;
    return engine::math::Lerp(kShortest, kLongest, finalZ == 0 ? 1 : currZ / finalZ);
}

Task GalaxyMain::SetCamToZoomStep(int zoomDist, float total) {
    m_Zooming = true;
    float timer = 0;
    const float startZ = CamObj ? CamObj->GetNode()->LocalPosition().z : static_cast<float>(zoomDist);
    while (timer <= total && GalaxyTouch::instance) {
        GalaxyTouch::instance->SetCamZoom(engine::math::Lerp(startZ, static_cast<float>(zoomDist), timer / total),
                                          false);
        timer += FrameTime(m_TimeManager);
        co_await Wait::Frame();
    }
    // Frame times rarely add up to the total, so the exact distance is set once more, this time
    // with true as in the other finished zooms.
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetCamZoom(static_cast<float>(zoomDist), true);
    m_Zooming = false;
}

void GalaxyMain::SetCamToZoomLevel(int level) {
    // The bound is the number of rows that SetZoomData copied: with five rows level 4 passes and 5
    // is ignored. The row itself is found by its level, not by its index.
    if (level < static_cast<int>(GalaxyTouch::ZoomDistance.size())) SetCamToZoomDist(GetZoomData(level).m_ZoomDistance);
}

void GalaxyMain::SetCamStartToZoomTweenDist(int zoomDist) {
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetCamZoom(static_cast<float>(StartZoom), true);
    m_CamStartZoomTask.Stop();
    m_CamStartZoomTask = Start(StartZoomTween(zoomDist));
}

// Leaves m_Zooming alone, so unlike the other zoom it does not hold back the queries in OnUpdate.
Task GalaxyMain::StartZoomTween(int zoomDist) {
    // An ease-out from the far opening distance to the default one, over the scene's tween time.
    float timer = 0;
    const auto from = static_cast<float>(StartZoom);
    const auto to = static_cast<float>(zoomDist);
    // The strict comparison skips the loop for a tween time of zero, so the division below is
    // never by zero.
    while (timer < StartZoomTweenTime && CamObj) {
        const float t = timer / StartZoomTweenTime;
        // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
        const float eased = 1 - (1 - t) * (1 - t);
        const Ref<Node> camera = CamObj->GetNode();
        camera->SetLocalPosition({camera->LocalPosition().x, camera->LocalPosition().y, from + (to - from) * eased});
        timer += FrameTime(m_TimeManager);
        co_await Wait::Frame();
    }
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetCamZoom(to, true);
}

// Looks the camera up by node name and keeps it. The warning comes before the search, so it is
// logged even when the search then succeeds.
Ref<engine::Camera> GalaxyMain::GetGalaxyCamera() {
    if (CamObj) return CamObj;
    engine::Log::Warning("[GalaxyMain] GetGalaxyCamera == null.");
    if (!galaxyCamera) galaxyCamera = Node::FindInWorld("Galaxy_Camera");
    if (galaxyCamera) CamObj = galaxyCamera->Find<engine::Camera>("CameraObj");
    return CamObj;
}

Ref<engine::Camera> GalaxyMain::GetGalaxyUICamera() {
    if (mainUICam) return mainUICam;
    engine::Log::Warning("[GalaxyMain] GetGalaxyUICamera == null.");
    if (MainUIMgr::instance) mainUICam = MainUIMgr::instance->GetMainUICamera();
    return mainUICam;
}

bool GalaxyMain::CheckPosShowInScreen(Vec3 targetPos, float rightOffset, float leftOffset, float topOffset,
                                      float bottomOffset) {
    const Ref<engine::Camera> camera = GetGalaxyCamera();
    if (!camera) return false;
    const Vec3 v = camera->WorldToViewport(targetPos);
    return v.z > 0 && v.x >= -leftOffset && v.x <= 1 + rightOffset && v.y >= -bottomOffset && v.y <= 1 + topOffset;
}

bool GalaxyMain::CheckPosShowInScreen(Vec3 targetPos, float rangeOffset) {
    return CheckPosShowInScreen(targetPos, rangeOffset, rangeOffset, rangeOffset, rangeOffset);
}

bool GalaxyMain::CheckPosShowInScreen(Vec3 targetPos, float rangeOffsetX, float rangeOffsetY) {
    return CheckPosShowInScreen(targetPos, rangeOffsetX, rangeOffsetX, rangeOffsetY, rangeOffsetY);
}

// Goes from the map camera to screen pixels and from there into the UI camera's world. A zero
// vector stands for a missing march or camera, and callers can't tell it from a real position at
// the origin.
Vec3 GalaxyMain::GetTroopScreenPos(int64_t objID) {
    if (!m_MapObjCreater) return {};
    const Ref<GalaxyMarchController> march = m_MapObjCreater->GetMarchObject(objID);
    const Ref<engine::Camera> camera = GetGalaxyCamera();
    const Ref<engine::Camera> overlay = GetGalaxyUICamera();
    if (!march || !camera || !overlay) return {};
    Vec3 at = overlay->ScreenToWorld(camera->WorldToScreen(march->GetMarchPositionAddOffset()));
    at.z = 0;
    return at;
}
