/*
 * Runs the main page of the hunter window: it finds the nodes, fills the texts, hooks up the
 * buttons and counts down to the next full hour of the server's clock. SetUp does the wiring, and
 * OnFrame then refreshes the time line once per elapsed second. The rank and intro buttons pass
 * the wanted page to a registered callback, while the match button closes the UI and opens the
 * formation window with a camp order. While enabled, the page is entered in the UIManager, and it
 * is taken out again when disabled.
 */
#include "client/galaxy/map_events/hunter_info/UIHunterInfoMainPage.h"
#include "client/core_bridge/TextId.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIHunterInfoMainPage);

namespace {

constexpr TextId kTitle{955000030}, kFindMatch{955000031};

constexpr TextId kRankings{200030001}, kIntro{938000001}, kTimeLeft{100000023}, kNoIdleCaptain{201010042};
/// The camp order that the match hands the formation window: map 1, cell (6000, 6000).
const UserMapInfo kMatchCamp{1, 6000, 6000};
/// The hunt starts over every hour of the server's clock.
constexpr uint32_t kHuntCycleSeconds = 3600;

// Server time 7250 lies 50 seconds into its hour and gives 3550. On the full hour the remainder is
// 0 and the result 3600, so the count runs from 3600 down to 1 and does not show 0.
int SecondsToTheNextCycle() {
    return static_cast<int>(kHuntCycleSeconds - SysPlugin::GetServerTime() % kHuntCycleSeconds);
}

void Click() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

}  // namespace

void UIHunterInfoMainPage::SetUp() {
    InitMainPage();
    InitBtns();
}

void UIHunterInfoMainPage::InitMainPage() {
    FindOnce(m_TitleLabel, GetNode(), "Info/TitleLabel");
    FindOnce(m_TimeLeftLabel, GetNode(), "Info/TimeLeftLabel");
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(kTitle));
}

void UIHunterInfoMainPage::InitBtns() {
    // Looks up the node and then the Button on it. If either is missing, the handler is left out
    // and the rest of the page is still set up.
    const auto hook = [this](Ref<Node>& button, std::string_view path, void (UIHunterInfoMainPage::*method)()) {
        FindOnce(button, GetNode(), path);
        if (const Ref<ui::Button> found = button ? button->GetComponent<ui::Button>() : nullptr) {
            found->onClick.Set({this, method});
        }
    };
    FindOnce(m_FunctionTable, GetNode(), "FunctionList/Table");
    hook(m_RankBtnObj, "FunctionList/Table/RankBtn", &UIHunterInfoMainPage::OnClickRankBtn);
    hook(m_IntroBtnObj, "FunctionList/Table/IntroBtn", &UIHunterInfoMainPage::OnClickIntroBtn);
    hook(m_CloseBtnObj, "Btns/CloseBtn", &UIHunterInfoMainPage::OnClickCloseBtn);
    FindOnce(m_RankBtnLabel, GetNode(), "FunctionList/Table/RankBtn/RankBtnLabel");
    FindOnce(m_IntroBtnLabel, GetNode(), "FunctionList/Table/IntroBtn/IntroBtnLabel");
    SetTextIfPresent(m_RankBtnLabel, Format::GetTextData(kRankings));
    SetTextIfPresent(m_IntroBtnLabel, Format::GetTextData(kIntro));
    FindOnce(m_MatchBtnObj, GetNode(), "Btns/MatchBtn");
    // m_MatchBtnUB doubles as the mark that the button is built. Without this test a second call
    // would clone another button into the same holder.
    if (!m_MatchBtnObj || m_MatchBtnUB) return;
    const Ref<Node> prefab = LoadPart(UNIVERSAL_BUTTON_PREFAB_PATH);
    if (!prefab) return;
    m_MatchBtnUBObj = prefab->Clone(m_MatchBtnObj);
    PlaceUnder(m_MatchBtnUBObj, nullptr);
    // Assigns and tests in one step: a clone without a UniversalButton has nothing to take the
    // handler or the caption.
    if (!(m_MatchBtnUB = m_MatchBtnUBObj->FindInChildren<UniversalButton>(true))) return;
    m_MatchBtnUB->SetUp(ButtonEnum::GREEN, {this, &UIHunterInfoMainPage::OnClickMatchBtn});
    m_MatchBtnUB->ShowText(Format::GetTextData(kFindMatch));
    // Shown last, when the handler and the caption are in place.
    m_MatchBtnUBObj->SetActive(true);
}

// Hands over the close handler as well, so that the manager can close the page in the same way as
// the close button.
void UIHunterInfoMainPage::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UIHunterInfoMainPage::OnClickCloseBtn});
}

// The clean-up sits here and not in OnClickCloseBtn, so it also runs when the page is hidden in
// another way, such as by the match button.
void UIHunterInfoMainPage::OnDisabled() {
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UIHunterInfoMainPage::OnFrame() {
    m_ReflashUpdateTimer += engine::Time::Delta();
    while (m_ReflashUpdateTimer >= m_FixedUpdateTime) {
        m_ReflashUpdateTimer -= m_FixedUpdateTime;
        m_TestTimer = SecondsToTheNextCycle();
        RefreshTimeLeft();
    }
}

void UIHunterInfoMainPage::RefreshTimeLeft() {
    if (!m_TimeLeftLabel) return;
    // The bracketed marks enclose the time alone, so the colour does not spread to the words
    // around it.
    const std::string line = Format::Text(kTimeLeft, "[FFAE00]" + Format::ConvertToTimeFormat(m_TestTimer) + "[-]");
    m_TimeLeftLabel->SetText(line);
    m_TimeLeftLabel->GetNode()->SetActive(!line.empty());
}

void UIHunterInfoMainPage::OnClickCloseBtn() {
    Click();
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

void UIHunterInfoMainPage::OnClickRankBtn() {
    Click();
    if (OnToggleHunterInfoPageCallback) OnToggleHunterInfoPageCallback(HunterInfoPage::RANK_PAGE);
}

void UIHunterInfoMainPage::OnClickIntroBtn() {
    Click();
    if (OnToggleHunterInfoPageCallback) OnToggleHunterInfoPageCallback(HunterInfoPage::INTRO_PAGE);
}

// The captain check comes before anything is closed, so a player without an idle captain gets the
// message with the window still open.
void UIHunterInfoMainPage::OnClickMatchBtn() {
    Click();
    if (FormatInfoMgr::GetMyIdleHeroCount() < 1) return Msg::Show(kNoIdleCaptain, 0);
    if (!FlowMgr::instance) return;
    FlowMgr::instance->CloseAllUI(true);
    // Each click makes a new order, so a holder of an earlier one does not see it change. The
    // member keeps it reachable through SelectFreeGoInfo.
    m_SelectFreeGoInfo = MakeShared<FreeGoInfo>();
    m_SelectFreeGoInfo->m_TargetID = 0;
    m_SelectFreeGoInfo->m_TargetMapInfo = kMatchCamp;
    m_SelectFreeGoInfo->m_TargetObjectType = ObjectType::TROOP;
    m_SelectFreeGoInfo->m_FreeGoState = FreeGoState::IN_CAMP;
    FlowMgr::instance->ShowFormatInfoScene(m_SelectFreeGoInfo);
}
