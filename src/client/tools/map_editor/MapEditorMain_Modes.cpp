/*
 * Switches the map editor between its edit, view and art modes and keeps the tool bar, map
 * colouring, camera and touch handlers in step with them. Buttons and shortcut keys lead to the
 * Change methods, which store the mode in a member and select its button. ChangeEditMode is the
 * widest of these: it applies the view mode and the art mode again, since both depend on the edit
 * mode. Touch handlers are bound from the stored modes, so a mode has to be stored before
 * RefreshTouchEvent runs.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/MapEditorTouch.h"
#include "client/tools/map_editor/ui/UIMapEditorFunctionTool.h"
#include "client/tools/map_editor/view/ArtObjectSet.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace SV_MapEditor {
namespace {

using Tool = UIMapEditorFunctionTool;
using Table = Tool::TableType;
using Button = Tool::ButtonIndexType;
using engine::Input;
using engine::Key;

// What the tool bar shows in one edit mode: the flags turn its tables on or off, the caption
// labels the find field, and the button is the one selected in the FUNCTION_MODE table.
struct EditModeLook {
    bool json, art, view, objectEdit, artEdit, find;
    const char* caption;
    Button button;
};

EditModeLook LookOf(MapEditorMode mode) {
    switch (mode) {
        case MapEditorMode::GROUND_SET_EDIT:
            return {true, false, true, true, false, true, "NewGroundSetData ID", Button::GROUND_SET_MODE_BUTTON};
        case MapEditorMode::OBJECT_ARRAY_EDIT:
            return {true, false, true, true, false, true, "NewObjectArrayData ID", Button::OBJECT_ARRAY_MODE_BUTTON};
        case MapEditorMode::COORD_GROUP_EDIT:
            return {true, false, true, true, false, true, "CoordinateGroupData ID", Button::COORD_GROUP_MODE_BUTTON};
        // Art object editing is the default, so a mode added to the enum without a case here gets
        // the art tables and no find field.
        default: return {false, true, true, false, true, false, "MapArtData ID", Button::MAP_ART_MODE_BUTTON};
    }
}

struct ArtModeLook {
    const char* message;
    Button button;
};

ArtModeLook LookOf(ArtObjectSetMode mode) {
    switch (mode) {
        case ArtObjectSetMode::POSITION: return {"切換為移動物件模式", Button::ART_EDIT_POS_BUTTON};
        case ArtObjectSetMode::ROTATION: return {"切換為旋轉物件模式", Button::ART_EDIT_RON_BUTTON};
        case ArtObjectSetMode::SCALE: return {"切換為縮放物件模式", Button::ART_EDIT_SACLE_BUTTON};
        case ArtObjectSetMode::RANGE_CREATE: return {"切換為範圍生成模式", Button::ART_RANGE_CREATE_BUTTON};
        default: return {"切換為美術新增物件模式", Button::ART_CREATE_BUTTON};
    }
}

/// The zoom speed setting of each zoom level.
constexpr int kZoomSpeeds[] = {5, 5, 8, 10, 20};

}  // namespace

// The order matters: m_EditMode is stored before ChangeViewMode, ChangeArtEditMode and
// RefreshTouchEvent, which all read it. Called earlier, they would colour the map and bind touches
// for the mode being left.
void MapEditorMain::ChangeEditMode(MapEditorMode mode) {
    const EditModeLook look = LookOf(mode);
    Tool& tool = *m_UIMapEditorFunctionTool;
    tool.ShowTable(Table::EDITOR_JSON, look.json);
    tool.ShowTable(Table::EDITOR_ART, look.art);
    tool.ShowTable(Table::VIEW_MODE, look.view);
    tool.ShowTable(Table::OBJECT_EDIT_MODE, look.objectEdit);
    tool.ShowTable(Table::ART_EDIT_MODE, look.artEdit);
    tool.ShowFindData(look.find);
    // Entering object array editing drops a colour view. Only the member is set here;
    // ChangeViewMode below applies it to the map and the button.
    if (mode == MapEditorMode::OBJECT_ARRAY_EDIT) m_ViewMode = MapEditorViewMode::NORAML_VIEW;
    m_EditMode = mode;
    tool.ShowTable(Table::SUPPORT_GROUP, true);
    tool.SelectButtonView(Table::FUNCTION_MODE, look.button);
    tool.SetFindDataText(look.caption);
    ChangeViewMode(m_ViewMode, false);
    // Runs for the other edit modes too, so that a range window left open by art editing gets
    // closed. The art mode itself is kept and comes back with art editing.
    ChangeArtEditMode(m_ArtObjSetMode, false);
    RefreshTouchEvent();
    ClearDrawDragGroundSet();
}

// No touch handlers are bound again here, because RefreshTouchEvent does not look at
// m_ObjEditMode. A drawing or drag under way is dropped, so it cannot carry on in the new mode.
void MapEditorMain::ChangeObjectEditMode(ObjectEditMode mode, bool showMsg) {
    const bool create = mode == ObjectEditMode::CREATE;
    if (showMsg) ShowMsg(create ? "切換為新增模式" : "切換為編輯模式");
    m_ObjEditMode = mode;
    m_UIMapEditorFunctionTool->SelectButtonView(Table::OBJECT_EDIT_MODE,
                                                create ? Button::CREATE_MODE_BUTTON : Button::EDIT_MODE_BUTTON);
    ClearDrawDragGroundSet();
}

void MapEditorMain::ChangeViewMode(MapEditorViewMode mode, bool showMsg) {
    switch (mode) {
        case MapEditorViewMode::COLOR_PART_VIEW:
            // The partial view passes the art edit mode whatever is being edited, while the full
            // view passes m_EditMode and therefore has to be applied again when that changes.
            m_MapCreater->SetMapViewMode(MapEditorMode::MAP_ART_OBJECT_EDIT);
            if (showMsg) ShowMsg("切換為部分色塊顯示模式");
            m_UIMapEditorFunctionTool->SelectButtonView(Table::VIEW_MODE, Button::COLOR_BARRIER_VIEW_MODE_BUTTON);
            break;
        case MapEditorViewMode::COLOR_ALL_VIEW:
            m_MapCreater->SetMapViewMode(m_EditMode);
            if (showMsg) ShowMsg("切換為全部色塊顯示模式");
            m_UIMapEditorFunctionTool->SelectButtonView(Table::VIEW_MODE, Button::COLOR_ALL_VIEW_MODE_BUTTON);
            break;
        default:
            m_MapCreater->DisableAllViewMode();
            if (showMsg) ShowMsg("切換為正常顯示模式");
            m_UIMapEditorFunctionTool->SelectButtonView(Table::VIEW_MODE, Button::NORMAL_VIEW_MODE_BUTTON);
            break;
    }
    m_ViewMode = mode;
}

void MapEditorMain::ChangeArtEditMode(ArtObjectSetMode mode, bool showMsg) {
    const ArtModeLook look = LookOf(mode);
    // Closing comes before the possible Show below, so choosing RANGE_CREATE a second time closes
    // the window and opens it afresh.
    if (m_UIRangeCreateArtObject->IsActive()) m_UIRangeCreateArtObject->Close();
    if (showMsg) ShowMsg(look.message);
    // Only CREATE clears the selection. Going from POSITION to ROTATION or SCALE keeps it, so the
    // same objects can be moved and then turned.
    if (mode == ArtObjectSetMode::CREATE) ClearSelectArtObjectList();
    if (mode == ArtObjectSetMode::RANGE_CREATE && m_EditMode == MapEditorMode::MAP_ART_OBJECT_EDIT) {
        m_UIRangeCreateArtObject->SetActive(true);
        m_UIRangeCreateArtObject->Show();
    }
    m_UIMapEditorFunctionTool->SelectButtonView(Table::ART_EDIT_MODE, look.button);
    m_ArtObjSetMode = mode;
    // Has to follow the assignment above, as the handlers are picked by m_ArtObjSetMode.
    RefreshTouchEvent();
}

void MapEditorMain::NextViewMode() {
    const int next = static_cast<int>(m_ViewMode) + 1;
    // Relies on the view modes having the values 0 to 2: from 1 the next is 2, and from 2 the sum
    // is 3, which wraps to NORAML_VIEW.
    ChangeViewMode(next >= 3 ? MapEditorViewMode::NORAML_VIEW : static_cast<MapEditorViewMode>(next), true);
}

// The same key can mean different things: F2 flips between create and edit outside art editing,
// but selects CREATE within it. The early return keeps Z, X, Delete and the copy keys from acting
// outside art editing.
void MapEditorMain::UpdateFastKeyCode() {
    if (m_EditMode != MapEditorMode::MAP_ART_OBJECT_EDIT) {
        if (Input::Pressed(Key::F1)) NextViewMode();
        if (Input::Pressed(Key::F2)) {
            ChangeObjectEditMode(m_ObjEditMode == ObjectEditMode::EDIT ? ObjectEditMode::CREATE : ObjectEditMode::EDIT,
                                 true);
        }
        if (Input::Pressed(Key::F8)) AreaFillTest();
        return;
    }
    if (Input::Pressed(Key::Z)) m_ReturnEditSystem.Back();
    if (Input::Pressed(Key::X)) m_ReturnEditSystem.Do();
    if (Input::Pressed(Key::F1)) NextViewMode();
    constexpr std::pair<Key, ArtObjectSetMode> kArtKeys[] = {{Key::F2, ArtObjectSetMode::CREATE},
                                                             {Key::F3, ArtObjectSetMode::POSITION},
                                                             {Key::F4, ArtObjectSetMode::ROTATION},
                                                             {Key::F5, ArtObjectSetMode::SCALE},
                                                             {Key::F6, ArtObjectSetMode::RANGE_CREATE}};
    for (const auto& [key, mode] : kArtKeys) {
        if (Input::Pressed(key)) ChangeArtEditMode(mode, true);
    }
    if (Input::Pressed(Key::Delete)) DestorySelectArtObjectList();
    // Read after the mode keys above, so a mode chosen in this same call already decides whether
    // copy and paste work.
    const bool editing = m_ArtObjSetMode == ArtObjectSetMode::POSITION ||
                         m_ArtObjSetMode == ArtObjectSetMode::ROTATION || m_ArtObjSetMode == ArtObjectSetMode::SCALE;
    if (editing && Input::Held(Key::LeftControl)) {
        if (Input::Pressed(Key::C)) CopySelectArtObjectList();
        if (Input::Pressed(Key::V)) PasteSelectArtObjectList();
    }
}

// Without isForce an unchanged level does nothing. A map that has just finished loading needs the
// force, since its objects must be toggled although the level is the same.
void MapEditorMain::RefreshZoom(int zoomLevel, bool isForce) {
    if (zoomLevel == m_CurrZoomLevel && !isForce) return;
    m_CurrZoomLevel = zoomLevel;
    // kZoomSpeeds has five entries, so this check guards the index below. Level 3 gives speed 10;
    // level 5 is remembered but changes neither speed nor objects.
    if (zoomLevel < 0 || zoomLevel > 4) return;
    if (GalaxyTouch::instance) GalaxyTouch::instance->SetZoomSpeed(kZoomSpeeds[zoomLevel]);
    using namespace core_api::object_type;
    for (const int type :
         {static_cast<int>(LEAGUE_STAR), static_cast<int>(LEAGUE_PLANET), static_cast<int>(RESOURCE_POINT)}) {
        m_MapCreater->ToggleViewMapObject(type, true);
    }
}

// Needs an open map, because the size and origin come from its setting; without one the camera
// stays where it is and the error is logged.
void MapEditorMain::ChangeView(Point coord) {
    if (!m_CurrMapData) {
        engine::Log::Error("[MapEditorMain] ChangeView failed. m_CurrMapData is null. ({}, {})", coord.x, coord.y);
        return;
    }
    // A coordinate off the map takes the camera to the map's nearest edge, and the line says so.
    const Point asked = coord;
    // The last valid coordinate is size - 1: on a map 1200 wide, 1500 becomes 1199 and -5 becomes
    // 0. The inner max keeps the upper bound at 0 for a map of size 0, as std::clamp requires the
    // bounds to be in order.
    coord.x = std::clamp(coord.x, 0, std::max(Setting().MapSizeX - 1, 0));
    coord.y = std::clamp(coord.y, 0, std::max(Setting().MapSizeY - 1, 0));
    if (coord.x != asked.x || coord.y != asked.y) {
        ShowMsg(fmt::format("座標 ( {}, {} ) 超出地圖範圍，已移至 ( {}, {} )", asked.x, asked.y, coord.x, coord.y));
    }
    const Vec3 target = CoordToPos(Setting(), static_cast<float>(coord.x), static_cast<float>(coord.y));
    m_GalaxyCamera->SetPosition(GalaxyMain::WorldPointToCameraPos(*m_GalaxyCamera, target));
    // Limits are set anew with each move, so those of a map opened earlier do not hold the camera
    // on this one.
    FitCameraBounds();
}

// The map's touch keeps the camera over the map being edited, not over the one the player's base is on.
void MapEditorMain::FitCameraBounds() {
    if (!GalaxyTouch::instance || !m_CurrMapData) return;
    const auto cameraAt = [this](float x, float y) {
        return GalaxyMain::WorldPointToCameraPos(*m_GalaxyCamera, CoordToPos(Setting(), x, y));
    };
    // CoordToPos negates both axes, so with positive cell sizes coordinate (0, 0) has the greatest
    // x and z and the far corner the smallest. That is why the first corner fills the Max limits
    // and the second the Min limits.
    const Vec3 first = cameraAt(0, 0);
    const Vec3 second = cameraAt(static_cast<float>(Setting().MapSizeX), static_cast<float>(Setting().MapSizeY));
    // Held by reference: a copy would leave the touch system's own limits unchanged.
    GameTouch::GalaxyCameraSetting& limits = GalaxyTouch::instance->GetCamSettingData();
    limits.X_Max = first.x;
    limits.Z_Max = first.z;
    limits.X_Min = second.x;
    limits.Z_Min = second.z;
}

// Goes from world to map coordinates and back, since the range is worked out in map coordinates.
// The drag may run in either direction.
std::array<Vec3, 2> MapEditorMain::PosToDrawRangePos(Vec3 startPos, Vec3 endPos) const {
    const auto [low, high] = DrawGroundSet::GetDrawStartAndEndCoordFloat(PosToCoord(Setting(), startPos),
                                                                         PosToCoord(Setting(), endPos), false);
    return {CoordToPos(Setting(), low), CoordToPos(Setting(), high)};
}

void MapEditorMain::RefreshTouchEvent() {
    MapEditorTouch& touch = *m_MapEditorTouch;
    // Clearing first removes the handlers of the former mode and lets this method run repeatedly
    // without binding a handler twice, which would make one touch act twice.
    touch.ClearEvent();
    constexpr size_t kLeft = 0, kRight = 1;
    const auto one = [this](void (MapEditorMain::*handler)(Vec3)) { return Action<Vec3>{this, handler}; };
    const auto two = [this](void (MapEditorMain::*handler)(Vec3, Vec3)) { return Action<Vec3, Vec3>{this, handler}; };
    if (m_EditMode != MapEditorMode::MAP_ART_OBJECT_EDIT) {
        // Drawing and moving are both bound to the left double press, so a single gesture reaches
        // both sets of handlers. A change to one set must allow for the other running on the same
        // touch.
        touch.DoubleButtonDownEvent.at(kLeft) += one(&MapEditorMain::OnDrawGroundSetStart);
        touch.DoubleButtonDragEvent.at(kLeft) += two(&MapEditorMain::OnDrawGroundSet);
        touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnDrawGroundSetEnd);
        touch.DoubleButtonDownEvent.at(kLeft) += one(&MapEditorMain::OnMoveGroundSetStart);
        touch.DoubleButtonDragEvent.at(kLeft) += two(&MapEditorMain::OnMoveGroundSet);
        touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnMoveGroundSetEnd);
        touch.DelayButtonUpEvent.at(kRight) += one(&MapEditorMain::OnSelectGroundSet);
        touch.DoubleButtonUpEvent.at(kRight) += one(&MapEditorMain::OnEditGroundSet);
        touch.ButtonDragEvent.at(kRight) += two(&MapEditorMain::OnMoveGroundSet);
        return;
    }
    switch (m_ArtObjSetMode) {
        case ArtObjectSetMode::CREATE:
            touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnClickCreateArtObject);
            touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnCreateSingleArtObject);
            touch.ButtonUpEvent.at(kRight) += one(&MapEditorMain::OnCreateSingleArtObjectDone);
            break;
        case ArtObjectSetMode::POSITION:
        case ArtObjectSetMode::ROTATION:
        case ArtObjectSetMode::SCALE:
            // These three modes share one set of bindings, so the handlers have to read
            // m_ArtObjSetMode to tell a move from a turn or a scaling. Editing and range selection
            // also share the left double drag.
            touch.ButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnSelectArtObjectList);
            touch.DoubleButtonUpEvent.at(kRight) += one(&MapEditorMain::OnSelectArtObjectListEnd);
            touch.DoubleButtonDownEvent.at(kLeft) += one(&MapEditorMain::OnEditArtObjectSetStart);
            touch.DoubleButtonDragEvent.at(kLeft) += two(&MapEditorMain::OnEditArtObjectSet);
            touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnEditArtObjectSetEnd);
            touch.DoubleButtonDownEvent.at(kLeft) += one(&MapEditorMain::OnRangeSelectArtObjectListStart);
            touch.DoubleButtonDragEvent.at(kLeft) += two(&MapEditorMain::OnRangeSelectArtObjectList);
            touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnRangeSelectArtObjectListEnd);
            break;
        case ArtObjectSetMode::RANGE_CREATE:
            touch.DoubleButtonDownEvent.at(kLeft) += one(&MapEditorMain::OnRangeCreateArtObjectStart);
            touch.DoubleButtonDragEvent.at(kLeft) += two(&MapEditorMain::OnRangeCreateArtObject);
            touch.DoubleButtonUpEvent.at(kLeft) += one(&MapEditorMain::OnRangeCreateArtObjectEnd);
            break;
    }
}

// Switches the galaxy touch and the editor's own touch together. Code that turns them off for a
// window or a load must turn them on again on every way out, cancelling included, or the map stays
// unresponsive.
void MapEditorMain::EnableAllTouch(bool enable) {
    EnableGalaxyTouch(enable);
    m_MapEditorTouch->EnableTouch(enable);
}

void MapEditorMain::EnableGalaxyTouch(bool enable) {
    // The flag says closed, hence the negation. It is a plain switch and not a count: after two
    // calls with false, one with true opens the touch again. With no touch system present the
    // request is not remembered.
    if (LinkGalaxyTouch::instance && LinkGalaxyTouch::instance->TouchSystem)
        LinkGalaxyTouch::instance->TouchSystem->bCloseTouch = !enable;
}

}  // namespace SV_MapEditor
