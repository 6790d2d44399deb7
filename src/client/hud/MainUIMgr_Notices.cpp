/*
 * Keeps the HUD's notices current: it stacks the left column's tips, tells when another map is in
 * view, alternates the early-warning glow, switches red points and times the monster event's
 * banner. BindNotices finds the tips and the map label, and the methods that use them check for
 * null. Showing or hiding a tip also moves those below it. The warning runs on a repeating call
 * that SwitchWarningEffect ends itself, while the banner runs on a countdown that
 * CheckTriggerTutorial_Monster lowers step by step.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_MissionDoneTip.h"
#include "client/hud/pve/UI_PVEMissionTip.h"
#include "client/hud/pve/UI_RaceMissionTip.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

// What the HUD tells beside its buttons: the left column's tips, the notice of another map, the early warning, the
// red points and the monster event's first banner.

namespace {

// Heights of the column's three places, 75.3 apart.
constexpr float kTipTop = 9.8f, kTipSecond = -65.5f, kTipThird = -140.8f;
constexpr float kWarningPeriod = 3;
constexpr TextId kOtherMap = 202010011, kMonsterEventBanner = 209021061;
constexpr int kMonsterBannerStep = 151;
// Both are seconds on one countdown: it starts at 4 and the banner goes up when 3 are left, so the
// banner appears after one second and stays for three.
constexpr float kMonsterBannerDelay = 4, kMonsterBannerShown = 3;

bool IsActiveTip(const Ref<engine::Component>& tip) {
    return tip && tip->GetNode()->IsActive();
}

/// Only the height moves: the tip keeps the place in the column that its layout gave it.
void PlaceTip(const Ref<engine::Component>& tip, float y) {
    if (tip) tip->GetNode()->SetLocalPosition({tip->GetNode()->LocalPosition().x, y, 0});
}

bool IsDue(RedPointType type) {
    return RedPointManager::Instance().GetRedPointData(type).m_IsShow;
}

/// The base's map; none counts as the one looked at.
int BaseMapOr(int otherwise) {
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    return base ? base->map_id : otherwise;
}

}  // namespace

void MainUIMgr::BindNotices() {
    // The component's type follows from the member passed in. A missing node leaves that member as
    // it was.
    const auto addTip = [this]<class T>(std::string_view path, Ref<T>& tip) {
        if (const Ref<Node> node = Find(path)) tip = node->GetOrAddComponent<T>();
    };
    addTip("Main/Left/Mode_Galaxy/Quest_Doing", Obj_Left_RaceMissionTip);
    addTip("Main/Left/Mode_Galaxy/PVE", Obj_Left_PVEMissionTip);
    addTip("Main/Left/Quest_Done", Obj_Left_MissionDoneTip);
    if (Obj_Left_MissionDoneTip) Obj_Left_MissionDoneTip->SetUp();
    Label_DiffMapMsgText = Find<ui::Label>("Main/ViewGalaxy/Label");
}

// The left column's tips stack from the top: PvE, then the race, then the quests done.

void MainUIMgr::PVEMission_Show(bool bShow) {
    // Before the opening tutorial's battles the map shows nothing of the galaxy, the campaign's outposts neither: the
    // tip would move the view over an empty map.
    const bool show = bShow && !FeatureCalls::Hooks().tutorialBeforeFirstBattle() &&
                      (SysPluginPVE::GetActivePveQuest() || SysPluginPVE::GetNextPveQuestStageData());
    if (Obj_Left_PVEMissionTip) {
        Obj_Left_PVEMissionTip->SetActive(show);
        if (show) Obj_Left_PVEMissionTip->RefreshData();
    }
    PlaceTip(Obj_Left_PVEMissionTip, kTipTop);
    // The tips below take their heights from which tips above them are active, so they are placed
    // after the switch above, and also when this tip has just been hidden.
    RaceMission_RePos();
    MissionDone_RePos();
}

void MainUIMgr::RaceMission_Show(bool bShow) {
    ShowIfPresent(Obj_Left_RaceMissionTip, bShow);
    RaceMission_RePos();
    MissionDone_RePos();
}

void MainUIMgr::RaceMission_RePos() {
    PlaceTip(Obj_Left_RaceMissionTip, IsActiveTip(Obj_Left_PVEMissionTip) ? kTipSecond : kTipTop);
}

// Counts the active tips above: none puts this tip at 9.8, one at -65.5 and both at -140.8. While
// the left column is hidden, it takes the top place whatever the count.
void MainUIMgr::MissionDone_RePos() {
    const int above = IsActiveTip(Obj_Left_PVEMissionTip) + IsActiveTip(Obj_Left_RaceMissionTip);
    const bool columnShown = Child("Main/Left")->IsActive();
    PlaceTip(Obj_Left_MissionDoneTip, !columnShown || above == 0 ? kTipTop : above == 1 ? kTipSecond : kTipThird);
}

void MainUIMgr::MissionDone_RefreshCurrent() {
    if (Obj_Left_MissionDoneTip) Obj_Left_MissionDoneTip->RefreshCurrTip();
    MissionDone_RePos();
}

void MainUIMgr::PVEMission_RefreshCurrent() {
    if (Obj_Left_PVEMissionTip) Obj_Left_PVEMissionTip->RefreshData();
}

// Returns 0 when the tip is missing, so a caller can't tell that from a tip that reports 0; the
// other number readers below do the same.
int MainUIMgr::PVEMission_GetCurrent() {
    return Obj_Left_PVEMissionTip ? Obj_Left_PVEMissionTip->GetCurrent() : 0;
}

Ref<UI_PVEMissionTip> MainUIMgr::GetPVEMissionTip() {
    return Obj_Left_PVEMissionTip;
}

// Refreshes a shown race tip. A hidden one is brought out when the galaxy is up and a race quest
// is active, and RaceMission_Show then moves the quests' tip down too.
void MainUIMgr::RaceMission_RefreshCurrent() {
    if (!Obj_Left_RaceMissionTip) return;
    if (Obj_Left_RaceMissionTip->GetNode()->IsActive()) {
        Obj_Left_RaceMissionTip->RefreshCurrTip();
    } else if (FlowMgr::Hooks().galaxyUp() && SysPluginPVE::GetActivePveRaceQuest()) {
        RaceMission_Show(true);
    }
}

int MainUIMgr::RaceMission_GetCurrent() {
    return Obj_Left_RaceMissionTip ? Obj_Left_RaceMissionTip->GetCurrQuest() : 0;
}

bool MainUIMgr::RaceCheckDoMission(int clickMapID, int clickMapX, int clickMapY) {
    return Obj_Left_RaceMissionTip && Obj_Left_RaceMissionTip->CheckDoMission(clickMapID, clickMapX, clickMapY);
}

int MainUIMgr::CompleteDQ_Nums() const {
    return Obj_Left_MissionDoneTip ? Obj_Left_MissionDoneTip->CompleteDQ_Nums() : 0;
}

int MainUIMgr::CompleteQuestNums() const {
    return Obj_Left_MissionDoneTip ? Obj_Left_MissionDoneTip->CompleteQuestNums() : 0;
}

Vec3 MainUIMgr::GetQuestBasePos() {
    return Obj_Left_MissionDoneTip ? Obj_Left_MissionDoneTip->GetQuestBasePos() : Vec3{};
}

// Looking at another map than the base's

bool MainUIMgr::CheckInDiffMap() {
    const Maybe<UserMapInfo> view = FeatureCalls::Hooks().galaxyView();
    if (!view) return false;
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    if (!base || view->map_id == base->map_id) return false;
    // Fills in the label but leaves showing the notice to ShowDiffMapMsg.
    SetDiffPosMsg(view->map_id);
    return true;
}

void MainUIMgr::ShowDiffMapMsg(int newPosMapID) {
    const Ref<Node> notice = Find("Main/ViewGalaxy");
    if (!FeatureCalls::Hooks().galaxyView() || !notice) return;
    // Without a base, BaseMapOr hands back the same map, so the notice is hidden. With the base on
    // map 3, a move to map 5 shows it and a move back to 3 hides it.
    const bool elsewhere = newPosMapID != BaseMapOr(newPosMapID);
    if (elsewhere) SetDiffPosMsg(newPosMapID);
    notice->SetActive(elsewhere);
}

void MainUIMgr::SetDiffPosMsg(int mapID) {
    if (!Label_DiffMapMsgText) return;
    // The map's own name, as the universe's list gives it.
    const Maybe<MapSettingData> map = SysPlugin::instance->Galaxy->GetMapSettingData(mapID);
    Label_DiffMapMsgText->SetText(
        Format::Text(kOtherMap, mapID, map ? Format::GetTextData(TextId{map->m_NameID}) : std::string()));
}

// The early warning of marches coming at the player, or sent by friends

EarlyWarnigCamp MainUIMgr::NextWarningCamp(int friendly, int enemy, EarlyWarnigCamp last) {
    // Also the answer when neither kind is active; SwitchWarningEffect drops it when there are no
    // warnings to show.
    if (enemy == 0) return EarlyWarnigCamp::Friendly;
    if (friendly == 0) return EarlyWarnigCamp::Enmity;
    // With both kinds active the camps take turns, the enemy's first: None leads to Enmity, then
    // Friendly, then Enmity again.
    return last == EarlyWarnigCamp::Enmity ? EarlyWarnigCamp::Friendly : EarlyWarnigCamp::Enmity;
}

void MainUIMgr::RefreshEarlyWarning() {
    ShowIfPresent(ButtonGroup[EarlyWarning].RootObj, FeatureCalls::Hooks().warningCount() > 0);
    OnEalyWarningStatusChanged();
}

void MainUIMgr::OnEalyWarningStatusChanged() {
    // Cancelled first so that repeated status changes don't pile up timers, which would swap the
    // camps faster than the period allows. The delay of 0 makes the first switch due at once.
    CancelCall(&MainUIMgr::SwitchWarningEffect);
    CallRepeating(0, kWarningPeriod, &MainUIMgr::SwitchWarningEffect);
    if (const Ref<Node> entry = ButtonGroup[EarlyWarning].RootObj)
        ShowIfPresent(entry->Find("IconShutDown"), !FeatureCalls::Hooks().warningsOn());
}

// One beat of the warning. The button shows while there are warnings, but the glow also needs them
// switched on. Otherwise the state goes back to None and the repeating call ends, until
// OnEalyWarningStatusChanged starts it again.
void MainUIMgr::SwitchWarningEffect() {
    const Ref<Node> entry = ButtonGroup[EarlyWarning].RootObj;
    if (entry && !m_EarlyWarningIconEffect) m_EarlyWarningIconEffect = entry->Find<ui::Sprite>("WaringEffectRed");
    if (entry && !m_EarlyWarningIcon) m_EarlyWarningIcon = entry->Find<ui::Sprite>("Icon");
    const FeatureCalls& warnings = FeatureCalls::Hooks();
    const int count = warnings.warningCount();
    const EarlyWarnigCamp camp =
        NextWarningCamp(warnings.activeWarnings(EarlyWarnigCamp::Friendly),
                        warnings.activeWarnings(EarlyWarnigCamp::Enmity), m_EarlyWarningEffectShowing);
    ShowIfPresent(entry, count > 0);
    if (count > 0 && warnings.warningsOn()) {
        m_EarlyWarningEffectShowing = camp;
        if (m_EarlyWarningIconEffect) {
            m_EarlyWarningIconEffect->SetActive(true);
            m_EarlyWarningIconEffect->SetColor(warnings.warningColour(camp));
        }
        const Maybe<std::string> next = warnings.nextWarningIcon(camp);
        if (next && m_EarlyWarningIcon) m_EarlyWarningIcon->SetSprite(*next);
    } else {
        m_EarlyWarningEffectShowing = EarlyWarnigCamp::None;
        CancelCall(&MainUIMgr::SwitchWarningEffect);
        ShowIfPresent(m_EarlyWarningIconEffect, false);
    }
    // Reached from both branches, so LinkSystem also hears of None when the warning stops.
    if (LinkSystem::instance) LinkSystem::instance->ShowEarlyWarningEffect(m_EarlyWarningEffectShowing);
}

void MainUIMgr::OnEarlyWarningClick(Ref<Node>) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::EarlyWarning, nullptr, {this, [](Ref<engine::Scene> scene) {
                                                                    // The first root that carries a ui::Root gets the
                                                                    // warnings, and the return ends the search, so they
                                                                    // are set up once.
                                                                    for (const Ref<Node>& root : scene->Roots()) {
                                                                        if (!root->GetComponent<ui::Root>()) continue;
                                                                        FeatureCalls::Hooks().setUpWarningsOn(root);
                                                                        return;
                                                                    }
                                                                }});
}

// Shows the enemy's colour without starting the repeating call or changing
// m_EarlyWarningEffectShowing, so a later SwitchWarningEffect can overrule it. It does nothing
// until the glow's sprite has been found, which SwitchWarningEffect does.
void MainUIMgr::PlayWarningRedEff_Tutorial() {
    if (!m_EarlyWarningIconEffect) return;
    m_EarlyWarningIconEffect->SetActive(true);
    m_EarlyWarningIconEffect->SetColor(FeatureCalls::Hooks().warningColour(EarlyWarnigCamp::Enmity));
}

// Red points

void MainUIMgr::RefreshGuildBtnRedPoint() {
    ShowIfPresent(ButtonGroup[Guild].NumberRoot, IsDue(RedPointType::MAIN_UI_GUILD));
}

void MainUIMgr::RefreshCaptainBtnRedPoint() {
    ShowIfPresent(ButtonGroup[Caption].NumberRoot, IsDue(RedPointType::MAIN_UI_CAPTAIN));
}

void MainUIMgr::RefreshCommanderHeadRedPoint() {
    ShowIfPresent(Find("Main/Player/All/Avatar/Redpoint"), IsDue(RedPointType::MAIN_UI_COMMANDER_HEAD));
}

// Event red points are not among these; ShowActivityRedPoint handles them through its hook.
void MainUIMgr::RefreshRedPoint() {
    RefreshGuildBtnRedPoint();
    RefreshCaptainBtnRedPoint();
    RefreshCommanderHeadRedPoint();
}

void MainUIMgr::ShowActivityRedPoint() {
    FeatureCalls::Hooks().listenToEventRedPoints(*this);
}

void MainUIMgr::OnRespRegistActivityRedPoint(int) {
    // An answer that arrives while there is no HUD is dropped.
    if (instance) instance->ShowActivityRedPoint();
}

// The monster event's banner, a moment after the tutorial asks for it

void MainUIMgr::ShowTriggerTutorial_Monster_Effect() {
    // Starts the countdown that CheckTriggerTutorial_Monster lowers. A request while the banner is
    // up is ignored; one that comes before it appears starts the wait over.
    if (!TriggerTutorial_Eff) LastCheckTriggerTutirialEffectTime = kMonsterBannerDelay;
}

// Has to be called once per fixed step, since each counted call takes one FixedDeltaTime off.
// Outside the triggered tutorial the countdown stands still.
void MainUIMgr::CheckTriggerTutorial_Monster() {
    const FeatureCalls& tutorial = FeatureCalls::Hooks();
    if (!tutorial.inTriggeredTutorial() || LastCheckTriggerTutirialEffectTime <= 0) return;
    LastCheckTriggerTutirialEffectTime -= TimeManager::Instance()->FixedDeltaTime;
    if (LastCheckTriggerTutirialEffectTime <= 0) {
        if (TriggerTutorial_Eff) TriggerTutorial_Eff->Destroy();
        // Clearing the reference lets a later request pass the check in
        // ShowTriggerTutorial_Monster_Effect.
        TriggerTutorial_Eff = nullptr;
        if (tutorial.tutorialStep() == kMonsterBannerStep) tutorial.showMonsterEventMask();
    } else if (LastCheckTriggerTutirialEffectTime <= kMonsterBannerShown && !TriggerTutorial_Eff) {
        // The null check above keeps this to one banner, although the time condition holds on many
        // steps in a row.
        TriggerTutorial_Eff = AddPart(Child("Main"), "UI/Effect/Prefab/UIFxUSEStart");
        if (const auto label = TriggerTutorial_Eff->FindInChildren<ui::Label>())
            label->SetText(Format::GetTextData(kMonsterEventBanner));
    }
}
