#include <fmt/format.h>

#include <algorithm>

#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "client/tools/map_editor/ui/UIMapEditorFunctionTool.h"
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace SV_MapEditor {

void MapEditorMain::ShowLoadingWindow(bool enable) {
    const Ref<ui::TweenAlpha> tween = m_UIMapLoadingWindow->GetComponent<ui::TweenAlpha>();
    m_UIMapLoadingWindow->SetActive(true);
    if (!tween) {
        m_UIMapLoadingWindow->SetActive(enable);
        return;
    }
    tween->onFinished.Clear();
    const float alpha = tween->Value();
    tween->from = enable ? std::clamp(alpha, 0.f, 0.99f) : std::clamp(alpha, 0.01f, 1.f);
    tween->to = enable ? 1.f : 0.f;
    if (!enable) {
        tween->onFinished += Action<>::Ownerless([] {
            if (const Ref<MapEditorMain> editor = Instance()) editor->m_UIMapLoadingWindow->SetActive(false);
        });
    }
    tween->SetEnabled(true);
    tween->Rewind();
    tween->PlayForward();
}

bool MapEditorMain::MayLeaveOpenMap(int next) {
    // A second ask that comes with the first touch's own double tap is not a choice the designer made, and one long
    // after the question, or after the work has changed since, is not an answer to it.
    constexpr double kLeastSecondsToAskAgain = 0.5, kMostSecondsToAnswer = 10;
    if (!m_CurrMapData) return true;
    std::string work = MapDataCreater::Snapshot(*m_CurrMapData);
    if (work == m_SavedSnapshot) return true;
    const double now = engine::Time::Real();
    const bool sameQuestion = m_DropAskedFor == next && work == m_DropAskedWork;
    if (sameQuestion && now - m_DropAskedAt >= kLeastSecondsToAskAgain && now - m_DropAskedAt <= kMostSecondsToAnswer) {
        m_DropAskedFor = -1;
        return true;
    }
    if (!sameQuestion || now - m_DropAskedAt > kMostSecondsToAnswer) m_DropAskedAt = now;
    m_DropAskedFor = next;
    m_DropAskedWork = std::move(work);
    ShowMsg(fmt::format("地圖 Map ( {} ) 有未儲存的變更：請先儲存地圖，或再按一次以放棄變更", m_CurrMapData->DataID));
    return false;
}

bool MapEditorMain::HasOpenMap() {
    // A command on the open map says why it does nothing when no map is open.
    if (!m_CurrMapData) ShowMsg("尚未開啟地圖：請先讀取一張地圖");
    return static_cast<bool>(m_CurrMapData);
}

void MapEditorMain::OnCreateMap() {
    // A form that is open keeps what the designer has typed into it until it is saved or closed.
    if (m_UIMapGroundSetEditWindow->IsActive()) return ShowMsg("請先儲存或關閉編輯中的表單");
    if (!MayLeaveOpenMap(0)) return;
    Designer_MapSettingData setting;
    setting.MapSizeX = 1200;
    setting.MapSizeY = 1200;
    setting.GlobalPointX = "0";
    setting.GlobalPointY = "0";
    ShowEditMapSettingWindow(setting, "新增大地圖", true);
}

void MapEditorMain::ShowEditMapSettingWindow(const Designer_MapSettingData& setting, std::string_view title,
                                             bool isCreateData) {
    EnableAllTouch(false);
    m_UIMapGroundSetEditWindow->SetActive(true);
    m_UIMapGroundSetEditWindow->SetTitle(title);
    m_UIMapGroundSetEditWindow->ShowMapSettingWindow(
        setting, isCreateData, Action<Designer_MapSettingData>::Ownerless([](Designer_MapSettingData saved) {
            const Ref<MapEditorMain> editor = Instance();
            if (!editor) return;
            editor->EnableAllTouch(true);
            MapData map;
            map.DataID = saved.ID;
            map.MapSetting = saved;
            map.GroundSetGroupID = saved.GroundGroup;
            map.ObjectArrayGroupID = saved.ObjectGroup;
            map.CurrGroundSetGroupTable = MakeShared<MapGroundSetGroup::Table>();
            map.CurrObjectArrayGroupTable = MakeShared<MapObjectArrayGroup::Table>();
            map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
            editor->m_MapDataCreater->SaveMapData(map);
            editor->m_MapTableMain->ChangeMapDataTable(map);
            editor->m_CreatedMapID = map.DataID;
            editor->OnLoadMap(map.DataID);
        }),
        Action<>::Ownerless([] {
            if (const Ref<MapEditorMain> editor = Instance()) editor->EnableAllTouch(true);
        }));
}

void MapEditorMain::OnLoadMap(int mapID) {
    Maybe<MapData> map = m_MapDataCreater->GetMapData(mapID);
    if (!map) {
        // A map of the game's own tables, never saved here, shows the scenery exported for it: saved without it,
        // the map would file no scenery over what was exported.
        map = m_MapTableMain->CreateMapDataFromJson(mapID);
        if (map) map->CurrArtObjectDataTable = m_MapDataCreater->GetArtObjectsOf(mapID);
    }
    if (!map) {
        ShowMsg(fmt::format("Map ID [{}] 找不到指定地圖的資料", mapID));
        return;
    }
    EnableAllTouch(false);
    ClearDrawDragGroundSet();
    ClearSelectArtObjectList();
    m_UIMapEditorFunctionTool->ShowMapDataToolPage(false);
    ShowLoadingWindow(true);
    m_MapCreater->CreateMapAysnc(*map);
    m_ReturnEditSystem.SetCurrentMap(map->DataID);
    m_SavedSnapshot = MapDataCreater::Snapshot(*map);
    m_DropAskedFor = -1;
    m_CurrMapData = std::move(map);
}

void MapEditorMain::OnCreateMapFinished(Point coord) {
    ShowLoadingWindow(false);
    ChangeView(coord);
    EnableAllTouch(true);
    RefreshZoom(m_CurrZoomLevel, true);
    if (m_ViewMode != MapEditorViewMode::NORAML_VIEW) {
        m_MapCreater->SetMapViewMode(m_EditMode);
    } else {
        m_MapCreater->DisableAllViewMode();
    }
    m_UIMapEditorFunctionTool->ShowMapDataToolPage(true);
    // The bar names the map now open, also when the camera stands where it stood on the map before.
    ShowCoordView();
    // A map just made is told as made, not as read.
    const bool created = m_CreatedMapID == m_CurrMapData->DataID;
    m_CreatedMapID = 0;
    ShowMsg(fmt::format("{} Map ( {} ) 完成", created ? "新增地圖" : "讀取地圖", m_CurrMapData->DataID));
}

void MapEditorMain::OnSaveMap() {
    if (!HasOpenMap()) return;
    if (!m_MapDataCreater->CheckCoordGroupTableExist()) {
        if (const auto groups = m_MapTableMain->GetCoordinateGroupDataTable()) {
            std::vector<Designer_CoordinateGroupData> rows;
            for (const auto& [id, row] : *groups) rows.push_back(row);
            m_MapDataCreater->ChangeCoordGroupTable(rows);
        }
    }
    m_MapDataCreater->SaveMapData(*m_CurrMapData);
    m_SavedSnapshot = MapDataCreater::Snapshot(*m_CurrMapData);
}

void MapEditorMain::OnOutputAllMapJson() {
    if (!HasOpenMap()) return;
    m_MapTableMain->ChangeMapDataTable(*m_CurrMapData);
    m_MapTableMain->ChangeCoordGroupTable(m_MapDataCreater->GetCoordinateGroupDataTable());
    for (const MapEditorTableName table :
         {MapEditorTableName::MAP_SETTING, MapEditorTableName::NEW_GROUND_SET, MapEditorTableName::NEW_OBJECT_ARRAY,
          MapEditorTableName::COORDINATE_GROUP}) {
        m_MapTableMain->Create(table);
    }
    ShowMsg("已輸出 Json、XML 至 Output ( SV_MapEditor/Data/ )");
}

void MapEditorMain::OnInputAllMapJson() {
    EnableAllTouch(false);
    ShowLoadingWindow(true);
    m_MapTableMain->LoadAsync(Action<>{this, &MapEditorMain::OnTablesInput});
}

void MapEditorMain::OnTablesInput() {
    EnableAllTouch(true);
    ShowLoadingWindow(false);
    // The line would otherwise go on telling of the command before, so that the designer cannot tell that it read.
    ShowMsg(fmt::format("已匯入 Json ( {} )", MapEditorTableMain::JSON_INPUT_PATH));
}

void MapEditorMain::OnOutputAllMapArtObject() {
    if (!HasOpenMap()) return;
    m_MapDataCreater->SaveArtObjectGroup(
        MapDataCreater::CreateArtObjectGroup(m_CurrMapData->DataID, m_CurrMapData->CurrArtObjectDataTable));
    for (const MapArtObjectGroup& group : m_MapDataCreater->GetMapArtObjectGroupTable()) {
        m_MapDataCreater->SaveArtObjectGroupToResources(group);
    }
    ShowMsg("已輸出地圖美術配置 ( MapArtObjectGroup/ )");
}

}  // namespace SV_MapEditor
