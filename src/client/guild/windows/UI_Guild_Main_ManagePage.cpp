/*
 * Builds the column of setting panels and answers their buttons with editors, the league log, the
 * invitation window or the question before leaving. SetUp clones the panels and hides the page;
 * each PageEnter then gives them the current job and lays the column out again. The editor and log
 * windows are brought under the page at their first opening and reused later. Leaving goes from
 * the question to the order, and the page closes only when the news of it arrives.
 */
#include "client/guild/windows/UI_Guild_Main_ManagePage.h"

#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/views/UI_StatementWindow.h"
#include "client/guild/windows/GuildSettingPanels.h"
#include "client/guild/windows/UI_Guild_InviteMgr.h"
#include "client/guild/windows/UI_InfoChangeWindow.h"
#include "client/guild/windows/UI_LeagueLogWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_Main_ManagePage);

namespace {

constexpr TextId kLeaveTitle{208110006}, kLeaveQuestion{208113001};
constexpr int kLeaderPanelDepth = 80;

// Needs nothing of the page, so the callback has no owner. The window is set up before it is
// entered with its Invite page.
void OpenInvitation() {
    FlowMgr::instance->ShowScene<UI_Guild_InviteMgr>(
        Scene::GuildInvite, Action<Ref<UI_Guild_InviteMgr>>::Ownerless([](Ref<UI_Guild_InviteMgr> window) {
            window->SetUp();
            window->PageEnter(UI_Guild_InviteMgr::UIKind::Invite);
        }));
}

}  // namespace

void UI_Guild_Main_ManagePage::SetUp(Ref<UI_TitleController> title) {
    titleCtrl_ = title;
    // Registered here and not in PageEnter, so the news closes the guild scene even while this
    // page is hidden.
    GuildManager::RegisterOnRecvSelfQuitGuild_({this, &UI_Guild_Main_ManagePage::OnRecvQuitGuild_});
    SetUpManagePage_();
    GetNode()->SetActive(false);
}

// Each panel is cloned from its prefab, given its handlers, set up and then added to the column,
// in the order member, chief, leader. Handlers go in before the panel's own SetUp. The clones are
// made without a test for earlier ones, so this is meant to run once.
void UI_Guild_Main_ManagePage::SetUpManagePage_() {
    settingScrollView_ = Child<SimpleScrollView>("SettingScrollView");
    settingScrollView_->SetUp();
    const Ref<Node> member = memberSettingPrefab->Clone(GetNode());
    memberSettingCs_ = member->Child<MemberSetting>(".");
    memberSettingCs_->RegisterOnClickLeaveBtn({this, &UI_Guild_Main_ManagePage::LeaveGuild_});
    memberSettingCs_->RegisterOnClickLogsBtn({this, &UI_Guild_Main_ManagePage::SetUpLeagueLogWindow});
    memberSettingCs_->SetUp();
    settingScrollView_->AddItem(member);
    const Ref<Node> chief = chiefSettingPrefab->Clone(GetNode());
    chiefSettingCs_ = chief->Child<ChiefSetting>(".");
    chiefSettingCs_->RegisterOnClickInsideStatementBtn(
        {this, &UI_Guild_Main_ManagePage::OnClickEditInsideStatementBtn_});
    chiefSettingCs_->RegisterOnClickOutsideStatementBtn(
        {this, &UI_Guild_Main_ManagePage::OnClickEditOutsideStatementBtn_});
    chiefSettingCs_->RegisterOnClickInviteBtn({this, &UI_Guild_Main_ManagePage::OnClickInviteBtn_});
    chiefSettingCs_->SetUp();
    settingScrollView_->AddItem(chief);
    const Ref<Node> leader = leaderSettingPrefab->Clone(GetNode());
    leaderSettingCs_ = leader->Child<LeaderSetting>(".");
    leaderSettingCs_->RegisterChangeGuildNameBtn({this, &UI_Guild_Main_ManagePage::OnClickEditChangeGuildNameBtn_});
    leaderSettingCs_->RegisterChangeGuildCodeNameBtn(
        {this, &UI_Guild_Main_ManagePage::OnClickEditChangeGuildCodeNameBtn_});
    // Puts the leader's panel above the highest panel depth found under the page: with a highest
    // depth of 120 it is given 200.
    leaderSettingCs_->SetUp(Format::GetMaxPanelDepth(GetNode()) + kLeaderPanelDepth);
    settingScrollView_->AddItem(leader);
}

// The job is read at each entry, since it may have changed while the page was hidden, and all
// three panels get the same value.
void UI_Guild_Main_ManagePage::PageEnter() {
    if (titleCtrl_) titleCtrl_->RegisterOnPromit(nullptr);
    GetNode()->SetActive(true);
    const int job = GuildManager::GetSelfJob();
    memberSettingCs_->SetJob(job);
    chiefSettingCs_->SetJob(job);
    leaderSettingCs_->SetJob(job);
    leaderSettingCs_->SetGuildInfo(GuildManager::GetSelfGuildInfo().Or({}));
    // Comes last, because the job decides which panels show and the column has to close up around
    // the hidden ones.
    settingScrollView_->TableReposition();
}

void UI_Guild_Main_ManagePage::PageLeave() {
    GetNode()->SetActive(false);
}

// Hides the page and resets the page list before closing the scene. OnRecvQuitGuild_ ends here
// too.
void UI_Guild_Main_ManagePage::ClickColseBtn_() {
    PageLeave();
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_Main_ManagePage::Adopt(const Ref<Node>& window, const Ref<Node>& page) {
    window->SetActive(true);
    // A window already under the page is only shown again, and keeps the place it has there.
    if (window->Parent() == page) return;
    window->SetParent(page, engine::Keep::Local);
    // Keep::Local carries over the numbers the window had under its old parent, so position and
    // scale are reset to put it at the page's origin in its natural size.
    window->SetLocalPosition({});
    window->SetLocalScale(Vec3{1, 1, 1});
}

// The component is looked up and set up at the first opening only. InitObj runs at every opening,
// because one window serves both the inner and the outer declaration.
void UI_Guild_Main_ManagePage::SetUpStatementWindow(bool outside) {
    if (!statementWindowObj) return;
    Adopt(statementWindowObj, GetNode());
    if (!statementWindowCs_) {
        statementWindowCs_ = statementWindowObj->Child<UI_StatementWindow>(".");
        statementWindowCs_->SetUp();
    }
    statementWindowCs_->InitObj(outside ? UI_StatementWindow::StatementType::Outside
                                        : UI_StatementWindow::StatementType::Inside);
}

// Two overloads of SetUp are at work: the one without arguments runs once, the one with a type
// runs at each opening to choose between name and code name.
void UI_Guild_Main_ManagePage::SetUpInfoChangeWindow(bool codeName) {
    if (!infoChangeWindowObj) return;
    Adopt(infoChangeWindowObj, GetNode());
    if (!infoChangeWindowCs_) {
        infoChangeWindowCs_ = infoChangeWindowObj->Child<UI_InfoChangeWindow>(".");
        infoChangeWindowCs_->SetUp();
    }
    infoChangeWindowCs_->SetUp(codeName ? UI_InfoChangeWindow::InfoChangeType::ChangeGuildCodeName
                                        : UI_InfoChangeWindow::InfoChangeType::ChangeGuildName);
}

void UI_Guild_Main_ManagePage::SetUpLeagueLogWindow() {
    if (!leagueLogWindowObj) return;
    Adopt(leagueLogWindowObj, GetNode());
    if (!leagueLogWindowCs_) leagueLogWindowCs_ = leagueLogWindowObj->Child<UI_LeagueLogWindow>(".");
    // Unlike the two editors, the log is set up at every opening, and then given the manager's
    // current list.
    leagueLogWindowCs_->SetUp();
    leagueLogWindowCs_->AddLogDataArray(GuildManager::Instance().GetLeagueLogList(), false);
}

void UI_Guild_Main_ManagePage::LeaveGuild_() {
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kLeaveTitle),
                                                {Format::GetTextData(kLeaveQuestion)},
                                                {this, &UI_Guild_Main_ManagePage::OnClickLeaveGuildConfirmBtn_});
}

// Only sends the order. The page stays open until OnRecvQuitGuild_ hears that the player has left.
void UI_Guild_Main_ManagePage::OnClickLeaveGuildConfirmBtn_() {
    Taps::PlayConfirm();
    GuildManager::QuitGuild();
}

void UI_Guild_Main_ManagePage::OnRecvQuitGuild_(int64_t) {
    ClickColseBtn_();
}

void UI_Guild_Main_ManagePage::OnClickEditInsideStatementBtn_() {
    SetUpStatementWindow(false);
}

void UI_Guild_Main_ManagePage::OnClickEditOutsideStatementBtn_() {
    SetUpStatementWindow(true);
}

void UI_Guild_Main_ManagePage::OnClickEditChangeGuildNameBtn_() {
    SetUpInfoChangeWindow(false);
}

void UI_Guild_Main_ManagePage::OnClickEditChangeGuildCodeNameBtn_() {
    SetUpInfoChangeWindow(true);
}

void UI_Guild_Main_ManagePage::OnClickInviteBtn_() {
    OpenInvitation();
}
