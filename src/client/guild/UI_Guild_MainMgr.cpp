/*
 * Runs the three-tab guild window and sends the buttons of its information page on to other
 * scenes. SetUp builds the title bar, the tab column and the pages, enters the information page,
 * and then asks for the help button's red point, which is drawn on that page. A tab click enters
 * one page, leaves the other two and afterwards switches the three tab nodes. The title bar is
 * shared by the pages, so it is set up again on every change to a known tab.
 */
#include "client/guild/UI_Guild_MainMgr.h"

#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/features/UI_Guild_ReactorMgr.h"
#include "client/guild/features/UI_Guild_WarMgr.h"
#include "client/guild/members/UI_Guild_Main_MembersPage.h"
#include "client/guild/windows/UI_Guild_Main_InfoPage.h"
#include "client/guild/windows/UI_Guild_Main_ManagePage.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_MainMgr);

namespace {

constexpr TextId kTitle{800};
constexpr int kHelpRedPoint = 9, kTransportRedPoint = 26;
constexpr int kMailDepth = 6000;

struct TabRow {
    TextId title;
    std::string_view sprite;
};

// The rows stand in the order of the Tab enum, because kInfoTab is handed to the tab column as its
// start index and a click is compared with the same values: 0 information, 1 members, 2
// management.
constexpr TabRow kTabs[] = {
    {200000002, "tab_guild"},
    {208101002, "tab_guildmembers"},
    {208110001, "tab_guildsettings"},
};

}  // namespace

// SetUpMainMgr_ has to come first, since the later steps use the nodes and pages that it stores.
void UI_Guild_MainMgr::SetUp() {
    SetUpMainMgr_();
    InitToInfoPage_();
    GuildManager::Instance().LoadFirstGuildLeagueLog();
    RefreshMainRedPoint();
}

void UI_Guild_MainMgr::SetUpMainMgr_() {
    titleCtrl_ = Child<UI_TitleController>("Top03");
    titleCtrl_->SetActive(true);
    // The title bar is ready before the pages, as each page's SetUp receives titleCtrl_.
    SetUpTitleCtrl_(false);
    SetUpTabCtrl_();
    mainInfoTabObj_ = Child("MainInfo");
    memberTabObj_ = Child("Member");
    manageTabObj_ = Child("Manage");
    mainInfoPage_ = mainInfoTabObj_->GetOrAddComponent<UI_Guild_Main_InfoPage>();
    mainInfoPage_->SetUp(titleCtrl_);
    mainInfoPage_->RegisterOnTransferToMailScene({this, &UI_Guild_MainMgr::TransferToMailScene_});
    mainInfoPage_->RegisterOnTransferToWarScene({this, &UI_Guild_MainMgr::TransferToWarScene_});
    mainInfoPage_->RegisterOnTransferToHelpScene({this, &UI_Guild_MainMgr::TransferToHelpScene_});
    mainInfoPage_->RegisterOnTransferToReactorScene(
        {this, [] {
             FlowMgr::instance->ShowScene<UI_Guild_ReactorMgr>(
                 Scene::GuildReactor, Action<Ref<UI_Guild_ReactorMgr>>::Ownerless([](Ref<UI_Guild_ReactorMgr> reactor) {
                     reactor->SetUp();
                     reactor->PageEnter();
                 }));
         }});
    mainInfoPage_->RegisterOnTransferToApplicationListScene({this, &UI_Guild_MainMgr::TransferToApplicationListScene_});
    memberPage_ = memberTabObj_->GetOrAddComponent<UI_Guild_Main_MembersPage>();
    memberPage_->SetUp(titleCtrl_);
    managePage_ = manageTabObj_->GetOrAddComponent<UI_Guild_Main_ManagePage>();
    managePage_->SetUp(titleCtrl_);
}

void UI_Guild_MainMgr::SetUpTitleCtrl_(bool withPromit) {
    // The hall opens over the guild's own window, to which its back button and the back key return.
    titleCtrl_->RegisterOnBack(Action<>::Ownerless([] {
        if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GuildMainMgr);
    }));
    // Without the help button an empty action is registered instead of skipping the call, because
    // this runs again on the same title bar after the member tab has registered its handler.
    titleCtrl_->RegisterOnPromit(withPromit ? Action<>{this, &UI_Guild_MainMgr::PopUpPromitWindow_} : Action<>{});
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
}

void UI_Guild_MainMgr::SetUpTabCtrl_() {
    rightPageCtrl_ = Child<UI_RightPageController>("TabRight");
    std::vector<std::string> titles, sprites;
    for (const TabRow& tab : kTabs) {
        titles.push_back(Format::GetTextData(tab.title));
        sprites.emplace_back(tab.sprite);
    }
    rightPageCtrl_->RegisterOnClickPage({this, &UI_Guild_MainMgr::OnClickTab_});
    rightPageCtrl_->SetUp(titles, sprites, kInfoTab);
}

// The other two pages are hidden by their nodes alone; neither has been entered yet, so there is
// nothing to leave. The information node keeps the active state it has in the scene.
void UI_Guild_MainMgr::InitToInfoPage_() {
    titleCtrl_->PlayTween();
    mainInfoPage_->PageEnter();
    memberTabObj_->SetActive(false);
    manageTabObj_->SetActive(false);
    PageManager::Instance().InitPage(PageData(nullptr, nullptr));
}

void UI_Guild_MainMgr::RefreshMainRedPoint() {
    // `instance` is set on creation but the page exists only after SetUp, so a refresh that
    // arrives in between ends here. Later, a red point of either type, 9 or 26, is enough to light
    // the button.
    if (!mainInfoPage_) return;
    mainInfoPage_->SetHelpBtnRedPoint(CheckGuildRedPoint(kHelpRedPoint) || CheckGuildRedPoint(kTransportRedPoint));
}

bool UI_Guild_MainMgr::CheckGuildRedPoint(int redType) {
    int count = 0;
    std::vector<int> points, types;
    SysPluginRedPoint::GetRedpointByType(redType, count, points, types);
    // The call also fills the two lists, but the count alone decides: 0 gives false, 1 or more
    // gives true.
    return count > 0;
}

// The page methods run before the nodes are switched. Index 1 enters the member page, leaves the
// other two, and then leaves just the member node active. An index such as 3 enters and leaves no
// page, yet still hides all three nodes.
void UI_Guild_MainMgr::OnClickTab_(int index) {
    switch (index) {
        case kManageTab: ShowManageContent_(); break;
        case kMemberTab: ShowMemberContent_(); break;
        case kInfoTab: ShowMainInfoContent_(); break;
        default: break;
    }
    mainInfoTabObj_->SetActive(index == kInfoTab);
    memberTabObj_->SetActive(index == kMemberTab);
    manageTabObj_->SetActive(index == kManageTab);
}

void UI_Guild_MainMgr::ShowMainInfoContent_() {
    SetUpTitleCtrl_(false);
    mainInfoPage_->PageEnter();
    memberPage_->PageLeave();
    managePage_->PageLeave();
}

// PageLeave also reaches pages that were never entered: a first click on this tab leaves the
// management page before it has been opened. A page's PageLeave must therefore cope with no
// earlier PageEnter.
void UI_Guild_MainMgr::ShowMemberContent_() {
    SetUpTitleCtrl_(true);
    mainInfoPage_->PageLeave();
    memberPage_->PageEnter();
    managePage_->PageLeave();
}

void UI_Guild_MainMgr::ShowManageContent_() {
    SetUpTitleCtrl_(false);
    mainInfoPage_->PageLeave();
    memberPage_->PageLeave();
    managePage_->PageEnter();
}

// The member tab's help button explains what each rank may do.
void UI_Guild_MainMgr::PopUpPromitWindow_() {
    if (PopWindowManager::instance && PopWindowManager::instance->guildAuthorityWindow)
        PopWindowManager::instance->guildAuthorityWindow->Pop();
}

void UI_Guild_MainMgr::BackPrevPage_() {
    // The scene is closed only when the page manager reports that it did not go back to a page.
    if (!PageManager::Instance().BackPrevPage()) CloseGuildScene_();
}

void UI_Guild_MainMgr::CloseGuildScene_() {
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_MainMgr::TransferToMailScene_() {
    MailManager::Instance().OpenGuildSendMailScene(kMailDepth);
}

void UI_Guild_MainMgr::TransferToHelpScene_() {
    FlowMgr::instance->ShowScene<UI_Guild_HelpMgr>(
        Scene::GuildHelp, {this, [this](Ref<UI_Guild_HelpMgr> help) {
                               // Help and transport red points may change while the help window is
                               // open, so its back button has the hall count them again. The
                               // action is set before SetUp and PageEnter run.
                               help->OnClickClose_ = {this, &UI_Guild_MainMgr::RefreshMainRedPoint};
                               help->SetUp();
                               help->PageEnter(UI_Guild_HelpMgr::SPEED_UP, false);
                           }});
}

void UI_Guild_MainMgr::TransferToWarScene_() {
    FlowMgr::instance->ShowScene<UI_Guild_WarMgr>(
        Scene::GuildWar, Action<Ref<UI_Guild_WarMgr>>::Ownerless([](Ref<UI_Guild_WarMgr> war) { war->SetUp(); }));
}

// The hall is hidden in the load callback and not at the click, so it stays visible until the
// recruitment scene has arrived. ShowAgain makes it visible again.
void UI_Guild_MainMgr::TransferToApplicationListScene_() {
    // The recruitment window, which sets itself up: the applications, and the invitations sent.
    FlowMgr::instance->LoadScene(Scene::GuildRecruit, nullptr,
                                 {this, [this](Ref<engine::Scene>) { GetNode()->SetActive(false); }});
}

void UI_Guild_MainMgr::ShowAgain() {
    // With no hall created there is nothing to bring back, and the call does nothing.
    if (instance) instance->GetNode()->SetActive(true);
}
