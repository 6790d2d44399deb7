#include "client/tutorial/TutorialFlowMgr.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/events/SvActivityWindow.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/UI_MaskWindow_Steps.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/tutorial/UI_VideoPlayer.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GameStateType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/assets/BackgroundDecoding.h"
#include "platform/base/Format.h"
#include "platform/device/Preferences.h"

namespace {

using Section = TutorialFlowEnums::Section;

constexpr int kFirstStep = 1;
constexpr int kFirstBattleStep = 39;
constexpr int kLastOpeningStep = 59;
constexpr int kLastOpeningGroup = 17;
constexpr int kDialogueIdLimit = 1000;
constexpr int kOpeningVideoSwitch = 2313;
constexpr int kOpeningVideo = 1;
constexpr int kOverlayDepth = 10000;
constexpr int kHomeLayout = 1;

// The figures that the opening's first step shows; they are decoded on other cores while the home is built.
const std::string kFirstStepFigures[] = {"Spine/Art/tutor_28", "Spine/Art/tutor_35", "Spine/Art/tutor_1002",
                                         "Tutor/fleet_1", "Tutor/galaxy_1"};

// The troop that the opening tutorial sends out. The troop panel drops its icon only at a step that has no row.
constexpr int kTutorialTroop = 1;
constexpr int kFirstTroopStep = 46;
constexpr int kLastTroopStep = 51;
constexpr int kCleanTroopListStep = 100;

// The steps that wait for a building of their own to be finished: the frigate yard, and the officers' club.
constexpr int kYardStep = 34;
constexpr int kYardPosition = 22;
constexpr int kClubStep = 54;
constexpr int kClubPosition = 12;

// The steps whose tap goes home: the map's way back, twice, and the way home after the fights.
constexpr std::array kHomeSteps{6, 16, 51};

constexpr TextId kRewardTitle{900120};
constexpr TextId kRewardLine{900186};

// The overlay's alpha codes: 1 hides it, 2 leaves it nearly invisible, any other shows it.
constexpr int kOpaque = 3;
constexpr int kNearlyInvisible = 2;

constexpr auto kAppAnalyticsChannel = VYXAdvertisementSDK::Channel::Analytics;
constexpr auto kAllChannels = VYXAdvertisementSDK::Channel::All;
constexpr int kOpeningEventIndex = 0;
constexpr std::array kReportedSteps{4, 5, 14, 15, 25, 31, 40, 52};

struct TriggerTutorial {
    Section section;
    int group;
    int lastStep;
};

constexpr std::array<TriggerTutorial, 6> kTriggerTutorials{{
    {Section::SECOND, 18, 102},
    {Section::THIRD, 19, 111},
    {Section::FOURTH, 20, 123},
    {Section::FIFTH, 21, 131},
    {Section::SIXTH, 23, 145},
    {Section::SEVENTH, 24, 152},
}};

constexpr std::array<std::string_view, 8> kSectionNames{"NULL",   "FIRST", "SECOND", "THIRD",
                                                        "FOURTH", "FIFTH", "SIXTH",  "SEVENTH"};

Section SectionOfGroup(int group) {
    if (group >= 1 && group <= kLastOpeningGroup) return Section::FIRST;
    const auto trigger = std::ranges::find(kTriggerTutorials, group, &TriggerTutorial::group);
    return trigger == kTriggerTutorials.end() ? Section::NULL_ : trigger->section;
}

/// The home camera's tutorial target for a step that a login resumes at.
Maybe<int> ResumeCameraTarget(int step) {
    switch (step) {
        case 11:
        case 12: return 2;
        case 35:
        case 38: return 6;
        case 55:
        case 58: return 7;
        default: return std::nullopt;
    }
}

void SendAnalytics(const std::string& name, VYXAdvertisementSDK::Channel channel) {
    VYXAdvertisementSDK::shareInstance()->SendEvent(name, "true", channel);
}

/// After a lost connection the home base is still there, or on its way: loading it again would do nothing, and so
/// would never end the loading screen that the load puts up.
bool HomeIsThere() {
    const FlowMgr::SceneNameHolder* home = FlowMgr::instance ? FlowMgr::instance->GetSceneData(Scene::Home) : nullptr;
    return home && home->status != FlowMgr::Status::None;
}

Action<float> LoadingProgress() {
    return {StartGame::instance, &StartGame::LoadProgass};
}

}  // namespace

TutorialFlowMgr& TutorialFlowMgr::Instance() {
    static TutorialFlowMgr instance_;
    return instance_;
}

bool TutorialFlowMgr::IsInTriggerTutorial() const {
    return currTutorialSection >= Section::SECOND && currTutorialSection <= Section::SEVENTH;
}

bool TutorialFlowMgr::RestsBackKey() const {
    // The overlay is made as the first step shows; the opening video plays before it.
    if (IsInAnyTutorial()) return !rootObj || rootObj->IsActiveInHierarchy();
    return currTutorialSection != Section::NULL_ && currTutorialSection != Section::DONE;
}

bool TutorialFlowMgr::IsNoneBattleTutorInStep1() const {
    return IsInStartTutorial() && currID < kFirstBattleStep;
}

bool TutorialFlowMgr::IsInTutorialDontShowBaseObj() const {
    return IsInStartTutorial() && (currID == 3 || currID == 13);
}

bool TutorialFlowMgr::IsPassOpeningCG() {
    return SysPluginData::GetModulusValue(kOpeningVideoSwitch, 0) < 1;
}

bool TutorialFlowMgr::IsClearTutorialStep1() {
    return SysPluginTutorialFlow::CheckTutorialFnish(kLastOpeningStep);
}

bool TutorialFlowMgr::HasTriggerTutorial() {
    return std::ranges::any_of(kTriggerTutorials, [this](const TriggerTutorial& trigger) {
        return CheckTriggerTutorial(trigger.section, true);
    });
}

Maybe<std::vector<TutorialTextData>> TutorialFlowMgr::GetTutorialTextByGroupID(int groupID) {
    if (!ttdList) return std::nullopt;
    std::vector<TutorialTextData> lines;
    std::ranges::copy_if(*ttdList, std::back_inserter(lines),
                         [=](const TutorialTextData& line) { return line.m_TextGroupID == groupID; });
    return lines;
}

void TutorialFlowMgr::AskServerForTutorial() {
    Instance().ReportUntaken();
    AskTutorialFlag(1);
}

void TutorialFlowMgr::AskTutorialFlag(int flag) {
    // Until the answer comes the start waits, and a question that the lost connection kept from going out stays asked:
    // the sign-in that comes with the connection asks it again.
    Instance().m_AskingServer = true;
    if (!SysPluginTutorialFlow::CheckTutorialFlag(CoreCallback<&OnServerTutorialCB>, flag))
        engine::Log::Info("[Tutorial] the question where to begin did not go out; the next sign-in asks it again");
}

void TutorialFlowMgr::OnReconnected() {
    ReportUntaken();
}

void TutorialFlowMgr::OnServerTutorialCB(int, int) {
    TutorialFlowMgr& flow = Instance();
    flow.m_AskingServer = false;
    if (LinkSystem::instance->IsUIReady()) VYXGameSDK::instance->CheckAgreement(false);
    if (IsClearTutorialStep1()) {
        Debuger::Log("OnServerTutorialCB 01");
        return flow.EnterWithoutTutorial();
    }
    const int group = SysPluginTutorialFlow::GetCurrentTutorial();
    if (group <= 0) {
        Debuger::Log("OnServerTutorialCB 02");
        return flow.EnterWithoutTutorial();
    }
    const int step = SysPluginTutorialFlow::GetFirstIDByGroupID(group);
    Debuger::Log(engine::Compose("OnServerTutorialCB 03 = {0}", step));
    // A group without steps must not keep the player on the login screen.
    if (step <= 0) return flow.EnterWithoutTutorial();

    TouchBase::m_EnableZoom = false;
    if (step == kFirstStep) engine::PreloadAssetsInBackground(kFirstStepFigures);
    flow.BeginGroup(group, step);
    if (step == kFirstStep && !IsPassOpeningCG()) return flow.PlayGameStartCG();
    if (step > kFirstStep && !HomeIsThere()) {
        // The step shown meanwhile belongs where the player was, on the map: its tap would carry the tutorial on from
        // there over the base, as far as an attack with nothing to attack. The group's first step shows instead.
        if (tutorialFlowMain && tutorialFlowMain->maskWindow) {
            tutorialFlowMain->maskWindow->GiveUpStep();
            flow.m_LoginGaveUpStep = true;
        }
        StartGame::instance->LoadScene_NoTutorial();
        // After a lost connection the HUD is still there, hidden as the map's page left it (a fleet's formation
        // hides it), and nothing on the base it comes back to shows it again: the resumed step would wait for it.
        if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(true, false);
    }
    flow.LoadTutorialScene(step, true);
}

void TutorialFlowMgr::EnterWithoutTutorial() {
    currTutorialSection = Section::DONE;
    // A sign-in that finds the opening over, as after a skip that the core took only later, must not leave the step
    // shown before it holding every touch.
    if (tutorialFlowMain) tutorialFlowMain->CloseTutorialFlow();
    // An answer that comes late, after the opening was skipped or ended in play, finds the game under way: loading the
    // base again would leave its loading screen up for good.
    if (HomeIsThere() || GalaxyMain::instance) return;
    StartGame::instance->LoadScene_NoTutorial();
}

void TutorialFlowMgr::BeginGroup(int groupID, int firstStep) {
    SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::TUTORIAL);
    UpdateCurrTutorialSection(groupID);
    Debuger::Log(engine::Compose("OnServerTutorialCB:groupID = {0}, currID = {1}", groupID, firstStep));
    InitTutorialTextData_();
    SendServerStartTutorial(firstStep);
}

bool TutorialFlowMgr::CheckTriggerTutorial(Section aSection, bool bOnlyCheck) {
    const auto trigger = std::ranges::find(kTriggerTutorials, aSection, &TriggerTutorial::section);
    if (IsInStartTutorial() || trigger == kTriggerTutorials.end()) return false;
    const int step = SysPluginTutorialFlow::GetFirstIDByGroupID(trigger->group);
    if (step <= 0 || !SysPluginTutorialFlow::GetTutorData(step)) return false;
    if (SysPluginTutorialFlow::CheckTutorialFnish(trigger->lastStep)) return false;
    if (bOnlyCheck) return true;

    BeginGroup(trigger->group, step);
    LoadTutorialScene(step, false);
    return true;
}

void TutorialFlowMgr::PlayGameStartCG() {
    FlowMgr::instance->BigLoadingStart();
    StartGame::instance->LoadMainUIAndPopWin();
    FlowMgr::instance->LoadScene(Scene::VideoPlayer, LoadingProgress(), &OnVideoSceneLoaded);
}

void TutorialFlowMgr::OnVideoSceneLoaded(Ref<engine::Scene> scene) {
    FlowMgr::instance->BigLoadingEnd();
    SendTutorialFireBaseEventName(kOpeningEventIndex);
    const Action<> showFirstStep = [] { Instance().LoadTutorialScene(kFirstStep, false); };
    if (const Ref<UI_VideoPlayer> player = scene->FindComponent<UI_VideoPlayer>())
        return player->PlayVideo(kOpeningVideo, showFirstStep);
    FlowMgr::instance->UnLoadScene(Scene::VideoPlayer);
    showFirstStep();
}

bool TutorialFlowMgr::CheckOldAC() {
    return SlotAt(31) || SlotAt(22) || SlotAt(12) || !IsStillFirstLevel(1) || !IsStillFirstLevel(3);
}

void TutorialFlowMgr::UpdateCurrTutorialSection(int groupID) {
    const Section section = SectionOfGroup(groupID);
    Instance().currTutorialSection = section;
    Debuger::Log(engine::Compose("CurTutorialSec:{0}", kSectionNames.at(static_cast<size_t>(section))));
}

void TutorialFlowMgr::InitTutorialTextData_() {
    std::vector<TutorialTextData>& lines = ttdList.Emplace();
    for (int id = 0; id < kDialogueIdLimit; ++id) {
        if (const Maybe<TutorialTextData> line = SysPluginTutorialFlow::GetTutorTextData(id)) lines.push_back(*line);
    }
}

void TutorialFlowMgr::LoadTutorialScene(int _tempID, bool bIsLogin) {
    if (_tempID <= kFirstStep && IsInStartTutorial()) SendAnalytics("battle 1", kAllChannels);
    SendTutorialFireBaseEventName(_tempID);
    m_IsInRelogin = bIsLogin;
    if (!tutorialFlowMain) return LoadOverlay(_tempID, bIsLogin);
    if (_tempID <= 0) return;
    if (bIsLogin) {
        // Not on the overlay, which a step that cannot show has hidden until it is tried again.
        const int shown = std::exchange(m_LoginGaveUpStep, false) ? 0 : currID;
        LinkSystem::LinkSystemCoroutine(ShowStepAfterLogin(_tempID, shown, ++m_LoginShows));
    } else {
        ShowStep(_tempID, false);
    }
}

void TutorialFlowMgr::LoadOverlay(int stepID, bool isLogin) {
    const Ref<FlowMgr> scenes = FlowMgr::instance;
    currID = kFirstStep;
    Action<float> progress;
    if (stepID == kFirstStep) {
        progress = LoadingProgress();
        scenes->BigLoadingStart();
        if (IsPassOpeningCG()) StartGame::instance->LoadMainUIAndPopWin();
        scenes->LoadScene(Scene::Home, progress, {StartGame::instance, &StartGame::FirstSceneFinish});
    }
    scenes->LoadScene(Scene::TutorialFlow, progress, SceneCallback::Ownerless([=](Ref<engine::Scene> scene) {
                          Instance().OnOverlayLoaded(scene, stepID, isLogin);
                      }));
}

void TutorialFlowMgr::OnOverlayLoaded(Ref<engine::Scene> scene, int stepID, bool isLogin) {
    for (const Ref<Node>& root : scene->Roots()) {
        if (tutorialFlowMain || root->Name() != "UI Root") continue;
        rootObj = root;
        tutorialFlowMain = root->FindInChildren<UI_TutorialFlow_Main>(true);
    }
    if (!tutorialFlowMain) return FlowMgr::instance->UnLoadScene(Scene::TutorialFlow);
    rootObj->SetActive(true);
    tutorialFlowMain->InitBgCollider(rootObj);
    tutorialFlowMain->LoadMaskWindow(rootObj);

    // Loaded ahead of a tutorial that a window will start: it waits out of sight for its first step.
    if (stepID <= 0) return rootObj->SetActive(false);
    if (stepID == kFirstStep && CheckOldAC()) return EndTutorial_Immediately();
    StartTutorial(stepID);
    CheckLogin(stepID, isLogin, stepID == kFirstStep ? -1 : 0);
}

Task TutorialFlowMgr::ShowStepAfterLogin(int stepID, int shownAtLogin, int login) {
    co_await Wait::Seconds(IsPassOpeningCG() ? 4 : 2);
    TutorialFlowMgr& flow = Instance();
    if (login != flow.m_LoginShows || (shownAtLogin != 0 && flow.currID != shownAtLogin) || !tutorialFlowMain)
        co_return;
    if (!flow.IsInStartTutorial() && !flow.IsInTriggerTutorial()) co_return;
    flow.ShowStep(stepID, true);
}

void TutorialFlowMgr::ShowStep(int stepID, bool isLogin) {
    StartTutorial(stepID);
    const int reloginType = stepID == kFirstStep ? 2 : 1;
    CheckLogin(stepID, isLogin, m_IsInRelogin ? reloginType : 0);
}

void TutorialFlowMgr::LoadTutorialScene_ShowHome() {
    SendServerFinishTutorial(currID);
    LoadTutorialScene(currID + 1, false);
}

void TutorialFlowMgr::OnBuildingFinished(int position) {
    if (!IsInStartTutorial()) return;
    if ((currID == kYardStep && position == kYardPosition) || (currID == kClubStep && position == kClubPosition))
        LoadTutorialScene_ShowHome();
}

void TutorialFlowMgr::OnHomeReached() {
    if (IsInStartTutorial() && !m_IsInRelogin && std::ranges::count(kHomeSteps, currID) > 0)
        LoadTutorialScene_ShowHome();
}

void TutorialFlowMgr::StartTutorial(int _tempID) {
    Debuger::Log(engine::Compose("==========StartTutorial:ID = {0}==========", _tempID));
    currID = _tempID;
    const Maybe<TutorialData> row = SysPluginTutorialFlow::GetTutorData(_tempID);
    if (!row) return;
    tutorialFlowMain->SetPanelAlpha(kOpaque);
    currSection = row->m_Section;
    currGroup = row->m_EventGroupID;
    UpdateCurrTutorialSection(currGroup);
    tutorialFlowMain->ShowMaskWindow(*row);
    Format::SortPanelsByDepth(rootObj, kOverlayDepth);
}

void TutorialFlowMgr::CheckLogin(int _tempID, bool bIsLogin, int LoginType) {
    if (!bIsLogin) return;
    if (LoginType >= 0) tutorialFlowMain->DoLogintTweenAlpha(LoginType);
    const Maybe<int> target = ResumeCameraTarget(_tempID);
    if (target && AutoCamera::instance) AutoCamera::instance->GoBuildingNew_Tutorial(*target);
}

void TutorialFlowMgr::SendServerStartTutorial(int _tempID) {
    Debuger::Log(fmt::format("---------------------------- start {}", _tempID));
    // The core only checks that the step exists, and keeps nothing of it: the step is played all the same.
    if (!SysPluginTutorialFlow::StartTutorial(_tempID, CoreCallback<&OnStartTutorialCB>))
        engine::Log::Info("[Tutorial] the start of step {} did not go out", _tempID);
}

bool TutorialFlowMgr::SendServerFinishTutorial(int _tempID) {
    TutorialFlowMgr& flow = Instance();
    Debuger::Log(fmt::format("============================ Finish {} to detect next step", _tempID));
    if (flow.currTutorialSection == Section::NULL_) return false;
    flow.m_InReConnet = false;

    const Maybe<TutorialData> next = SysPluginTutorialFlow::GetTutorData(_tempID + 1);
    if (!next) {
        Debuger::Log("finish : next tutorialData : null");
        ReportFinished(_tempID);
        SysPlugin::instance->Sys_GameState_ChangeState(GameStateType::GAMEING);
        flow.EndTutorial(false);
        return false;
    }
    if (next->m_EventGroupID > flow.currGroup) {
        Debuger::Log(fmt::format("finish : next tutorialData : {}", next->m_ID));
        ReportFinished(_tempID);
    }
    Debuger::Log(fmt::format("next groupID : {}  currGroup : {}", next->m_EventGroupID, flow.currGroup));
    return true;
}

void TutorialFlowMgr::ReportFinished(int step) {
    std::vector<Report>& untaken = Instance().m_Untaken;
    const auto kept = std::ranges::find(untaken, step, &Report::step);
    Report& report = kept != untaken.end() ? *kept : untaken.emplace_back(Report{step, 0});
    Send(report);
}

void TutorialFlowMgr::Send(Report& report) {
    // Nothing waits for the core to take a finished step: the step after it is played all the same, and a refusal
    // only sends the report again. A wait that another part began meanwhile, as a build's, is none of the report's.
    const bool sent = SysPluginTutorialFlow::FinishTutorial(report.step, CoreCallback<&OnFinishTutorialCB>);
    Unawaited(sent);
    report.sent += sent ? 1 : 0;
}

void TutorialFlowMgr::ReportUntaken() {
    // A report that the core keeps refusing is not sent for ever. One that the lost connection kept from going out is
    // no try: it waits for the connection to come back.
    constexpr int kMostSends = 4;
    std::erase_if(m_Untaken, [](const Report& report) {
        return SysPluginTutorialFlow::CheckTutorialFnish(report.step) || report.sent >= kMostSends;
    });
    for (Report& report : m_Untaken) Send(report);
}

void TutorialFlowMgr::OnFinishTutorialCB(int result, int) {
    if (result == kResultSuccess) {
        std::erase_if(Instance().m_Untaken,
                      [](const Report& report) { return SysPluginTutorialFlow::CheckTutorialFnish(report.step); });
        return;
    }
    engine::Log::Info("[Tutorial] the core refused a finished step ({}); the steps it has not taken are sent again",
                      result);
    Instance().ReportUntaken();
}

void TutorialFlowMgr::SendTutorialFireBaseEventName(int Idx) {
    if (Idx != kOpeningEventIndex && std::ranges::count(kReportedSteps, Idx) == 0) return;
    const std::string name = Idx == kOpeningEventIndex ? "PLAY_OPENING" : engine::Compose("TUTORIAL_STEP{0:00}", Idx);
    if (engine::Preferences::Has(name)) return;
    engine::Preferences::SetString(name, "1");
    engine::Preferences::Save();
    SendAnalytics(name, kAppAnalyticsChannel);
}

void TutorialFlowMgr::OnStartTutorialCB(int result) {
    Debuger::Log(fmt::format("StartTutorialCB : {}", result));
}

void TutorialFlowMgr::OnGetTutorialRewardCB(int result) {
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(result, items, counts, equipment, equipmentCounts);
    counts.resize(items.size());
    PopWindowManager::instance->ui_GetReward->ShowPage(items, counts, Format::GetTextData(kRewardTitle), false, "",
                                                       kRewardLine);
}

void TutorialFlowMgr::EndTutorial(bool bIsImmediately) {
    const bool wasOpening = IsInStartTutorial();
    currTutorialSection = bIsImmediately ? Section::INTO_ENDING_IMMEDIATELY : Section::INTO_ENDING;
    FlowMgr::instance->UnLoadScene(Scene::TutorialFlow);
    if (tutorialFlowMain) tutorialFlowMain->CloseTutorialFlow();
    if (!wasOpening) {
        currTutorialSection = Section::DONE;
        return;
    }
    TouchBase::m_EnableZoom = true;
    if (AutoCamera::instance) {
        AutoCamera::instance->EndTutorialTween();
    } else {
        EndingShown();
    }
    // A level the player reached during the opening is announced first; the welcome gifts open once it is closed.
    const bool agreed = !VYXGameSDK::instance->CheckAgreement(true);
    SendAnalytics("Completed Tutorial", kAllChannels);
    LevelUpAnimManager::Instance().ShowHeld(agreed ? Action<>::Ownerless([] { Instance().ShowSvActivityWindow(); })
                                                   : Action<>{});
}

void TutorialFlowMgr::EndingShown() {
    if (currTutorialSection == Section::INTO_ENDING_IMMEDIATELY || currTutorialSection == Section::INTO_ENDING)
        currTutorialSection = Section::DONE;
}

void TutorialFlowMgr::EndTutorial_Immediately() {
    if (IsInStartTutorial()) {
        for (int step = kFirstStep; step <= kLastOpeningStep; ++step) SendServerFinishTutorial(step);
        LinkSystem::instance->SwitchTutorialWarAlter(false);
    }
    EndTutorial(true);
}

void TutorialFlowMgr::ShowSvActivityWindow() {
    if (!MainUIMgr::instance || MainUIMgr::instance->currentFlow != kHomeLayout) {
        SvActivityWindow::IsTutorailFirstDone = true;
    } else if (PopWindowManager::instance->ShowSvActivityWindow(0, true)) {
        PopWindowManager::instance->svActivityWindow->RegisterOnCloseUIAction(&VYXGameSDK::ShowTutorialEndEffect);
    } else {
        VYXGameSDK::ShowTutorialEndEffect();
    }
}

void TutorialFlowMgr::OnReconnecting() {
    IsInTriggerTutorial() ? EndTutorial_Immediately() : ReConnetWork();
}

void TutorialFlowMgr::ReConnetWork() {
    if (!IsInStartTutorial()) return;
    m_InReConnet = true;
    if (tutorialFlowMain) {
        tutorialFlowMain->m_IsInStep27To29 = false;
        tutorialFlowMain->SetPanelAlpha(kNearlyInvisible);
    }
    RemoveTutorialMyTroop();
}

void TutorialFlowMgr::RemoveTutorialMyTroop() {
    if (!IsInStartTutorial() || currID < kFirstTroopStep || currID > kLastTroopStep) return;
    if (!GalaxyMain::instance || !GalaxyMain::instance->m_TutorialHeroObj) return;
    Format_Manager::Instance().RemoveTroop(kTutorialTroop);
    const int step = std::exchange(currID, kCleanTroopListStep);
    MainUIMgr::instance->ShowTroopInfoQueueList(true);
    MainUIMgr::instance->ShowTroopInfoQueueList(false);
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->Tutorial_ForceCleanTroopList();
    currID = step;
}
