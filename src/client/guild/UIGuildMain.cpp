/*
 * Switches the player's guild window between its main, members and settings tabs. SetUp prepares
 * the pages hidden, shows the main page and then moves to another tab if asked. Each Show method
 * puts the other two pages away and sets the title, while OnClickTab also keeps the tab selection
 * in step. ReturnToGuildMain works without a window object: it looks the loaded scene up through
 * FlowMgr, refreshes its main page and shows it again.
 */
#include "client/guild/UIGuildMain.h"

#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_Guild_Main_MembersPage.h"
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
#include "client/guild/windows/UIGuildMainPage.h"
#include "client/guild/windows/UI_Guild_Main_ManagePage.h"
#include "client/guild/windows/UI_Guild_Main_SettingPage_New.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIGuildMain);

namespace {

struct TabRow {
    TextId title;
    std::string_view sprite;
};

// The rows follow the order of the Tab enum, which indexes them: kMemberTab is 1 and picks
// 208101002. Reordering one without the other would give tabs the wrong titles.
constexpr TabRow kTabs[] = {
    {200000002, "Icon_Tab_League"},
    {208101002, "Icon_Tab_Member"},
    {208110001, "Icon_Tab_Setting"},
};

}  // namespace

void UIGuildMain::SetUp(int tab) {
    // Without guild information the window goes on with an empty record.
    m_SelfGuildInfo = GuildManager::GetSelfGuildInfo().Or({});
    m_TitleCtrl = Child<UI_TitleController>("Top04");
    m_TitleCtrl->SetActive(true);
    m_TitleCtrl->RegisterOnBack(nullptr);
    m_TitleCtrl->RegisterOnClose({this, &UIGuildMain::OnClickCloseBtn});
    m_TitleCtrl->SetUp(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTabs[kMainTab].title));

    m_Tabs = Child<LeftTabController>("Tab/TabLeft");
    m_Tabs->RegisterOnClickPage({this, &UIGuildMain::OnClickTab});
    std::vector<std::string> titles, sprites;
    for (const TabRow& tab : kTabs) {
        titles.push_back(Format::GetTextData(tab.title));
        sprites.emplace_back(tab.sprite);
    }
    m_Tabs->SetUp(titles, sprites, 0, nullptr, false);

    // Every page gets the title bar and is then hidden, so that nothing shows until a Show method
    // picks a page.
    m_MainPage = Child<UIGuildMainPage>("MainPage");
    m_MainPage->SetUp(m_TitleCtrl);
    m_MainPage->GetNode()->SetActive(false);
    m_MemberPage = Child<UI_Guild_Main_MembersPage>("MemberPageHolder/MemberPage");
    m_MemberPage->SetUp(m_TitleCtrl);
    m_MemberPage->GetNode()->SetActive(false);
    m_MemberPageNew = Child<UI_Guild_Main_MembersPage_New>("MemberPageNew");
    m_MemberPageNew->SetUp(m_TitleCtrl);
    m_MemberPageNew->GetNode()->SetActive(false);
    m_SettingPage = Child<UI_Guild_Main_ManagePage>("SettingPageHolder/SettingPage");
    m_SettingPage->SetUp(m_TitleCtrl);
    m_SettingPage->GetNode()->SetActive(false);
    m_SettingPageNew = Child("SettingPage_New")->GetOrAddComponent<UI_Guild_Main_SettingPage_New>();
    m_SettingPageNew->SetUp(m_TitleCtrl);
    m_SettingPageNew->GetNode()->SetActive(false);

    // The main page is always shown first, then left for the requested tab. SetUp(2) thus runs
    // ShowMainPage and then ShowSettingPage, and OnClickTab moves the selection from its starting
    // 0 to 2.
    ShowMainPage();
    if (tab != kMainTab) OnClickTab(tab);
}

void UIGuildMain::ShowMainPage() {
    m_MainPage->ShowPage();
    m_MemberPageNew->PageLeave();
    m_SettingPageNew->SwitchPage(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTabs[kMainTab].title));
}

void UIGuildMain::ShowMemberPage() {
    m_MainPage->HidePage();
    m_MemberPageNew->PageEnter();
    m_SettingPageNew->SwitchPage(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTabs[kMemberTab].title));
}

void UIGuildMain::ShowSettingPage() {
    m_MainPage->HidePage();
    m_MemberPageNew->PageLeave();
    m_SettingPageNew->SwitchPage(true);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTabs[kSettingTab].title));
}

void UIGuildMain::OnClickTab(int tabIndex, int) {
    switch (tabIndex) {
        case kSettingTab: ShowSettingPage(); break;
        case kMemberTab: ShowMemberPage(); break;
        case kMainTab: ShowMainPage(); break;
        default: break;
    }
    m_Tabs->SetStartIndex(tabIndex);
}

void UIGuildMain::OnClickCloseBtn() {
    m_MainPage->HidePage();
    m_MemberPageNew->PageLeave();
    m_SettingPage->PageLeave();
    m_SettingPageNew->SwitchPage(false);
    FlowMgr::instance->CloseAllUI(true);
}

// Does nothing when FlowMgr, the scene or its roots are absent, so feature scenes may call it even
// if the guild window was never opened.
void UIGuildMain::ReturnToGuildMain() {
    const Ref<engine::Scene> main = FlowMgr::instance ? FlowMgr::instance->GetScene(Scene::GuildMain) : nullptr;
    if (!main || main->Roots().empty()) return;
    for (const Ref<Node>& root : main->Roots()) {
        if (const Ref<UIGuildMainPage> page = root->Find<UIGuildMainPage>("MainPage")) {
            // The guild's details are filled in only while the main page is the one on show; the
            // red points are refreshed on any tab.
            if (page->GetNode()->IsActive()) page->FillGuildInfo();
            page->RefreshRedPoint();
            break;
        }
    }
    // Only the root called "UI Root" is switched on, after the refresh, so the window does not
    // reappear with old red points.
    for (const Ref<Node>& root : main->Roots()) {
        if (root->Name() != "UI Root") continue;
        root->SetActive(true);
        return;
    }
}
