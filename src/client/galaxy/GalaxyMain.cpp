#include "client/galaxy/GalaxyMain.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/UI_TargetPoint.h"
#include "client/galaxy/art/GalaxyMapArtObjectCreater.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "client/guild/GuildFlag.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/AtlasDecoding.h"

REGISTER_COMPONENT(GalaxyMain);

namespace {

constexpr int kGridDistanceConstant = 465;
constexpr int kReinforceInfoScene = 1087;
constexpr int kMapBoundKeys = 9;
constexpr float kGroundTapSize = 80000;
/// The guild flags on the plates draw from it, and its page is large: decoded on the main thread when the first flag
/// comes into view, it held up that frame by some 60 ms.
constexpr std::string_view kGuildFlagAtlas = "Atlases/Guild";

// Templates that outlive the pool's clearing when the scene goes, so that the next entry need not load them again.
constexpr const char* kKeptTemplates[] = {
    "Prefabs/NewGalaxy/GalaxyMarchController",
    "prefabs/NewGalaxy/GalaxyUIObjectInfo",
    "prefabs/NewGalaxy/GalaxyUITroopInfo",
    "Prefabs/NewGalaxy/GalaxyUnitBeh",
};

bool IsValidStartPos(const UserMapInfo& pos) {
    return pos.map_id >= 1 && pos.map_x >= 0 && pos.map_y >= 0;
}

/// The opening tutorial's steps that bring the player to the map.
constexpr std::array kTutorialMapSteps{3, 13, 39};

constexpr TextId kNothingLoadedThere{210900093};

bool InStartTutorial() {
    return TutorialFlowMgr::Instance().IsInStartTutorial();
}

}  // namespace

// Life

void GalaxyMain::OnAwakeMe() {
    m_MainInitTask = Start(IMainInit());
}

Task GalaxyMain::IMainInit() {
    instance = this;
    m_TimeManager = TimeManager::Instance();
    m_IsInit = false;
    ui::DecodeAtlasPagesAhead(kGuildFlagAtlas);
    co_await Wait::Frame();

    if (!SysPlugin::instance) co_return;
    AddObjectPoolIgnoreList();
    InitGalaxyMainObj();
    InitGalaxyZoom();
    InitGalaxyMapBound();
    co_await Wait::Frame();

    InitGalaxyMainOtherSystem();
    co_await Wait::Frame();

    // The after-start steps end the start-up themselves, since a sign-in again may run them afresh meanwhile.
    m_AfterInitTask = Start(IAfterInit());
}

void GalaxyMain::FinishStartUp() {
    // The guilds' flags are drawn from one big page; sent while the map opens, so that no frame of play waits for it.
    ui::SendAtlasPagesNow(kGuildFlagAtlas);
    // Nor for the first flag's masks and template, which held up the frame that first showed a guild's name.
    GuildFlag::WarmUp();
    // Nor for the kept models' sheet, which the first frame that kept a picture made (22 to 30 ms once a visit).
    engine::ModelPictures::HoldSheet();
    m_HoldsPictureSheet = true;
    m_IsInit = true;
}

void GalaxyMain::AddObjectPoolIgnoreList() {
    const Ref<ObjectPoolManager> pool = ObjectPoolManager::Instance();
    for (const char* path : kKeptTemplates) pool->AddIgnoreName(path);
}

void GalaxyMain::InitGalaxyMainObj() {
    oriGridWidth = hexWidth;
    oriGridHeight = hexHeight;
    SetMapScale(static_cast<float>(SysPluginMap::GetMapScaleX()), static_cast<float>(SysPluginMap::GetMapScaleY()));

    if (m_GalaxyUIRoot) {
        m_PlayerInfoPanelObj = m_GalaxyUIRoot->Child("PlayerInfoPanel");
        m_BuildingInfoPanelObj = m_GalaxyUIRoot->Child("BuildingInfoPanel");
        m_TroopInfoPanelObj = m_GalaxyUIRoot->Child("TroopInfoPanel");
        m_TroopInfoPanelObj->SetActive(true);
        m_BattleInfoPanelObj = m_GalaxyUIRoot->Child("BattleInfoPanel");
        m_BattleInfoPanelObj->SetActive(true);
        m_TargetPointPanelObj = m_GalaxyUIRoot->Child("TargetPointPanel");
        m_MarkInfoPanelObj = m_GalaxyUIRoot->Child("MarkInfoPanel");
    }

    if (const Ref<Node> arrow = engine::LoadAsset<Node>("UI/Common/BigMapArrow"); arrow && m_TargetPointPanelObj) {
        TargetPoint = arrow->Clone(m_TargetPointPanelObj)->GetComponent<UI_TargetPoint>();
        if (TargetPoint) TargetPoint->SetUp();
    }

    m_MineMarchParent = Node::FindInWorld("MovingObjs/Mine");
    m_OthersMarchParent = Node::FindInWorld("MovingObjs/Others");
    galaxyCamera = Node::FindInWorld("Galaxy_Camera");
    if (InStartTutorial() && m_BlockingOrig) m_BlockingOrig->SetActive(false);

    CamObj = galaxyCamera ? galaxyCamera->Child<engine::Camera>("CameraObj") : nullptr;
    if (InStartTutorial() && TutorialFlowMgr::Instance().currID > kTutorialLateStep) {
        O_DefaultZoom = DefaultZoom;
        DefaultZoom = kTutorialDefaultZoom;
    } else if (O_DefaultZoom != -1) {
        DefaultZoom = O_DefaultZoom;
        O_DefaultZoom = -1;
    }
    mainUICam = MainUIMgr::instance ? MainUIMgr::instance->GetMainUICamera() : nullptr;
    bMaintouchReady = false;
    BGCamObj = galaxyCamera ? galaxyCamera->Find("BGCameraObj") : nullptr;

    m_GroundObj = Node::FindInWorld("Galaxy_ground");
    if (const Ref<Node> grid = m_GroundObj ? m_GroundObj->Find("grid") : nullptr) {
        // The ground answers taps anywhere on the map.
        const Ref<GalaxyUnitBeh> ground = grid->GetOrAddComponent<GalaxyUnitBeh>();
        ground->SetUp();
        if (const Ref<GalaxyCollider> collider = ground->GetClickCollider())
            collider->SetBoxCollider({}, {kGroundTapSize, 0, kGroundTapSize});
    }
    if (m_GroundObj) {
        m_GridPlaneObj = m_GroundObj->Find("grid/planeHex");
        if (m_GridPlaneObj)
            if (const Ref<engine::MeshView> plane = m_GridPlaneObj->GetComponent<engine::MeshView>())
                plane->SharedMaterial()->SetColor("_color", GridPlaneOriginColor);
    }
    RegisterPluginCallback();
    // The tutorial's steps that bring the player to the map end as the map comes up; the galaxy part's first ends so
    // also when the player went to the map while it could not show, where it cannot show either.
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (InStartTutorial() && std::ranges::count(kTutorialMapSteps, tutorial.currID) > 0)
        tutorial.LoadTutorialScene_ShowHome();
}

void GalaxyMain::RegisterPluginCallback() {
    SysPluginGalaxy& galaxy = *SysPlugin::instance->Galaxy;
    galaxy.QueryObjInfoEndCallback({this, &GalaxyMain::OnRespQueryObjInfo});
    galaxy.PlayerMoveCallback({this, &GalaxyMain::OnNotifyPlayerMove});
    galaxy.MoveMapPlayerCallback(&GalaxyMain::OnNotifyMoveMapPlayer);
    galaxy.UpdatePlayerCallback({this, &GalaxyMain::OnNotifyUpdatePlayer});
    galaxy.UpdateMapObjInfoCallback({this, &GalaxyMain::OnNotifyUpdateMapObjInfo});
    galaxy.NotifyGuildChangeCallback({this, &GalaxyMain::OnNotifyGuildChange});
    galaxy.SetMapInfoCallback({this, &GalaxyMain::OnRespSetMapInfo});
    SysPlugin& hub = *SysPlugin::instance;
    hub.SequenceChangeCallback({this, &GalaxyMain::OnRespSequenceChange});
    hub.SequenceRemoveCallback({this, &GalaxyMain::OnRespSequenceRemove});
    hub.SequenceRemoveDoneCallback({this, &GalaxyMain::OnRespSequenceRemoveDone});
    UITroopInfoMain::ReadOwnMarchesAgain();
}

void GalaxyMain::ClearPluginCallback() {
    SysPluginGalaxy& galaxy = *SysPlugin::instance->Galaxy;
    galaxy.RemoveQueryObjInfoEndCallback({this, &GalaxyMain::OnRespQueryObjInfo});
    galaxy.RemovePlayerMoveCallback({this, &GalaxyMain::OnNotifyPlayerMove});
    galaxy.RemoveMoveMapPlayerCallback(&GalaxyMain::OnNotifyMoveMapPlayer);
    galaxy.RemoveUpdatePlayerCallback({this, &GalaxyMain::OnNotifyUpdatePlayer});
    galaxy.RemoveUpdateMapObjInfoCallback({this, &GalaxyMain::OnNotifyUpdateMapObjInfo});
    galaxy.RemoveNotifyGuildChangeCallback({this, &GalaxyMain::OnNotifyGuildChange});
    galaxy.RemoveSetMapInfoCallback({this, &GalaxyMain::OnRespSetMapInfo});
    SysPlugin& hub = *SysPlugin::instance;
    hub.RemoveSequenceChangeCallback({this, &GalaxyMain::OnRespSequenceChange});
    hub.RemoveSequenceRemoveCallback({this, &GalaxyMain::OnRespSequenceRemove});
    hub.RemoveSequenceRemoveDoneCallback({this, &GalaxyMain::OnRespSequenceRemoveDone});
}

void GalaxyMain::InitGalaxyMainOtherSystem() {
    const Ref<Node> artNode = Node::Create("MapArtCreater", GetNode());
    m_MapArtNode = artNode;
    m_MapArtCreater = artNode->AddComponent<GalaxyMapArtObjectCreater>();
    m_MapArtCreater->SetUp();

    const Ref<Node> creatorNode = Node::Create("MapObjCreater", GetNode());
    m_MapObjCreater = creatorNode->AddComponent<GalaxyMapObjectCreater>();
    m_MapObjCreater->SetUp();
    m_MapObjCreater->OnCreateMapObjectEvent += Action<int64_t>{this, &GalaxyMain::OnCreateStaticObjectOverlapArea};
    m_MapObjCreater->OnCreateMapObjectEvent += Action<int64_t>{this, &GalaxyMain::OnTutorialCreatePlayer};

    CreateTroopFreeGoLineCtrl();
    CancelTroopFreeGoLine();
    SetUpManagers();
}

Task GalaxyMain::IAfterInit() {
    co_await Wait::Frame();
    while (!MainUIMgr::instance || !LinkGalaxyTouch::instance) co_await Wait::FixedStep();

    if (InStartTutorial()) LinkGalaxyTouch::instance->SetEnabled(false);
    SelfPlayerID = SysPluginPlayer::GetUserID();
    m_GridDistance = SysPluginData::GetModulusValue(kGridDistanceConstant);
    CamFollowObj = nullptr;
    currPlayerPos = SysPluginGalaxy::GetUserMapInfo();
    currViewPos = IsValidStartPos(INIT_GALAXY_VIEW_POS) || !currPlayerPos ? INIT_GALAXY_VIEW_POS : *currPlayerPos;

    if (InStartTutorial()) {
        if (m_MapArtNode) m_MapArtNode->SetActive(false);
    } else if (currPlayerPos && currViewPos->map_id == currPlayerPos->map_id) {
        const Maybe<MapPlayerData> base = SysPluginGalaxy::GetMapPlayerData(currPlayerPos->map_x, currPlayerPos->map_y);
        if (base && m_MapObjCreater) {
            m_PrevUpdateDataCoord = *currPlayerPos;
            m_MapObjCreater->CreateMapPlayer(currPlayerPos->map_id, base);
        }
    }
    co_await Wait::Frame();

    const UserMapInfo view = *currViewPos;
    RefreshLocalObj(view, true);
    ChangeView(view, true);
    MainUIMgr::instance->Galaxy_SetSearchPos(view.map_id, view.map_x, view.map_y, false);
    co_await Wait::Frame();

    SetCamStartToZoomTweenDist(DefaultZoom);
    if (INIT_GALAXY_VIEW_MARCH_ID != 0)
        co_await Start(
            WaitStartObject(INIT_GALAXY_VIEW_MARCH_ID, INIT_GALAXY_VIEW_FREE_GO_STATE, INIT_GALAXY_VIEW_POS));

    if (INIT_GALAXY_VIEW_IS_SHOW_TROOPINFO) {
        if (const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance) {
            panel->ShowTroopInfoMain(true);
            panel->SetTroopListEvent(TroopInfoEnums::TroopListEvent::MARCH_LOAD);
            panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::TROOP);
            panel->SetActive(MainUIMgr::instance->IsActive());
        }
        INIT_GALAXY_VIEW_IS_SHOW_TROOPINFO = false;
    }
    DetectHomeToGalaxyAndOpenUIScene();
    FollowQuestJump();
    co_await Start(MakeMapBound());
    if (!m_IsInit) FinishStartUp();
}

// The bounds of one map lie over its neighbours: the next map along x starts just past the first one's east bound.
// Left round the map where the view began, they would cover the ground of the map that the view goes to.
void GalaxyMain::RefreshMapBound(int mapID) {
    if (mapID == m_MapBoundMapID || !m_MapBoundMaterial) return;
    ClearMapBound();
    m_MapBoundMapID = mapID;
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    const Maybe<MapSettingData> map = facade ? facade->GetMapSettingData(mapID) : std::nullopt;
    for (int key = 0; key < kMapBoundKeys; ++key) {
        if (const Ref<Node> bound = CreateMapBound(key, map, m_MapBoundaryParent, m_MapBoundMaterial))
            m_MapBoundNodes.push_back(bound);
    }
}

Task GalaxyMain::WaitStartObject(int64_t marchID, FreeGoState state, UserMapInfo pos) {
    const bool waitsForObject = state == FreeGoState::IN_HOME || state == FreeGoState::IN_MINING ||
                                state == FreeGoState::IN_RALLY_JOIN || state == FreeGoState::IN_SUPPORT;
    co_await WaitLoaded(pos, waitsForObject ? 0 : marchID);
    if (waitsForObject) {
        ShowMapObjectInfo(pos.map_id, pos.map_x, pos.map_y);
    } else {
        ShowMiniTroop(marchID, true);
    }
}

Task GalaxyMain::WaitLoaded(UserMapInfo pos, int64_t marchID) {
    constexpr double kLongestWait = 3;
    const double since = Time::Real();
    while (Time::Real() - since < kLongestWait) {
        if (marchID != 0 ? HasMarchObject(marchID) : HasExistMapObject(pos.map_id, pos.map_x, pos.map_y)) break;
        co_await Wait::Frame();
    }
}

void GalaxyMain::ShowMapObjectInfoOnceLoaded(UserMapInfo pos) {
    m_ObjectMenuTask.Stop();
    m_ObjectMenuTask = Start(OpenMenuOnceLoaded(pos));
}

Task GalaxyMain::OpenMenuOnceLoaded(UserMapInfo pos) {
    // The view has just been put there: the map's answer, and the object made from it, may be a few frames away.
    co_await WaitLoaded(pos, 0);
    // A player who has moved the view on meanwhile is not sent back with a menu.
    if (currViewPos != pos) co_return;
    if (!ShowMapObjectInfo(pos.map_id, pos.map_x, pos.map_y)) Msg::Show(kNothingLoadedThere);
}

void GalaxyMain::ClearMapBound() {
    for (const Ref<Node>& bound : m_MapBoundNodes)
        if (bound) bound->Destroy();
    m_MapBoundNodes.clear();
}

Task GalaxyMain::MakeMapBound() {
    // A second run (after a reconnect) replaces the bounds of the first, so that they are not drawn twice.
    ClearMapBound();
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    m_MapBoundMapID = currViewPos ? currViewPos->map_id : 0;
    const Maybe<MapSettingData> map = facade ? facade->GetMapSettingData(m_MapBoundMapID) : std::nullopt;
    if (m_MapBoundMaterial) m_MapBoundMaterial->Destroy();
    m_MapBoundMaterial = GetCloneBarrierMaterial(m_GridMatBound);
    for (int key = 0; key < kMapBoundKeys; ++key) {
        if (const Ref<Node> bound = CreateMapBound(key, map, m_MapBoundaryParent, m_MapBoundMaterial))
            m_MapBoundNodes.push_back(bound);
        co_await Wait::Frame();
    }
    RefreshBookMark();
    if (FlowMgr::instance) FlowMgr::instance->BigLoadingEnd();
}

void GalaxyMain::DetectHomeToGalaxyAndOpenUIScene() {
    if (INIT_OPEN_UI_SCENE_ID != kReinforceInfoScene) return;
    if (!INIT_GALAXY_VIEW_MAP_OBJECT_DATA && !INIT_GALAXY_VIEW_MAP_PLAYER_DATA) return;
    if (!INIT_GALAXY_VIEW_FREE_GO_INFO) return;
    OpenReinforceInfoForStart();
    INIT_OPEN_UI_SCENE_ID = 0;
    INIT_GALAXY_VIEW_MAP_OBJECT_DATA = std::nullopt;
    INIT_GALAXY_VIEW_MAP_PLAYER_DATA = std::nullopt;
    INIT_GALAXY_VIEW_FREE_GO_INFO = std::nullopt;
}

void GalaxyMain::OpenReinforceInfoForStart() {
    using Show = ReinforceInfoEnums::ReinforceShow;
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    // Runs after the start records are cleared, so it decides by the records given at that time.
    static const Action<Shared<ReinforceInfo>> kOpenScene =
        Action<Shared<ReinforceInfo>>::Ownerless([](Shared<ReinforceInfo> reinforcement) {
            if (INIT_GALAXY_VIEW_MAP_OBJECT_DATA) reinforcement->m_ReinforceShow = Show::CONSTRUCT;
            if (INIT_GALAXY_VIEW_MAP_PLAYER_DATA) reinforcement->m_ReinforceShow = Show::NORMAL;
            if (FlowMgr::instance) FlowMgr::instance->ShowReinforceInfoScene(reinforcement);
        });
    reinforcements.RegisterOnShowReinforceInfoSceneCallback(kOpenScene);
    if (const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance) {
        panel->ShowTroopInfoMain(false);
        panel->SetCurrIconTroopType(TroopInfoEnums::IconTroopType::NULL_);
    }
    if (MainUIMgr::instance) MainUIMgr::instance->SetMainUIView(false, kReinforceInfoScene);
    const FreeGoInfo& order = **INIT_GALAXY_VIEW_FREE_GO_INFO;
    if (order.m_TargetObjectType == ObjectType::PLAYER_BASE && order.m_TargetID > 0 &&
        INIT_GALAXY_VIEW_MAP_PLAYER_DATA) {
        reinforcements.DetectShowNormalReinforceScene(order, *INIT_GALAXY_VIEW_MAP_PLAYER_DATA);
    } else if (INIT_GALAXY_VIEW_MAP_OBJECT_DATA) {
        reinforcements.DetectShowNormalReinforceScene(order, *INIT_GALAXY_VIEW_MAP_OBJECT_DATA);
    }
}

void GalaxyMain::FollowQuestJump() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow) return;
    switch (FlowMgr::QuestGotoType) {
        case FlowMgr::None: break;
        case FlowMgr::GotoGalaxySearch:
        case FlowMgr::GotoGalaxySearch_Pirate: ResSearch(true); break;
        case FlowMgr::GotoGalaxyAndDoSomething: flow->DoSomethingInGalaxy(FlowMgr::QuestGotoRef); break;
        case FlowMgr::GotoGalaxy_SummonItem: {
            std::vector<int64_t> summoned = std::move(flow->m_SummonItemData_Array);
            flow->m_SummonItemData_Size = 0;
            flow->m_SummonItemData_Array.clear();
            flow->OnRespSummonObjStep02(std::move(summoned));
            FlowMgr::ClearGoToPara();
            break;
        }
        default: FlowMgr::ClearGoToPara(); break;
    }
    DragObjModeManager& placement = DragObjModeManager::Instance();
    if (placement.CheckToEnterObjectMode()) placement.ShowUIAndCreateEditModeBuilding();
}

void GalaxyMain::RefreshScene() {
    // A sign-in that ends while the map still finds its parts leaves it to go on: its after-start steps are still to
    // come and read what the sign-in brought. Stopped there, the map kept no camera, made none of its objects and
    // heard none of the core's news, and a ghost placed as it opened had no page beside it and the HUD away.
    if (m_MainInitTask) return;
    // The after-start steps, with the waits they are in, and the camera's glides and zooms begin again; a glide or
    // zoom cut short would leave the flag set, which stops taps and queries for good. What the player asked for
    // meanwhile, as a menu that waits for its object, a reinforcement or a troop to focus, runs on.
    for (TaskHandle* task :
         {&m_AfterInitTask, &m_CamMoveAndZoomTask, &m_CamLerpMoveTask, &m_CamZoomTask, &m_CamStartZoomTask})
        task->Stop();
    m_Zooming = false;
    m_AfterInitTask = Start(IAfterInit());
}

void GalaxyMain::KeepViewAsStartPosition() {
    if (!currViewPos) return;
    // The view's cell is read from the camera ten times a second: a drag in the last tenth would be undone.
    if (currPlayerPos && MainUIMgr::instance && CamObj && CamObj->IsActiveInHierarchy() && !InStartTutorial())
        UpdateViewStep();
    SetInitViewPos(currViewPos->map_id, currViewPos->map_x, currViewPos->map_y);
}

void GalaxyMain::BackToMainScene() {
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Home(nullptr);
}

void GalaxyMain::OnDestroyMe() {
    if (std::exchange(m_HoldsPictureSheet, false)) engine::ModelPictures::LetGoOfSheet();
    // The map's own materials go with it, also when a full re-login has taken the hub away first.
    for (const Ref<engine::Material>& copy : {m_MapBoundMaterial, m_BarrierMaterial})
        if (copy) copy->Destroy();
    if (!SysPlugin::instance) return;
    if (m_GalaxyUIPlayerTool && FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GalaxyTools);
    m_GalaxyUIPlayerTool = nullptr;
    if (instance.Get() == this) instance = nullptr;
    ClearPluginCallback();
    ReleaseManagers();
    if (GalaxyTouch::instance) GalaxyTouch::instance->Zoomevent.Clear();
    INIT_GALAXY_VIEW_POS = {0, 0, 0};
    INIT_GALAXY_VIEW_MARCH_ID = 0;
    INIT_GALAXY_VIEW_IS_SHOW_TROOPINFO = false;
    // The troop list chooses a troop for an order on this map: left open, it would stand over the base, its way back
    // laying the HUD out for a map no longer there.
    if (const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance; panel && panel->GetIsShowTroopInfo())
        UITroopInfoMain::ReturnToQueueList();
    ObjectPoolManager::Instance()->ClearObjectPoolForAllScene(false);
}

void GalaxyMain::OnDisableMe() {
    StopAllTasks();
    m_Zooming = false;
}

// Models

PrefabInfo GalaxyMain::GetPrefabInfo(const Maybe<ObjectData>& objData, int zoomLevel) {
    PrefabInfo info;
    if (!objData) return info;
    const ObjectData& row = *objData;
    const auto take = [&info](const std::string& name, int mode, float scale, float height, float uiHeight) {
        info.m_PrefabName = name;
        info.m_Is2D = mode == 1;
        info.m_Scale = {scale, scale, scale};
        info.m_ModelHeight = height;
        info.m_UIHeight = uiHeight;
    };
    switch (zoomLevel) {
        case 1:
            take(row.m_PrefabName1, row.m_PrefabMode1, row.m_PrefabScale1, row.m_PrefabHeight1, row.m_UIHeight1);
            break;
        case 2:
            take(row.m_PrefabName2, row.m_PrefabMode2, row.m_PrefabScale2, row.m_PrefabHeight2, row.m_UIHeight2);
            break;
        case 3:
            take(row.m_PrefabName3, row.m_PrefabMode3, row.m_PrefabScale3, row.m_PrefabHeight3, row.m_UIHeight3);
            break;
        case 4:
            take(row.m_PrefabName4, row.m_PrefabMode4, row.m_PrefabScale4, row.m_PrefabHeight4, row.m_UIHeight4);
            break;
        default:
            engine::Log::Error("[GalaxyMain] Not found more zoomLevel {0} prefab. ObjectDataID = {1}", zoomLevel,
                               row.m_ID);
            break;
    }
    return info;
}

// Panels

bool GalaxyMain::IsZooming() const {
    return m_Zooming || GalaxyTouch::Zooming;
}

void GalaxyMain::SetGalaxyCameraShow(bool bShow) {
    ShowIfPresent(galaxyCamera, bShow);
    SetBuildingInfosShow(bShow);
    SetPlayerInfoShow(bShow);
    SetTroopInfoShow(bShow);
    SetMarkInfosShow(bShow);
}

void GalaxyMain::SetBuildingInfosShow(bool bShow) {
    ShowIfPresent(m_BuildingInfoPanelObj, bShow);
}

void GalaxyMain::SetPlayerInfoShow(bool bShow) {
    ShowIfPresent(m_PlayerInfoPanelObj, bShow);
}

void GalaxyMain::SetTroopInfoShow(bool bShow) {
    ShowIfPresent(m_TroopInfoPanelObj, bShow);
}

void GalaxyMain::SetMarkInfosShow(bool bShow) {
    ShowIfPresent(m_MarkInfoPanelObj, bShow);
}

void GalaxyMain::SetGalaxyUIRootShow(bool bShow) {
    ShowIfPresent(m_GalaxyUIRoot, bShow);
}

void GalaxyMain::SetTroopInfoListShow(bool bShow) {
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(bShow);
}
