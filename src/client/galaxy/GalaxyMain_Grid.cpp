/*
 * Converts between map cells, world positions and camera positions, and keeps the zoom levels. A
 * cell plus its map's global point, times the cell size and negated, gives the world position, and
 * the PosToCoord overloads undo this; SetMapScale sets the size both directions share. The zoom
 * table is copied to GalaxyTouch, whose zoom event comes back to ShowZoomLevel, where the level is
 * stored and the map's parts are refreshed for it.
 */
#include <algorithm>
#include <cmath>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace {

// Returned in place of a position or cell when the map id is unknown; callers get no other sign of
// the failure.
constexpr float kNoMap = -999999;

Maybe<MapSettingData> SettingOf(int mapID) {
    if (!SysPlugin::instance || !SysPlugin::instance->Galaxy) return std::nullopt;
    return SysPlugin::instance->Galaxy->GetMapSettingData(mapID);
}

}  // namespace

// With hexWidth 2, column 5 of a map whose global point is 10 lies at x = -(10 + 5) * 2 = -30. The
// cell's y becomes world z, and the ground is y = 0.
Vec3 GalaxyMain::CoordToPos(int mapGlobalPointX, int mapGlobalPointY, float x, float y) const {
    return {-(static_cast<float>(mapGlobalPointX) + x) * hexWidth, 0,
            -(static_cast<float>(mapGlobalPointY) + y) * hexHeight};
}

Vec3 GalaxyMain::CoordToPos(const MapSettingData& data, float x, float y) const {
    return CoordToPos(data.m_GlobalPointX, data.m_GlobalPointY, x, y);
}

Vec3 GalaxyMain::CoordToPos(int mapID, float x, float y) {
    const Maybe<MapSettingData> setting = SettingOf(mapID);
    if (!setting) {
        engine::Log::Error("In CoordToPos() MapID:{} does not exist!!!", mapID);
        return {kNoMap, kNoMap, kNoMap};
    }
    return CoordToPos(*setting, x, y);
}

// For x = -30, hexWidth 2 and global point 10 this gives 30 / 2 - 10 = 5. The result keeps its
// fraction and is not checked against the map's size.
Vec2 GalaxyMain::PosToCoord(int mapGlobalPointX, int mapGlobalPointY, Vec2 ground) const {
    return {-ground.x / hexWidth - static_cast<float>(mapGlobalPointX),
            -ground.y / hexHeight - static_cast<float>(mapGlobalPointY)};
}

Vec2 GalaxyMain::PosToCoord(const MapSettingData& data, Vec2 ground) const {
    return PosToCoord(data.m_GlobalPointX, data.m_GlobalPointY, ground);
}

Vec2 GalaxyMain::PosToCoord(int mapID, Vec2 ground) {
    const Maybe<MapSettingData> setting = SettingOf(mapID);
    if (!setting) {
        engine::Log::Error("In PosToCoord() MapID:{} does not exist!!!", mapID);
        return {kNoMap, kNoMap};
    }
    return PosToCoord(*setting, ground);
}

// Finds the map as well as the cell, by rounding to a global cell and taking the first map that
// contains it. Where none does, the answer is {0, 0, 0}.
UserMapInfo GalaxyMain::PosToCoord(Vec2 ground) {
    if (!SysPlugin::instance || !SysPlugin::instance->Galaxy) return {0, 0, 0};
    SysPluginGalaxy& galaxy = *SysPlugin::instance->Galaxy;
    const Vec2 cell = PosToCoordWithoutMapSetting(ground);
    const int gx = static_cast<int>(cell.x);
    const int gy = static_cast<int>(cell.y);
    const int count = galaxy.GetMapSettingDataCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<MapSettingData> map = galaxy.GetMapSettingDataByIndex(i);
        if (!map) continue;
        // The upper edge is excluded: a map at 10 with size 100 holds global columns 10 to 109,
        // and column 109 becomes its cell 99.
        if (map->m_GlobalPointX <= gx && gx < map->m_GlobalPointX + map->m_MapSizeX && map->m_GlobalPointY <= gy &&
            gy < map->m_GlobalPointY + map->m_MapSizeY)
            return {map->m_ID, gx - map->m_GlobalPointX, gy - map->m_GlobalPointY};
    }
    return {0, 0, 0};
}

Vec2 GalaxyMain::PosToCoordWithoutMapSetting(Vec2 ground) const {
    const Vec2 cell = PosToCoordWithoutMapSetting_Float(ground);
    return {static_cast<float>(engine::math::RoundToInt(cell.x)), static_cast<float>(engine::math::RoundToInt(cell.y))};
}

Vec2 GalaxyMain::PosToCoordWithoutMapSetting_Float(Vec2 ground) const {
    return {-ground.x / hexWidth, -ground.y / hexHeight};
}

Vec3 GalaxyMain::WorldPointToCameraPos(Vec3 point) const {
    if (!galaxyCamera) return point;
    return WorldPointToCameraPos(*galaxyCamera, point);
}

// Finds where the camera must stand to have the point at the centre of its view, by going back
// along its forward direction. At height 6 with forward (0, -0.6, 0.8) the factor is 6 / -0.6 =
// -10, so the ground point at the origin gives (0, 6, -8). The squared length is 1 for a unit
// direction.
Vec3 GalaxyMain::WorldPointToCameraPos(const Node& targetCamera, Vec3 point) {
    const Vec3 forward = targetCamera.Forward();
    // A level camera never meets the ground, and the division below would be by zero.
    if (forward.y == 0) return point;
    const float height = targetCamera.Position().y;
    return point + forward * (height / forward.y * forward.LengthSquared());
}

// The way back from WorldPointToCameraPos: a camera at (0, 6, -8) with forward (0, -0.6, 0.8)
// looks at the origin.
Vec3 GalaxyMain::ViewPointToCameraPos(const Node& targetCamera) {
    const Vec3 forward = targetCamera.Forward();
    const Vec3 position = targetCamera.Position();
    if (forward.y == 0) return position;
    return position - forward * (position.y / forward.y * forward.LengthSquared());
}

// A larger scale means smaller cells: an original width of 4 at scale 2 gives hexWidth 2 and
// hexGridWidth 1. A scale that is not positive becomes 1, which keeps the divisions valid.
void GalaxyMain::SetMapScale(float mapScaleX, float mapScaleY) {
    MapScaleX = mapScaleX > 0 ? mapScaleX : 1;
    MapScaleY = mapScaleY > 0 ? mapScaleY : 1;
    hexWidth = oriGridWidth / MapScaleX;
    hexHeight = oriGridHeight / MapScaleY;
    hexGridWidth = hexWidth * 0.5f;
    hexGridHeight = hexHeight * 0.5f;
}

void GalaxyMain::InitGalaxyZoom() {
    if (GalaxyTouch::instance) {
        // Clearing first prevents a second entry from registering ShowZoomLevel twice. It drops
        // other handlers of this event too, so those have to be added afterwards.
        GalaxyTouch::instance->Zoomevent.Clear();
        GalaxyTouch::instance->Zoomevent += Action<int>{this, &GalaxyMain::ShowZoomLevel};
    }
    SetZoomData();
    const ZoomData& row = GetZoomDataFormDistance(DefaultZoom);
    // Stored directly, not through ShowZoomLevel, so none of the refreshes there run at this
    // point.
    m_CurrZoomLevel = row.m_ZoomLevel;
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetZoomSpeed(row.m_ZoomSpeed);
}

void GalaxyMain::SetZoomData() {
    GalaxyTouch::ZoomDistance.clear();
    for (const ZoomData& row : m_ZoomDataArray) GalaxyTouch::ZoomDistance.push_back(row.m_ZoomDistance);
    GalaxyTouch::zoomspeed = static_cast<float>(GetZoomData(m_CurrZoomLevel).m_ZoomSpeed);
    GalaxyTouch::Bg_min = BG_Min;
    GalaxyTouch::Bg_max = BG_Max;
    GalaxyTouch::Bgzoomspeed = BGZoomspeed;
}

// An unknown level yields the first row and an empty table a static blank one, so the returned
// reference is valid in either case.
const ZoomData& GalaxyMain::GetZoomData(int zoomLevel) const {
    static const ZoomData kNoRow;
    if (m_ZoomDataArray.empty()) return kNoRow;
    for (const ZoomData& row : m_ZoomDataArray)
        if (row.m_ZoomLevel == zoomLevel) return row;
    return m_ZoomDataArray.front();
}

// With rising distances 20, 40 and 80, asking for 30 moves from the first row to 40 and stays
// there, since 40 is no longer below 30. Asking for 10 keeps the first row.
const ZoomData& GalaxyMain::GetZoomDataFormDistance(int zoomDistance) const {
    static const ZoomData kNoRow;
    if (m_ZoomDataArray.empty()) return kNoRow;
    const ZoomData* taken = &m_ZoomDataArray.front();
    for (size_t i = 1; i < m_ZoomDataArray.size(); ++i) {
        const ZoomData& row = m_ZoomDataArray[i];
        if (taken->m_ZoomDistance < zoomDistance && row.m_ZoomDistance >= zoomDistance) taken = &row;
    }
    return *taken;
}

void GalaxyMain::ShowZoomLevel(int zoomLevel) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (zoomLevel > 2 && hud) hud->SetMiniMapCameraViewport();
    ShowPopUpTool(false, {});
    // The steps above run even when the level is unchanged; the refreshes below need a real
    // change.
    if (zoomLevel == m_CurrZoomLevel) return;

    engine::Log::Debug("ShowZoomLevel {}", zoomLevel);
    const int oldLevel = m_CurrZoomLevel;
    const ZoomData& row = GetZoomData(zoomLevel);
    // Stored before the refreshes, so that code reading the level during them, such as
    // GetMapObjZoomValue, gets the new one.
    m_CurrZoomLevel = zoomLevel;
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetZoomSpeed(row.m_ZoomSpeed);

    switch (zoomLevel) {
        case 2: CancelAllTroopInfoClick(); [[fallthrough]];
        case 1:
        case 3:
            SetBuildingInfosShow(true);
            SetTroopInfoShow(true);
            break;
        case 4:
            SetBuildingInfosShow(true);
            SetTroopInfoShow(false);
            break;
        default: break;
    }

    if (hud) hud->SetMiniMapEnable(row.m_ShowMiniMap);
    RefreshMiniMap();
    if (hud) hud->RefreshHomePosCollisionArea();
    RefreshAllMarchObject(false);
    RefreshMapObjectInfoUI();
    RefreshBookMark();
    if (zoomLevel < 4 && oldLevel == 4) {
        // The far view dropped the other fleets, so the answer for this place is new even where the view stayed.
        m_PrevRespDataCoord = {0, 0, 0};
        UpdateMapView();
    }
    if (zoomLevel > 1) StopBattleSoundsAndFireworks();
}

// Pairs the level with the camera's z as a whole number, the same view values that
// GetMapObjZoomValue works from, so comparing stamps shows whether a scaled value may have
// changed.
std::pair<int, int> GalaxyMain::MapObjZoomStamp() const {
    return {m_CurrZoomLevel, CamObj ? engine::ToInt(CamObj->GetNode()->LocalPosition().z) : 0};
}

// Blends between two values while the level lies strictly between the limits. For limits 1 and 4,
// with distances 40 at level 2 and 80 at level 4, z = 60 gives (40 - 60) / (40 - 80) = 0.5, so
// values 1 and 3 yield 2.
float GalaxyMain::GetMapObjZoomValue(float nearValue, float farValue, int minZoomLevel, int maxZoomLevel) {
    if (m_CurrZoomLevel <= minZoomLevel) return nearValue;
    if (m_CurrZoomLevel >= maxZoomLevel) return farValue;
    const auto a = static_cast<float>(GetZoomData(minZoomLevel + 1).m_ZoomDistance);
    const auto b = static_cast<float>(GetZoomData(maxZoomLevel).m_ZoomDistance);
    // Equal distances would divide by zero.
    if (a == b || !CamObj) return nearValue;
    const auto z = static_cast<float>(engine::ToInt(CamObj->GetNode()->LocalPosition().z));
    return engine::math::Lerp(nearValue, farValue, (a - z) / (a - b));
}
