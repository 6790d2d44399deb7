#include <string_view>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/SecondTapShield.h"
#include "client/hud/UI_MainChat.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/sound/AudioManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

constexpr int kWarpAudio = 1013;

/// Keeps a root from taking touches for as long as it lives.
class TouchesHeld {
public:
    explicit TouchesHeld(Ref<ui::Root> root) : m_Root(std::move(root)) {
        if (m_Root) m_Root->takesTouches = false;
    }
    ~TouchesHeld() {
        if (m_Root) m_Root->takesTouches = true;
    }
    TouchesHeld(const TouchesHeld&) = delete;
    TouchesHeld& operator=(const TouchesHeld&) = delete;

private:
    Ref<ui::Root> m_Root;
};

constexpr int kColumnRounds = 100;
constexpr float kBuffRowGap = 8;

void HideChildren(const Ref<Node>& parent, std::string_view except = {}) {
    MainUIMgr::SetActiveChildSceneObject(parent, false, except);
}

}  // namespace

void MainUIMgr::SceneMainUISet(int SceneFlow) {
    // While a ghost is placed on the map its page stands in for the HUD, so every layout of the map, which the map's
    // notices, the windows closing over the ghost and each way back onto the map ask for again (the opening's own for
    // a new player who has not fought yet), is the placement's until the ghost goes.
    const bool ghostPlaced = GalaxyTouch::instance && GalaxyTouch::instance->CheckInDragObjectMode();
    const bool mapLayout = SceneFlow == kGalaxyFlow || SceneFlow == kMiniMapFlow || SceneFlow == kTutorialFlow;
    if (ghostPlaced && mapLayout) SceneFlow = kPlacementFlow;
    Debuger::Log(engine::Concat("SceneMainUISet:", SceneFlow));
    try {
        ApplyLayout(SceneFlow);
        currentFlow = SceneFlow;
    } catch (const std::exception& error) {
        Debuger::LogError(std::string("SceneMainUISet Error ") + error.what());
    }
}

void MainUIMgr::ApplyLayout(int SceneFlow) {
    HideEveryGroup(SceneFlow == kGalaxyFlow || SceneFlow == kMiniMapFlow);
    TurnHelpBtn();
    const bool withMenu = !StartGame::instance || !StartGame::instance->AutoLogin || LinkSystem::GetSystemDebug();
    switch (SceneFlow) {
        case kHomeFlow:
            ShowGroups({"Main/Player", "Main/Resources", "Main/Label_UTCTime", "Main/Bottom", "Main/Bottom/Galaxy",
                        "Main/Bottom/Galaxy/Btn", "Main/Bottom/Menu"});
            ShowEntries({Caption, Guild, Inventory, Mail});
            ShowGroups({"Main/Bottom/Galaxy/Chat", "Main/Right", "Main/Right/Table"});
            ShowEntries({Activity, ShopInfo});
            RefreshRightColumn();
            OpenSpecialEventsOnce();
            RepositionBurst(kColumnRounds, true);
            ShowGroups({"Main/Right/System", "Main/Left", "Main/Left/QueueManagement"});
            MissionDone_RefreshCurrent();
            ShowGroups({"Main/BuildingProgressManager", "Main/BuildingNameManager"});
            RaceMission_Show(false);
            PVEMission_Show(false);
            if (withMenu) ShowEntries({Event});
            break;
        case kGalaxyFlow:
            ShowGroups({"Main/Player", "Main/Resources", "Main/Label_UTCTime", "Main/Bottom", "Main/Bottom/Home",
                        "Main/Bottom/Menu", "Main/Bottom/Galaxy", "Galaxy", "Galaxy/Function"});
            if (!SysPluginTutorialFlow::Hooks().inOpeningTutorial()) ShowGroups({"Main/Player/LocationSearch"});
            ShowEntries({Univers, Caption, Guild, Inventory, Mail});
            ShowGroups({"Main/Bottom/Galaxy/Chat", "Main/Left/Search", "Main/Right", "Main/Right/Table"});
            ShowEntries({Activity, ShopInfo});
            RefreshRightColumn();
            RepositionBurst(kColumnRounds, true);
            ShowGroups({"Main/Right/System", "Main/Left", "Main/Left/QueueManagement"});
            if (DataTableManager::GetLevelFlagData(LevelFlagENUM::USEMonster))
                ShowGroups({"Main/Left/Pop_HeterogeneousRaging"});
            MissionDone_RefreshCurrent();
            if (withMenu) ShowEntries({Event});
            // The PvE tip follows the player's own map; the race tip shows while a race is under way.
            ShowGroups({"Main/Left/Mode_Galaxy"});
            PVEMission_Show(!CheckInDiffMap());
            RaceMission_Show(static_cast<bool>(SysPluginPVE::GetActivePveRaceQuest()));
            if (CheckInDiffMap()) ShowGroups({"Main/ViewGalaxy"});
            ShowIfPresent(m_TroopInfoUIRootPanel, true);
            break;
        case kMiniMapFlow:
            ShowGroups({"Main/Player", "Main/Bottom", "Main/Bottom/Home", "Main/Bottom/Menu", "Main/Bottom/Galaxy",
                        "Galaxy", "Galaxy/Function", "Main/Player/LocationSearch"});
            ShowEntries({Univers, Caption, Guild, Inventory, Mail});
            ShowGroups({"Main/Bottom/Galaxy/Chat", "Main/Left/Search", "Main/Right"});
            RepositionBurst(kColumnRounds, true);
            ShowGroups({"Main/Right/System", "Main/Left"});
            if (withMenu) ShowEntries({Event});
            break;
        case kTutorialFlow:
            ShowGroups({"Main/Player", "Main/Resources", "Main/Bottom", "Galaxy/Function"});
            ShowEntries({Univers});
            ShowGroups({"Main/Bottom/Galaxy/Chat", "Main/Left/Search"});
            if (withMenu) ShowEntries({Event});
            break;
        case kPlacementFlow:
            ShowGroups({"Galaxy"});
            ShowIfPresent(m_TroopInfoUIRootPanel, false);
            break;
    }
    ShowIfPresent(Find("Main/Special/SceneObject"), SceneFlow != kTutorialFlow);
    Child("Main/Player/All/BufManager")->SetActive(SceneFlow != kTutorialFlow);
    ShowIfPresent(Find("Main/Player/All/Buff"), DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_HomeBuff));
    PlaceBuffRow();
    ShieldSwappedToggle();
    // A change of layout folds the queue list away; the same layout asked for again (a camera's way back to the whole
    // base ends so) leaves the list that the player has just opened.
    if (SceneFlow != currentFlow) FeatureCalls::Hooks().closeQueues(Find("Main/Left/QueueManagement"));
    RepositionBurst(kColumnRounds, true);
    m_RightTable->RepositionLater();
    Child<ui::Grid>("Main/Bottom/Menu/TableHome/Grid")->RepositionLater();
    CheckVIPRP();
}

void MainUIMgr::BlockMainUITouch(bool flag) {
    bBlockMainUITouch = flag;
    for (const Ref<SecondTapShield>& shield : {m_HomeToggleShield, m_GalaxyToggleShield}) {
        if (shield) shield->Hold(flag);
    }
}

void MainUIMgr::ShieldSwappedToggle() {
    if (!m_HomeToggleShield || !m_GalaxyToggleShield) return;
    const auto shows = [this](std::string_view place) {
        const Ref<Node> corner = Child(place);
        return corner->IsActive() && corner->Child("Btn")->IsActive();
    };
    const Ref<SecondTapShield> shown = shows("Main/Bottom/Home")     ? m_HomeToggleShield
                                       : shows("Main/Bottom/Galaxy") ? m_GalaxyToggleShield
                                                                     : nullptr;
    if (!shown) return;
    if (m_ShownToggle && m_ShownToggle != shown) shown->Raise();
    m_ShownToggle = shown;
}

// On the map the location bar takes the buff row's place under the figures, so the row moves below it; its scroll
// view would otherwise lie over the bar's search button and take its taps.
void MainUIMgr::PlaceBuffRow() {
    const Ref<Node> row = Find("Main/Player/All/Buff");
    const Ref<ui::Element> bar = Find<ui::Element>("Main/Player/LocationSearch");
    if (!row || !bar) return;
    if (!m_BuffRowPlace) m_BuffRowPlace = row->LocalPosition();
    const float below = bar->IsActive() ? bar->Height() + kBuffRowGap : 0;
    row->SetLocalPosition(*m_BuffRowPlace - Vec3{0, below, 0});
}

void MainUIMgr::RefreshRightColumn() {
    RefreshSvActivityBtns();
    RefreshActivity();
    RefreshShopInfo();
    RefreshMonthCardIcon();
    RefreshRazeruRera(true);
    RefreshHunterInfo();
    RefreshTriggeredBoxUnitList();
    RefreshEarlyWarning();
}

void MainUIMgr::OpenSpecialEventsOnce() {
    const FeatureCalls& calls = FeatureCalls::Hooks();
    if (!VYXGameSDK::instance || !VYXGameSDK::instance->IsAleadyAgreementConfirm() ||
        !calls.specialEventsAfterTutorial())
        return;
    calls.specialEventsAfterTutorialTaken();
    PopWindowManager::instance->ShowSvActivityWindow(0, true);
    calls.specialEventsPoppedUp();
}

void MainUIMgr::HideEveryGroup(bool keepArrow) {
    AsComponent(Obj_GalaxyMenu)->SetActive(false);
    ShowGroups({"Galaxy/Function", "Galaxy", "Main/Player/LocationSearch"}, false);
    if (!keepArrow) Obj_HomePos->SetActive(false);
    HideChildren(Child("Main/Left"));
    HideChildren(Child("Main/Right"), "Help");
    m_RightTable->SetActive(false);
    HideChildren(Child("Main/Bottom"));
    Child("Main/Bottom/Galaxy/Btn")->SetActive(false);
    for (const _ButtonGroup& entry : ButtonGroup) ShowIfPresent(entry.RootObj, false);
    HideChildren(Child("Main"));
}

void MainUIMgr::ShowGroups(std::initializer_list<std::string_view> paths, bool shown) {
    for (const std::string_view path : paths) SetActiveSceneObject(Find(path), shown);
}

void MainUIMgr::ShowEntries(std::initializer_list<ButtonNumber> numbers) {
    for (const ButtonNumber number : numbers) SetActiveSceneObject(ButtonGroup.at(number).RootObj, true);
}

void MainUIMgr::SetActiveSceneObject(const Ref<Node>& targetObj, bool active) {
    if (targetObj && targetObj->IsActive() != active) targetObj->SetActive(active);
}

void MainUIMgr::SetActiveChildSceneObject(const Ref<Node>& targetObj, bool active, std::string_view ignoreObjName) {
    if (!targetObj) return;
    for (const Ref<Node>& child : targetObj->Children()) {
        if (ignoreObjName.empty() || child->Name() != ignoreObjName) SetActiveSceneObject(child, active);
    }
}

void MainUIMgr::ShowMainUI(bool bShow, bool bGradient) {
    _CMainUIbGradient.Stop();
    if (bShow) {
        SetActive(true);
        InitHeadTexture();
    }
    if (bGradient && IsActive()) {
        _CMainUIbGradient = Start(MainUIbGradient(bShow));
    } else {
        MainUIbGradientFinished(bShow);
    }
    ShowTroopInfoQueueList(bShow);
}

Task MainUIMgr::MainUIbGradient(bool bShow) {
    constexpr int kFrames = 10;
    if (!bShow) BlockMainUITouch(true);
    // A HUD on its way out takes no tap, until the fade ends or gives way to another: a page that it opened came up
    // over what it made way for, the map's Campaign over a battle, and closing that page brought the map's HUD back
    // over the battle.
    const TouchesHeld held(bShow ? nullptr : GetComponent<ui::Root>());
    for (int frame = 0; frame < kFrames; ++frame) {
        Panel_Root->SetAlpha(static_cast<float>(bShow ? frame : kFrames - frame) / kFrames);
        co_await Wait::Frame();
    }
    MainUIbGradientFinished(bShow);
}

void MainUIMgr::MainUIbGradientFinished(bool bShow) {
    Panel_Root->SetAlpha(bShow ? 1 : 0);
    if (bShow) BlockMainUITouch(false);
    SetActive(bShow);
}

void MainUIMgr::ShowTroopInfoQueueList(bool isShow) {
    // While a ghost is placed its page stands in for the HUD, the troop panel with the rest: a page closed over the
    // placement brings the HUD back laid out for it, with the panel still hidden, whose fleets beside the ghost took a
    // tap and did nothing. The placement's end lays the map out again, the panel with it.
    ShowIfPresent(m_TroopInfoUIRootPanel, isShow && currentFlow != kPlacementFlow);
    FeatureCalls::Hooks().showTroopQueues(isShow);
}

void MainUIMgr::LoadTroopPanel() {
    FeatureCalls::Hooks().refreshOwnMarches();
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::TroopInfo, nullptr, {this, &MainUIMgr::SetUpTroopPanel});
}

void MainUIMgr::SetUpTroopPanel(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == "TroopInfoUI Root") {
            m_TroopInfoUIRootPanel = root->GetComponent<ui::Panel>();
            break;
        }
    }
    if (!m_TroopInfoUIRootPanel || !FeatureCalls::Hooks().setUpTroopPanel(scene)) return;
    // The panel is drawn by the HUD's camera; a camera that the scene brings is set up to match and kept off.
    if (const Ref<engine::Camera> camera =
            engine::FindOptional<engine::Camera>(m_TroopInfoUIRootPanel->GetNode(), "Camera")) {
        camera->clear = engine::ClearMode::Depth;
        camera->layerMask = engine::MaskOf({"UI", "SystemUI"});
        camera->GetNode()->SetActive(false);
    }
}

int MainUIMgr::SceneLayout() {
    return FlowMgr::GetCurrSceneIdx() == Scene::Home ? kHomeFlow : kGalaxyFlow;
}

bool MainUIMgr::LaidOutForTheScene() const {
    switch (currentFlow) {
        case kHomeFlow:
        case kGalaxyFlow:
        case kMiniMapFlow:
        case kTutorialFlow:
        case kPlacementFlow: return true;
        default: return false;
    }
}

void MainUIMgr::ShowTroopInfoUI(TroopInfoEnums::TroopListEvent troopListEvent) {
    SceneMainUISet(kGalaxyFlow);
    ShowMainUI(true, false);
    FeatureCalls::Hooks().showTroopsFor(troopListEvent);
}

void MainUIMgr::ShowMainChat(bool _isShow) {
    Obj_Chat->ShowMainChat(_isShow);
}

void MainUIMgr::ShowChangeEff() {
    const Ref<ui::Tweener> flash = Child<ui::Tweener>("SceneChangeEff");
    flash->SetActive(true);
    flash->onFinished.Set({flash, [flash] { flash->SetActive(false); }});
    flash->Replay();
}

void MainUIMgr::BtnClick_Galaxy(Ref<Node> btn) {
    if (bBlockMainUITouch) return;
    if (btn) AudioManager::Instance().PlayAudio(kWarpAudio);
    if (FeatureCalls::Hooks().galaxyWaitsForNaming()) return;
    LeaveHomeForGalaxy(btn != nullptr);
}

void MainUIMgr::GoOnAfterNaming() {
    if (!FeatureCalls::Hooks().takeGalaxyAfterNaming()) return;
    LeaveHomeForGalaxy(true);
}

void MainUIMgr::LeaveHomeForGalaxy(bool byPlayer) {
    if (!FreezeFor(Scene::Galaxy)) return;
    // The map's own tutorials start only on a visit the player asked for.
    if (byPlayer) FeatureCalls::Hooks().galaxyTutorialsOnArrival();
    FeatureCalls::Hooks().showHomeCamera(false);
    EnterGalaxy(0, 0, 0, true);
}

void MainUIMgr::BtnClick_Home(Ref<Node> btn) {
    if (bBlockMainUITouch) return;
    if (btn) AudioManager::Instance().PlayAudio(kWarpAudio);
    Open(Scene::Home, Backdrop::Frozen, {this, &MainUIMgr::ShowHome2});
    SysPlugin::instance->Galaxy->ReqQueryPlayerPos();
    SetMiniMapEnable(false);
}

void MainUIMgr::BtnClick_PlayerBattle(Ref<Node>) {
    if (bBlockMainUITouch) return;
    Open(Scene::Sandbox, Backdrop::Frozen, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::ShowGalaxy(Ref<engine::Scene>) {
    SceneMainUISet(FeatureCalls::Hooks().tutorialBeforeFirstBattle() ? kTutorialFlow : kGalaxyFlow);
    ShowMainUI(true, true);
    ResetMiniMap();
    FeatureCalls::Hooks().backFromReplay();
}

void MainUIMgr::ShowGalaxyWithoutMainUI(Ref<engine::Scene>) {
    const bool inFirstSection = SysPluginTutorialFlow::Hooks().inOpeningTutorial();
    SceneMainUISet(inFirstSection ? kTutorialFlow : kGalaxyFlow);
    SceneMainUISet(Scene::ReinforceInfo);
    // The hunting ground, reached from the base as on the way back to a match after signing in, has the hunt's own
    // panels in the HUD's place: the HUD comes back as the player leaves it.
    const bool hunting = FlowMgr::instance && FlowMgr::instance->IsLoadingOrLoaded(Scene::HunterUI);
    if (!hunting) ShowMainUI(true, true);
    ResetMiniMap();
}

void MainUIMgr::ShowHome(Ref<engine::Scene> scene) {
    // A home that is reached after the HUD went down brings the HUD back up on its own first root.
    if (!instance && scene && !scene->Roots().empty()) scene->Roots().front()->AddComponent<MainUIMgr>();
    MainUIMgr& hud = instance ? *instance : *this;
    hud.SceneMainUISet(kHomeFlow);
    hud.ShowMainUI(true, true);
    FeatureCalls::Hooks().showHomeCamera(true);
    ShowIfPresent(hud.m_TroopInfoUIRootPanel, true);
    FeatureCalls::Hooks().backFromReplay();
}

void MainUIMgr::ShowHome2(Ref<engine::Scene> scene) {
    ShowHome(scene);
    FeatureCalls::Hooks().lightHome();
    FeatureCalls::Hooks().homeReached();
}

void MainUIMgr::ShowHome3(Ref<engine::Scene> scene) {
    constexpr int kFirstFlag = 1;
    ShowHome(scene);
    FeatureCalls::Hooks().lightHome();
    FeatureCalls::Hooks().askTutorialFlag(kFirstFlag);
}

void MainUIMgr::ShowMainBattle(Ref<Node>) {
    if (!FlowMgr::instance) return;
    Taps::PlayConfirm();
    if (!FreezeFor(Scene::RegionalBattle)) return;
    FeatureCalls::Hooks().leaveForReplay();
    FlowMgr::instance->BigLoadingStart();
    FeatureCalls::Hooks().battleReturnsTo(FlowMgr::GetCurrSceneIdx() == Scene::Galaxy ? Scene::Galaxy : Scene::Home);
    FlowMgr::instance->LoadScene(Scene::RegionalBattle, nullptr, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::ShowMainBattleMonster(Ref<Node>) {
    if (!FlowMgr::instance) return;
    Taps::PlayConfirm();
    if (!FreezeFor(Scene::RegionalBattle)) return;
    FeatureCalls::Hooks().battleReturnsTo(FlowMgr::GetCurrSceneIdx() == Scene::Galaxy ? Scene::Galaxy : Scene::Home);
    FlowMgr::instance->LoadScene(Scene::RegionalBattle, nullptr, SceneAction::Ownerless([](Ref<engine::Scene>) {
                                     if (instance) instance->HideMainUI();
                                     FeatureCalls::Hooks().battleAgainstMonster();
                                 }));
}

void MainUIMgr::ShowTutorialMonsterBattle() {
    StartMonsterBattle(Scene::TutorialGalaxy);
}

void MainUIMgr::ShowMonsterBattleAgain() {
    StartMonsterBattle(FlowMgr::GetCurrSceneIdx() == Scene::Galaxy ? Scene::Galaxy : Scene::Home);
}

void MainUIMgr::StartMonsterBattle(int returnScene) {
    Taps::PlayConfirm();
    if (!FlowMgr::instance || !FreezeFor(Scene::RegionalBattle)) return;
    FlowMgr::instance->BigLoadingStart();
    FeatureCalls::Hooks().battleReturnsTo(returnScene);
    FeatureCalls::Hooks().tutorialMonsterBattle();
    FlowMgr::instance->LoadScene(Scene::RegionalBattle, nullptr, SceneAction::Ownerless([](Ref<engine::Scene>) {
                                     if (instance) instance->HideMainUI();
                                 }));
}

void MainUIMgr::ShowGalaxyMap(Ref<Node>) {
    Taps::PlayConfirm();
    if (!FreezeFor(Scene::Universe)) return;
    FeatureCalls::Hooks().showHomeCamera(false);
    EnterGalaxyMap();
}

void MainUIMgr::EnterGalaxyMap() {
    Open(Scene::Universe, Backdrop::Live, {this, &MainUIMgr::ShowGalaxyMapLoaded});
}

void MainUIMgr::ShowGalaxyMapLoaded(Ref<engine::Scene> scene) {
    FeatureCalls::Hooks().universeLoaded(scene);
}

void MainUIMgr::ShowTutorialGalaxyWithoutSaveScreen(Ref<Node>) {
    Taps::PlayConfirm();
    FeatureCalls::Hooks().showHomeCamera(false);
    EnterGalaxyTutorial();
}

void MainUIMgr::EnterGalaxyTutorial(int, int, int) {
    Open(Scene::TutorialGalaxy, Backdrop::Live, {this, &MainUIMgr::ShowTutorialGalaxy});
}

void MainUIMgr::ShowTutorialGalaxy(Ref<engine::Scene>) {
    SceneMainUISet(kTutorialFlow);
    ShowMainUI(true, true);
    ShowIfPresent(m_TroopInfoUIRootPanel, true);
    // Asked so that the core has the answer at hand later; nothing here waits for it.
    SysPluginTutorialFlow::CheckTutorialFnish(FeatureCalls::Hooks().monsterWarStep());
}

void MainUIMgr::HideMainUI(Ref<engine::Scene>) {
    constexpr int kCaptainClubStep = 57;
    ShowMainUI(false, true);
    FeatureCalls::Hooks().captainHallLoadedAt(kCaptainClubStep, true);
}

void MainUIMgr::SceneFinish(Ref<engine::Scene>) {
    FlowMgr::instance->BigLoadingEnd();
    FlowMgr::instance->HideBlackTexture();
}
