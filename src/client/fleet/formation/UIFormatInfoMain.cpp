/*
 * Runs the march formation window: it finds the formation page and the hunter page once, then
 * shows or hides them as ToggleFormatInfoPage is told, also by the pages themselves through
 * callbacks. The order from SetFreeGoInfo must be stored before SetUp, which hands it to the
 * formation page. The rally and reinforcement setters store their value and pass it on at once if
 * that page exists.
 */
#include "client/fleet/formation/UIFormatInfoMain.h"

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoHunterPage.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(UIFormatInfoMain);

// The flag is cleared even when no pop-up manager or hint window exists, so it cannot stay set
// after a call while the window is open.
void UIFormatInfoMain::CloseHint() {
    if (const Ref<PopWindowManager> pop = PopWindowManager::instance; pop && pop->hintWindow) pop->hintWindow->Close();
    if (Instance) Instance->g_IsCurrShowHint = false;
}

void UIFormatInfoMain::SetFreeGoInfo(Shared<FreeGoInfo> order) {
    m_SelectFreeGoInfo = std::move(order);
}

void UIFormatInfoMain::SetUp() {
    if (!Instance) Instance = this;
    // Read before SetUpFormatPage, which fills m_FormatPage; read afterwards it would be true on
    // the first ask too, and the order would be set twice.
    const bool askedAgain = static_cast<bool>(m_FormatPage);
    SetUpFormatPage();
    SetUpHunterPage();
    m_BackgroundObj = Find("Static/Background");
    // Must follow SetUpHunterPage, which on a repeated ask turns the hunter page on; the toggle
    // turns it off again.
    ToggleFormatInfoPage(FormatInfoPage::FORMAT_PAGE);
    if (askedAgain) ShowOrderAskedAgain();
}

// The window asked for again while it shows forms the march asked for last, from a plain order; the opener sets the
// rally or the reinforcement of that march after this, as on the first ask.
void UIFormatInfoMain::ShowOrderAskedAgain() {
    m_SelectRallyInfo.Reset();
    m_RallyTargetID = 0;
    m_SelectReinforceInfo = nullptr;
    m_FormatPage->SetRallyInfo(0, RallyTimeType::RallyTimeType1);
    m_FormatPage->SetReinforceInfo(nullptr);
    m_FormatPage->SetFreeGoInfo(m_SelectFreeGoInfo);
    m_FormatPage->SetFormatPage(FormatInfoEnums::FormatPageShowStatus::NORMAL, FormatInfoEnums::HeroOrderType::NULL_,
                                true, true);
    FormatInfoMgr::Instance().DetectFactoryBuildLv(m_FormatPage->g_FirstHeroID(), m_FormatPage->g_SecondHeroID());
}

void UIFormatInfoMain::SetUpFormatPage() {
    // Once the page has been found it is only shown again; its callback and order are not set a
    // second time.
    if (m_FormatPageObj) return m_FormatPageObj->SetActive(true);
    m_FormatPageObj = Find("FormatPage");
    if (!m_FormatPageObj) return;
    m_FormatPage = m_FormatPageObj->GetComponent<UIFormatInfoFormatPage>();
    m_FormatPage->SetUp();
    m_FormatPage->RegisterOnToggleFormatInfoPageCallback({this, &UIFormatInfoMain::ToggleFormatInfoPage});
    m_FormatPage->SetFreeGoInfo(m_SelectFreeGoInfo);
    m_FormatPage->SetFormatPage(FormatInfoEnums::FormatPageShowStatus::NORMAL, FormatInfoEnums::HeroOrderType::NULL_,
                                true, true);
    m_FormatPageObj->SetActive(true);
    FormatInfoMgr::Instance().DetectFactoryBuildLv(m_FormatPage->g_FirstHeroID(), m_FormatPage->g_SecondHeroID());
}

void UIFormatInfoMain::SetUpHunterPage() {
    if (m_HunterPageObj) return m_HunterPageObj->SetActive(true);
    m_HunterPageObj = Find("HunterPage");
    if (!m_HunterPageObj) return;
    m_HunterPage = m_HunterPageObj->GetComponent<UIFormatInfoHunterPage>();
    m_HunterPage->InitHunterPage();
    m_HunterPage->InitBtns();
    m_HunterPage->RegisterOnToggleFormatInfoPageCallback({this, &UIFormatInfoMain::ToggleFormatInfoPage});
    m_HunterPageObj->SetActive(false);
}

void UIFormatInfoMain::SetRallyInfo(int64_t targetID, RallyTimeType rallyTimeType) {
    // This form carries only a target and a time, so a full rally record from an earlier call is
    // dropped.
    m_SelectRallyInfo.Reset();
    m_RallyTargetID = targetID;
    m_RallyTimeType = rallyTimeType;
    if (m_FormatPage) m_FormatPage->SetRallyInfo(targetID, rallyTimeType);
}

void UIFormatInfoMain::SetRallyInfo(const RallyInfo& rally) {
    m_SelectRallyInfo = rally;
    if (m_FormatPage) m_FormatPage->SetRallyInfo(rally);
}

void UIFormatInfoMain::SetReinforceInfo(Shared<ReinforceInfo> reinforcement) {
    m_SelectReinforceInfo = reinforcement;
    if (m_FormatPage) m_FormatPage->SetReinforceInfo(reinforcement);
}

void UIFormatInfoMain::ToggleFormatInfoPage(FormatInfoPage formatInfoPage) {
    if (m_HunterPageObj) m_HunterPageObj->SetActive(false);
    if (formatInfoPage == FormatInfoPage::HUNTER_PAGE) {
        SetUpHunterPage();
        if (m_HunterPage) m_HunterPage->MatchHunter();
    } else if (formatInfoPage == FormatInfoPage::FORMAT_PAGE) {
        SetUpFormatPage();
    }
}

// Counts 0.2 seconds down in fixed steps and runs the tutorial check once, on the step that
// reaches zero or passes it; after that the first test returns.
void UIFormatInfoMain::OnFixedStep() {
    if (m_CheckTutorialTime <= 0) return;
    m_CheckTutorialTime -= engine::Time::kFixedStep;
    if (m_CheckTutorialTime <= 0)
        TutorialFlowMgr::Instance().CheckTriggerTutorial(TutorialFlowMgr::Section::SIXTH, false);
}
