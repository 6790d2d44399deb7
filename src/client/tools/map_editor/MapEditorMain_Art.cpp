/*
 * Places, selects, transforms, copies and deletes the scenery pieces of the open map, and puts
 * undo steps back. A piece is a record in the open map's table plus a scene node held by the map
 * creater, and both are looked up by the same id. The selection is a list of ids that
 * SelectedRecords turns into records when they are needed. Edit drags run through start, move and
 * end handlers: the start copies the records, each move changes only the nodes, and the end writes
 * the nodes' values to the table and saves the undo step.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/edit/SortObjectSystem.h"
#include "client/tools/map_editor/ui/UIControlValueViewer.h"
#include "client/tools/map_editor/ui/UIMapArtObjectListWindow.h"
#include "client/tools/map_editor/view/ArtObjectSet.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"
#include "client/tools/map_editor/view/DrawSelectArtObject.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace SV_MapEditor {
namespace {

/// Where the designers keep the scenery templates.
constexpr const char* kArtFolder = "bigmap/Prefabs/Art/";
// Least time, on the Time::Now clock, between two rebuilds of the selection during a range drag.
constexpr double kRangeSelectInterval = 0.25;

// The selecting handlers need this key, while an edit drag must begin without it and snaps when it
// is pressed later.
bool ShiftHeld() {
    return engine::Input::Held(engine::Key::LeftShift);
}

// A negative number brings its own minus, so only the plus is added: 2.5 with one decimal gives
// "+2.5", -2.5 gives "-2.5".
std::string Signed(float value, const char* pattern) {
    const std::string text = fmt::format(fmt::runtime(pattern), value);
    return value >= 0 ? "+" + text : text;
}

/// The multiple of 45 degrees nearest a yaw in 0..360, the lower on a tie; 360 is none of them.
float SnapYaw(float yaw) {
    float best = 0;
    for (int step = 1; step < 8; ++step) {
        const float candidate = static_cast<float>(step) * 45;
        // The strict comparison keeps the earlier candidate on a tie: 67.5 lies 22.5 from both 45
        // and 90 and stays at 45.
        if (std::abs(yaw - candidate) < std::abs(yaw - best)) best = candidate;
    }
    return best;
}

// fmod keeps the sign of its first argument, so a negative remainder needs a full turn added: -90
// becomes 270, and 450 becomes 90. This gives SnapYaw the range it expects.
float NormalYaw(float yaw) {
    const float wrapped = std::fmod(yaw, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

// Empty both when no map is open and when the map lacks the id, so one test covers both. The
// result is a copy and outlives the removal of the row.
Maybe<MapArtObjectData> MapEditorMain::ArtRecord(int id) const {
    if (!m_CurrMapData) return {};
    const auto* record = m_CurrMapData->CurrArtObjectDataTable->Find(static_cast<uint32_t>(id));
    if (!record) return {};
    return *record;
}

// Keeps the order of selection and skips ids without a record, so the result can be shorter than
// the id list.
std::vector<MapArtObjectData> MapEditorMain::SelectedRecords() const {
    std::vector<MapArtObjectData> records;
    for (const int id : m_CurrEditArtObjDataList) {
        if (const Maybe<MapArtObjectData> record = ArtRecord(id)) records.push_back(*record);
    }
    return records;
}

// Also serves as replace: a piece with the same id goes first, row and node. The record must not
// refer to a row inside the table, because that row is erased before the copy is made.
void MapEditorMain::CreateArtObject(const MapArtObjectData& record) {
    if (!m_CurrMapData) return;
    RemoveArtObjectData(record.ID);
    (*m_CurrMapData->CurrArtObjectDataTable)[static_cast<uint32_t>(record.ID)] = record;
    m_MapCreater->RefreshSingleArtObject(record);
    engine::Log::Info("[MapEditorMain] Create MapArtObjectData / Data ID : {}", record.ID);
}

// Leaves the selection and the undo history alone; callers that need those changed do it
// themselves.
void MapEditorMain::RemoveArtObjectData(int id) {
    if (m_CurrMapData) m_CurrMapData->CurrArtObjectDataTable->erase(static_cast<uint32_t>(id));
    m_MapCreater->ClearSingleArtObj(id);
}

void MapEditorMain::RemoveArtObject(const MapArtObjectData& record) {
    RemoveArtObjectData(record.ID);
}

// Only builds the record and uses up an id; the piece reaches the map through CreateArtObject.
MapArtObjectData MapEditorMain::CreateClassArtObjectData(Vec3 position, float angle, float scale,
                                                         const std::string& path) {
    // A new id is one the map does not hold, and one no earlier record of this run had, so an undo step of a deleted
    // piece never lands on a new one.
    int id = m_LastArtObjectID;
    // With the counter at 5 and a highest id of 12 on the map, the new piece gets 13. If it is
    // then deleted, the next one gets 14, because the counter remembers.
    if (m_CurrMapData) {
        for (const auto& [key, record] : *m_CurrMapData->CurrArtObjectDataTable) id = std::max(id, record.ID);
    }
    m_LastArtObjectID = id + 1;
    return {m_LastArtObjectID, {path}, position, {0, angle, 0}, {scale, scale, scale}};
}

Ref<ArtObjectUnit> MapEditorMain::GetPosArtObjectUnit(Vec3 position) const {
    // The ray starts 100 above the point and runs 1000 down, so it also meets pieces that stand
    // above or below the ground plane.
    const Maybe<engine::RayHit> hit =
        engine::CastRay(engine::Ray(position + Vec3{0, 100, 0}, Vec3::Down()), engine::kAllLayers, 1000);
    if (!hit || !hit->node) return nullptr;
    // The node that was hit may be a child of the piece, so the search climbs the parents until
    // one carries the unit.
    for (Ref<Node> node = hit->node; node; node = node->Parent()) {
        if (const Ref<ArtObjectUnit> unit = node->GetComponent<ArtObjectUnit>()) return unit;
    }
    return nullptr;
}

// Needs both a node and a record. Adding a selected id again draws its mark anew but does not list
// it twice.
void MapEditorMain::AddSelectArtObjectList(int id) {
    const Ref<Node> node = m_MapCreater->GetArtObject(id);
    if (!node || !ArtRecord(id)) return;
    m_DrawSelectArtObject->DrawSelectObject(id, node);
    if (std::ranges::find(m_CurrEditArtObjDataList, id) == m_CurrEditArtObjDataList.end())
        m_CurrEditArtObjDataList.push_back(id);
}

void MapEditorMain::RemoveSelectArtObjectList(int id) {
    m_DrawSelectArtObject->RecoveryDrawSelectObject(id);
    std::erase(m_CurrEditArtObjDataList, id);
}

// Placement ends along with the selection: the pending template and its preview go too, so
// anything that clears the selection also cancels a piece waiting to be placed.
void MapEditorMain::ClearSelectArtObjectList() {
    m_DrawSelectArtObject->RecoveryAll();
    m_CurrEditArtObjDataList.clear();
    m_PendingTemplatePath.clear();
    m_ArtObjectSetViewer->ClearArtObject();
}

std::vector<std::string> MapEditorMain::ArtTemplatePaths() const {
    std::vector<std::string> names;
    const std::string_view folder = kArtFolder;
    // The folder prefix is cut off by length, and the min keeps substr from throwing on a path
    // shorter than the folder.
    for (const std::string& file : engine::ListBuiltInFiles(folder)) {
        // Templates of this folder only, not of the folders below it.
        const std::string name = file.substr(std::min(folder.size(), file.size()));
        // "tree.xml" passes and is listed as "tree"; "sub/tree.xml" still holds a slash and is
        // left out.
        if (!name.ends_with(".xml") || name.find('/') != std::string::npos) continue;
        names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
}

// Pointer input is off while the window is up, so both callbacks, choosing and closing, have to
// turn it on again.
void MapEditorMain::ShowArtObjectListWindow(Action<std::string> onChosen) {
    EnableAllTouch(false);
    m_UIMapArtObjectListWindow->SetActive(true);
    m_UIMapArtObjectListWindow->ShowWindow({{kArtFolder, ArtTemplatePaths()}},
                                           Action<std::string>::Ownerless([onChosen](std::string path) {
                                               // The callback looks the editor up when it runs
                                               // instead of capturing this.
                                               if (const Ref<MapEditorMain> editor = Instance())
                                                   editor->EnableAllTouch(true);
                                               // Runs after input is back on, so the receiver has
                                               // the last word on the touch state.
                                               if (onChosen) onChosen(std::move(path));
                                           }),
                                           Action<>::Ownerless([] {
                                               if (const Ref<MapEditorMain> editor = Instance())
                                                   editor->EnableAllTouch(true);
                                           }));
}

// Placing single pieces.

void MapEditorMain::OnClickCreateArtObject(Vec3 /*pos*/) {
    // While a template is pending, clicks belong to its placement and must not open the list
    // again.
    if (!m_CurrMapData || !m_PendingTemplatePath.empty()) return;
    ShowArtObjectListWindow(Action<std::string>::Ownerless([](std::string path) {
        const Ref<MapEditorMain> editor = Instance();
        if (!editor || path.empty()) return;
        editor->m_PendingTemplatePath = path;
        // Id 0 marks a preview that lives in the viewer only; the real id is given when the piece
        // is placed.
        editor->m_ArtObjectSetViewer->Set({0, {path}, {}, {}, {1, 1, 1}});
        // The piece under the pointer is not on the map yet: the bar says how it gets there.
        const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
        // The name is what follows the last slash. Without a slash, npos + 1 wraps to 0 and the
        // whole path is shown.
        ShowMsg(fmt::format("美術 {} 尚未放置：在地圖上雙擊放置，按右鍵取消", name));
    }));
}

void MapEditorMain::OnCreateSingleArtObject(Vec3 pos) {
    // The release that opens the template list finds no template yet, and places nothing.
    if (m_PendingTemplatePath.empty() || !m_CurrMapData) return;
    // The template stays pending afterwards, so further calls place further pieces until
    // OnCreateSingleArtObjectDone clears it.
    const MapArtObjectData record = CreateClassArtObjectData(pos, 0, 1, m_PendingTemplatePath);
    CreateArtObject(record);
    m_ReturnEditSystem.SaveStep(std::vector{record}, ReturnEditDoType::CREATE);
    // Edit steps hold the values after a change, as OnEditArtObjectSetEnd saves them, so this one
    // records the values the piece starts with.
    m_ReturnEditSystem.SaveStep(std::vector{record}, ReturnEditDoType::EDIT);
}

void MapEditorMain::OnCreateSingleArtObjectDone(Vec3 /*pos*/) {
    // Without the test, this event would drop an ordinary selection when nothing is being placed.
    if (!m_PendingTemplatePath.empty()) ClearSelectArtObjectList();
}

// Selecting.

void MapEditorMain::OnSelectArtObjectList(Vec3 pos) {
    if (m_IsEditArtObj || !ShiftHeld()) return;
    const Ref<ArtObjectUnit> unit = GetPosArtObjectUnit(pos);
    if (!unit) return;
    const int id = unit->GetDataID();
    // A Shift click toggles: a selected piece leaves the selection, another one joins it.
    if (std::ranges::find(m_CurrEditArtObjDataList, id) != m_CurrEditArtObjDataList.end()) {
        RemoveSelectArtObjectList(id);
    } else {
        AddSelectArtObjectList(id);
        m_DrawSelectArtObject->ToggleDraw(true);
    }
}

void MapEditorMain::OnSelectArtObjectListEnd(Vec3 /*pos*/) {
    ClearSelectArtObjectList();
}

void MapEditorMain::OnRangeSelectArtObjectListStart(Vec3 /*pos*/) {
    if (m_IsEditArtObj || !ShiftHeld()) return;
    EnableGalaxyTouch(false);
}

void MapEditorMain::OnRangeSelectArtObjectList(Vec3 start, Vec3 pos) {
    if (m_IsEditArtObj || !ShiftHeld() || !m_CurrMapData) return;
    const auto [low, high] = PosToDrawRangePos(start, pos);
    m_DrawGroundSetViewer->Refresh(low, high);
    const double now = Time::Now();
    // The rectangle above follows each move, but the selection is rebuilt at intervals: after a
    // rebuild at 10.0, a move at 10.1 stops here and one at 10.25 goes on. A negative time means
    // that no rebuild has happened yet.
    if (m_PrevRangeCreateGameTime >= 0 && now - m_PrevRangeCreateGameTime < kRangeSelectInterval) return;
    m_PrevRangeCreateGameTime = now;
    ClearSelectArtObjectList();
    // The selection was emptied just before, so pieces that the shrinking rectangle no longer
    // covers drop out. No list counts as an empty one.
    for (const int id : m_MapCreater->GetArtObjectIdListForPos(low, high).Or({})) AddSelectArtObjectList(id);
}

void MapEditorMain::OnRangeSelectArtObjectListEnd(Vec3 /*pos*/) {
    // Shift is not tested here: if it is let go during the drag, the rectangle must still vanish
    // and the galaxy must get its touch back.
    if (m_IsEditArtObj) return;
    m_DrawGroundSetViewer->Clear();
    EnableGalaxyTouch(true);
}

// Moving, turning and scaling the selection.

void MapEditorMain::OnEditArtObjectSetStart(Vec3 pos) {
    if (ShiftHeld() || !m_CurrMapData) return;
    // With nothing selected, the press only picks the piece under it. The edit flag stays off, so
    // this drag moves nothing and the next one does.
    if (m_CurrEditArtObjDataList.empty()) {
        if (const Ref<ArtObjectUnit> unit = GetPosArtObjectUnit(pos)) AddSelectArtObjectList(unit->GetDataID());
        return;
    }
    m_IsEditArtObj = true;
    // Fixed copies for the whole drag: each move is computed from them, and the end handler starts
    // from them.
    m_EditStartRecords = SelectedRecords();
    EnableGalaxyTouch(false);
    m_DrawSelectArtObject->ToggleDraw(false);
}

// Works from the start records and the whole drag distance, not from the nodes' current values.
// Steps therefore do not add up, and letting go of Shift brings back the unsnapped value.
void MapEditorMain::OnEditArtObjectSet(Vec3 start, Vec3 pos) {
    if (!m_IsEditArtObj || m_EditStartRecords.empty()) return;
    const bool snap = ShiftHeld();
    const Vec3 delta = pos - start;
    for (const MapArtObjectData& record : m_EditStartRecords) {
        const Ref<Node> node = m_MapCreater->GetArtObject(record.ID);
        if (!node) {
            engine::Log::Error("[MapEditorMain] ArtObject {} is null.", record.ID);
            continue;
        }
        if (m_ArtObjSetMode == ArtObjectSetMode::POSITION) {
            Vec3 moved = record.ObjectPos + delta;
            // fmod cuts towards zero: 10.5 becomes 8 and -10.5 becomes -8. Snapping also puts the
            // piece at height 0.
            if (snap) moved = {moved.x - std::fmod(moved.x, 4.f), 0, moved.z - std::fmod(moved.z, 4.f)};
            node->SetPosition(moved);
        } else if (m_ArtObjSetMode == ArtObjectSetMode::ROTATION) {
            // One world unit along x turns ten degrees: from yaw 30, a drag of 2.57 gives 55.7,
            // floored to 55, which snaps to 45. NormalYaw must come first, as SnapYaw takes 0..360
            // only.
            float yaw = std::floor(delta.x * 10 + record.ObjectEulerAngle.y);
            if (snap) yaw = SnapYaw(NormalYaw(yaw));
            node->SetLocalEuler({0, yaw, 0});
        } else if (m_ArtObjSetMode == ArtObjectSetMode::SCALE) {
            // Dragging towards lower z enlarges: 5 units add 0.5 to each axis. Snapping cuts the y
            // scale down to a step of 0.5, so 1.7 becomes 1.5, and gives it to all three axes.
            Vec3 scale = record.ObjectScale + Vec3::One() * ((start.z - pos.z) / 10);
            if (snap) scale = Vec3::One() * (scale.y - std::fmod(scale.y, 0.5f));
            node->SetLocalScale(scale);
        }
    }
    const MapArtObjectData& first = m_EditStartRecords.front();
    const Ref<Node> node = m_MapCreater->GetArtObject(first.ID);
    if (!node) return;
    // A single piece shows its own value; a group shows how far its first piece has changed.
    const bool several = m_EditStartRecords.size() > 1;
    std::string text;
    if (m_ArtObjSetMode == ArtObjectSetMode::POSITION) {
        const Vec3 at = node->Position();
        // Map cells grow towards lower world x and z, so start minus current counts in their
        // direction: from x 10 to x 6 reads "+4.0".
        text = several ? fmt::format("( {} , {} )", Signed(first.ObjectPos.x - at.x, "{:.1f}"),
                                     Signed(first.ObjectPos.z - at.z, "{:.1f}"))
                       : fmt::format("( {:.1f} , {:.1f} )", at.x, at.z);
    } else if (m_ArtObjSetMode == ArtObjectSetMode::ROTATION) {
        const float yaw = node->LocalEuler().y;
        text = several ? fmt::format("( {} )", Signed(first.ObjectEulerAngle.y - yaw, "{:.0f}"))
                       : fmt::format("( {:.0f} )", yaw);
    } else if (m_ArtObjSetMode == ArtObjectSetMode::SCALE) {
        const float scale = node->LocalScale().y;
        text = several ? fmt::format("( {} )", Signed(scale - first.ObjectScale.y, "{:.2f}"))
                       : fmt::format("( {:.2f} )", scale);
    }
    m_UIControlValueViewer->SetText(text);
}

void MapEditorMain::OnEditArtObjectSetEnd(Vec3 /*pos*/) {
    // A release also arrives when the press only picked a piece or began with Shift; there is
    // nothing to write then.
    if (!m_IsEditArtObj) return;
    std::vector<MapArtObjectData> edited;
    for (MapArtObjectData record : m_EditStartRecords) {
        const Ref<Node> node = m_MapCreater->GetArtObject(record.ID);
        // Pieces that lost their node or record during the drag are passed over. ArtRecord also
        // finds nothing without an open map, so the table access below has one.
        if (!node || !ArtRecord(record.ID)) continue;
        record.ObjectPos = node->Position();
        record.ObjectEulerAngle = node->LocalEuler();
        record.ObjectScale = node->LocalScale();
        (*m_CurrMapData->CurrArtObjectDataTable)[static_cast<uint32_t>(record.ID)] = record;
        m_MapCreater->RefreshSingleArtObject(record);
        edited.push_back(record);
    }
    // Copied because clearing empties the list. A group is selected again, now on its refreshed
    // nodes, while a single piece is let go.
    const std::vector<int> selection = m_CurrEditArtObjDataList;
    ClearSelectArtObjectList();
    if (selection.size() > 1) {
        for (const int id : selection) AddSelectArtObjectList(id);
    }
    m_ReturnEditSystem.SaveStep(edited, ReturnEditDoType::EDIT);
    m_IsEditArtObj = false;
    m_EditStartRecords.clear();
    EnableGalaxyTouch(true);
    m_DrawSelectArtObject->ToggleDraw(true);
    m_UIControlValueViewer->SetText("");
}

// Batches over a range.

void MapEditorMain::OnRangeCreateArtObjectStart(Vec3 /*pos*/) {
    // Drops the previous batch, which is still selected, before the new range is drawn.
    DestorySelectArtObjectList();
    m_DrawGroundSetViewer->Clear();
    EnableGalaxyTouch(false);
}

void MapEditorMain::OnRangeCreateArtObject(Vec3 start, Vec3 pos) {
    if (!m_CurrMapData) return;
    const auto [low, high] = PosToDrawRangePos(start, pos);
    // Kept after the drag, so that CreateRangeArtObject can fill the same range again with other
    // settings.
    m_RangeDrawStartPos = low;
    m_RangeDrawEndPos = high;
    m_DrawGroundSetViewer->Refresh(low, high);
}

void MapEditorMain::OnRangeCreateArtObjectEnd(Vec3 /*pos*/) {
    m_DrawGroundSetViewer->Clear();
    EnableAllTouch(true);
    // The window's own record, which a template chosen there has changed without telling.
    CreateRangeArtObject(m_UIRangeCreateArtObject->Data());
}

void MapEditorMain::CreateRangeArtObject(RangeCreateData data) {
    m_TempRangeCreateData = data;
    // CreateRangeArtObject selects what it makes, so deleting the selection replaces the last
    // batch; once the selection is cleared, that batch stays. This comes before the checks, so a
    // call without a template still removes it.
    DestorySelectArtObjectList();
    if (data.ArtObjectPath.empty()) return ShowMsg("請先選擇美術資源路徑");
    if (!m_CurrMapData) return;
    // Only the sorted layout uses the column count and the offset; the random one needs just the
    // count and the range.
    const std::vector<Vec3> positions =
        data.IsSort ? SortObjectSystem::GetSortPosArray(data.CreateCount, data.Column, m_RangeDrawStartPos,
                                                        m_RangeDrawEndPos, data.PosOffsetValue)
                    : SortObjectSystem::GetRandomPosArray(data.CreateCount, m_RangeDrawStartPos, m_RangeDrawEndPos);
    engine::Random& random = engine::Random::Global();
    std::vector<MapArtObjectData> batch;
    for (const Vec3 position : positions) {
        const float yaw = random.Range(data.AngleMinRange, data.AngleMaxRange);
        const float scale = random.Range(data.SacleMinRange, data.SacleMaxRange);
        const MapArtObjectData record = CreateClassArtObjectData(position, yaw, scale, data.ArtObjectPath);
        CreateArtObject(record);
        AddSelectArtObjectList(record.ID);
        batch.push_back(record);
    }
    // The whole batch is one step, so it is undone together.
    m_ReturnEditSystem.SaveStep(batch, ReturnEditDoType::CREATE);
    m_ReturnEditSystem.SaveStep(batch, ReturnEditDoType::EDIT);
}

// The clipboard.

void MapEditorMain::CopySelectArtObjectList() {
    if (m_CurrEditArtObjDataList.empty()) return ShowMsg("無法複製，沒有選取任何物件");
    // Holds records, not ids, so later edits or deletion of the originals do not change what is
    // pasted.
    m_CopyArtObjDataList = SelectedRecords();
    ShowMsg("複製成功", 1);
}

void MapEditorMain::PasteSelectArtObjectList() {
    if (m_CopyArtObjDataList.empty()) return ShowMsg("無法貼上，沒有複製任何物件");
    ClearSelectArtObjectList();
    std::vector<MapArtObjectData> pasted;
    for (const MapArtObjectData& original : m_CopyArtObjDataList) {
        // The copy below takes the first path, and front() on an empty array is undefined.
        if (original.PrefabPathLodArray.empty()) continue;
        // The copy gets a new id but the same position, so it lies on the original and is
        // selected, ready to be dragged away. Only the yaw, the y scale and the first path carry
        // over.
        const MapArtObjectData copy =
            CreateClassArtObjectData(original.ObjectPos, original.ObjectEulerAngle.y, original.ObjectScale.y,
                                     original.PrefabPathLodArray.front());
        CreateArtObject(copy);
        AddSelectArtObjectList(copy.ID);
        pasted.push_back(copy);
    }
    m_ReturnEditSystem.SaveStep(pasted, ReturnEditDoType::CREATE);
    m_ReturnEditSystem.SaveStep(pasted, ReturnEditDoType::EDIT);
}

void MapEditorMain::DestorySelectArtObjectList() {
    // Read before anything is removed: the undo step needs the full records, and afterwards the
    // table no longer has them.
    const std::vector<MapArtObjectData> selected = SelectedRecords();
    m_ReturnEditSystem.SaveStep(selected, ReturnEditDoType::DELETE);
    for (const MapArtObjectData& record : selected) RemoveArtObject(record);
    ClearSelectArtObjectList();
}

// Undo. Removal passes over ids the map lacks; an edit is put back only on pieces the map still holds.

void MapEditorMain::OnReturnEditCreateGroundSet(std::vector<Designer_NewGroundSetData> rows) {
    for (const Designer_NewGroundSetData& row : rows) CreateGroundSetData(row);
}

void MapEditorMain::OnReturnEditDeleteGroundSet(std::vector<Designer_NewGroundSetData> rows) {
    for (const Designer_NewGroundSetData& row : rows) RemoveGroundSetData(row.ID);
}

void MapEditorMain::OnReturnEditCreateObjectArray(std::vector<Designer_NewObjectArrayData> rows) {
    for (const Designer_NewObjectArrayData& row : rows) CreateObjectArrayData(row);
}

void MapEditorMain::OnReturnEditDeleteObjectArray(std::vector<Designer_NewObjectArrayData> rows) {
    for (const Designer_NewObjectArrayData& row : rows) RemoveObjectArrayData(row.ID);
}

void MapEditorMain::OnReturnEditCreateArtObject(std::vector<MapArtObjectData> rows) {
    for (const MapArtObjectData& row : rows) {
        engine::Log::Info("{} [ ({}, {}, {}) ] ", row.ID, row.ObjectPos.x, row.ObjectPos.y, row.ObjectPos.z);
        CreateArtObject(row);
    }
}

void MapEditorMain::OnReturnEditEditArtObject(std::vector<MapArtObjectData> rows) {
    // CreateArtObject adds what is missing, so without this filter undoing an edit would bring
    // back a deleted piece.
    std::erase_if(rows, [this](const MapArtObjectData& row) { return !ArtRecord(row.ID); });
    OnReturnEditCreateArtObject(std::move(rows));
}

void MapEditorMain::OnReturnEditDeleteArtObject(std::vector<MapArtObjectData> rows) {
    for (const MapArtObjectData& row : rows) {
        // RemoveArtObject leaves the selection alone. A leftover id would be skipped while the
        // piece is gone, but would count as selected again once a step puts the piece back under
        // it.
        RemoveSelectArtObjectList(row.ID);
        RemoveArtObject(row);
    }
}

}  // namespace SV_MapEditor
