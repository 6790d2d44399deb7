/*
 * Sets up the two pages of the rally window and wires them together, so that a tapped war line
 * fills the details page and either page can ask for the other. ToggleRallyInfoPage then shows one
 * page node and hides the other, starting with the list. The close buttons of both pages lead to
 * OnClickCloseBtn.
 */
#include "client/fleet/rally/UIRallyInfoMain.h"

#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/UIRallyInfoWarDetailsPage.h"
#include "client/fleet/rally/UIRallyInfoWarPage.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIRallyInfoMain);

using Page = RallyInfoEnums::RallyPage;

void UIRallyInfoMain::SetUp() {
    if (!Instance) Instance = this;
    // The details page comes first, because InitWarPage wires the list's taps to it only when
    // m_WarDetailsPage is already set.
    InitWarDetailsPage();
    InitWarPage();
    ToggleRallyInfoPage(Page::WAR_PAGE);
    RallyInfoMgr::Instance().SetHaveReadAllRallyInfo();
}

void UIRallyInfoMain::InitWarDetailsPage() {
    m_WarDetailsPageObj = Find("WarDetailsPage");
    if (!m_WarDetailsPageObj) return;
    m_WarDetailsPageObj->SetActive(true);
    m_WarDetailsPage = m_WarDetailsPageObj->GetComponent<UIRallyInfoWarDetailsPage>();
    if (!m_WarDetailsPage) return;
    m_WarDetailsPage->SetUp();
    m_WarDetailsPage->RegisterOnToggleRallyInfoPageCallback({this, &UIRallyInfoMain::ToggleRallyInfoPage});
    // The lambda reads OnClickCloseBtn at the moment of the click, so an opener may fill it in
    // after SetUp.
    m_WarDetailsPage->RegisterOnClickCloseBtn({this, [this] { OnClickCloseBtn(); }});
}

void UIRallyInfoMain::InitWarPage() {
    m_WarPageObj = Find("WarPage");
    if (!m_WarPageObj) return;
    m_WarPageObj->SetActive(false);
    m_WarPage = m_WarPageObj->GetComponent<UIRallyInfoWarPage>();
    if (!m_WarPage) return;
    m_WarPage->SetUp();
    if (m_WarDetailsPage)
        m_WarPage->RegisterOnSetRallyInfoWarItemInfoCallback(
            {m_WarDetailsPage, &UIRallyInfoWarDetailsPage::SetSelectRallyInfoWarItemInfo});
    m_WarPage->RegisterOnToggleRallyInfoPageCallback({this, &UIRallyInfoMain::ToggleRallyInfoPage});
    m_WarPage->RegisterOnClickCloseBtn({this, [this] { OnClickCloseBtn(); }});
}

void UIRallyInfoMain::ToggleRallyInfoPage(Page page) {
    if (!m_WarPageObj || !m_WarDetailsPageObj) return;
    const bool showsList = page == Page::WAR_PAGE;
    m_WarPageObj->SetActive(showsList);
    m_WarDetailsPageObj->SetActive(!showsList);
    // Only the list is refilled when it is shown; the details page fills from its own selection.
    if (!showsList || !m_WarPage) return;
    m_WarPage->DetectAllRallyInfoWarItemInfo();
    m_WarPage->RefreshRallyScrollView();
}
