/*
 * Drives the window that builds or upgrades the building of one place. SetData stores the place
 * with its current and next level, and the heading, rows and buttons are drawn from those. A click
 * checks the conditions again before SendRequest hands the job to MyHome and closes the window;
 * the instant route asks for confirmation in between. Queue notices redraw the window, or close it
 * when the finished job is its own. An empty current level means nothing is built, an empty next
 * level that the top is reached.
 */
#include "client/home/upgrade/UIBuildingUpgrade.h"

#include <string>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/SlotLevels.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/upgrade/UIBuildingUpgrade.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIBuildingUpgrade);

namespace {

constexpr std::string_view kConditionTemplate = "Condition/Condition_Mod";

constexpr TextId kNameAndLevel{203000001};
constexpr TextId kQueueBusy{203000002};
constexpr TextId kMaxLevel{203000004};
constexpr TextId kLevel{100006009};
constexpr TextId kInstant{100004008};
constexpr TextId kUpgrade{100004011};
constexpr TextId kConditionsUnmet{199000001};

/// A step of the opening tutorial, and the viewpoint that follows this window in it.
constexpr std::pair<int, int> kTutorialViews[] = {{10, 2}, {20, 3}, {24, 4}, {34, 6}, {54, 7}};

// Outside the opening tutorial the camera's tween is reverted. Inside it the current step picks
// the next view: step 20 goes to view 3, and a step that is not in the table leaves the camera
// where it is.
void ReturnCamera() {
    if (!AutoCamera::instance) return;
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (!tutorial.IsInStartTutorial()) return AutoCamera::instance->RevertTweenNew();
    for (const auto& [step, view] : kTutorialViews) {
        if (step == tutorial.currID) AutoCamera::instance->GoBuildingNew_Tutorial(view);
    }
}

void RefreshHud() {
    if (MainUIMgr::instance) MainUIMgr::instance->UpdatePlayerInfo();
}

}  // namespace

void UIBuildingUpgrade::SetUp() {
    m_Instance = this;
    m_UnpassFrontBuildList.clear();

    m_TitleLabel = Child<ui::Label>("InfoPage/TitleLabel");
    m_AgeBannerObj = Child("InfoPage/AgeBanner");
    m_UpgradeInfoTable = Child<ui::Table>("InfoPage/Title/UpgradeInfo");
    m_UpgradeInfoCurrLv = m_UpgradeInfoTable->Child<ui::Label>("CurrentLV");
    m_UpgradeInfoNextLv = m_UpgradeInfoTable->Child<ui::Label>("NextLV");
    m_MaxLevelInfoLv = Child<ui::Label>("InfoPage/Title/MaxLevelInfo");
    m_BuffGrid = Child<ui::Grid>("InfoPage/BuffScrollView/Grid");
    m_ConditionGrid = Child<ui::Grid>("InfoPage/ConditionScrollView/Grid");
    m_ConditionMaxLvInfo = Child<ui::Label>("InfoPage/MaxLevelInfo");
    m_InstantBtn = Child<UniversalButton>("InfoPage/InstantBtn/UniversalButton");
    m_UpgradeBtn = Child<UniversalButton>("InfoPage/UpgradeBtn/UniversalButton");
    m_BuffItemPrefab = Child("InfoPage/BuffScrollView/BuffItem");
    // The row template lies inside the window itself, so it is hidden to keep it from showing as a
    // row.
    m_BuffItemPrefab->SetActive(false);
    m_ConditionPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(kConditionTemplate);

    for (const char* path : {"InfoPage/BtnClose", "Bg"}) {
        ui::Listen(Child(path)).click += {this, &UIBuildingUpgrade::OnClickClose};
    }
    for (const char* path : {"InfoPage/BuffCollider", "InfoPage/ConditionCollider"}) {
        ui::Listen(Child(path)).select = {this, &UIBuildingUpgrade::OnCloseHint};
    }
    m_InstantBtn->SetUp(ButtonEnum::GREEN, {this, &UIBuildingUpgrade::OnClickInstantBtn});
    m_UpgradeBtn->SetUp(ButtonEnum::BLUE, {this, &UIBuildingUpgrade::OnClickUpgradeBtn});
    ListenToQueues();
}

void UIBuildingUpgrade::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UIBuildingUpgrade::CloseUI});
}

void UIBuildingUpgrade::OnDisabled() {
    StopListeningToQueues();
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UIBuildingUpgrade::ListenToQueues() {
    SysPluginSequence::Instance()->RegistSeqCompleteNotify({this, &UIBuildingUpgrade::SeqCompleteNotifyResp});
    SysPluginSequence::Instance()->RegistSeqChangeNotify({this, &UIBuildingUpgrade::SeqChangeNotifyResp});
}

void UIBuildingUpgrade::StopListeningToQueues() {
    if (!SysPlugin::instance) return;
    // These are the same pairs of object and method as in ListenToQueues, so that each removal
    // matches its registration.
    SysPluginSequence::Instance()->RemoveSeqCompleteNotify({this, &UIBuildingUpgrade::SeqCompleteNotifyResp});
    SysPluginSequence::Instance()->RemoveSeqChangeNotify({this, &UIBuildingUpgrade::SeqChangeNotifyResp});
}

void UIBuildingUpgrade::SetData(int area, int slot) {
    if (!m_Instance) return;
    const SlotLevels levels = SlotLevels::At({area, slot});
    m_SelectBuildArea = area;
    m_SelectBuildSlot = slot;
    m_CurrBuildData = levels.current;
    m_NextBuildData = levels.next;

    // A place without a building is named after its next level, so at least one of the two levels
    // must exist.
    ShowHeading(levels.current ? *levels.current : *levels.next);
    // Old rows go before new ones are added, and ShowButtons comes last because it reads the
    // stored levels and the condition flags.
    ClearBuildingBuffAndCondition();
    GenerateBuildingBuffList(levels.current, levels.next, !levels.current, !levels.next);
    if (levels.next) GenerateBuildingConditionList(area, slot, *levels.next);
    ShowButtons();
}

void UIBuildingUpgrade::ShowHeading(const BuildData& named) {
    const bool isMaxLv = !m_NextBuildData;
    // Nothing built counts as level 0, so the title then offers level 1. At level 4 the title and
    // the next label show 5 and the current label shows 4.
    const int level = m_CurrBuildData ? m_CurrBuildData->m_BuildLV : 0;
    const std::string& name = Format::GetTextData(named.m_NameID);
    m_TitleLabel->SetText(isMaxLv ? name + Format::GetTextData(kMaxLevel)
                                  : Format::Text(kNameAndLevel, name, level + 1));
    m_AgeBannerObj->SetActive(false);

    m_UpgradeInfoTable->SetActive(!isMaxLv);
    m_UpgradeInfoCurrLv->SetText(Format::Text(kLevel, level));
    m_UpgradeInfoNextLv->SetText(std::to_string(level + 1));
    m_UpgradeInfoTable->Reposition();
    for (const Ref<ui::Label>& notice : {m_MaxLevelInfoLv, m_ConditionMaxLvInfo}) {
        notice->SetActive(isMaxLv);
        notice->SetText(Format::GetTextData(kMaxLevel));
    }
}

void UIBuildingUpgrade::ShowButtons() {
    m_InstantBtn->SetActive(!!m_NextBuildData);
    m_UpgradeBtn->SetActive(!!m_NextBuildData);
    // At the top level both buttons are hidden, and neither the price nor the time is asked for.
    if (!m_NextBuildData) return;

    const int cost = SysPluginHome::Home_GetUpgradeDoneCost(m_SelectBuildArea, m_SelectBuildSlot);
    // The status is for display; the click handlers test the conditions themselves. The instant
    // button needs these two flags, whereas the upgrade button goes by AllConditionsPass.
    m_InstantBtn->SetStatus(m_IsSeqConditionPass && m_IsBuildConditionPass ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    m_InstantBtn->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kInstant), Format::ValueFormat(cost));
    // Credit equal to the cost counts as enough, and a shortage does not change the status set
    // above.
    m_InstantBtn->IsValueEnough(SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= cost);

    const int seconds = SysPluginHome::GetUpgradeTime(m_SelectBuildArea, m_SelectBuildSlot);
    m_UpgradeBtn->ShowIconTextTime(Format::GetTextData(kUpgrade), Format::SecondsFormat_WithString(seconds));
    m_UpgradeBtn->SetStatus(AllConditionsPass() ? ButtonEnum::BLUE : ButtonEnum::GRAY);
}

void UIBuildingUpgrade::RefreshBuildingUpgrade() {
    if (!m_Instance) return;
    SetActive(true);
    // CloseUI and OnDisabled remove the queue handlers, so they have to be registered again when
    // the window comes back.
    ListenToQueues();
    SetData(m_SelectBuildArea, m_SelectBuildSlot);
}

void UIBuildingUpgrade::OnClickUpgradeBtn() {
    OnCloseHint();
    if (AllConditionsPass()) return SendRequest(false);
    // A busy queue is reported ahead of the other unmet conditions.
    Msg::Show(m_IsSeqConditionPass ? kConditionsUnmet : kQueueBusy);
}

void UIBuildingUpgrade::OnClickInstantBtn() {
    OnCloseHint();
    if (!m_IsSeqConditionPass || !m_IsBuildConditionPass) return Msg::Show(kConditionsUnmet);
    // The close handler is a static of the dialog, not an argument of ShowWindow, so it is set
    // before the dialog opens.
    CreditConfirmWindow::m_OnClose = {MyHome::instance, &MyHome::ClearBuildingSelectedEffect};
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT,
                                    SysPluginHome::Home_GetUpgradeDoneCost(m_SelectBuildArea, m_SelectBuildSlot),
                                    {this, &UIBuildingUpgrade::CreditFinishUpgradeCB});
}

void UIBuildingUpgrade::SendRequest(bool useCredit) {
    if (const Ref<MyHome> home = MyHome::instance) {
        // A next level must exist here; the buttons that lead to this call are hidden without one.
        const int id = m_NextBuildData->m_ID;
        home->AreaBuilding_Build_SaveBuildID(id);
        // An empty place is built, an occupied one upgraded. The id comes first in
        // AreaBuilding_Upgrade but third in AreaBuilding_Build.
        m_CurrBuildData ? home->AreaBuilding_Upgrade(id, m_SelectBuildArea, m_SelectBuildSlot, useCredit, false)
                        : home->AreaBuilding_Build(m_SelectBuildArea, m_SelectBuildSlot, id, useCredit, false);
    }
    // The window closes without waiting for an answer, and also when there is no home.
    CloseUI();
}

void UIBuildingUpgrade::SeqCompleteNotifyResp(std::span<const int> triples) {
    RefreshHud();
    if (triples.size() < 2) return;
    // The second number of the first triple identifies the job, hence the size test above; later
    // triples are not looked at. When another place's job ends the window is redrawn, since what
    // it shows may have changed.
    const bool isOwnJob = HomePlace::OfJob(triples[1]) == HomePlace{m_SelectBuildArea, m_SelectBuildSlot};
    isOwnJob ? CloseUI() : RefreshBuildingUpgrade();
}

void UIBuildingUpgrade::SeqChangeNotifyResp(int, int sequence_id) {
    RefreshHud();
    // The call needs a variable for the queue, but its value is not used afterwards.
    int queue = 0;
    const Maybe<SequenceData> job =
        SysPluginSequence::GetBuildSequenceData(m_SelectBuildArea, m_SelectBuildSlot, queue);
    if (job && job->id == sequence_id) RefreshBuildingUpgrade();
}

void UIBuildingUpgrade::OnClickClose() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    CloseUI();
}

void UIBuildingUpgrade::OnCloseHint() {
    if (PopWindowManager::instance) PopWindowManager::instance->hintWindow->Close();
}

void UIBuildingUpgrade::CloseUI() {
    // The handlers go first, so that a queue notice during closing cannot reach
    // RefreshBuildingUpgrade, which would switch the window on again.
    StopListeningToQueues();
    OnCloseHint();
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    ReturnCamera();
    if (const Ref<MyHome> home = MyHome::instance) {
        home->ClearBuildingSelectedEffect();
        home->CloseBuildingMenu();
        home->ClearSelSlot();
    }
}
