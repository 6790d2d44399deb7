// The routines of the opening tutorial's steps, 1 to 59. Most follow one shape, a row of `kPlans`: set the look,
// wait for what the step points at (at most the wait limit, in frame time), let it settle, test it, put the hole over
// it and set the tap, which replays the control under the hole. The others are written out below the table.

#include "client/tutorial/UI_MaskWindow_Steps.h"

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/home/BuildingMenu.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/home/upgrade/UIBuildingUpgrade.h"
#include "client/hud/MainUIMgr.h"
#include "client/pve/UI_QuestChallenge.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/QuestType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Element.h"

#include <algorithm>

namespace {

using L = Look;

/// Where the opening tutorial has its workstation, its frigate yard and its officers' club built.
constexpr int kWorkstationPosition = 31;
constexpr int kYardPosition = 22;
constexpr int kClubPosition = 12;

/// The core has a building at that position, finished or under way.
bool Holds(int position) {
    int area = 0, slot = 0;
    return SlotAt(position) ||
           (MyHome::instance && MyHome::instance->IsBuildingUnderUpgrade_ByBuildPos(position, area, slot));
}

// What the steps wait for.

bool HasHud() {
    return static_cast<bool>(MainUIMgr::instance);
}
bool HasHome() {
    return static_cast<bool>(MyHome::instance);
}
/// The upgrade window that the home scene opened for the tutorial, or, on a place still empty, the building panel
/// that constructs there.
bool HasUpgradeWindow() {
    return (Overlay() && Overlay()->TutorialBU_Scripts) ||
           (UI_Home_BuildingInfo::instance && UI_Home_BuildingInfo::instance->IsActiveInHierarchy());
}
bool HasQuestWindow() {
    return static_cast<bool>(UI_QuestMgr::Instance());
}
bool HasFactory() {
    return static_cast<bool>(Factory_Ship_New_Panel_Static::_instance);
}
/// The shipyard closes only once no order waits for its answer, and a close pressed before the frigate's answer came
/// is carried out only then: the step points at the close once the yard is idle, so that its tap closes the yard at
/// once and the next step finds the HUD.
bool FactoryIdle() {
    return HasFactory() &&
           Factory_Ship_New_Panel_Static::CurrentMode() == Factory_Ship_New_Panel_Static::Mode::MODE_NORMAL;
}
/// The yard's order is on its way or its answer is being taken. The shipyard takes orders again once the wait notice
/// has gone, while the answer may still come; the command wait lasts until it has.
bool FactoryOrderAwaited() {
    return TimeoutManager::Instance().IsTimeoutActing() || SysPluginNet::CommandUnderWay() ||
           (HasFactory() &&
            Factory_Ship_New_Panel_Static::CurrentMode() != Factory_Ship_New_Panel_Static::Mode::MODE_NORMAL);
}
/// The yard's production queue holds a job: the frigates are being built.
bool FrigatesQueued() {
    return HasFactory() && static_cast<bool>(SysPluginSequence::GetSequenceData(factory_pages::QueueType()));
}
bool HasGalaxy() {
    return static_cast<bool>(GalaxyMain::instance);
}
bool HasGalaxyAndHud() {
    return HasGalaxy() && HasHud();
}
/// The base is up and the map is not: a login resumes the way back home from the map here, where it has nowhere to
/// lead.
bool AtTheBaseItself() {
    return HasHome() && !HasGalaxy();
}
bool HasTroopPanel() {
    return static_cast<bool>(UITroopInfoMain::instance);
}
bool HasFormation() {
    return static_cast<bool>(UIFormatInfoMain::Instance);
}
bool HasHall() {
    return static_cast<bool>(UI_SV_CrestLottery::Instance());
}

// What a step's tap needs to do what it says.

/// The build queue takes a job: a build or an upgrade pressed now starts.
bool BuildQueueFree() {
    return !SysPluginSequence::GetSequenceData(SequenceType::BUILD);
}
constexpr TextId kWaitForQueue{988000150};
constexpr TextId kWaitForWorkstation{988000151};
constexpr TextId kWaitForTask{988000152};
constexpr TextId kWaitForFight{988000153};
constexpr TextId kWaitForBuilding{988000154};
constexpr TextId kWaitForEarlierTroop{988000156};

// The tests after the wait.

bool GalaxyButtonShows() {
    const Ref<Node> button = GalaxyButton();
    return button && button->IsActiveInHierarchy();
}
/// No window stands open over the base: under one, such as the hunt's that the HUD opened while a step could not show,
/// a building takes no tap and opens no menu, and the step that rings it would ring it again and again. The quit
/// question is no such window: the back key that the step rests takes it back.
bool NoWindowOverBase() {
    const Ref<Node> question = SystemDialog::AsksToQuit() && PopWindowManager::instance
                                   ? PopWindowManager::instance->doubleCheckWindow->GetNode()
                                   : nullptr;
    return std::ranges::none_of(UIManager::Instance().Entries(), [&](const Ref<Node>& entry) {
        return entry && entry != question && entry->IsActiveInHierarchy();
    });
}
/// Neither a page, which hides the HUD and its galaxy button, nor a window covers the base.
bool BaseUncovered() {
    return GalaxyButtonShows() && NoWindowOverBase();
}
bool HudOverUncoveredBase() {
    return HasHud() && NoWindowOverBase();
}

// What the hole goes over.

Ref<Node> HomeButton() {
    return MainUIMgr::instance ? MainUIMgr::instance->ObjBottomHome()->Find("Btn") : nullptr;
}
template <int kPosition>
Ref<Node> Building() {
    return MyHome::instance ? MyHome::instance->Tutorial_GetBuildingObj(kPosition) : nullptr;
}
Ref<Node> UpgradeButton() {
    if (const Ref<UIBuildingUpgrade> window = Overlay() ? Overlay()->TutorialBU_Scripts : nullptr) {
        const Ref<UniversalButton> button = window->TutorialUpgradeBtnObj();
        return button ? button->GetNode() : nullptr;
    }
    const Ref<UI_Home_BuildingInfo> panel = UI_Home_BuildingInfo::instance;
    return panel ? panel->GetNode()->Find("Panel/Buttons/Research_btn") : nullptr;
}
Ref<Node> MenuButton19() {
    return MyHome::instance ? MyHome::instance->GetTutorial_Step19_Btn() : nullptr;
}
Ref<Node> MenuButton36() {
    return MyHome::instance ? MyHome::instance->GetTutorial_Step36_Btn() : nullptr;
}
/// The menu of the building at that position is on the screen, with the button that the step points at.
template <int kPosition, Ref<Node> (*kButton)()>
bool MenuOpenAt() {
    const Ref<BuildingMenu> menu = MyHome::instance ? MyHome::instance->m_BuildingMenu : nullptr;
    const Ref<Node> button = kButton();
    return menu && menu->ShownPosition() == kPosition && button && button->IsActiveInHierarchy();
}
Ref<Node> MissionTip() {
    return MainUIMgr::instance ? MainUIMgr::instance->Trans_Left_MissionDone() : nullptr;
}
Ref<UI_QuestChallenge> Challenge() {
    return UI_QuestMgr::Instance() ? UI_QuestMgr::Instance()->Challenge() : nullptr;
}
Ref<Node> QuestClaim() {
    return Challenge() ? Challenge()->TutorialStep27_Obj() : nullptr;
}
bool ClaimAwaited() {
    return SysPlugin::instance && SysPlugin::instance->Quest && SysPlugin::instance->Quest->AwaitsClaim();
}
/// The main quest is done, and its Collect shows where its Go stood. While a claim's answer is awaited the page still
/// shows the quest claimed, whose Collect makes way for the next quest's Go as the answer comes.
bool QuestClaimable() {
    const Ref<Node> claim = QuestClaim();
    return claim && claim->IsActiveInHierarchy() && !ClaimAwaited();
}
/// The opening's claims are its first main quests, one a step from the first claim step on.
constexpr int kFirstClaimStep = 27;
/// A main quest's condition that a building's level meets; its subject is the building's type.
constexpr int kBuildingLevelCondition = 1;
int MainQuestsClaimed() {
    int claimed = 0;
    for (int index = 0, count = SyspluginQuest::GetQuestDataCount(); index < count; ++index) {
        const Maybe<QuestData> row = SyspluginQuest::GetQuestDataByIndex(index);
        if (!row || row->m_Type != QuestType::QUEST_MAIN_AND_SUB || row->m_GroupType != 0) continue;
        const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(row->m_ID);
        if (info && info->m_State == QuestInfo::STATE_COMPLETE) ++claimed;
    }
    return claimed;
}
/// A login resumes the claims at the mission tip: a claim step whose claim was taken before it has nothing left to do.
bool ClaimTaken() {
    return Mask() && MainQuestsClaimed() > Mask()->CurrID() - kFirstClaimStep;
}
/// The main quest is not done, and nothing under way will do it while the tutorial holds the screen: no answer is
/// awaited, and its building is not being raised. A task whose work an earlier step lost, a collection or an upgrade
/// that was refused, is one.
bool QuestOutOfReach() {
    const Ref<UI_QuestChallenge> page = Challenge();
    if (!page || ClaimAwaited() || TimeoutManager::Instance().IsTimeoutActing()) return false;
    if (!page->HasMainQuest()) return true;
    if (!page->MainQuest()) return false;
    const QuestData& quest = page->MainQuest()->Data().data;
    const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(quest.m_ID);
    if (!info || info->m_State != QuestInfo::STATE_COUNTING) return false;
    int area = 0, slot = 0;
    return quest.m_ConditionID != kBuildingLevelCondition || !MyHome::instance ||
           !MyHome::instance->IsBuildingUnderUpgrade_ByBuildType(quest.m_ConditionValue2, area, slot);
}
Ref<Node> QuestClose() {
    return Challenge() ? Challenge()->TutorialStep30_Obj() : nullptr;
}
Ref<Node> FactoryBuild() {
    const Ref<Factory_Ship_New_Panel_Static> factory = Factory_Ship_New_Panel_Static::_instance;
    return factory && factory->_Ship_Main
               ? factory->_Ship_Main->GetNode()->Find("Proc/Content/Btn_Done/UniversalButton")
               : nullptr;
}
Ref<Node> TitleClose(const Ref<UI_TitleController>& title) {
    return title ? title->GetNode()->Find("Close/Btn") : nullptr;
}
Ref<Node> FactoryClose() {
    const Ref<Factory_Ship_New_Panel_Static> factory = Factory_Ship_New_Panel_Static::_instance;
    return factory ? TitleClose(factory->_Cpn) : nullptr;
}
Ref<Node> SearchButton() {
    return MainUIMgr::instance ? MainUIMgr::instance->Tutorial_ResearchBtn() : nullptr;
}
Ref<Node> SearchOk() {
    return GalaxyMain::instance ? GalaxyMain::instance->TutorialStep42Btn() : nullptr;
}
Ref<Node> MapMenuAttack() {
    return MainUIMgr::instance ? MainUIMgr::instance->GetTutorial_Step44_Btn() : nullptr;
}
constexpr const char* kTroopItem = "TroopPage/TroopInfoTroopList/TroopMenu/Grid/TroopInfoTroopItem(Clone)/";
/// The button that `holder` carries, however deep it keeps it.
Ref<Node> ButtonIn(const Ref<Node>& holder) {
    const Ref<UniversalButton> button = holder ? holder->FindInChildren<UniversalButton>() : nullptr;
    return button ? button->GetNode() : nullptr;
}
/// The button that a holder at `path` carries, however deep the holder keeps it.
Ref<Node> ButtonAt(const Ref<Node>& root, const std::string& path) {
    return ButtonIn(root ? root->Find(path) : nullptr);
}
Ref<Node> TroopPanel() {
    return UITroopInfoMain::instance ? UITroopInfoMain::instance->GetNode() : nullptr;
}
Ref<Node> TroopGo() {
    return ButtonAt(TroopPanel(), std::string(kTroopItem) + "TroopInfoDescription(Clone)/Size2/Btns/UniversalBtn");
}
/// A troop's own entry carries its troop id after the entry's name; the tutorial's fleet is troop 1.
constexpr const char* kTutorialTroopItem = "TroopPage/TroopInfoTroopList/TroopMenu/Grid/TroopInfoTroopItem(Clone)_1/";
Ref<Node> TroopIcon() {
    const Ref<Node> panel = TroopPanel();
    if (!panel) return nullptr;
    for (const std::string& item :
         {std::string(kTutorialTroopItem) + "IconTroop(Clone)", std::string(kTroopItem) + "IconTroop(Clone)",
          std::string(kTroopItem) + "IconEmpty(Clone)"})
        // The first of these that the panel has: the tutorial's own troop, another troop, or an empty slot.
        if (const Ref<Node> icon = engine::FindOptional(panel, item)) return icon;
    return nullptr;
}
Ref<Node> TroopBack() {
    const std::string description = "TroopInfoDescription(Clone)/Size3/Page1/Btns/UniversalBtn";
    // The description opens under whichever troop was tapped last: the tutorial's own, or another one.
    const Ref<Node> panel = TroopPanel();
    const Ref<Node> own = ButtonIn(panel ? engine::FindOptional(panel, kTutorialTroopItem + description) : nullptr);
    return own ? own : ButtonAt(panel, kTroopItem + description);
}
Ref<Node> MarchButton() {
    return ButtonAt(UIFormatInfoMain::Instance ? UIFormatInfoMain::Instance->GetNode() : nullptr,
                    "FormatPage/ShipList/BottomArea/Btns/MarchBtn");
}
Ref<Node> FreeDraw() {
    const Ref<UI_SV_CrestLottery> hall = UI_SV_CrestLottery::Instance();
    return hall && hall->TutorialMainPage() ? hall->TutorialMainPage()->GetTutorialStep57_Obj() : nullptr;
}
Ref<Node> HallClose() {
    const Ref<UI_SV_CrestLottery> hall = UI_SV_CrestLottery::Instance();
    return hall ? TitleClose(hall->TutorialTitle()) : nullptr;
}
template <int kIndex>
Ref<Node> Pirate() {
    if (!GalaxyMain::instance) return nullptr;
    const Ref<GalaxyMarchController> march =
        GalaxyMain::instance->GetMapMarchController(GalaxyMain::kTutorialPirateID + kIndex);
    return march ? march->GetMarchCenterTarget() : nullptr;
}

// What the taps do, besides the finish and advance that most add.

void ReplayTarget(UI_MaskWindow& window, const Ref<Node>& target) {
    window.WaitNextStep();
    TutorialTaps::RunTapHandler(target);
}
template <void (MyHome::*kStep)()>
void HomeStep(UI_MaskWindow& window, const Ref<Node>&) {
    window.WaitNextStep();
    if (MyHome::instance) (MyHome::instance.Get()->*kStep)();
}
void GatherWorkstation(UI_MaskWindow& window, const Ref<Node>&) {
    window.WaitNextStep();
    int area = 0, slot = 0;
    MyHome::BuildPosToArea(31, area, slot);
    WorkstationManager::Instance().GatherStation(area, slot);
}
void CameraTo(int target);
/// The builds on an empty slot that a step waits for once pressed: what the wait says, and where the camera looks.
struct AwaitedBuild {
    int step;
    TextId tip;
    int camera;
};
constexpr AwaitedBuild kAwaitedBuilds[] = {
    {10, kWaitForWorkstation, 2}, {34, kWaitForBuilding, 6}, {54, kWaitForBuilding, 7}};

/// A build on an empty slot is under way: the step shows the building going up, and its timer, until what ends it.
void ShowBuildUnderWay(UI_MaskWindow& window, int step) {
    const auto build = std::ranges::find(kAwaitedBuilds, step, &AwaitedBuild::step);
    if (build == std::end(kAwaitedBuilds)) return window.WaitNextStep();
    window.ShowWaiting(build->tip);
    CameraTo(build->camera);
}
void PressUpgrade(UI_MaskWindow& window, const Ref<Node>& target) {
    const Ref<UIBuildingUpgrade> opened = Overlay() ? Overlay()->TutorialBU_Scripts : nullptr;
    ReplayTarget(window, target);
    if (Overlay()) Overlay()->TutorialBU_Scripts = nullptr;
    if (!opened) ShowBuildUnderWay(window, window.CurrID());
    window.Start(MaskSteps::RepointIfRefused(Ref<UI_MaskWindow>(&window), window.CurrID(), target, opened));
}
void OpenQuests(UI_MaskWindow& window, const Ref<Node>&) {
    window.m_LastIsStep26 = true;
    window.WaitNextStep();
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Quest();
}
void GoHome(UI_MaskWindow& window, const Ref<Node>&) {
    window.WaitNextStep();
    // The base may have come up while the step pointed: the way home leads nowhere, and the step is done.
    if (AtTheBaseItself()) return MaskSteps::FinishAndAdvance(window.CurrID());
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Home(nullptr);
}
void BuildFrigate(UI_MaskWindow& window, const Ref<Node>&) {
    window.WaitNextStep();
    const Ref<Factory_Ship_New_Panel_Static> factory = Factory_Ship_New_Panel_Static::_instance;
    if (factory && factory->_Ship_Main) factory->_Ship_Main->OnCreate_ByRes();
    // The tap asked for has landed: its tip goes, and no second tap orders again, while the answer is awaited.
    ShowIfPresent(window.npcHintObj_, false);
    window.HoldTouches(true);
    window.Start(MaskSteps::PassOnOnceOrdered(Ref<UI_MaskWindow>(&window), window.CurrID(), FrigatesQueued));
}
void MaskOff() {
    if (Mask()) ShowIfPresent(Mask()->maskObj_, false);
}
void OpenSearch(UI_MaskWindow&, const Ref<Node>&) {
    MaskOff();
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_ResSearch();
}
void CloseSearch(UI_MaskWindow&, const Ref<Node>&) {
    MaskOff();
    if (GalaxyMain::instance) GalaxyMain::instance->ResSearch(false);
}
template <int kIndex>
void FollowPirate(UI_MaskWindow&, const Ref<Node>& target) {
    MaskOff();
    if (GalaxyMain::instance)
        GalaxyMain::instance->ShowMiniTroop(
            true, target, GalaxyMain::instance->GetTutorialMOD(GalaxyMain::kTutorialPirateID + kIndex));
}
template <int kIndex>
void AttackPirate(UI_MaskWindow&, const Ref<Node>&) {
    MaskOff();
    if (!GalaxyMain::instance) return;
    GalaxyMain::instance->AttackTutorialPirate(kIndex);
    if (kIndex == 1 && MainUIMgr::instance) MainUIMgr::instance->ShowTroopInfoQueueList(true);
}
void PressTroopButton(UI_MaskWindow&, const Ref<Node>& target) {
    MaskOff();
    TutorialTaps::RunTapHandler(target);
}
bool FormationShows() {
    return UIFormatInfoMain::Instance && UIFormatInfoMain::Instance->IsActiveInHierarchy();
}
/// The march was refused: the formation is still open, and the core has refused the troop.
bool MarchRefused() {
    return FormationShows() && UIFormatInfoShipList::TutorialTroopRefused();
}
/// The tutorial's fleet goes out, and the map's script plays its march and fight and then shows the next step; a march
/// that the core refuses leaves the formation open.
void SendFleet(UI_MaskWindow& window, const Ref<Node>& target) {
    PressTroopButton(window, target);
    MaskSteps::HoldWhileScripted(window, MarchRefused);
}
void SendTutorialHero(UI_MaskWindow& window, const Ref<Node>& target) {
    PressTroopButton(window, target);
    MaskSteps::HoldWhileScripted(window, nullptr);
    if (GalaxyMain::instance) GalaxyMain::instance->SetupTutorialHeroTeam();
    if (MainUIMgr::instance) MainUIMgr::instance->ShowTroopInfoQueueList(true);
}
void DrawForFree(UI_MaskWindow& window, const Ref<Node>& target) {
    window.WaitNextStep();
    TutorialTaps::RunClickList(target);
}

void CameraTo(int target) {
    if (AutoCamera::instance) AutoCamera::instance->GoBuildingNew_Tutorial(target);
}
template <int kTarget>
void Camera(UI_MaskWindow&) {
    CameraTo(kTarget);
}
/// The map's Home button, which the opening's layout of the map leaves out until the step that rings it; over the base
/// it would stand beside the Galaxy button, leading nowhere.
void ShowHomeGroup(UI_MaskWindow&) {
    if (MainUIMgr::instance && !AtTheBaseItself()) MainUIMgr::instance->ObjBottomHome()->SetActive(true);
}
void Step8Entry(UI_MaskWindow&) {
    if (MyHome::instance) MyHome::instance->TutorialStep8();
}
void ReopenQuests(UI_MaskWindow& window) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    if (HasQuestWindow() && !flow.m_IsInRelogin) return;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Quest();
    window.bIsReLogin = true;
    flow.m_IsInRelogin = false;
}
void ReopenFactory(UI_MaskWindow& window) {
    if (HasFactory()) return;
    window.bIsReLogin = true;
    if (MyHome::instance) MyHome::instance->TutorialStep36();
}
void ReopenHall(UI_MaskWindow& window) {
    if (HasHall()) return;
    if (MyHome::instance) MyHome::instance->TutorialStep56();
    window.bIsReLogin = true;
}
// A login starts the galaxy part again from its first step, where the tutorial's fleet is formed anew: the fleet
// formed before the login is disbanded, so that its ships can be chosen again. Until it is gone the troop step waits,
// since the formation that it opens would have no ships to send.

constexpr int kTutorialTroop = 1;
/// When the disbanding of the fleet formed before was asked for; below zero while no answer is awaited.
double s_DisbandAskedAt = -1;

bool EarlierTroopStands() {
    const TroopInfo troop = Format_Manager::GetTroopInfoByID(kTutorialTroop);
    return troop.troopinfo_plugin && troop.troopinfo_plugin->troop_id == kTutorialTroop;
}
void EarlierTroopAnswered(int) {
    s_DisbandAskedAt = -1;
}
/// Asks for the fleet formed before to be disbanded, unless an answer to that is still awaited. An answer lost with
/// the connection is waited for no longer than any other.
void DisbandEarlierTroop() {
    constexpr double kLongestAnswer = 15;
    const double now = Time::UnscaledNow();
    if (s_DisbandAskedAt >= 0 && now - s_DisbandAskedAt < kLongestAnswer) return;
    s_DisbandAskedAt = SysPluginFormat::RemoveTroop(kTutorialTroop, CoreCallback<&EarlierTroopAnswered>) ? now : -1;
}
void FreeEarlierTutorialTroop(UI_MaskWindow&) {
    if (!TutorialFlowMgr::Instance().m_IsInRelogin) return;
    // What was asked before the login has no answer to come.
    s_DisbandAskedAt = -1;
    if (EarlierTroopStands()) DisbandEarlierTroop();
}
/// The fleet formed before is gone; while it stands, its disbanding is asked for again, also after a refusal.
bool EarlierTroopGone() {
    if (!EarlierTroopStands()) return true;
    DisbandEarlierTroop();
    return false;
}
void HideTroopList(UI_MaskWindow&) {
    if (MainUIMgr::instance) MainUIMgr::instance->ShowTroopInfoQueueList(false);
}

constexpr Looks kRing{L::Off, L::Off, L::On, L::Off, L::Keep};
constexpr Looks kNoRing{L::Off, L::Off, L::Off, L::Off, L::Keep};
constexpr Looks kMaskOn{L::On, L::Keep, L::Keep, L::Keep, L::Keep};
constexpr Looks kRingMaskOn{L::On, L::Keep, L::On, L::Keep, L::Keep};
constexpr Looks kRingArrowOn{L::Keep, L::Keep, L::On, L::Keep, L::On};
constexpr Looks kMaskNoRingNoArrow{L::On, L::Off, L::Off, L::Off, L::Off};
constexpr Looks kPlain{L::Keep, L::Off, L::Keep, L::Off, L::Keep};

// The steps of the common shape.
const std::map<int, StepPlan>& Plans() {
    static const std::map<int, StepPlan> plans{
        {3,
         {.entry = kRing,
          .await = HasHud,
          .test = GalaxyButtonShows,
          .target = GalaxyButton,
          .shown = kMaskOn,
          .tap = ReplayTarget,
          .advances = false}},
        {6,
         {.entry = kRing,
          .onEntry = ShowHomeGroup,
          .await = HasHud,
          .settle = 0.1f,
          .test = HasHud,
          .done = AtTheBaseItself,
          .target = HomeButton,
          .shown = kMaskOn,
          .tap = GoHome,
          .advances = false}},
        {9,
         {.entry = kRing,
          .onEntry = Camera<2>,
          .await = HasHome,
          .settle = 0.75f,
          .test = HasHome,
          .target = Building<31>,
          .threeD = true,
          .tap = HomeStep<&MyHome::TutorialStep9>}},
        {10,
         {.entry = kRing,
          .await = HasUpgradeWindow,
          .test = HasUpgradeWindow,
          .ready = BuildQueueFree,
          .waitTip = kWaitForQueue,
          .target = UpgradeButton,
          .shown = kMaskOn,
          .tap = PressUpgrade,
          .advances = false}},
        // Closing the panel that built the workstation took the camera away: it comes back as a login would bring it.
        {11,
         {.entry = kNoRing,
          .onEntry = Camera<2>,
          .await = HasHome,
          .settle = 0.5f,
          .test = HasHome,
          .target = Building<31>,
          .threeD = true,
          .tap = GatherWorkstation}},
        {16,
         {.entry = kRing,
          .onEntry = ShowHomeGroup,
          .await = HasHud,
          .settle = 0.1f,
          .test = HasHud,
          .done = AtTheBaseItself,
          .target = HomeButton,
          .shown = kMaskOn,
          .tap = GoHome,
          .advances = false}},
        {18,
         {.entry = kRing,
          .onEntry = Camera<3>,
          .await = HasHud,
          .settle = 0.75f,
          .test = BaseUncovered,
          .target = Building<1>,
          .threeD = true,
          .tap = HomeStep<&MyHome::TutorialStep18>}},
        {19,
         {.entry = kMaskNoRingNoArrow,
          .await = HasHud,
          .settle = 0.6f,
          .test = HasHud,
          .opened = MenuOpenAt<1, MenuButton19>,
          .target = MenuButton19,
          .shown = kRingArrowOn,
          .tap = ReplayTarget}},
        {22,
         {.entry = kRing,
          .onEntry = Camera<4>,
          .await = HasHud,
          .settle = 0.75f,
          .test = BaseUncovered,
          .target = Building<3>,
          .threeD = true,
          .tap = HomeStep<&MyHome::TutorialStep22>}},
        {23,
         {.entry = kMaskNoRingNoArrow,
          .await = HasHud,
          .settle = 0.6f,
          .test = HasHud,
          .opened = MenuOpenAt<3, MenuButton19>,
          .target = MenuButton19,
          .shown = kRingArrowOn,
          .tap = HomeStep<&MyHome::TutorialStep23>}},
        {24,
         {.entry = kRing,
          .await = HasUpgradeWindow,
          .test = HasUpgradeWindow,
          .ready = BuildQueueFree,
          .waitTip = kWaitForQueue,
          .target = UpgradeButton,
          .shown = kMaskOn,
          .tap = PressUpgrade,
          .advances = false}},
        {26,
         {.entry = kNoRing,
          .await = HasHud,
          .settle = 0.3f,
          .test = GalaxyButtonShows,
          .target = MissionTip,
          .shown = kRingMaskOn,
          .tap = OpenQuests}},
        {30,
         {.entry = kNoRing,
          .onEntry = ReopenQuests,
          .await = HasQuestWindow,
          .reopenSettle = true,
          .test = HasQuestWindow,
          .target = QuestClose,
          .shown = kMaskOn,
          .tap = ReplayTarget}},
        {33,
         {.entry = kRing,
          .onEntry = Camera<6>,
          .await = HasHud,
          .settle = 0.75f,
          .test = BaseUncovered,
          .target = Building<22>,
          .threeD = true,
          .tap = HomeStep<&MyHome::TutorialStep33>}},
        {34,
         {.entry = kRing,
          .await = HasUpgradeWindow,
          .test = HasUpgradeWindow,
          .ready = BuildQueueFree,
          .waitTip = kWaitForQueue,
          .target = UpgradeButton,
          .shown = kMaskOn,
          .tap = PressUpgrade,
          .advances = false}},
        {36,
         {.entry = kMaskNoRingNoArrow,
          .await = HasHud,
          .settle = 0.6f,
          .test = GalaxyButtonShows,
          .opened = MenuOpenAt<22, MenuButton36>,
          .target = MenuButton36,
          .shown = kRingArrowOn,
          .tap = HomeStep<&MyHome::TutorialStep36>}},
        {38,
         {.entry = kNoRing,
          .onEntry = ReopenFactory,
          .await = FactoryIdle,
          .reopenSettle = true,
          .test = FactoryIdle,
          .target = FactoryClose,
          .shown = kMaskOn,
          .tap = ReplayTarget}},
        {39,
         {.entry = kRing,
          .onEntry = FreeEarlierTutorialTroop,
          .await = HasHud,
          .test = GalaxyButtonShows,
          .target = GalaxyButton,
          .shown = kMaskOn,
          .tap = ReplayTarget}},
        {42,
         {.entry = kPlain,
          .await = HasGalaxyAndHud,
          .settle = 1.0f,
          .test = HasGalaxy,
          .target = SearchOk,
          .shown = kRingMaskOn,
          .tap = CloseSearch}},
        {43, {.entry = kPlain, .target = Pirate<0>, .threeD = true, .shown = kRingMaskOn, .tap = FollowPirate<0>}},
        {44,
         {.entry = kPlain,
          .await = HasGalaxy,
          .settle = 0.75f,
          .target = MapMenuAttack,
          .shown = kRingMaskOn,
          .tap = AttackPirate<0>}},
        {45,
         {.entry = kPlain,
          .await = HasTroopPanel,
          .settle = 0.5f,
          .ready = EarlierTroopGone,
          .waitTip = kWaitForEarlierTroop,
          .target = TroopGo,
          .shown = kRingMaskOn,
          .tap = PressTroopButton}},
        {46,
         {.entry = kPlain,
          .await = HasFormation,
          .settle = 0.5f,
          .test = HasFormation,
          .target = MarchButton,
          .shown = kRingMaskOn,
          .tap = SendFleet,
          .advances = false}},
        {47, {.entry = kPlain, .target = Pirate<1>, .threeD = true, .shown = kRingMaskOn, .tap = FollowPirate<1>}},
        {48,
         {.entry = kPlain,
          .await = HasGalaxy,
          .settle = 0.75f,
          .target = MapMenuAttack,
          .shown = kRingMaskOn,
          .tap = AttackPirate<1>}},
        {53,
         {.entry = kRing,
          .onEntry = Camera<7>,
          .await = HasHud,
          .settle = 0.75f,
          .test = HudOverUncoveredBase,
          .target = Building<12>,
          .threeD = true,
          .tap = HomeStep<&MyHome::TutorialStep53>}},
        {54,
         {.entry = kRing,
          .await = HasUpgradeWindow,
          .test = HasUpgradeWindow,
          .ready = BuildQueueFree,
          .waitTip = kWaitForQueue,
          .target = UpgradeButton,
          .shown = kMaskOn,
          .tap = PressUpgrade,
          .advances = false}},
        {56,
         {.entry = kMaskNoRingNoArrow,
          .await = HasHud,
          .settle = 0.6f,
          .test = HasHud,
          .opened = MenuOpenAt<12, MenuButton36>,
          .target = MenuButton36,
          .shown = kRingArrowOn,
          .tap = HomeStep<&MyHome::TutorialStep56>}},
        {58,
         {.entry = kNoRing,
          .onEntry = ReopenHall,
          .await = HasHall,
          .reopenSettle = true,
          .test = HasHall,
          .target = HallClose,
          .shown = kMaskOn,
          .tap = ReplayTarget}},
    };
    return plans;
}

// The answer to a build or an upgrade at a position of the base, which may come late: it is awaited while the veil's
// wait stands or the base still awaits the build there, a second at least and 15 more at most.
Task AnswerOfBuildAt(int position) {
    constexpr double kAnswer = 1, kLongestAnswer = 15;
    const auto awaited = [place = HomePlace::OfPosition(position)] {
        return TimeoutManager::Instance().IsTimeoutActing() ||
               (MyHome::instance && MyHome::instance->AwaitsBuild(place));
    };
    co_await Wait::Seconds(kAnswer);
    for (double waited = 0; waited < kLongestAnswer && awaited(); waited += MaskSteps::kRefusalCheck) {
        co_await Wait::Seconds(MaskSteps::kRefusalCheck);
    }
}

}  // namespace

const StepPlan* MaskSteps::PlanOf(int id) {
    const auto found = Plans().find(id);
    if (found != Plans().end()) return &found->second;
    return TriggerPlanOf(id);
}

bool MaskSteps::CouldPoint(int id) {
    const StepPlan* plan = PlanOf(id);
    // A building may stand off the screen, which only the pointing itself finds out.
    if (!plan || !plan->target || plan->threeD) return false;
    if ((plan->await && !plan->await()) || (plan->test && !plan->test())) return false;
    // The HUD fades out, rather than hides, under a battle.
    const Ref<Node> target = plan->target();
    const Ref<ui::Element> look = target ? target->GetComponent<ui::Element>() : nullptr;
    return target && target->IsActiveInHierarchy() && (!look || look->FinalAlpha() > 0);
}

void MaskSteps::Apply(UI_MaskWindow& window, const Looks& looks) {
    const auto set = [](Look look, auto&& apply) {
        if (look != Look::Keep) apply(look == Look::On);
    };
    set(looks.mask, [&](bool on) { ShowIfPresent(window.maskObj_, on); });
    set(looks.circleBg, [&](bool on) { window.SetUpMaskCircleBg_(on); });
    set(looks.ring, [&](bool on) { window.SetUpMaskCircle_(on); });
    set(looks.cube, [&](bool on) { window.SetUpMaskCube_(on); });
    set(looks.arrow, [&](bool on) { ShowIfPresent(window.arrowAnchorObj_, on); });
}

void MaskSteps::Begin(UI_MaskWindow& window, const StepPlan& plan) {
    if (plan.opened && !plan.opened()) {
        // Nothing of the step shows: the step before it shows in the next frame, and no touch lands meanwhile.
        ShowIfPresent(window.maskObj_, false);
        ShowIfPresent(window.npcHintObj_, false);
        window.HoldTouches(true);
        window.CurStepCoroutine =
            LinkSystem::LinkSystemCoroutine(ShowStepBefore(Ref<UI_MaskWindow>(&window), window.CurrID()));
        return;
    }
    Apply(window, plan.entry);
    if (plan.onEntry) plan.onEntry(window);
    if (!plan.await && plan.settle <= 0) return Point(window, plan);
    // A step whose entry leaves the mask off would let a tap through meanwhile: to a page that hides what the step
    // is about to point at, or out of the scene that it waits for.
    window.HoldTouches(true);
    window.CurStepCoroutine = LinkSystem::LinkSystemCoroutine(Run(Ref<UI_MaskWindow>(&window), plan));
}

Task MaskSteps::WaitFor(bool (*subject)(), float budget) {
    float left = budget;
    while (!subject()) {
        left -= Time::Delta();
        if (left <= 0) co_return;
        co_await Wait::EndOfFrame();
    }
}

Task MaskSteps::Run(Ref<UI_MaskWindow> window, StepPlan plan) {
    if (plan.await) co_await WaitFor(plan.await, UI_MaskWindow::TIME_OUT_CNT);
    if (plan.settle > 0) co_await Wait::Seconds(plan.settle);
    if (plan.reopenSettle && window && window->bIsReLogin) {
        co_await Wait::Seconds(kReopenSettle);
        if (window) window->bIsReLogin = false;
    }
    if (!window) co_return;
    if (plan.done && plan.done()) {
        engine::Log::Info("[Tutorial] step {} was done before; it passes on", window->CurrID());
        window->HoldTouches(false);
        PassOn(*window);
        co_return;
    }
    if (plan.ready && !plan.ready()) {
        const int step = window->CurrID();
        co_await AwaitReady(window, plan);
        if (!window || window->CurrID() != step) co_return;
        if (!plan.ready() && plan.outOfReach && plan.outOfReach()) {
            engine::Log::Info("[Tutorial] nothing under way will let step {} do what it says; it passes on", step);
            window->HoldTouches(false);
            PassOn(*window);
            co_return;
        }
    }
    // What the step points into may have closed while it settled.
    if (plan.opened && !plan.opened()) {
        co_await ShowStepBefore(window, window->CurrID());
        co_return;
    }
    window->HoldTouches(false);
    Point(*window, plan);
}

Task MaskSteps::AwaitReady(Ref<UI_MaskWindow> window, StepPlan plan) {
    const int step = window->CurrID();
    engine::Log::Info("[Tutorial] step {} waits until its tap can do what it says", step);
    window->ShowWaiting(plan.waitTip);
    // A page that closes meanwhile is for the pointing to find out, which tries the step again. A wait that nothing
    // can end any more, twice in a row so that an answer just come has been shown, ends for the step to pass on.
    int outOfReach = 0;
    while (StillAt(window, step) && !plan.ready() && !(plan.test && !plan.test())) {
        outOfReach = plan.outOfReach && plan.outOfReach() ? outOfReach + 1 : 0;
        if (outOfReach >= 2) break;
        co_await Wait::Seconds(kRefusalCheck);
    }
    if (!StillAt(window, step)) co_return;
    window->RestoreHole();
    window->RestoreTip();
}

Task MaskSteps::ShowStepBefore(Ref<UI_MaskWindow> window, int step) {
    co_await Wait::EndOfFrame();
    if (!window || window->CurrID() != step) co_return;
    engine::Log::Info("[Tutorial] step {} finds what it points into closed; the step before shows again", step);
    window->HoldTouches(false);
    TutorialFlowMgr::Instance().LoadTutorialScene(step - 1, false);
}

void MaskSteps::Point(UI_MaskWindow& window, const StepPlan& plan) {
    if (plan.test && !plan.test()) return window.CloseTutorialFlow();
    const Ref<Node> target = plan.target ? plan.target() : nullptr;
    if (plan.target && !target) {
        engine::Log::Info("[Tutorial] step {} finds nothing to point at", window.CurrID());
        return window.CloseTutorialFlow();
    }
    if (target && plan.threeD) {
        if (!window.SetupCirclePosFrom3dObj(target)) return;
    } else if (target && window.maskCircleObj_) {
        window.maskCircleObj_->SetPosition(target->Position());
    }
    Apply(window, plan.shown);
    SetTap(window, plan, target);
}

void MaskSteps::SetTap(UI_MaskWindow& window, const StepPlan& plan, const Ref<Node>& target) {
    window.Reveal();
    const Ref<UI_MaskWindow> self(&window);
    window.OnClickHintAction = {&window, [self, plan, target] {
                                    const int step = self->CurrID();
                                    if (plan.tap) plan.tap(*self, target);
                                    if (plan.advances) FinishAndAdvance(step);
                                }};
}

Task MaskSteps::RepointIfRefused(Ref<UI_MaskWindow> window, int step, Ref<Node> button, Ref<UIBuildingUpgrade> opened) {
    // A press that started the work closes the window. One that was refused leaves it open, its button locked while
    // the base is busy: the hole comes back as soon as the button can be pressed again.
    co_await Wait::Seconds(kRefusalCheck);
    while (window && window->CurrID() == step && button && HasUpgradeWindow()) {
        if (button->IsActiveInHierarchy()) {
            engine::Log::Info("[Tutorial] step {} was refused; it points at the button again", step);
            if (Overlay() && opened) Overlay()->TutorialBU_Scripts = opened;
            window->RestoreHole();
            window->RestoreTip();
            if (const StepPlan* plan = PlanOf(step)) Point(*window, *plan);
            co_return;
        }
        co_await Wait::Seconds(kRefusalCheck);
    }
    // The upgrade window of a standing building closes as its button is pressed, also when the upgrade is refused. Once
    // the answer has come, the step passes on if the building rose or is rising; if not, the step of its menu shows
    // again, and leads to the upgrade anew.
    struct StandingUpgrade {
        int step;
        int position;
    };
    constexpr std::array<StandingUpgrade, 1> kStandingUpgrades{{{24, 3}}};
    if (const auto upgrade = std::ranges::find(kStandingUpgrades, step, &StandingUpgrade::step);
        upgrade != kStandingUpgrades.end()) {
        const int position = upgrade->position;
        co_await AnswerOfBuildAt(position);
        if (!StillAt(window, step) || HasUpgradeWindow() || TutorialFlowMgr::Instance().m_InReConnet) co_return;
        int area = 0, slot = 0;
        if (!IsStillFirstLevel(position) ||
            (MyHome::instance && MyHome::instance->IsBuildingUnderUpgrade_ByBuildPos(position, area, slot)))
            co_return FinishAndAdvance(step);
        engine::Log::Info("[Tutorial] the upgrade of step {} did not start; the menu opening it shows again", step);
        window->RestoreHole();
        window->RestoreTip();
        TutorialFlowMgr::Instance().LoadTutorialScene(step - 1, false);
        co_return;
    }
    // The panel that builds on an empty slot closes as its button is pressed, also when the build is refused. Once the
    // answer has come with the slot still empty, the step before, which opens the panel, shows again.
    struct EmptySlotBuild {
        int step;
        int position;
    };
    // The workstation, the frigate yard and the officers' club.
    constexpr std::array<EmptySlotBuild, 3> kEmptySlotBuilds{
        {{10, kWorkstationPosition}, {34, kYardPosition}, {54, kClubPosition}}};
    const auto build = std::ranges::find(kEmptySlotBuilds, step, &EmptySlotBuild::step);
    if (build == kEmptySlotBuilds.end()) co_return;
    const int position = build->position;
    // Only an answer that came and left the slot empty was a refusal.
    co_await AnswerOfBuildAt(position);
    // After a lost connection the login shows the group's first step again, which leads to the build anew.
    if (!window || window->CurrID() != step || HasUpgradeWindow() || Holds(position) ||
        TutorialFlowMgr::Instance().m_InReConnet)
        co_return;
    engine::Log::Info("[Tutorial] the build of step {} was refused; the slot is pointed at again", step);
    window->RestoreHole();
    window->RestoreTip();
    TutorialFlowMgr::Instance().LoadTutorialScene(step - 1, false);
}

Task MaskSteps::PassOnOnceOrdered(Ref<UI_MaskWindow> window, int step, bool (*ordered)()) {
    // The answer comes in a later pump, and a late one keeps the yard waiting; a refusal, or a tap that the yard did
    // not take, leaves it idle with nothing queued, and the step shows again for the player to order once more.
    constexpr double kLongestAnswer = 30;
    co_await Wait::Seconds(kRefusalCheck);
    for (double waited = kRefusalCheck; waited < kLongestAnswer && FactoryOrderAwaited(); waited += kRefusalCheck) {
        if (!StillAt(window, step)) co_return;
        co_await Wait::Seconds(kRefusalCheck);
    }
    // After a lost connection the login shows the group's first step again, which leads to the order anew.
    if (!StillAt(window, step) || TutorialFlowMgr::Instance().m_InReConnet) co_return;
    if (ordered()) co_return FinishAndAdvance(step);
    engine::Log::Info("[Tutorial] the order of step {} was not taken; the step shows again", step);
    window->HoldTouches(false);
    TutorialFlowMgr::Instance().LoadTutorialScene(step, false);
}

void MaskSteps::HoldWhileScripted(UI_MaskWindow& window, bool (*refused)()) {
    window.ShowWaiting(kWaitForFight);
    window.CurStepCoroutine =
        LinkSystem::LinkSystemCoroutine(ShowAgainUnlessScripted(Ref<UI_MaskWindow>(&window), window.CurrID(), refused));
}

bool MaskSteps::StillAt(const Ref<UI_MaskWindow>& window, int step) {
    return window && window->CurrID() == step && TutorialFlowMgr::Instance().IsInStartTutorial();
}

Task MaskSteps::ShowAgainUnlessScripted(Ref<UI_MaskWindow> window, int step, bool (*refused)()) {
    // A refusal shows the step again as soon as the answer has come, so that the player may try again at once.
    constexpr double kAnswer = 1;
    co_await Wait::Seconds(kAnswer);
    for (double waited = kAnswer; waited < kLongestScript; waited += kRefusalCheck) {
        if (!StillAt(window, step)) co_return;
        if (refused && refused() && !TimeoutManager::Instance().IsTimeoutActing()) break;
        co_await Wait::Seconds(kRefusalCheck);
    }
    if (!StillAt(window, step)) co_return;
    engine::Log::Info("[Tutorial] step {} did not move on by itself; it shows again", step);
    window->HoldTouches(false);
    TutorialFlowMgr::Instance().LoadTutorialScene(step, false);
}

void MaskSteps::FinishAndAdvance(int step) {
    TutorialFlowMgr::SendServerFinishTutorial(step);
    TutorialFlowMgr::Instance().LoadTutorialScene(step + 1, false);
}

void MaskSteps::RingSlot(UI_MaskWindow& window, int step, int position) {
    if (!Holds(position)) return window.RunStep_(step);
    engine::Log::Info("[Tutorial] the building of slot {} was taken; step {} passes on", position, step);
    PassOn(window);
}

void MaskSteps::BuildOnSlot(UI_MaskWindow& window, int step, int position) {
    // The core has no slot record while the first level is being built.
    if (SlotAt(position)) {
        engine::Log::Info("[Tutorial] the building of slot {} stands already; step {} passes on", position, step);
        return PassOn(window);
    }
    if (!Holds(position)) return window.RunStep_(step);
    // The build is under way: the step waits, shown, for the building to be finished.
    window.Reveal();
    Apply(window, kRing);
    Apply(window, kMaskOn);
    ShowBuildUnderWay(window, step);
}

void MaskSteps::PassOn(UI_MaskWindow& window) {
    window.CurStepCoroutine = LinkSystem::LinkSystemCoroutine([](Ref<UI_MaskWindow> shown, int step) -> Task {
        co_await Wait::EndOfFrame();
        if (shown && shown->CurrID() == step) FinishAndAdvance(step);
    }(Ref<UI_MaskWindow>(&window), window.CurrID()));
}

void UI_MaskWindow::RunStep_(int id) {
    if (const StepPlan* plan = MaskSteps::PlanOf(id)) MaskSteps::Begin(*this, *plan);
}

// The steps of the common shape

void UI_MaskWindow::ShowMask3() {
    RunStep_(3);
}
void UI_MaskWindow::ShowMask6() {
    RunStep_(6);
}
// A login or a reconnect that comes back after the workstation's build was taken finds nothing left to build: the
// step that rings its slot passes on, and the build's step waits for the first load as after its press.
void UI_MaskWindow::ShowMask9() {
    MaskSteps::RingSlot(*this, 9, kWorkstationPosition);
}
void UI_MaskWindow::ShowMask10() {
    if (!Holds(kWorkstationPosition) || HasUpgradeWindow()) return RunStep_(10);
    // The build is under way: the step waits, shown, for the first load.
    Reveal();
    MaskSteps::Apply(*this, kRing);
    MaskSteps::Apply(*this, kMaskOn);
    ShowBuildUnderWay(*this, 10);
}
void UI_MaskWindow::ShowMask11() {
    RunStep_(11);
}
void UI_MaskWindow::ShowMask13() {
    RunStep_(3);
}
void UI_MaskWindow::ShowMask16() {
    RunStep_(16);
}
void UI_MaskWindow::ShowMask18() {
    RunStep_(18);
}
void UI_MaskWindow::ShowMask19() {
    RunStep_(19);
}
void UI_MaskWindow::ShowMask22() {
    RunStep_(22);
}
void UI_MaskWindow::ShowMask23() {
    RunStep_(23);
}
void UI_MaskWindow::ShowMask24() {
    RunStep_(24);
}
void UI_MaskWindow::ShowMask26() {
    RunStep_(26);
}
void UI_MaskWindow::ShowMask30() {
    RunStep_(30);
}
void UI_MaskWindow::ShowMask33() {
    MaskSteps::RingSlot(*this, 33, kYardPosition);
}
void UI_MaskWindow::ShowMask34() {
    MaskSteps::BuildOnSlot(*this, 34, kYardPosition);
}
void UI_MaskWindow::ShowMask36() {
    RunStep_(36);
}
void UI_MaskWindow::ShowMask38() {
    RunStep_(38);
}
void UI_MaskWindow::ShowMask39() {
    RunStep_(39);
}
void UI_MaskWindow::ShowMask42() {
    RunStep_(42);
}
void UI_MaskWindow::ShowMask43() {
    RunStep_(43);
}
void UI_MaskWindow::ShowMask44() {
    RunStep_(44);
}
void UI_MaskWindow::ShowMask45() {
    RunStep_(45);
}
void UI_MaskWindow::ShowMask46() {
    RunStep_(46);
}
void UI_MaskWindow::ShowMask47() {
    RunStep_(47);
}
void UI_MaskWindow::ShowMask48() {
    RunStep_(48);
}
void UI_MaskWindow::ShowMask53() {
    MaskSteps::RingSlot(*this, 53, kClubPosition);
}
void UI_MaskWindow::ShowMask54() {
    MaskSteps::BuildOnSlot(*this, 54, kClubPosition);
}
void UI_MaskWindow::ShowMask56() {
    RunStep_(56);
}
void UI_MaskWindow::ShowMask58() {
    RunStep_(58);
}

// Steps that act at once

void UI_MaskWindow::ShowMask1() {}

void UI_MaskWindow::ShowMask2() {
    if (SoundMgr::instance) SoundMgr::TrackMusicFinishPlay(SoundMgr::Home);
    CameraTo(0);
}

void UI_MaskWindow::ShowMask7() {
    CameraTo(0);
}
void UI_MaskWindow::ShowMask17() {
    CameraTo(0);
}
void UI_MaskWindow::ShowMask21() {
    CameraTo(3);
}
void UI_MaskWindow::ShowMask25() {
    CameraTo(4);
}
void UI_MaskWindow::ShowMask31() {
    CameraTo(4);
}
void UI_MaskWindow::ShowMask40() {
    HideTroopList(*this);
}
void UI_MaskWindow::ShowMask52() {
    CameraTo(0);
}

void UI_MaskWindow::ShowMask51() {
    if (MainUIMgr::instance) MainUIMgr::instance->ShowTroopInfoQueueList(true);
    MaskSteps::Begin(*this, {.entry = kRing,
                             .onEntry = ShowHomeGroup,
                             .target = HomeButton,
                             .shown = kMaskOn,
                             .tap =
                                 [](UI_MaskWindow& window, const Ref<Node>& target) {
                                     GoHome(window, target);
                                     TutorialFlowMgr::Instance().RemoveTutorialMyTroop();
                                 },
                             .advances = false});
}

// The building arrows

Task MaskSteps::FourArrows(Ref<UI_MaskWindow> window) {
    co_await Wait::Seconds(kArrowsDelay);
    if (!window) co_return;
    window->ShowFourBuildingArrow();
    SetTap(*window, {.tap = [](UI_MaskWindow& shown, const Ref<Node>&) { shown.WaitNextStep(); }}, nullptr);
}

void UI_MaskWindow::ShowMask8() {
    MaskSteps::Apply(*this, {L::On, L::Off, L::Off, L::Off, L::Keep});
    Step8Entry(*this);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::FourArrows(Ref<UI_MaskWindow>(this)));
}

void UI_MaskWindow::ShowMask32() {
    MaskSteps::Apply(*this, {L::On, L::Off, L::Off, L::Off, L::Keep});
    CameraTo(5);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::FourArrows(Ref<UI_MaskWindow>(this)));
}

// Step 20: the upgrade's tap, then a wait of its own for the building's new level

void UI_MaskWindow::ShowMask20() {
    MaskSteps::Begin(*this, {.entry = kRing,
                             .await = HasUpgradeWindow,
                             .test = HasUpgradeWindow,
                             .ready = BuildQueueFree,
                             .waitTip = kWaitForQueue,
                             .target = UpgradeButton,
                             .shown = kMaskOn,
                             .tap =
                                 [](UI_MaskWindow& window, const Ref<Node>& target) {
                                     ReplayTarget(window, target);
                                     window.Start(window.Step20_OnClick());
                                 },
                             .advances = false});
}

Task UI_MaskWindow::Step20_OnClick() {
    const int step = currID_;
    // The tap asked for has landed: its tip goes while the upgrade's answer and the new level are awaited.
    ShowIfPresent(npcHintObj_, false);
    constexpr int kPosition = 1;
    // A refused upgrade closes the window all the same, and leaves nothing under way once its answer has come; so does
    // a press on a window that closed before it.
    constexpr float kAnswer = 1;
    const auto refused = [place = HomePlace::OfPosition(kPosition)] {
        int area = 0, slot = 0;
        return !HasUpgradeWindow() && !TimeoutManager::Instance().IsTimeoutActing() && MyHome::instance &&
               !MyHome::instance->AwaitsBuild(place) &&
               !MyHome::instance->IsBuildingUnderUpgrade_ByBuildPos(kPosition, area, slot);
    };
    float left = TIME_OUT_CNT;
    while (true) {
        left -= Time::Delta();
        if (left <= 0 || !IsStillFirstLevel(kPosition)) break;
        if (TIME_OUT_CNT - left >= kAnswer && refused()) {
            if (currID_ != step) co_return;
            engine::Log::Info("[Tutorial] the upgrade of step {} did not start; the menu opening it shows again", step);
            if (Overlay()) Overlay()->TutorialBU_Scripts = nullptr;
            TutorialFlowMgr::Instance().LoadTutorialScene(step - 1, false);
            co_return;
        }
        co_await Wait::Frame();
    }
    MaskSteps::FinishAndAdvance(step);
    if (Overlay()) Overlay()->TutorialBU_Scripts = nullptr;
}

// Steps 27 to 29: the quest rewards

void UI_MaskWindow::ShowMask27() {
    MaskSteps::QuestReward(*this, 27);
}
void UI_MaskWindow::ShowMask28() {
    MaskSteps::QuestReward(*this, 28);
}
void UI_MaskWindow::ShowMask29() {
    MaskSteps::QuestReward(*this, 29);
}

void MaskSteps::QuestReward(UI_MaskWindow& window, int step) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    if (!HasQuestWindow() || flow.m_IsInRelogin) {
        if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Quest();
        if (step != 27 || !window.m_LastIsStep26) window.bIsReLogin = true;
        flow.m_IsInRelogin = false;
    }
    const auto claim = [](UI_MaskWindow& shown, const Ref<Node>& target) {
        const Ref<UI_TutorialFlow_Main> overlay = Overlay();
        if (shown.CurrID() != 27 && overlay && overlay->m_IsInStep27To29) return;
        shown.WaitNextStep();
        TutorialTaps::RunTapHandler(target);
        shown.ShowMask27To29_Step1();
    };
    Begin(window, {.entry = kRing,
                   .await = HasQuestWindow,
                   .reopenSettle = true,
                   .test = HasQuestWindow,
                   .done = ClaimTaken,
                   .ready = QuestClaimable,
                   .waitTip = kWaitForTask,
                   .outOfReach = QuestOutOfReach,
                   .target = QuestClaim,
                   .shown = kMaskOn,
                   .tap = claim,
                   .advances = false});
}

void UI_MaskWindow::ShowMask27To29_Step1() {
    MaskSteps::FinishAndAdvance(currID_);
    if (const Ref<UI_TutorialFlow_Main> overlay = Overlay()) {
        overlay->SetPanelAlpha(2);
        overlay->m_IsInStep27To29 = true;
        LinkSystem::LinkSystemCoroutine(MaskSteps::ShowAgainWithoutReward(overlay));
    }
}

Task MaskSteps::ShowAgainWithoutReward(Ref<UI_TutorialFlow_Main> overlay) {
    // The claim's reward shows as its answer comes, which may be seconds late.
    constexpr double kAnswerSeconds = 1, kLookAgain = 0.25;
    const auto rewardShows = [] {
        const Ref<PopWindowManager> host = PopWindowManager::instance;
        return host && host->ui_GetReward && host->ui_GetReward->GetNode()->IsActiveInHierarchy();
    };
    const auto awaited = [] {
        return TimeoutManager::Instance().IsTimeoutActing() ||
               (SysPlugin::instance && SysPlugin::instance->Quest && SysPlugin::instance->Quest->AwaitsClaim());
    };
    co_await Wait::Seconds(kAnswerSeconds);
    while (overlay && overlay->m_IsInStep27To29 && (rewardShows() || awaited())) co_await Wait::Seconds(kLookAgain);
    if (!overlay || !overlay->m_IsInStep27To29) co_return;
    engine::Log::Info("[Tutorial] the claim brought no reward; the overlay shows again");
    overlay->ShowMask27To29_Step2();
}

// Steps that wait for a slot, a button's look or several things in turn

Task MaskSteps::SlotThenShow(Ref<UI_MaskWindow> window, int position, bool quickWhenThere) {
    float left = UI_MaskWindow::TIME_OUT_CNT;
    while (!HasHud() && left > 0) {
        left -= Time::Delta();
        if (left > 0) co_await Wait::EndOfFrame();
    }
    bool present = static_cast<bool>(SlotAt(position));
    if (quickWhenThere) {
        // The second building: shown 0.75 s after a slot that is there at once, at once after one that comes later.
        if (present) {
            co_await Wait::Seconds(0.75);
        } else {
            while (!present && left > 0) {
                co_await Wait::EndOfFrame();
                present = static_cast<bool>(SlotAt(position));
                left -= Time::Delta();
            }
            if (!present) {
                if (window) window->CloseTutorialFlow();
                co_return;
            }
        }
    } else {
        while (!present && left > 0) {
            co_await Wait::EndOfFrame();
            present = static_cast<bool>(SlotAt(position));
            left -= Time::Delta();
        }
        co_await Wait::Seconds(0.5);
    }
    // A page or a window over the base hides the building, and the menu that its tap opens, which the next step
    // points into.
    if (!BaseUncovered()) {
        if (window) window->CloseTutorialFlow();
        co_return;
    }
    if (!window) co_return;
    window->HoldTouches(false);
    Point(*window, {.target = position == 22 ? Building<22> : Building<12>,
                    .threeD = true,
                    .tap = position == 22 ? HomeStep<&MyHome::TutorialStep35> : HomeStep<&MyHome::TutorialStep55>});
}

void UI_MaskWindow::ShowMask35() {
    MaskSteps::Apply(*this, kRing);
    // No tap opens a page over the base meanwhile.
    HoldTouches(true);
    // As a login at this step would: the building just finished is brought into view.
    CameraTo(6);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::SlotThenShow(Ref<UI_MaskWindow>(this), 22, false));
}

void UI_MaskWindow::ShowMask55() {
    MaskSteps::Apply(*this, kRing);
    HoldTouches(true);
    CameraTo(0);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::SlotThenShow(Ref<UI_MaskWindow>(this), 12, true));
}

Task MaskSteps::FactoryReady(Ref<UI_MaskWindow> window) {
    float left = UI_MaskWindow::TIME_OUT_CNT;
    while (!HasFactory() && left > 0) {
        left -= Time::Delta();
        if (left > 0) co_await Wait::EndOfFrame();
    }
    if (!HasFactory()) {
        if (window) window->CloseTutorialFlow();
        co_return;
    }
    // The build button turns blue once the page has priced the order; one budget covers both waits.
    const auto ready = [] {
        const Ref<Node> button = FactoryBuild();
        const Ref<UniversalButton> look = button ? button->GetComponent<UniversalButton>() : nullptr;
        return look && look->GetStatus() == ButtonEnum::BLUE;
    };
    while (!ready() && left > 0) {
        left -= Time::Delta();
        if (left > 0) co_await Wait::EndOfFrame();
    }
    if (!window) co_return;
    window->HoldTouches(false);
    Point(*window, {.target = FactoryBuild, .shown = kMaskOn, .tap = BuildFrigate, .advances = false});
}

// The steps that get ready before they point hold every touch meanwhile, so that a second tap of the step before lands
// on nothing, rather than on what this step is about to point into.
void UI_MaskWindow::ShowMask37() {
    MaskSteps::Apply(*this, kRing);
    HoldTouches(true);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::FactoryReady(Ref<UI_MaskWindow>(this)));
}

Task MaskSteps::SearchReady(Ref<UI_MaskWindow> window) {
    co_await WaitFor(HasGalaxyAndHud, UI_MaskWindow::TIME_OUT_CNT);
    if (!HasGalaxyAndHud()) {
        if (window) window->CloseTutorialFlow();
        co_return;
    }
    co_await WaitFor(+[] { return static_cast<bool>(SearchButton()); }, UI_MaskWindow::TIME_OUT_CNT);
    co_await WaitFor(
        +[] {
            return HasGalaxy() &&
                   static_cast<bool>(GalaxyMain::instance->GetTutorialMOD(GalaxyMain::kTutorialPirateID));
        },
        UI_MaskWindow::TIME_OUT_CNT);
    const Ref<Node> button = SearchButton();
    if (!window) co_return;
    if (!HasGalaxy() || !button || !button->IsActiveInHierarchy()) co_return window->CloseTutorialFlow();
    window->HoldTouches(false);
    Point(*window, {.target = SearchButton, .shown = kRingMaskOn, .tap = OpenSearch});
}

void UI_MaskWindow::ShowMask41() {
    MaskSteps::Apply(*this, kPlain);
    HoldTouches(true);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::SearchReady(Ref<UI_MaskWindow>(this)));
}

Task MaskSteps::TroopReturn(Ref<UI_MaskWindow> window) {
    co_await WaitFor(HasTroopPanel, UI_MaskWindow::TIME_OUT_CNT);
    TutorialTaps::RunTapHandler(TroopIcon());
    co_await Wait::Seconds(0.5);
    if (!window) co_return;
    window->HoldTouches(false);
    Point(*window, {.target = TroopBack, .shown = kRingMaskOn, .tap = SendTutorialHero, .advances = false});
}

void UI_MaskWindow::ShowMask49() {
    MaskSteps::Apply(*this, kPlain);
    HoldTouches(true);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::TroopReturn(Ref<UI_MaskWindow>(this)));
}

Task MaskSteps::HallReady(Ref<UI_MaskWindow> window) {
    co_await WaitFor(HasHall, UI_MaskWindow::TIME_OUT_CNT);
    co_await WaitFor(
        +[] { return TutorialFlowMgr::Instance().m_LoadingHeroClubSceneFinish; }, UI_MaskWindow::TIME_OUT_CNT);
    co_await Wait::Seconds(2.5);
    if (!window) co_return;
    if (!HasHall()) co_return window->CloseTutorialFlow();
    const auto draw = [](UI_MaskWindow& shown, const Ref<Node>& target) {
        const int step = shown.CurrID();
        DrawForFree(shown, target);
        FinishAndAdvance(step);
        // The next step waits unseen until the reveal of the draw has ended.
        if (Overlay()) Overlay()->SetPanelAlpha(1);
        LinkSystem::LinkSystemCoroutine(ShowAgainWithoutReveal(Ref<UI_MaskWindow>(&shown), step + 1));
    };
    window->HoldTouches(false);
    Point(*window, {.target = FreeDraw, .shown = kRingMaskOn, .tap = draw, .advances = false});
}

Task MaskSteps::ShowAgainWithoutReveal(Ref<UI_MaskWindow> window, int step) {
    constexpr double kAnswerSeconds = 1, kLookAgain = 0.25;
    const auto unseen = [] {
        const Ref<ui::Element> panel = Overlay() ? Overlay()->GetComponent<ui::Element>() : nullptr;
        return panel && panel->Alpha() <= 0;
    };
    // Over the hall the reveal takes the place of the window's page; a window alone gives way to the reveal's scene.
    const auto revealing = [] {
        const Ref<UI_SV_CrestLottery> hall = UI_SV_CrestLottery::Instance();
        const Ref<UI_SV_CrestLottery_MainPage> page = hall ? hall->TutorialMainPage() : nullptr;
        const FlowMgr::SceneNameHolder* alone =
            FlowMgr::instance ? FlowMgr::instance->GetSceneData(Scene::LotteryAnim) : nullptr;
        return (hall && hall->IsActiveInHierarchy() && page && !page->IsActiveInHierarchy()) ||
               (alone && alone->status != FlowMgr::Status::None);
    };
    const auto waiting = [&] {
        return StillAt(window, step) && unseen() && (TimeoutManager::Instance().IsTimeoutActing() || revealing());
    };
    co_await Wait::Seconds(kAnswerSeconds);
    while (waiting()) co_await Wait::Seconds(kLookAgain);
    if (!StillAt(window, step) || !unseen()) co_return;
    engine::Log::Info("[Tutorial] the draw showed no reveal; step {} shows again", step);
    TutorialFlowMgr::Instance().LoadTutorialScene(step, false);
}

void UI_MaskWindow::ShowMask57() {
    MaskSteps::Apply(*this, kNoRing);
    HoldTouches(true);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(MaskSteps::HallReady(Ref<UI_MaskWindow>(this)));
}
