/*
 * Brings the map editor up in stages and then keeps the ground and the coordinate display
 * following the galaxy's camera. ILoadMain runs the stages one after another: the galaxy scene,
 * the editor's components and UI, the saved maps, and the tables. Each stage is handed SetDone,
 * and the chain checks m_StageDone once a frame before it goes on. The order is fixed, because
 * later stages use objects that earlier ones fetched or added. Lambdas given to the dialog, the
 * zoom event and the tool buttons look the editor up through Instance() when they run, and
 * OnDestroyed puts back the shared state that was taken.
 */
#include "client/tools/map_editor/MapEditorMain.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/system/SystemDialog.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "client/tools/map_editor/MapEditorTouch.h"
#include "client/tools/map_editor/ui/UIControlValueViewer.h"
#include "client/tools/map_editor/ui/UIMapArtObjectListWindow.h"
#include "client/tools/map_editor/ui/UIMapCoordAnchorGroup.h"
#include "client/tools/map_editor/ui/UIMapEditorCoordInfo.h"
#include "client/tools/map_editor/ui/UIMapEditorFunctionTool.h"
#include "client/tools/map_editor/ui/UIMapEditorMsg.h"
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"
#include "client/tools/map_editor/ui/UIMapSelectDataListWindow.h"
#include "client/tools/map_editor/view/ArtObjectSet.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"
#include "client/tools/map_editor/view/DrawSelectArtObject.h"
#include "client/tools/map_editor/view/MapEditorCreater.h"
#include "platform/base/Checked.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT_AS("MapEditorMain", SV_MapEditor::MapEditorMain);
REGISTER_COMPONENT_AS("UIMapEditorLoadingWindow", SV_MapEditor::UIMapEditorLoadingWindow);

namespace SV_MapEditor {
namespace {

constexpr const char* kGalaxyScene = "Scenes/galaxy";
/// The editor's own zoom level, beyond the galaxy's four.
constexpr int kFarZoomDistance = -1500;

using Tool = UIMapEditorFunctionTool;
using Button = Tool::ButtonIndexType;

}  // namespace

void MapEditorMain::OnStarted() {
    // Set before anything else, because the quit question and the button and zoom lambdas reach
    // the editor only through Instance().
    _Instance = this;
    // Quitting drops the open map's work not saved, as a Load does: the question says so.
    SystemDialog::SetQuitWarning([] {
        // An empty text means there is nothing to warn of: no editor, no open map, or a map whose
        // snapshot equals m_SavedSnapshot. The comparison is by content, so no edit has to raise a
        // "changed" flag, but m_SavedSnapshot must be kept in step with what was last saved or
        // loaded.
        const Ref<MapEditorMain> editor = Instance();
        if (!editor || !editor->m_CurrMapData ||
            MapDataCreater::Snapshot(*editor->m_CurrMapData) == editor->m_SavedSnapshot)
            return std::string();
        return fmt::format("地圖 Map ( {} ) 有未儲存的變更：離開將放棄變更", editor->m_CurrMapData->DataID);
    });
    Start(ILoadMain());
}

void MapEditorMain::LoadMain() {
    Start(ILoadMain());
}

Task MapEditorMain::ILoadMain() {
    // Starts a stage as a coroutine of its own. The returned handle is not awaited; the end of a
    // stage is known only through m_StageDone.
    const auto stage = [this](Task task) -> TaskHandle { return Start(std::move(task)); };
    // Cleared before the stage starts and not after: if a stage finished without ever suspending,
    // clearing afterwards would wipe its signal and the loop below would wait forever.
    m_StageDone = false;
    stage(ILoadGalaxyBackgroundScene(Action<>{this, &MapEditorMain::SetDone}));
    while (!m_StageDone) co_await Wait::Frame();
    m_StageDone = false;
    stage(ISetUpEditorSystem(Action<>{this, &MapEditorMain::SetDone}));
    while (!m_StageDone) co_await Wait::Frame();
    m_StageDone = false;
    // m_MapDataCreater and m_MapTableMain exist only once the setup stage has added them, so
    // neither load can move ahead of it.
    stage(m_MapDataCreater->ILoadTable(Action<>{this, &MapEditorMain::SetDone}));
    while (!m_StageDone) co_await Wait::Frame();
    m_StageDone = false;
    m_MapTableMain->LoadAsync(Action<>{this, &MapEditorMain::SetDone});
    while (!m_StageDone) {
        // A failed table load never signals done, so it is asked for on each turn. Ending the
        // chain here skips LoadFinished: on a first load the tool UI stays hidden and OnFrame
        // keeps returning early.
        if (m_MapTableMain->HasLoadFailed()) co_return;
        co_await Wait::Frame();
    }
    m_StageDone = false;
    LoadFinished();
}

// First stage: opens the galaxy scene beside the editor's own and collects the camera, ground and
// cell size that the setup stage passes on to the editor's components.
Task MapEditorMain::ILoadGalaxyBackgroundScene(Action<> onFinished) {
    // Opened over a running game, the editor has the screen to itself until it goes.
    if (MainUIMgr::instance) {
        MainUIMgr::instance->ShowMainUI(false, false);
        // Remembered so that OnDestroyed shows the main UI again only when the editor was the one
        // to hide it.
        m_HidMainUI = true;
    }
    // The editor looks through the galaxy's camera; only a main camera of its own scene goes, not the preview's.
    if (const Ref<engine::Camera> main = engine::Camera::Main()) {
        const Ref<Node> node = main->GetNode();
        // Both tests must hold, the editor's own scene and the tag; any other camera that happens
        // to be the main one stays active.
        if (node->GetScene() == GetNode()->GetScene() && node->Tag() == "MainCamera") node->SetActive(false);
    }
    // Additive loading keeps the editor's scene alive. The wait that follows asks for both the
    // galaxy's main object and its camera node, since the lines after it use both without a
    // further check.
    engine::Scene::Load(kGalaxyScene, engine::LoadMode::Additive);
    while (!GalaxyMain::Instance() || !Node::FindInWorld("Galaxy_Camera")) co_await Wait::Frame();
    m_SceneGalaxyMain = GalaxyMain::Instance();
    m_GalaxyCamera = Node::FindInWorld("Galaxy_Camera");
    m_GalaxyCameraObj = m_GalaxyCamera->Child<engine::Camera>("CameraObj");
    m_GalaxyGround = Node::FindInWorld("Galaxy_ground");
    m_CellWidth = m_SceneGalaxyMain->HexWidth();
    m_CellHeight = m_SceneGalaxyMain->HexHeight();
    if (GalaxyTouch::instance) {
        // The handler is not tied to this object's lifetime. It finds the editor anew on each zoom
        // and does nothing when there is none.
        GalaxyTouch::instance->Zoomevent += Action<int>::Ownerless([](int level) {
            if (const Ref<MapEditorMain> editor = Instance()) editor->RefreshZoom(level, false);
        });
        GalaxyTouch::instance->SetZoomSpeed(8);
    }
    // The galaxy fills its zoom table only once it has a core, so the editor fills it from the scene's rows.
    m_OrigZoomDistance = GalaxyTouch::ZoomDistance;
    // Marks that m_OrigZoomDistance holds a real copy. Without the flag, an editor destroyed
    // before this point would overwrite the shared zoom table with an empty one. The copy has to
    // be taken before SetZoomData changes the table.
    m_ZoomTableTaken = true;
    m_SceneGalaxyMain->SetZoomData();
    // Takes at most the first four levels; the bound keeps the end iterator inside a shorter
    // table.
    std::vector<int> zoom(
        GalaxyTouch::ZoomDistance.begin(),
        GalaxyTouch::ZoomDistance.begin() +
            std::min<std::ptrdiff_t>(4, static_cast<std::ptrdiff_t>(GalaxyTouch::ZoomDistance.size())));
    // Pads a short table with zeros so that the editor's level always lands at index 4. With three
    // levels a, b, c the result is a, b, c, 0, -1500; with six, the last two are dropped and -1500
    // follows the fourth.
    zoom.resize(4);
    zoom.push_back(kFarZoomDistance);
    GalaxyTouch::ZoomDistance = zoom;
    onFinished();
}

void MapEditorMain::OnDestroyed() {
    // The warning belongs to the dialog and would outlive the editor, so it is taken off here.
    SystemDialog::SetQuitWarning(nullptr);
    if (m_ZoomTableTaken) GalaxyTouch::ZoomDistance = m_OrigZoomDistance;
    // The main UI may have gone before the editor, hence the second test.
    if (m_HidMainUI && MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(true, false);
    // Cleared only while it still points here, so an editor started later keeps its own
    // registration.
    if (_Instance.Get() == this) _Instance = nullptr;
}

// Second stage: adds the editor's components, finds the UI parts by their node paths and wires
// their callbacks. The paths must match the scene's node tree. It needs the galaxy objects from
// the first stage, and it signals done only after the undo handlers are registered.
Task MapEditorMain::ISetUpEditorSystem(Action<> onFinished) {
    m_Root = Child<ui::Root>("MapEditorUI/UIRoot");
    m_MapTableMain = AddComponent<MapEditorTableMain>();
    m_MapTableMain->SetUp();
    m_MapCreater = AddComponent<MapEditorCreater>();
    m_MapCreater->SetUp(m_SceneGalaxyMain, m_CellWidth, m_CellHeight);
    m_MapCreater->AddCreateMapFisishedEvent(Action<Point>{this, &MapEditorMain::OnCreateMapFinished});
    m_MapDataCreater = AddComponent<MapDataCreater>();
    m_MapDataCreater->SetUp();
    m_MapEditorTouch = AddComponent<MapEditorTouch>();
    m_MapEditorTouch->SetUp(m_GalaxyCameraObj);
    // Touch starts switched off; nothing in the start-up code here turns it on directly.
    m_MapEditorTouch->EnableTouch(false);

    m_DrawGroundSetViewer = Child<DrawGroundSet>("DrawGroundSet");
    m_DrawGroundSetViewer->SetUp();
    m_DrawGroundSetViewer->Clear();
    m_ArtObjectSetViewer = Child<ArtObjectSet>("ArtObjectSet");
    m_ArtObjectSetViewer->SetUp(m_GalaxyCameraObj);
    m_DrawSelectArtObject = Child<DrawSelectArtObject>("DrawSelectArtObject");
    m_DrawSelectArtObject->SetUp();

    m_UIMapEditorFunctionTool = Child<Tool>("MapEditorUI/UIRoot/Base/UIMapEditorFunctionTool");
    m_UIMapEditorFunctionTool->SetUp();
    m_UIMapEditorFunctionTool->ResigerOnFindDataCallback(Action<int>{this, &MapEditorMain::FindDataID});
    m_UIMapEditorFunctionTool->ResigerOnChangeLoadMapIDCallback(Action<int>{this, &MapEditorMain::OnChangeLoadMapID});
    // Hidden until LoadFinished, so no tool button can be pressed while maps and tables are still
    // loading.
    m_UIMapEditorFunctionTool->SetActive(false);
    // Has to come after m_UIMapEditorFunctionTool is fetched and set up, since it adds its events
    // to that tool.
    BindToolButtons();

    m_UIMapEditorCoordInfo = Child<UIMapEditorCoordInfo>("MapEditorUI/UIRoot/Base/UIMapEditorCoordInfo");
    m_UIMapEditorCoordInfo->SetUp();
    m_UIMapEditorCoordInfo->AddClickGotoCoordEvent(Action<Point>{this, &MapEditorMain::ChangeView});
    m_UIMapEditorCoordInfo->SetActive(false);
    m_UIRangeCreateArtObject = Child<UIRangeCreateArtObject>("MapEditorUI/UIRoot/Base/UIRangeCreateArtObject");
    m_UIRangeCreateArtObject->SetUp();
    m_UIRangeCreateArtObject->SetActive(false);
    // These four callbacks drive creating scenery over a range: calculating and changed input go
    // to separate handlers, and so do finishing, which clears the selection list, and closing,
    // which destroys it.
    m_UIRangeCreateArtObject->OnCalculateCallback = {this, &MapEditorMain::CreateRangeArtObject};
    m_UIRangeCreateArtObject->OnChangeInputCallback = {this, &MapEditorMain::OnChangeRangeCreateData};
    m_UIRangeCreateArtObject->OnFinsihedCallback = {this, &MapEditorMain::ClearSelectArtObjectList};
    m_UIRangeCreateArtObject->OnCloseCallback = {this, &MapEditorMain::DestorySelectArtObjectList};
    m_UIMapCoordAnchorGroup = Child<UIMapCoordAnchorGroup>("MapEditorUI/UIRoot/MapView/UIMapCoordAnchorGroup");
    m_UIMapCoordAnchorGroup->SetUp();
    m_UIMapCoordAnchorGroup->SetCamera(m_GalaxyCameraObj);
    m_UIMapEditorMsg = Child<UIMapEditorMsg>("MapEditorUI/UIRoot/Messages/UIMapEditorMsg");
    m_UIMapEditorMsg->SetUp();
    m_UIMapEditorMsg->SetActive(false);
    m_UIControlValueViewer = Child<UIControlValueViewer>("MapEditorUI/UIRoot/MapView/UIControlValueViewer");
    m_UIControlValueViewer->SetUp();
    m_UIControlValueViewer->SetText("");
    m_UIControlValueViewer->SetActive(true);

    m_UIMapGroundSetEditWindow =
        Child<UIMapGroundSetEditWindow>("MapEditorUI/UIRoot/EditorWindow/UIMapGroundSetEditWindow");
    m_UIMapLoadingWindow = Child("MapEditorUI/UIRoot/EditorWindow/UIMapLoadingWindow");
    m_UIMapSelectDataListWindow =
        Child<UIMapSelectDataListWindow>("MapEditorUI/UIRoot/EditorWindow/UIMapSelectDataListWindow");
    m_UIMapArtObjectListWindow =
        Child<UIMapArtObjectListWindow>("MapEditorUI/UIRoot/EditorWindow/UIMapArtObjectListWindow");
    m_UIMapGroundSetEditWindow->SetUp();
    m_UIMapSelectDataListWindow->SetUp();
    m_UIMapArtObjectListWindow->SetUp();
    m_UIMapGroundSetEditWindow->SetActive(false);
    m_UIMapLoadingWindow->SetActive(false);
    m_UIMapSelectDataListWindow->SetActive(false);
    m_UIMapArtObjectListWindow->SetActive(false);
    m_CurrEditArtObjDataList.clear();
    m_CopyArtObjDataList.clear();
    co_await Wait::Frame();

    m_TextDataLoader.Init(LoadPathType::STREAMING_ASSETS, LoadLocalData::kDefaultPath);
    m_ReturnEditSystem.SetUp();
    using Do = ReturnEditDoType;
    // For ground sets and object arrays, CREATE and EDIT share one handler. Scenery has a handler
    // of its own for each of the three kinds.
    m_ReturnEditSystem.RegisterGroundSetFunction(Do::CREATE, {this, &MapEditorMain::OnReturnEditCreateGroundSet});
    m_ReturnEditSystem.RegisterGroundSetFunction(Do::EDIT, {this, &MapEditorMain::OnReturnEditCreateGroundSet});
    m_ReturnEditSystem.RegisterGroundSetFunction(Do::DELETE, {this, &MapEditorMain::OnReturnEditDeleteGroundSet});
    m_ReturnEditSystem.RegisterObjectArrayFunction(Do::CREATE, {this, &MapEditorMain::OnReturnEditCreateObjectArray});
    m_ReturnEditSystem.RegisterObjectArrayFunction(Do::EDIT, {this, &MapEditorMain::OnReturnEditCreateObjectArray});
    m_ReturnEditSystem.RegisterObjectArrayFunction(Do::DELETE, {this, &MapEditorMain::OnReturnEditDeleteObjectArray});
    m_ReturnEditSystem.RegisterArtObjectFunction(Do::CREATE, {this, &MapEditorMain::OnReturnEditCreateArtObject});
    m_ReturnEditSystem.RegisterArtObjectFunction(Do::EDIT, {this, &MapEditorMain::OnReturnEditEditArtObject});
    m_ReturnEditSystem.RegisterArtObjectFunction(Do::DELETE, {this, &MapEditorMain::OnReturnEditDeleteArtObject});
    co_await Wait::Frame();
    onFinished();
}

// Ties each tool button to an action. The helpers differ in what a click changes: one calls a
// plain method, the others switch to a fixed target mode.
void MapEditorMain::BindToolButtons() {
    const auto bind = [this](Button button, void (MapEditorMain::*action)()) {
        m_UIMapEditorFunctionTool->AddButtonEvent(button, Action<>{this, action}, false);
    };
    // The target is captured by value, because the lambda runs long after this function and its
    // parameters are gone.
    const auto mode = [this](Button button, MapEditorMode target) {
        m_UIMapEditorFunctionTool->AddButtonEvent(button, Action<>::Ownerless([target] {
                                                      if (const Ref<MapEditorMain> editor = Instance())
                                                          editor->ChangeEditMode(target);
                                                  }),
                                                  false);
    };
    const auto view = [this](Button button, MapEditorViewMode target) {
        m_UIMapEditorFunctionTool->AddButtonEvent(button, Action<>::Ownerless([target] {
                                                      if (const Ref<MapEditorMain> editor = Instance())
                                                          editor->ChangeViewMode(target, true);
                                                  }),
                                                  false);
    };
    const auto edit = [this](Button button, ObjectEditMode target) {
        m_UIMapEditorFunctionTool->AddButtonEvent(button, Action<>::Ownerless([target] {
                                                      if (const Ref<MapEditorMain> editor = Instance())
                                                          editor->ChangeObjectEditMode(target, true);
                                                  }),
                                                  false);
    };
    const auto art = [this](Button button, ArtObjectSetMode target) {
        m_UIMapEditorFunctionTool->AddButtonEvent(button, Action<>::Ownerless([target] {
                                                      if (const Ref<MapEditorMain> editor = Instance())
                                                          editor->ChangeArtEditMode(target, true);
                                                  }),
                                                  false);
    };
    mode(Button::GROUND_SET_MODE_BUTTON, MapEditorMode::GROUND_SET_EDIT);
    mode(Button::OBJECT_ARRAY_MODE_BUTTON, MapEditorMode::OBJECT_ARRAY_EDIT);
    mode(Button::COORD_GROUP_MODE_BUTTON, MapEditorMode::COORD_GROUP_EDIT);
    mode(Button::MAP_ART_MODE_BUTTON, MapEditorMode::MAP_ART_OBJECT_EDIT);
    view(Button::NORMAL_VIEW_MODE_BUTTON, MapEditorViewMode::NORAML_VIEW);
    view(Button::COLOR_BARRIER_VIEW_MODE_BUTTON, MapEditorViewMode::COLOR_PART_VIEW);
    view(Button::COLOR_ALL_VIEW_MODE_BUTTON, MapEditorViewMode::COLOR_ALL_VIEW);
    edit(Button::EDIT_MODE_BUTTON, ObjectEditMode::EDIT);
    edit(Button::CREATE_MODE_BUTTON, ObjectEditMode::CREATE);
    art(Button::ART_CREATE_BUTTON, ArtObjectSetMode::CREATE);
    art(Button::ART_EDIT_POS_BUTTON, ArtObjectSetMode::POSITION);
    art(Button::ART_EDIT_RON_BUTTON, ArtObjectSetMode::ROTATION);
    art(Button::ART_EDIT_SACLE_BUTTON, ArtObjectSetMode::SCALE);
    art(Button::ART_RANGE_CREATE_BUTTON, ArtObjectSetMode::RANGE_CREATE);
    bind(Button::OUTPUT_JSON_BUTTON, &MapEditorMain::OnOutputAllMapJson);
    bind(Button::INPUT_JSON_BUTTON, &MapEditorMain::OnInputAllMapJson);
    bind(Button::CREATE_MAP_BUTTON, &MapEditorMain::OnCreateMap);
    // Not bound through the helper, because loading takes an argument and may be refused. The map
    // id is read at the click, so it is the one chosen last, and nothing is loaded unless
    // MayLeaveOpenMap agrees.
    m_UIMapEditorFunctionTool->AddButtonEvent(Button::LOAD_MAP_BUTTON, Action<>::Ownerless([] {
                                                  const Ref<MapEditorMain> editor = Instance();
                                                  if (editor && editor->MayLeaveOpenMap(editor->m_LoadMapID))
                                                      editor->OnLoadMap(editor->m_LoadMapID);
                                              }),
                                              false);
    bind(Button::SAVE_MAP_BUTTON, &MapEditorMain::OnSaveMap);
    bind(Button::OUTPUT_MAP_ART_BUTTON, &MapEditorMain::OnOutputAllMapArtObject);
}

// Reached only when all stages succeeded. It shows the tool UI, applies the edit modes already
// held in the fields, and sets m_IsLoaded last, which lets OnFrame start its work.
void MapEditorMain::LoadFinished() {
    m_UIMapEditorCoordInfo->SetActive(true);
    m_UIMapCoordAnchorGroup->SetActive(true);
    m_UIMapEditorFunctionTool->SetActive(true);
    m_UIMapEditorFunctionTool->ShowMapDataToolPage(true);
    ChangeEditMode(m_EditMode);
    ChangeObjectEditMode(m_ObjEditMode, false);
    m_IsLoaded = true;
}

void MapEditorMain::OnFrame() {
    if (!m_IsLoaded) return;
    // Shortcut keys are handled even with no map open; the camera work below needs one.
    UpdateFastKeyCode();
    if (!m_CurrMapData || !m_GalaxyCamera) return;
    m_PrevGalaxyCamPos = m_CurrGalaxyCamPos;
    m_CurrGalaxyCamPos = m_GalaxyCamera->Position();
    // A still camera costs nothing further. The test looks at the camera alone, so a change of map
    // or of its settings without a camera move is not picked up here.
    if (m_CurrGalaxyCamPos == m_PrevGalaxyCamPos) return;
    UpdateMapGridPos(m_GalaxyGround, Setting());
    ShowCoordView();
}

void MapEditorMain::ShowCoordView() {
    if (!m_CurrMapData || !m_GalaxyCamera) return;
    // Rounds down and does not cut off the fraction, so cells stay even across zero: -0.5 belongs
    // to cell -1, where a plain cast would give 0.
    const Vec2 coord = PosToCoord(Setting(), m_GalaxyCamera->Position());
    m_UIMapEditorCoordInfo->UpdateCoordView(Setting().ID, engine::ToInt(std::floor(coord.x)),
                                            engine::ToInt(std::floor(coord.y)));
}

// Moves the ground in whole cells while the camera glides. A camera at coordinate (3.7, 5.2) gives
// cell (3, 5), and the ground is put at the position of (3, 5) until the camera crosses into
// another cell. A missing or inactive ground leaves m_CurrViewPoint and m_CurrViewPos at their
// last values. The caller must have checked m_GalaxyCamera.
void MapEditorMain::UpdateMapGridPos(Ref<Node> mapGridObj, const Designer_MapSettingData& mapSettingData) {
    if (!mapGridObj || !mapGridObj->IsActive()) return;
    const Vec2 coord = PosToCoord(mapSettingData, m_GalaxyCamera->Position());
    m_CurrViewPoint = {engine::ToInt(std::floor(coord.x)), engine::ToInt(std::floor(coord.y))};
    m_CurrViewPos =
        CoordToPos(mapSettingData, static_cast<float>(m_CurrViewPoint.x), static_cast<float>(m_CurrViewPoint.y));
    mapGridObj->SetPosition(m_CurrViewPos);
}

}  // namespace SV_MapEditor
