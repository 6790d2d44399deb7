/*
 * Draws, moves, selects and edits rectangles on the map grid and keeps the rows behind them in
 * step with the scene. Pointer handlers turn world positions into grid coordinates and pass them
 * to DrawDragGroundSet, which stores the corners that the edit windows read later. A saved window
 * or a finished ground move goes through the Create and Remove methods, which update the open
 * map's working tables and scene objects together; coordinate groups go to m_MapDataCreater
 * instead. A drag runs start, move, end: start takes touch from the map and end gives it back. The
 * last part fills an area with randomly chosen objects over several frames.
 */
#include <fmt/format.h>

#include <cmath>

#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/edit/SortObjectSystem.h"
#include "client/tools/map_editor/ui/UIMapCoordAnchorGroup.h"
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"
#include "client/tools/map_editor/ui/UIMapSelectDataListWindow.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"

namespace SV_MapEditor {
namespace {

// Rounds down before converting, so a negative value goes to the lower cell: -0.5 becomes -1,
// where a plain cast to int would give 0.
int Floor(float value) {
    return engine::ToInt(std::floor(value));
}
int Ceil(float value) {
    return engine::ToInt(std::ceil(value));
}

Vec2 ToVec(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Works for any row type with the four Point fields, such as ground rows and coordinate groups.
// The corners come back in stored order, unsorted. For an object array row, callers pass its
// coordinate group instead.
template <class Row>
std::array<Vec2, 2> CornersOf(const Row& row) {
    return {Vec2{static_cast<float>(row.PointX1), static_cast<float>(row.PointY1)},
            Vec2{static_cast<float>(row.PointX2), static_cast<float>(row.PointY2)}};
}

// Gates the start and the steps of a move drag. The right Control key does not count.
bool ControlHeld() {
    return engine::Input::Held(engine::Key::LeftControl);
}

/// What every end of a row window or pick list does: the drawn rectangle goes and the map takes the pointer again.
void EndRowEdit() {
    if (const Ref<MapEditorMain> editor = MapEditorMain::Instance()) {
        editor->ClearDrawDragGroundSet();
        editor->EnableAllTouch(true);
    }
}

}  // namespace

// Replaces a row whole: the old row and its scene object go first, then the new ones are made.
// Because removal comes before the store, the argument must not refer to the entry in the table;
// callers pass a copy.
void MapEditorMain::CreateGroundSetData(const Designer_NewGroundSetData& row) {
    if (!m_CurrMapData) return;
    RemoveGroundSetData(row.ID);
    (*m_CurrMapData->CurrGroundSetGroupTable)[static_cast<uint32_t>(row.ID)] = row;
    m_MapCreater->RefreshSingleGroundSetObj(row);
    engine::Log::Info("[MapEditorMain] Create Designer_NewGroundSetData / Data ID : {}", row.ID);
}

void MapEditorMain::RemoveGroundSetData(int id) {
    if (!m_CurrMapData) return;
    RemoveSingleData(id, *m_CurrMapData->CurrGroundSetGroupTable);
    m_MapCreater->ClearSingleGroundSetObj(id);
}

// Follows the same remove, store, refresh order as CreateGroundSetData. The rectangle itself is
// not in this row but in the coordinate group it names, so that group should exist before the
// scene object is built.
void MapEditorMain::CreateObjectArrayData(const Designer_NewObjectArrayData& row) {
    if (!m_CurrMapData) return;
    RemoveObjectArrayData(row.ID);
    (*m_CurrMapData->CurrObjectArrayGroupTable)[static_cast<uint32_t>(row.ID)] = row;
    m_MapCreater->RefreshSingleObjectArray(row);
    engine::Log::Info("[MapEditorMain] Create Designer_NewObjectArrayData / Data ID : {}", row.ID);
}

// Leaves the row's coordinate group alone, since several object array rows can share one.
void MapEditorMain::RemoveObjectArrayData(int id) {
    if (!m_CurrMapData) return;
    m_MapCreater->ClearSingleObjectArrayObj(id);
    RemoveSingleData(id, *m_CurrMapData->CurrObjectArrayGroupTable);
}

// Needs no open map, because coordinate groups are kept by m_MapDataCreater and not in
// m_CurrMapData. Corners are floored to cells, so (2.9, -0.5) is stored as (2, -1).
void MapEditorMain::CreateCoordinateGroupData(int ID, int groupID, Vec2 startCoord, Vec2 endCoord) {
    m_MapDataCreater->ChangeCoordGroupTable(
        {{ID, groupID, Floor(startCoord.x), Floor(startCoord.y), Floor(endCoord.x), Floor(endCoord.y)}});
    engine::Log::Info("[MapEditorMain] Create Designer_CoordinateGroupData / Data ID : {} / Group ID : {}", ID,
                      groupID);
}

void MapEditorMain::RemoveCoordinateGroupData(int id) {
    m_MapDataCreater->RemoveCoordGroupTable({id});
}

// Answers false when no map is open or its table is missing. The tables are keyed by unsigned IDs,
// so a negative id wraps to a large key: -1 looks up 4294967295.
bool MapEditorMain::CheckGroundSetDataExist(int id) const {
    return m_CurrMapData && m_CurrMapData->CurrGroundSetGroupTable &&
           m_CurrMapData->CurrGroundSetGroupTable->contains(static_cast<uint32_t>(id));
}

bool MapEditorMain::CheckObjectArrayDataExist(int id) const {
    return m_CurrMapData && m_CurrMapData->CurrObjectArrayGroupTable &&
           m_CurrMapData->CurrObjectArrayGroupTable->contains(static_cast<uint32_t>(id));
}

// Removes the picture only; m_CurrDrawStartCoord and m_CurrDrawEndCoord keep the last corners
// drawn.
void MapEditorMain::ClearDrawDragGroundSet() {
    m_DrawGroundSetViewer->Clear();
    m_UIMapCoordAnchorGroup->Clear();
}

// Besides drawing, this records the corners in m_CurrDrawStartCoord and m_CurrDrawEndCoord.
// EditCreateGroundSet and the save step of the object array window read them later, so whatever
// was drawn last is what a new row or group receives.
void MapEditorMain::DrawDragGroundSet(Vec2 startCoord, Vec2 endCoord) {
    if (!m_CurrMapData) return;
    const auto [low, high] = DrawGroundSet::GetDrawStartAndEndCoord(startCoord, endCoord, true);
    m_CurrDrawStartCoord = low;
    m_CurrDrawEndCoord = high;
    // Raises the rectangle and its anchors slightly above the ground plane, so they do not lie in
    // the same plane as it.
    const Vec3 lift{0, 0.1f, 0};
    const Vec3 start = CoordToPos(Setting(), ToVec(low)) + lift;
    const Vec3 end = CoordToPos(Setting(), ToVec(high)) + lift;
    m_DrawGroundSetViewer->Refresh(start, end);
    m_UIMapCoordAnchorGroup->ShowMapCoordAnchor("DrawStartPos", start, low);
    m_UIMapCoordAnchorGroup->ShowMapCoordAnchor("DrawEndPos", end, high);
}

// Rounds the two ends outwards, so that the cells under both pointer positions lie inside the
// rectangle. Which end rounds up on which axis depends on the drag direction, found by comparing
// absolute world positions.
void MapEditorMain::DrawDragGroundSetWorld(Vec3 startPos, Vec3 endPos) {
    const Vec2 cs = PosToCoord(Setting(), startPos);
    const Vec2 ce = PosToCoord(Setting(), endPos);
    const float sx = std::abs(startPos.x), ex = std::abs(endPos.x), sz = std::abs(startPos.z), ez = std::abs(endPos.z);
    Point start, end;
    if (sx < ex && sz > ez) {
        // With grid positions (2.3, 8.6) and (5.2, 4.7), start becomes (2, 9) and end (6, 4),
        // which spans x 2 to 6 and y 4 to 9.
        start = {Floor(cs.x), Floor(cs.y + 1)}, end = {Ceil(ce.x), Floor(ce.y)};
    } else if (sx > ex && sz < ez) {
        // The mirrored drag, from (5.2, 4.7) to (2.3, 8.6), gives start (6, 4) and end (2, 9), the
        // same area as in the branch above.
        start = {Ceil(cs.x), Floor(cs.y)}, end = {Ceil(ce.x - 1), Ceil(ce.y)};
    } else if (sx > ex && sz > ez) {
        start = {Ceil(cs.x), Ceil(cs.y)}, end = {Floor(ce.x), Floor(ce.y)};
    } else {
        // A press without movement has equal positions and ends up here, giving one cell: (3.4,
        // 7.6) becomes (3, 7) to (4, 8).
        start = {Floor(cs.x), Floor(cs.y)}, end = {Ceil(ce.x), Ceil(ce.y)};
    }
    DrawDragGroundSet(ToVec(start), ToVec(end));
}

// Reads m_CurrMapData unchecked, so callers must test the map first; in their conditions this call
// therefore stands last. Modes other than ground and object array have no group to check and pass.
bool MapEditorMain::HasGroupToDrawIn() const {
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) return m_CurrMapData->GroundSetGroupID > 0;
    if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) return m_CurrMapData->ObjectArrayGroupID > 0;
    return true;
}

void MapEditorMain::OnDrawGroundSetStart(Vec3 pos) {
    if (!m_SceneGalaxyMain || !m_CurrMapData || m_ObjEditMode != ObjectEditMode::CREATE) return;
    // A map saved with group 0, which is none, files nothing drawn in it: nothing is drawn, rather than lost.
    if (!HasGroupToDrawIn())
        return ShowMsg(fmt::format("地圖 Map ( {} ) 的群組 GroupID 為 0，無法儲存新增的資料", m_CurrMapData->DataID));
    // Comes after the group check, so a refused drag leaves the map's touch as it was.
    EnableGalaxyTouch(false);
    DrawDragGroundSetWorld(pos, pos);
}

void MapEditorMain::OnDrawGroundSet(Vec3 start, Vec3 pos) {
    // The group is tested again because a drag refused at its start can still send moves, and
    // those must not draw a rectangle.
    if (!m_SceneGalaxyMain || !m_CurrMapData || m_ObjEditMode != ObjectEditMode::CREATE || !HasGroupToDrawIn()) return;
    DrawDragGroundSetWorld(start, pos);
}

void MapEditorMain::OnDrawGroundSetEnd(Vec3 /*pos*/) {
    // The same test as at the start keeps a refused drag from opening an edit window for group 0.
    if (!m_SceneGalaxyMain || !m_CurrMapData || m_ObjEditMode != ObjectEditMode::CREATE || !HasGroupToDrawIn()) return;
    EnableGalaxyTouch(true);
    EditCreateGroundSet();
}

// Builds a row from the rectangle drawn last and opens its window. Nothing is stored yet; the row
// reaches the table when the window's save action runs.
void MapEditorMain::EditCreateGroundSet() {
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        Designer_NewGroundSetData row;
        row.Group = m_CurrMapData->GroundSetGroupID;
        row.PointX1 = m_CurrDrawStartCoord.x;
        row.PointY1 = m_CurrDrawStartCoord.y;
        row.PointX2 = m_CurrDrawEndCoord.x;
        row.PointY2 = m_CurrDrawEndCoord.y;
        row.ScaleX = row.ScaleY = row.ScaleZ = 1;
        row.Barrier = 1;
        ShowEditNewGroundSetWindow(row, "新增地塊", true);
    } else if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) {
        Designer_NewObjectArrayData row;
        // The row carries no corners. They stay in m_CurrDrawStartCoord and m_CurrDrawEndCoord
        // until saving turns them into a coordinate group.
        row.Group = m_CurrMapData->ObjectArrayGroupID;
        ShowEditNewObjectArrayWindow(row, "新增地圖物件生成區域", true);
    }
}

// Map input stays blocked while the window is open, and each of its three actions (save, close,
// remove) has to finish with EndRowEdit to give it back.
void MapEditorMain::ShowEditNewGroundSetWindow(const Designer_NewGroundSetData& row, std::string_view title,
                                               bool isCreateData) {
    // Copied because the actions run later, when the row reference may no longer be valid and the
    // user may have changed the ID.
    const int oldDataID = row.ID;
    EnableAllTouch(false);
    m_UIMapGroundSetEditWindow->SetActive(true);
    m_UIMapGroundSetEditWindow->SetTitle(title);
    m_UIMapGroundSetEditWindow->ShowGroundSetDataWindow(
        row, isCreateData, Action<Designer_NewGroundSetData>::Ownerless([oldDataID](Designer_NewGroundSetData saved) {
            // The editor is looked up when the action runs rather than captured, so an editor that
            // is gone by then is not touched.
            const Ref<MapEditorMain> editor = Instance();
            if (!editor) return;
            ProcessFixedCoordData(saved);
            // A changed ID moves the row: saving 12 as 15 removes 12, and CreateGroundSetData then
            // replaces any row 15. With the ID unchanged, that call removes the old row by itself.
            if (saved.ID != oldDataID) editor->RemoveGroundSetData(oldDataID);
            ShowMsg(fmt::format("生成 GroundSetData ID ( {} )", saved.ID));
            editor->CreateGroundSetData(saved);
            EndRowEdit();
        }),
        Action<>{&EndRowEdit}, Action<>::Ownerless([oldDataID] {
            if (const Ref<MapEditorMain> editor = Instance()) {
                ShowMsg(fmt::format("移除 GroundSetData ID ( {} )", oldDataID));
                editor->RemoveGroundSetData(oldDataID);
                EndRowEdit();
            }
        }));
}

// Works like ShowEditNewGroundSetWindow, with one more step on saving: the coordinate group that
// the row names is created if it does not exist yet.
void MapEditorMain::ShowEditNewObjectArrayWindow(const Designer_NewObjectArrayData& row, std::string_view title,
                                                 bool isCreateData) {
    const int oldDataID = row.ID;
    EnableAllTouch(false);
    m_UIMapGroundSetEditWindow->SetActive(true);
    m_UIMapGroundSetEditWindow->SetTitle(title);
    m_UIMapGroundSetEditWindow->ShowObjectArrayDataWindow(
        row, isCreateData,
        Action<Designer_NewObjectArrayData>::Ownerless([oldDataID](Designer_NewObjectArrayData saved) {
            const Ref<MapEditorMain> editor = Instance();
            if (!editor) return;
            // An existing group is reused with its own corners, and the drawn rectangle is then
            // ignored. Creating a missing group comes before storing the row that refers to it.
            if (!editor->m_MapDataCreater->CheckIsExistFromTable(MapDataCreater::MapDataType::COORD_GROUP,
                                                                 saved.CoordinateGroup)) {
                Point end = editor->m_CurrDrawEndCoord;
                // The drawn end lies one past the last cell, so one is taken off both axes: a
                // drawing from (3, 7) to (6, 9) is stored as (3, 7) to (5, 8). Equal corners stay
                // as they are, or the end would fall below the start.
                if (end != editor->m_CurrDrawStartCoord) end = {end.x - 1, end.y - 1};
                editor->CreateCoordinateGroupData(saved.CoordinateGroup, saved.Group,
                                                  ToVec(editor->m_CurrDrawStartCoord), ToVec(end));
            }
            if (saved.ID != oldDataID) editor->RemoveObjectArrayData(oldDataID);
            ShowMsg(fmt::format("生成 ObjectArrayData ID ( {} )", saved.ID));
            editor->CreateObjectArrayData(saved);
            EndRowEdit();
        }),
        Action<>{&EndRowEdit}, Action<>::Ownerless([oldDataID] {
            if (const Ref<MapEditorMain> editor = Instance()) {
                ShowMsg(fmt::format("移除 ObjectArrayData ID ( {} )", oldDataID));
                editor->RemoveObjectArrayData(oldDataID);
                EndRowEdit();
            }
        }));
}

// Picks the rectangle to drag, by mode, and remembers its ID and corners. An object array row is
// moved through its coordinate group, so a row whose group is missing cannot be picked.
void MapEditorMain::OnMoveGroundSetStart(Vec3 pos) {
    if (!m_SceneGalaxyMain || !m_CurrMapData || m_ObjEditMode != ObjectEditMode::EDIT || !ControlHeld()) return;
    EnableGalaxyTouch(false);
    // Reset first, so that a press which hits nothing does not go on moving the target of an
    // earlier drag.
    m_IsMoveTarget = false;
    const Vec2 q = PosToCoord(Setting(), pos);
    Maybe<std::array<Vec2, 2>> corners;
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        if (const auto row = m_MapCreater->GetMinCoordRangeGroundSetData(q)) {
            m_CurrMoveTargetDataID = row->ID;
            corners = CornersOf(*row);
        }
    } else if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) {
        if (const auto row = m_MapCreater->GetMinCoordRangeObjectArrayData(q)) {
            if (const auto group = GetCoordinateGroupData(static_cast<uint32_t>(row->CoordinateGroup))) {
                m_CurrMoveTargetDataID = row->ID;
                corners = CornersOf(*group);
            }
        }
    } else if (const auto group = m_MapDataCreater->GetMinCoordRangeCoordinateGroupData(q)) {
        m_CurrMoveTargetDataID = group->ID;
        corners = CornersOf(*group);
    }
    if (!corners) return ClearDrawDragGroundSet();
    m_IsMoveTarget = true;
    // These stay fixed during the whole drag. Each step adds the full shift to them, so rounding
    // does not add up from step to step.
    m_PrevMoveStartCoord = (*corners)[0];
    m_PrevMoveEndCoord = (*corners)[1];
    // A zero shift draws the rectangle and fills the final corners, so releasing without any
    // movement writes back the same position.
    OnMoveGroundSet(pos, pos);
}

void MapEditorMain::OnMoveGroundSet(Vec3 start, Vec3 pos) {
    if (!m_IsMoveTarget || !m_CurrMapData || m_ObjEditMode != ObjectEditMode::EDIT || !ControlHeld()) return;
    const Vec2 from = PosToCoord(Setting(), start), to = PosToCoord(Setting(), pos);
    // Both ends are floored before subtracting, so the shift counts cell borders crossed: 2.9 to
    // 3.1 moves one cell, 2.1 to 2.9 none. Both corners get the same shift, which keeps the size.
    const Vec2 d{std::floor(to.x) - std::floor(from.x), std::floor(to.y) - std::floor(from.y)};
    m_FinalMoveStartCoord = m_PrevMoveStartCoord + d;
    m_FinalMoveEndCoord = m_PrevMoveEndCoord + d;
    DrawDragGroundSet(m_FinalMoveStartCoord, m_FinalMoveEndCoord);
}

// Writes the last corners computed by OnMoveGroundSet. Control is not tested here, so letting go
// of it during the drag keeps the position reached while it was still held.
void MapEditorMain::OnMoveGroundSetEnd(Vec3 /*pos*/) {
    if (!m_CurrMapData || m_ObjEditMode != ObjectEditMode::EDIT) return;
    // Done before the target check, because OnMoveGroundSetStart takes touch away even when it
    // finds nothing under the pointer.
    EnableGalaxyTouch(true);
    // Reads and clears the flag in one step, so a second release without a new start writes
    // nothing.
    if (!std::exchange(m_IsMoveTarget, false)) return;
    const auto id = static_cast<uint32_t>(m_CurrMoveTargetDataID);
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        const auto* found = m_CurrMapData->CurrGroundSetGroupTable->Find(id);
        if (!found) return;
        // A copy is needed, since CreateGroundSetData removes the table's own row before it stores
        // this one.
        Designer_NewGroundSetData row = *found;
        row.PointX1 = Floor(m_FinalMoveStartCoord.x);
        row.PointY1 = Floor(m_FinalMoveStartCoord.y);
        row.PointX2 = Floor(m_FinalMoveEndCoord.x);
        row.PointY2 = Floor(m_FinalMoveEndCoord.y);
        CreateGroundSetData(row);
    } else if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) {
        const auto* found = m_CurrMapData->CurrObjectArrayGroupTable->Find(id);
        if (!found) return;
        const int groupID = found->CoordinateGroup;
        Maybe<Designer_CoordinateGroupData> group = m_MapDataCreater->GetCoordinateGroupData(groupID);
        if (!group) {
            engine::Log::Error("[MapEditorMain] Not found CoordinateGroupData. ID = {}", groupID);
            return;
        }
        Designer_CoordinateGroupData moved = *group;
        moved.PointX1 = Floor(m_FinalMoveStartCoord.x);
        moved.PointY1 = Floor(m_FinalMoveStartCoord.y);
        moved.PointX2 = Floor(m_FinalMoveEndCoord.x);
        moved.PointY2 = Floor(m_FinalMoveEndCoord.y);
        m_MapDataCreater->ChangeCoordGroupTable({moved});
        // Every row that shares the moved group has to be redrawn, not just the dragged one. The
        // rows themselves did not change, and CreateObjectArrayData would alter the table during
        // this loop, so only the scene is refreshed.
        for (const auto& [key, row] : *m_CurrMapData->CurrObjectArrayGroupTable) {
            if (row.CoordinateGroup == groupID) m_MapCreater->RefreshSingleObjectArray(row);
        }
    }
}

// Outlines the row found under the pointer without opening a window. A click that finds no row
// clears the outline.
void MapEditorMain::OnSelectGroundSet(Vec3 pos) {
    if (!m_SceneGalaxyMain || !m_CurrMapData) return;
    const Vec2 q = PosToCoord(Setting(), pos);
    if (m_EditMode == MapEditorMode::COORD_GROUP_EDIT) return DrawDragGroundSet({0, 0}, {0, 0});
    Maybe<std::array<Vec2, 2>> corners;
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        if (const auto row = m_MapCreater->GetMinCoordRangeGroundSetData(q)) corners = CornersOf(*row);
    } else if (const auto row = m_MapCreater->GetMinCoordRangeObjectArrayData(q)) {
        const auto group = GetCoordinateGroupData(static_cast<uint32_t>(row->CoordinateGroup));
        // The row exists but its group does not, so there are no corners to draw and the previous
        // outline stays.
        if (!group) return;
        corners = CornersOf(*group);
    }
    if (!corners) return ClearDrawDragGroundSet();
    DrawDragGroundSet((*corners)[0], (*corners)[1]);
}

void MapEditorMain::OnEditGroundSet(Vec3 pos) {
    if (!m_SceneGalaxyMain || !m_CurrMapData) return;
    EditGroundSetAt(pos);
}

// One hit opens its window at once, while several overlapping rows open a pick list first. In
// modes other than ground and object array the list stays empty and nothing happens.
void MapEditorMain::EditGroundSetAt(Vec3 clickPos) {
    const Vec2 q = PosToCoord(Setting(), clickPos);
    std::vector<int> ids;
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) ids = m_MapCreater->GetGroundSetDataIdList(q);
    if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) ids = m_MapCreater->GetObjectArrayDataIdList(q);
    if (ids.empty()) return;
    if (ids.size() == 1) return EditGroundSet(ids);
    std::vector<std::string> texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    EnableAllTouch(false);
    m_UIMapSelectDataListWindow->SetActive(true);
    m_UIMapSelectDataListWindow->ShowWindow(ids, texts,
                                            Action<std::vector<int>>::Ownerless([](std::vector<int> picked) {
                                                if (const Ref<MapEditorMain> editor = Instance())
                                                    editor->EditGroundSet(picked);
                                            }),
                                            Action<>{&EndRowEdit});
}

// Takes a list because the pick list returns one, but edits just its first entry.
void MapEditorMain::EditGroundSet(const std::vector<int>& ids) {
    if (ids.empty()) {
        engine::Log::Error("[MapEditorMain] EditGroundSet list count => 0");
        return;
    }
    if (!m_CurrMapData) return;
    const auto id = static_cast<uint32_t>(ids.front());
    if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) {
        const auto* row = m_CurrMapData->CurrObjectArrayGroupTable->Find(id);
        if (!row) return;
        // Drawing before the window opens also sets the current draw corners to this row's area,
        // so a save that names a new coordinate group starts from it. A row without a group still
        // opens.
        if (const auto group = GetCoordinateGroupData(static_cast<uint32_t>(row->CoordinateGroup))) {
            DrawDragGroundSet(CornersOf(*group)[0], CornersOf(*group)[1]);
        }
        ShowEditNewObjectArrayWindow(*row, "編輯地圖物件生成區域", false);
    } else if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        const auto* row = m_CurrMapData->CurrGroundSetGroupTable->Find(id);
        if (!row) return;
        DrawDragGroundSet(CornersOf(*row)[0], CornersOf(*row)[1]);
        ShowEditNewGroundSetWindow(*row, "編輯地塊", false);
    }
}

// Moves the view to the row with the typed ID and outlines it. In modes other than ground and
// object array, the number is taken as a coordinate group ID.
void MapEditorMain::FindDataID(int inputValue) {
    if (m_EditMode == MapEditorMode::MAP_ART_OBJECT_EDIT || !m_CurrMapData) return;
    const auto id = static_cast<uint32_t>(inputValue);
    Maybe<std::array<Vec2, 2>> corners;
    if (m_EditMode == MapEditorMode::GROUND_SET_EDIT) {
        const auto* row = m_CurrMapData->CurrGroundSetGroupTable->Find(id);
        if (!row) return ShowMsg(fmt::format("無法前往，找不到 NewGroundSet ID ( {} )", inputValue));
        corners = CornersOf(*row);
    } else if (m_EditMode == MapEditorMode::OBJECT_ARRAY_EDIT) {
        const auto* row = m_CurrMapData->CurrObjectArrayGroupTable->Find(id);
        if (!row) return ShowMsg(fmt::format("無法前往，找不到 NewObjectArray ID ( {} )", inputValue));
        const auto group = GetCoordinateGroupData(static_cast<uint32_t>(row->CoordinateGroup));
        if (!group) {
            ShowMsg(fmt::format("無法前往，NewObjectArray 找不到 CoordinateGroup ID ( {} )", row->CoordinateGroup));
            // Without a group there is no place to go to, so the row's window opens instead, where
            // the group can be changed.
            return EditGroundSet({row->ID});
        }
        corners = CornersOf(*group);
    } else {
        const auto group = GetCoordinateGroupData(id);
        if (!group) return ShowMsg(fmt::format("無法前往，找不到 CoordinateGroup ID ( {} )", inputValue));
        corners = CornersOf(*group);
    }
    const Vec2 middle = ((*corners)[0] + (*corners)[1]) * 0.5f;
    // Corners (3, 7) and (6, 9) have their middle at (4.5, 8), so the view goes to cell (4, 8).
    ChangeView({Floor(middle.x), Floor(middle.y)});
    DrawDragGroundSet((*corners)[0], (*corners)[1]);
}

void MapEditorMain::CreateRangeAreaObjectArray(Vec2 startAreaCoord, Vec2 endAreaCoord, int startDataID,
                                               std::vector<int> objectIdArray, std::vector<int> objectCountArray,
                                               int rowLimitCount, float randomValue) {
    // The task takes its arguments by value and so owns them across frames; moving the vectors in
    // saves a copy.
    Start(ICreateRangeAreaObjectArray(startAreaCoord, endAreaCoord, startDataID, std::move(objectIdArray),
                                      std::move(objectCountArray), rowLimitCount, randomValue));
}

// Fills the whole map with 4 kinds of 36 objects, 144 in all. For a map with ID 3 the rows are
// numbered from 3870000, up to 3870143 if every object gets a position.
void MapEditorMain::AreaFillTest() {
    if (!m_CurrMapData) return;
    engine::Log::Info("*********** 全地圖計算聯盟資源排列測試 ***********");
    const Designer_MapSettingData& setting = Setting();
    // The counts are used up by the fill, so each press gets its own.
    CreateRangeAreaObjectArray({0, 0}, {static_cast<float>(setting.MapSizeX), static_cast<float>(setting.MapSizeY)},
                               setting.ID * 1000000 + 870000, {20001, 20011, 20021, 20031}, {36, 36, 36, 36}, 12, 12);
}

// Works in stages with a frame between them: remove the last fill, compute positions, pair each
// with an object, then create the groups and finally the objects. The ID and count lists must have
// equal length, as entry i of one belongs to entry i of the other.
Task MapEditorMain::ICreateRangeAreaObjectArray(Vec2 startAreaCoord, Vec2 endAreaCoord, int startDataID,
                                                std::vector<int> objectIdArray, std::vector<int> objectCountArray,
                                                int rowLimitCount, float randomValue) {
    if (!m_CurrMapData || objectIdArray.empty() || objectIdArray.size() != objectCountArray.size()) co_return;
    // The two member lists still hold the previous fill, so its rows go before the lists are
    // rebuilt; otherwise a smaller fill would leave some of them behind.
    for (const Designer_CoordinateGroupData& row : m_RangeAreaCoordGroupDataKeys) RemoveCoordinateGroupData(row.ID);
    for (const Designer_NewObjectArrayData& row : m_RangeAreaObjArrayDataValues) RemoveObjectArrayData(row.ID);
    co_await Wait::Frame();

    int totalCount = 0;
    for (const int count : objectCountArray) totalCount += std::max(0, count);
    const std::vector<Vec3> positions =
        SortObjectSystem::GetSortPosArray(totalCount, rowLimitCount, CoordToPos(Setting(), startAreaCoord),
                                          CoordToPos(Setting(), endAreaCoord), randomValue);
    co_await Wait::Frame();

    const int group = Setting().ObjectGroup;
    m_RangeAreaCoordGroupDataKeys.clear();
    // Bounded by both numbers, as fewer positions than requested objects may come back. Each
    // position becomes a group of a single cell, with start and end equal.
    for (int i = 0; i < totalCount && i < static_cast<int>(positions.size()); ++i) {
        const Vec2 cell = PosToCoord(Setting(), positions.at(static_cast<size_t>(i)));
        m_RangeAreaCoordGroupDataKeys.push_back(
            {startDataID + i, group, Floor(cell.x), Floor(cell.y), Floor(cell.x), Floor(cell.y)});
    }
    m_RangeAreaObjArrayDataValues.clear();
    engine::Random& random = engine::Random::Global();
    for (int i = 0; i < static_cast<int>(m_RangeAreaCoordGroupDataKeys.size()); ++i) {
        // Stops once every count is used up; without this check the loop below would never find a
        // kind to take.
        if (std::ranges::none_of(objectCountArray, [](int count) { return count > 0; })) break;
        while (true) {
            const auto kind = static_cast<size_t>(random.Range(0, static_cast<int>(objectIdArray.size())));
            // A used-up kind is drawn again. With counts {2, 0, 1}, three rows come out: two of
            // the first kind and one of the third, in random order.
            if (objectCountArray.at(kind) <= 0) continue;
            --objectCountArray.at(kind);
            Designer_NewObjectArrayData row;
            // Row and coordinate group share one number, which lets the last stage match objects
            // to skipped cells.
            row.ID = row.CoordinateGroup = startDataID + i;
            row.Group = group;
            row.ObjectID = objectIdArray.at(kind);
            row.Quantity = 1;
            m_RangeAreaObjArrayDataValues.push_back(row);
            break;
        }
    }
    co_await Wait::Frame();

    std::vector<int> ignored;
    for (const Designer_CoordinateGroupData& row : m_RangeAreaCoordGroupDataKeys) {
        const Vec2 cell{static_cast<float>(row.PointX1), static_cast<float>(row.PointY1)};
        // Cells covered by barrier ground get no group, and their IDs are noted so that no object
        // is created there either.
        if (!m_MapCreater->GetBarrierGroundSetDataIdList(cell).empty()) {
            ignored.push_back(row.ID);
        } else {
            CreateCoordinateGroupData(row.ID, row.Group, cell, cell);
        }
    }
    co_await Wait::Frame();

    for (const Designer_NewObjectArrayData& row : m_RangeAreaObjArrayDataValues) {
        if (std::ranges::find(ignored, row.CoordinateGroup) == ignored.end()) CreateObjectArrayData(row);
    }
    co_await Wait::Frame();
}

// True as soon as one pair is close enough, with the limit included: (0, 0) and (3, 4) are 5 apart
// and match a range of 5. An empty list on either side gives false.
bool MapEditorMain::CheckGroundSetDistance(const std::vector<Vec2>& centerPoints, const std::vector<Vec2>& checkPoints,
                                           float rangeDistance) {
    for (const Vec2 centre : centerPoints) {
        for (const Vec2 check : checkPoints) {
            if (Vec2::Distance(centre, check) <= rangeDistance) return true;
        }
    }
    return false;
}

// Returns the midpoint of the two points farthest apart, not the average: x values 0, 2 and 10
// give 5, not 4. Among equal distances the first pair found wins. Every pair is compared, so the
// cost grows with the square of the count.
Vec3 MapEditorMain::GetPosArrayCenter(const std::vector<Vec3>& posArray) {
    Vec3 centre;
    float farthest = 0;
    for (const Vec3 a : posArray) {
        for (const Vec3 b : posArray) {
            const float distance = Vec3::Distance(a, b);
            if (distance > farthest) farthest = distance, centre = (a + b) * 0.5f;
        }
    }
    return centre;
}

}  // namespace SV_MapEditor
