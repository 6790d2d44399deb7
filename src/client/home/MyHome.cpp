/*
 * Builds the home base over many frames and ties it to touches, the HUD and the core. OnCreated
 * gathers the scene's helpers and HUD parts; OnStarted binds touches, starts LoadAllObject and
 * registers for the core's notices. The loader adds one piece a frame under FirstObj, the centre
 * first, and FinishHomeJump then ends the loading screen while decoration still comes in.
 * Meanwhile OnFrame and OnFixedStep keep the HUD and bubbles current. ExitHome, run on
 * destruction, takes the registrations back.
 */
#include "client/home/MyHome.h"

#include <string>
#include <utility>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/FireworkManager.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/home/bubbles/BubbleManager.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/props/GoldenManMgr.h"
#include "client/home/services/CommerceMgr.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GameTouchHome.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "platform/assets/BackgroundDecoding.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(MyHome);

namespace {

constexpr std::string_view kScanRobots = "EnvironmentHome/Prefeb/ScanRobotsGroup";
constexpr std::string_view kBuildingViewpoints = "EnvironmentHome/Prefeb/CameraPosition_Building_02";
constexpr std::string_view kTutorialViewpoints = "Prefabs/Home/new/BeginnerTutorial_CameraPosition_02";

// Loaded before any building, so that the first buildings do not stand in an empty scene.
constexpr std::string_view kShellPaths[] = {
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/CenterStatic",
    "EnvironmentHome/Prefeb/HomeShell",
};
constexpr std::string_view centerDecoPaths[] = {
    "EnvironmentHome/Prefeb/HomeBuildingGroup/CenterArea",
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/CenterDeco01",
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/CenterDeco02",
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/DecoTree",
};
constexpr std::string_view leftRightStaticAndDecoPaths[] = {
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/FarmStatic",
    "EnvironmentHome/Prefeb/HomeBuildingGroup/BakePart/SaticMilitary",
    "EnvironmentHome/Prefeb/HomeBuildingGroup/MilitaryArea",
};

// The order in which each area's slots are filled, one a frame: in the centre slot 13 comes first
// and slot 15 last, and bInit waits for all fifteen. LoadArea visits no other slots, so one left
// out here gets no model from the loader.
constexpr int centerSlotPriority[] = {13, 14, 9, 5, 4, 8, 7, 10, 1, 6, 3, 11, 12, 2, 15};
constexpr int rightSlotPriority[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int leftSlotPriority[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

constexpr int kBannerNameConstant = 351;
constexpr float kBubbleInterval = 0.5f;

/// A copy under the template's own name; a missing template is an error and gives nothing.
Ref<Node> CopyAsset(std::string_view path, Ref<Node> parent = nullptr) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    // LoadPieces ignores the result, so a missing piece is logged and the rest of the base still
    // loads.
    if (!source) {
        Debuger::LogError(fmt::format("[MyHome] missing scene piece {}", path));
        return nullptr;
    }
    const Ref<Node> copy = source->Clone(parent);
    // Keeps the copy findable under the name known from the asset, whatever name Clone gives it.
    copy->SetName(source->Name());
    return copy;
}

// Most windows lay their pages over one of these two pictures. Decoding one takes some 30 ms, and the two need some
// 20 MB more for a moment, so they are decoded on other cores as soon as the start is over (the base takes touches and
// shows) while the rest of the base comes in, rather than on this thread at a window's first opening, or during the
// start.
const std::string kPageBackdrops[] = {"Backdrops/Page", "Backdrops/Space"};
/// The first frames after the start, in which the base is shown and its first touch read, are left to it.
constexpr int kPageBackdropsAfterFrames = 2;
// Belongs to the program and not to the scene, so the pictures are requested once however often
// the base is built again.
bool pageBackdropsAhead = false;

Task DecodePageBackdropsAhead() {
    while (!FlowMgr::instance || !FlowMgr::instance->IsBigLoadingComplete()) co_await Wait::Frame();
    for (int frame = 0; frame < kPageBackdropsAfterFrames; ++frame) co_await Wait::Frame();
    // The flag is set here and not when the task is started. If two tasks are waiting, the first
    // to arrive does the work and the other ends; if a task ends before this point, the next
    // scene's loader starts another.
    if (std::exchange(pageBackdropsAhead, true)) co_return;
    engine::PreloadAssetsInBackground(kPageBackdrops);
}

}  // namespace

void MyHome::OnCreated() {
    // Set ahead of the check below, so the hooks find the scene even if the rest of the set-up is
    // skipped.
    instance = this;
    if (!FlowMgr::instance || !SysPlugin::instance) return;

    // Must be found first, because ScanRobot just below and the bubble manager in
    // InitBubbleManager are both taken from it.
    linkPrefabSystem_ = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene());
    ScanRobot = linkPrefabSystem_->GetLinkPrefab(kScanRobots);
    m_IsAlreadyEvaluation = SysPlugin::AlreadyStarRating(1);
    m_BuildingCameraPosObj = CopyAsset(kBuildingViewpoints, GetNode());
    m_TutorialCameraPosObj = CopyAsset(kTutorialViewpoints, GetNode());
    // An AutoCamera that already exists is kept; only without one is the camera's own component
    // set up.
    if (!AutoCamera::instance) m_Camera->GetComponent<AutoCamera>()->SetUp();

    InitBuildingMenu();
    InitBuildingProgressMgr();
    InitBuildingNameMgr();
    InitBubbleManager();
    FireworkManager::Instance().SetUp();
    CommerceMgr::Instance().SetUp();
}

// Does nothing without a HUD or once the menu is held, so it can be called again. The menu may
// therefore be missing, which is why FinishHomeJump tests it before use.
void MyHome::InitBuildingMenu() {
    if (!MainUIMgr::instance || m_BuildingMenu) return;
    m_BuildingMenu = MainUIMgr::instance->GetBuildingMenu();
    if (!m_BuildingMenu) return Debuger::LogError("BuildingMenu null!");
    m_BuildingMenu->SetUp();
}

// Follows the same rule as InitBuildingMenu: a manager already held is neither fetched nor set up
// twice.
void MyHome::InitBuildingProgressMgr() {
    if (!MainUIMgr::instance || m_BuildingProgressMgr) return;
    m_BuildingProgressMgr = MainUIMgr::instance->GetBuildingProgressMgr();
    if (!m_BuildingProgressMgr) return Debuger::LogError("BuildingProgressMgr null!");
    m_BuildingProgressMgr->SetUp();
    m_BuildingProgressMgr->FadeIn();
}

void MyHome::InitBuildingNameMgr() {
    if (!MainUIMgr::instance || m_BuildingNameMgr) return;
    m_BuildingNameMgr = MainUIMgr::instance->GetBuildingNameMgr();
    if (!m_BuildingNameMgr) return Debuger::LogError("BuildingNameMgr null!");
    m_BuildingNameMgr->SetUp();
}

// Takes its part from the scene's link system and not from the HUD, so a missing MainUIMgr does
// not hold the bubbles up.
void MyHome::InitBubbleManager() {
    m_BubbleMgr = linkPrefabSystem_->GetComponent<BubbleManager>();
    if (!m_BubbleMgr) return Debuger::LogError("BubbleManager null!");
    m_BubbleMgr->SetUp(m_Camera);
}

void MyHome::OnStarted() {
    // If one of the three is missing, the base gets neither touches nor notices, and its loading
    // is not started.
    if (!SysPlugin::instance || !LinkHomeTouch::instance || !FlowMgr::instance) return;
    // This is a single slot that each new scene overwrites, unlike the registrations in
    // RegistCallbacks; ExitHome has to allow for that.
    SysPlugin::instance->Home->OnRefreshCallBack = {this, &MyHome::OnRefresh};
    backtohome = false;
    BindTouch();
    // Loading goes on over many frames, so the callbacks registered next can arrive while some
    // slots have no building yet.
    Start(LoadAllObject());
    RegistCallbacks();
    if (GoldenManMgr::instance) GoldenManMgr::instance->CheckState();
    if (ScanRobot) ScanRobot->SetActive(false);
}

// Relies on OnStarted having checked that LinkHomeTouch exists.
void MyHome::BindTouch() {
    auto& touch = *LinkHomeTouch::instance->m_GameTouchHome;
    touch.CallOnMoveBg.Set({this, &MyHome::OnMoveBg});
    touch.OnTouchBegin.Set({this, &MyHome::OnTouchBegin});
    touch.OnTouchDown.Set({this, &MyHome::OnTouchDown});
    touch.OnTouchMove.Set({this, &MyHome::OnTouchMove});
    touch.OnTouchUp.Set({this, &MyHome::OnTouchUp});
    touch.OnZoom.Set({this, &MyHome::OnZoom});
    touch.CallOnTouchNone.Set({this, &MyHome::OnTouchNone});
    touch.bRotateFloor = true;
}

// Each of the four registrations has its removal in ExitHome. A new one needs a line in both, or
// it would stay registered after the scene is gone.
void MyHome::RegistCallbacks() {
    SysPluginSequence::Instance()->RegistSeqCompleteNotify({this, &MyHome::SeqCompleteNotifyResp});
    SysPluginSequence::Instance()->RegistSeqChangeNotify({this, &MyHome::SeqChangeNotifyResp});
    SysPlugin::instance->SequenceChangeCallback({this, &MyHome::OnRespSequenceChange});
    SysPlugin::instance->RegistGameStateChange({this, &MyHome::OnGameState});
    UITroopInfoMain::ReadOwnMarchesAgain();
}

void MyHome::ExitHome() {
    if (!FlowMgr::instance || !SysPlugin::instance) return;
    SysPluginSequence::Instance()->RemoveSeqCompleteNotify({this, &MyHome::SeqCompleteNotifyResp});
    SysPluginSequence::Instance()->RemoveSeqChangeNotify({this, &MyHome::SeqChangeNotifyResp});
    SysPlugin::instance->RemoveSequenceChangeCallback({this, &MyHome::OnRespSequenceChange});
    SysPlugin::instance->RemoveGameStateChange({this, &MyHome::OnGameState});
    const Ref<SysPluginHome> facade = SysPlugin::instance->Home;
    // Cleared only while it still points to this scene. If a newer MyHome has already put its own
    // callback there, wiping the slot would cut that one off from refreshes.
    if (facade && facade->OnRefreshCallBack.IsOwnedBy(this)) facade->OnRefreshCallBack = nullptr;
    stepAutoEnter.Stop();
}

// Fireworks and red points advance even without a HUD; the VIP mark and the evaluation check need
// one.
void MyHome::OnFrame() {
    FireworkManager::Instance().OnUpdate();
    RedPointManager::Instance().OnUpdate();
    if (!MainUIMgr::instance) return;
    MainUIMgr::instance->SetVIPRewardActive(SysPluginVip::IsCanVIPReward());
    CheckEvaluation();
}

// Counts down and refreshes the bubbles about every half second. The timer restarts at the full
// interval and drops the overshoot: if it ends at -0.01, it goes back to 0.5, not 0.49.
void MyHome::OnFixedStep() {
    m_LastRefreshAllBubbleTime -= engine::Time::kFixedStep;
    if (m_LastRefreshAllBubbleTime > 0) return;
    m_LastRefreshAllBubbleTime = kBubbleInterval;
    if (m_BubbleMgr) m_BubbleMgr->RefreshAllBubble();
}

// First waits until the flow knows the home scene; the wait also ends if the flow itself goes
// away.
Task MyHome::LoadAllObject() {
    while (FlowMgr::instance && !FlowMgr::instance->GetScene(Scene::Home)) co_await Wait::Frame();
    for (const Ref<Node>& screen : MpegObjGroup) {
        if (screen) screen->SetActive(SysPlugin::isAllowMpeg());
    }
    m_Camera->clear = engine::ClearMode::Backdrop;

    co_await LoadPieces(kShellPaths);
    co_await LoadArea(kCenterArea, centerSlotPriority);
    // From here taps on the centre's buildings open their menu, although the two side areas are
    // still to come.
    bInit = true;
    if (!pageBackdropsAhead) Start(DecodePageBackdropsAhead());
    co_await LoadPieces(centerDecoPaths);
    co_await LoadArea(kMilitaryArea, rightSlotPriority);
    co_await LoadArea(kPlantArea, leftSlotPriority);
    // Comes after the buildings of all three areas, since a jump may lead to any of them, and
    // before the last decoration, so that the loading screen does not wait for scenery.
    FinishHomeJump();
    co_await LoadPieces(leftRightStaticAndDecoPaths);

    // The effect lists are filled before ProcDamageFX brings the effects in line with the present
    // damage.
    CollectDamageFX();
    ProcDamageFX();
    AysncLoadAirShipView();
    if (RedPointMgr::instance) {
        RedPointMgr::instance->CheckAllTech();
        RedPointMgr::instance->Sync();
    }
    // OnStarted made this check before any building stood, so it is repeated now that the base is
    // complete.
    if (GoldenManMgr::instance) GoldenManMgr::instance->CheckState();
    UI_USEMonster_Manager::Instance().SetUp(true);
    GuildTerritoryUIManager::Instance().SetUp();
    RedPointManager::Instance().UpdateWhenEnterGalaxyOrHome();
}

// The span is read again after each wait, so its array must outlive the task; the callers pass
// constants of this file. LoadArea has the same need.
Task MyHome::LoadPieces(std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        CopyAsset(path, FirstObj);
        co_await Wait::Frame();
    }
}

Task MyHome::LoadArea(int area, std::span<const int> slots) {
    for (const int slot : slots) {
        LoadBuildingObj(area, slot, false, false);
        co_await Wait::Frame();
    }
    // One refresh serves the whole area after its last slot, instead of one for each slot.
    RefreshBuildingStateByArea(area);
}

// Carries out the jump that the flow noted before the base was loaded. A type or a position of 1
// or more is a request, and 0 is none: type 0 with position 13 skips the first block and goes to
// position 13. A building under work leads to the speed-up call, any other to its info.
void MyHome::FinishHomeJump() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow) return;
    const int type = flow->GetHomeJumpBuildType();
    const int position = flow->GetHomeJumpBuildingPos();
    int area = 0;
    int slot = 0;
    if (m_BuildingMenu && type >= 1) {
        ShowHomeCamera(true);
        if (IsBuildingUnderUpgrade_ByBuildType(type, area, slot)) {
            m_BuildingMenu->GoToBuilding_SpeedUpUI(area, slot);
            // The type is cleared on this branch only and stays set in the flow after
            // GotoBuildingInfoByType, whereas a position is cleared on both branches.
            flow->ClearHomeJumpBuildType();
        } else {
            flow->GotoBuildingInfoByType(type, FlowMgr::EnterInfo);
        }
    }
    if (m_BuildingMenu && position >= 1) {
        ShowHomeCamera(true);
        if (IsBuildingUnderUpgrade_ByBuildPos(position, area, slot)) {
            m_BuildingMenu->GoToBuilding_SpeedUpUI(area, slot);
        } else {
            flow->GotoBuildingInfoByBuildingPos(position, FlowMgr::EnterInfo);
        }
        flow->ClearHomeJumpBuildingPos();
    }
    // Reached with or without a jump, and also when the menu is missing, because the loading
    // screen has to end in each case.
    flow->BigLoadingEnd();
}

// The order of the group's first two children matters: child 0 becomes the smoke list and child 1
// the fire list. Both must be there in the scene.
void MyHome::CollectDamageFX() {
    const Ref<Node> groups = FirstObj->Child("FX_Attacked_Point_01");
    List_DamageFX = {groups->ChildAt(0)->Children(), groups->ChildAt(1)->Children()};
}

void MyHome::RefreshMyHomeInfo() {
    // Reset before the check below, so that a go-to cut short by leaving the scene does not keep
    // taps from opening menus.
    onAutoEnterFlag = false;
    if (!SysPlugin::instance) return;
    if (AutoCamera::instance) AutoCamera::instance->target = nullptr;
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(Scene::Home);
    ShowHomeCamera(true);
    if (!MpegAudio.empty() && MpegAudio.front()) MpegAudio.front()->SetEnabled(true);
    // Runs after the camera is back on, and brings the base in line with the core again.
    OnRefresh();
    if (m_BuildingProgressMgr) {
        m_BuildingProgressMgr->ResetAllProgressAnim();
        m_BuildingProgressMgr->ShowDailyRewardProgress();
    }
}

// The menu closes in both cases. The clear mode is set again at every show, so a change made to it
// in between does not last.
void MyHome::ShowHomeCamera(bool bShow) {
    m_Camera->SetEnabled(bShow);
    CloseBuildingMenu();
    if (bShow) m_Camera->clear = engine::ClearMode::Backdrop;
}

void MyHome::HomeLightingSetActive(bool enable) {
    if (HomeLighting) HomeLighting->SetActive(enable);
}

void MyHome::AysncLoadAirShipView() {
    if (MonitorPts.empty()) return;
    // Both steps are needed before a new start: this one removes the banners already hung, and the
    // stop keeps a load still under way from adding more.
    ClearAirShipSignView();
    m_MonitorLoadCoroutine.Stop();
    m_MonitorLoadCoroutine = Start(ILoadAirShipView());
}

void MyHome::ClearAirShipSignView() {
    // The exchange empties the member first and the loop runs over the old list, so m_MonitorObjs
    // does not keep destroyed banners.
    for (const Ref<Node>& banner : std::exchange(m_MonitorObjs, {})) {
        if (banner) banner->Destroy();
    }
}

Task MyHome::ILoadAirShipView() {
    co_await Wait::Frame();
    const std::string name = SysPluginData::GetModulusData(kBannerNameConstant);
    // Without a configured name there is simply no banner, which is not logged; a name whose asset
    // is missing is. A name X is looked up as EnvironmentHome/Monitor/X.
    if (name.empty()) co_return;
    const std::string path = fmt::format("EnvironmentHome/Monitor/{0}", name);
    const Ref<Node> banner = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!banner) {
        Debuger::LogError("[MyHome] ILoadAirShipView prefab == null. (" + path + ")");
        co_return;
    }
    for (const Ref<Node>& point : MonitorPts) {
        co_await Wait::Frame();
        // Recorded as soon as it is made, so if the task is stopped after two of three points,
        // ClearAirShipSignView still finds both banners.
        m_MonitorObjs.push_back(banner->Clone(point));
        // Drops the offset that the copy may bring from its template, so it sits exactly at its
        // point.
        m_MonitorObjs.back()->ResetTransform();
    }
}
