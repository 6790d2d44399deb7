/*
 * Switches the hunter info window between its main, rank and intro pages. SetUp prepares all three
 * at once and leaves the main page showing. Each page is handed ToggleHunterInfoPage as a
 * callback, through which it asks for another page. The Init methods serve both for the first
 * set-up and for every later showing.
 */
#include "client/galaxy/map_events/UIHunterInfoMain.h"

#include "client/events/RankMgr.h"
#include "client/galaxy/map_events/hunter_info/UIHunterInfoIntroPage.h"
#include "client/galaxy/map_events/hunter_info/UIHunterInfoMainPage.h"
#include "client/galaxy/map_events/hunter_info/UIHunterInfoRankPage.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHunterInfoMain);

void UIHunterInfoMain::SetUp() {
    // The first window set up keeps `Instance`; another one set up while it is filled does not
    // replace it.
    if (!Instance) Instance = Ref<UIHunterInfoMain>(this);
    InitMainPage();
    InitRankPage();
    InitIntroPage();
    HideAllPages();
    InitMainPage();
}

// The node is the mark that set-up is done: the first call finds and prepares the page, later ones
// only activate it. A page that was not found is searched for again at the next call.
void UIHunterInfoMain::InitMainPage() {
    if (!m_MainPageObj) {
        if (!(m_MainPageObj = Find("MainPage"))) return;
        if ((m_MainPage = m_MainPageObj->GetComponent<UIHunterInfoMainPage>())) {
            // The callback is registered before SetUp, so it is in place for whatever SetUp does.
            m_MainPage->RegisterOnToggleHunterInfoPageCallback({this, &UIHunterInfoMain::ToggleHunterInfoPage});
            m_MainPage->SetUp();
        }
    }
    m_MainPageObj->SetActive(true);
}

void UIHunterInfoMain::InitRankPage() {
    if (!m_RankPageObj) {
        if (!(m_RankPageObj = Find("RankPage"))) return;
        if ((m_RankPage = m_RankPageObj->GetComponent<UIHunterInfoRankPage>())) {
            m_RankPage->RegisterOnToggleHunterInfoPageCallback({this, &UIHunterInfoMain::ToggleHunterInfoPage});
            m_RankPage->SetUp();
            // The starting list is chosen only on the first call; coming back to the page does not
            // choose it again.
            m_RankPage->DetectClassifyRankData(RankSortType::HUNTER, PERSONAL);
            m_RankPage->SetRankPage();
        }
    }
    m_RankPageObj->SetActive(true);
}

void UIHunterInfoMain::InitIntroPage() {
    if (!m_IntroPageObj) {
        if (!(m_IntroPageObj = Find("IntroPage"))) return;
        if ((m_IntroPage = m_IntroPageObj->GetComponent<UIHunterInfoIntroPage>())) {
            m_IntroPage->RegisterOnToggleHunterInfoPageCallback({this, &UIHunterInfoMain::ToggleHunterInfoPage});
            m_IntroPage->SetUp();
            m_IntroPage->ToggleIntroTabContent(HunterEnums::HunterInfoIntroPageTab::INTRO);
        }
    }
    m_IntroPageObj->SetActive(true);
}

// Leaves the main page alone: the other two open over it, and hiding them is enough to go back to
// it.
void UIHunterInfoMain::HideAllPages() {
    ShowIfPresent(m_RankPageObj, false);
    ShowIfPresent(m_IntroPageObj, false);
}

// A page opened over the main page is on the window stack while it shows, so that the back key goes back from it as
// its back button does, rather than closing the window; once hidden it drops off the stack.
void UIHunterInfoMain::ToggleHunterInfoPage(HunterInfoPage page) {
    // Hiding both first keeps the rank and intro pages from showing together, and is all that a
    // return to the main page needs.
    HideAllPages();
    switch (page) {
        case HunterInfoPage::MAIN_PAGE: return InitMainPage();
        case HunterInfoPage::RANK_PAGE:
            InitRankPage();
            // The stack entry calls the page component to go back, so a page without that
            // component is shown but not stacked.
            if (m_RankPage)
                UIManager::Instance().AddUI(m_RankPageObj, {m_RankPage.Get(), &UIHunterInfoRankPage::OnClickBackBtn});
            return;
        case HunterInfoPage::INTRO_PAGE:
            InitIntroPage();
            if (m_IntroPage)
                UIManager::Instance().AddUI(m_IntroPageObj,
                                            {m_IntroPage.Get(), &UIHunterInfoIntroPage::OnClickBackBtn});
            return;
    }
}
