#include <string_view>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/SysPluginGalaxy.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/home/MyHome.h"
#include "client/home/queues/UI_QueueList_Main.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/UI_MainChat.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

constexpr int kWarpAudio = 1013;

void HideChildren(const Ref<Node>& parent, std::string_view except = {}) {
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() != except) child->SetActive(false);
    }
}

}  // namespace

void MainUIMgr::SceneMainUISet(int SceneFlow) {
    Debuger::Log(engine::Concat("SceneMainUISet:", SceneFlow));
    HideEveryGroup();
    TurnHelpBtn();
    switch (SceneFlow) {
        case kHomeFlow:
            ShowSharedGroups();
            ShowGroups({"Main/Bottom/Galaxy/Btn", "Main/BuildingProgressManager", "Main/BuildingNameManager"});
            break;
        case kGalaxyFlow:
            ShowSharedGroups();
            ShowGroups({"Main/Bottom/Home", "Main/Left/Search", "Galaxy"});
            break;
        case kMiniMapFlow:
            ShowGroups({"Main/Player", "Main/Bottom", "Main/Bottom/Home", "Main/Bottom/Menu", "Main/Bottom/Galaxy",
                        "Main/Right", "Main/Right/System", "Main/Left", "Main/Left/Search", "Galaxy"});
            ShowEntries({Caption, Guild, Inventory, Mail});
            break;
        case kTutorialFlow: ShowGroups({"Main/Player", "Main/Resources", "Main/Bottom"}); break;
        case kPlacementFlow: ShowGroups({"Galaxy"}); break;
    }
    const bool isOnMap = SceneFlow == kGalaxyFlow || SceneFlow == kMiniMapFlow;
    if (!isOnMap) Obj_HomePos->SetActive(false);
    Child("Main/Player/LocationSearch")
        ->SetActive(isOnMap && (SceneFlow == kMiniMapFlow || !TutorialFlowMgr::Instance().IsInStartTutorial()));
    Child("Main/Player/All/BufManager")->SetActive(SceneFlow != kTutorialFlow);
    ShowIfPresent(Find("Main/Player/All/Buff"), DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_HomeBuff));
    if (const auto queues = Find<UI_QueueList_Main>("Main/Left/QueueManagement");
        queues && queues->IsActiveInHierarchy()) {
        queues->CloseUIImmediately();
    }
    m_RightTable->RepositionLater();
    Child<ui::Grid>("Main/Bottom/Menu/TableHome/Grid")->RepositionLater();
    CheckVIPRP();
    currentFlow = SceneFlow;
}

void MainUIMgr::HideEveryGroup() {
    Child("Galaxy")->SetActive(false);
    Child("Galaxy/Home_Menu02")->SetActive(false);
    HideChildren(Child("Main/Left"));
    HideChildren(Child("Main/Right"), "Help");
    HideChildren(Child("Main/Bottom"));
    HideChildren(Child("Main"));
    Child("Main/Bottom/Galaxy/Btn")->SetActive(false);
    for (const _ButtonGroup& entry : ButtonGroup) ShowIfPresent(entry.RootObj, false);
}

void MainUIMgr::ShowSharedGroups() {
    ShowGroups({"Main/Player", "Main/Resources", "Main/Label_UTCTime", "Main/Bottom", "Main/Bottom/Galaxy",
                "Main/Bottom/Menu", "Main/Right", "Main/Right/Table", "Main/Right/System", "Main/Left",
                "Main/Left/QueueManagement"});
    ShowEntries({Caption, Guild, Inventory, Mail, Activity, ShopInfo});
    RefreshHunterInfo();
    NotBuilt("MainUIMgr: the offers, the season pass, the month card, the early warning and the mission tips");
}

void MainUIMgr::ShowGroups(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) ShowIfPresent(Find(path), true);
}

void MainUIMgr::ShowEntries(std::initializer_list<ButtonNumber> numbers) {
    for (const ButtonNumber number : numbers) ShowIfPresent(ButtonGroup.at(number).RootObj, true);
}

void MainUIMgr::RefreshHunterInfo() {
    ButtonGroup[HunterInfo].RootObj->SetActive(DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_Hunter));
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
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(isShow);
}

void MainUIMgr::LoadTroopPanel() {
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::TroopInfo, nullptr, {this, &MainUIMgr::SetUpTroopPanel});
}

void MainUIMgr::SetUpTroopPanel(Ref<engine::Scene> scene) {
    const Ref<UITroopInfoMain> panel = scene ? scene->FindComponent<UITroopInfoMain>() : nullptr;
    if (!panel) return;
    panel->SetUp();
    panel->ShowTroopInfoMain(true);
    panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
}

void MainUIMgr::ShowTroopInfoUI(TroopInfoEnums::TroopListEvent troopListEvent) {
    SceneMainUISet(kGalaxyFlow);
    ShowMainUI(true, false);
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    if (!panel) return;
    panel->ShowTroopInfoMain(true);
    panel->SetTroopListEvent(troopListEvent);
    panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::TROOP);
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
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.CheckTriggerTutorial(TutorialFlowMgr::Section::FOURTH, false) || !FreezeFor(Scene::Galaxy)) return;
    if (btn) tutorial.m_CheckTriggerTutorialInGalaxyMain = true;
    if (MyHome::instance) MyHome::instance->ShowHomeCamera(false);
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
    SceneMainUISet(TutorialFlowMgr::Instance().IsNoneBattleTutorInStep1() ? kTutorialFlow : kGalaxyFlow);
    ShowMainUI(true, true);
    ResetMiniMap();
}

void MainUIMgr::ShowGalaxyWithoutMainUI(Ref<engine::Scene>) {
    SceneMainUISet(Scene::ReinforceInfo);
    ShowMainUI(true, true);
    ResetMiniMap();
}

void MainUIMgr::ShowHome(Ref<engine::Scene>) {
    SceneMainUISet(kHomeFlow);
    ShowMainUI(true, true);
    if (MyHome::instance) MyHome::instance->ShowHomeCamera(true);
}

void MainUIMgr::ShowHome2(Ref<engine::Scene>) {
    ShowHome();
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(true);
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.IsInStartTutorial() && !tutorial.m_IsInRelogin) tutorial.LoadTutorialScene_ShowHome();
}

void MainUIMgr::HideMainUI(Ref<engine::Scene>) {
    constexpr int kCaptainClubStep = 57;
    ShowMainUI(false, true);
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.IsInStartTutorial() && tutorial.currID == kCaptainClubStep)
        tutorial.m_LoadingHeroClubSceneFinish = true;
}

void MainUIMgr::SceneFinish(Ref<engine::Scene>) {
    FlowMgr::instance->BigLoadingEnd();
    FlowMgr::instance->HideBlackTexture();
}
