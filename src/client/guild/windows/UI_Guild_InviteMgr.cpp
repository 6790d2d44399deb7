/*
 * Runs the guild window for recruiting, which shows either a player search with invitations or the
 * list of applicants. The window sets up and enters the page that fits its UIKind, and leaves that
 * page on back or close. Both pages fill a table of reusable rows, register the rows' callbacks
 * and send requests through GuildManager, whose answers reach listeners held from PageEnter to
 * PageLeave and lead to a redraw. The search page edits its own result list, while the application
 * page reads GuildManager's list afresh. Empty lists are reported through the window's shared
 * notice, reached by the static Instance, unless the application page has one of its own.
 */
#include "client/guild/windows/UI_Guild_InviteMgr.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/windows/UI_GuildInvitePlayerInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_Guild_InviteMgr);
REGISTER_COMPONENT(UI_Guild_InvitePage);
REGISTER_COMPONENT(UI_Guild_Recruit_ApplyPage);

namespace {

constexpr std::string_view kRowTemplate = "prefabs/Guild/GuildInvitePlayerInfo/GuildInvitePlayerInfo";
constexpr TextId kApplicationsTitle{208110004}, kInviteTitle{208110005};
constexpr TextId kEnterName{208112001}, kSearching{208112006}, kNobodyFound{208112007}, kInvited{208112010};
constexpr TextId kNoApplication{208111002}, kApplicantGone{208111003}, kDeclined{208111004}, kGuildFull{208111005};
constexpr TextId kPower{101000025}, kName{100006013}, kKills{100006005}, kApplication{208111001};

using PlayerRow = UI_GuildInvitePlayerInfo;

bool Waiting() {
    return TimeoutManager::Instance().isCountdown;
}

// Does nothing when no window has set Instance, so a page can call it without knowing where it is
// hosted.
void Notice(bool shown, TextId text) {
    if (UI_Guild_InviteMgr::Instance) UI_Guild_InviteMgr::Instance->SetupNotice(shown, Format::GetTextData(text));
}

// The application column is looked up only on request; the search page passes false and its title
// is never asked for that label.
void SetHeaders(engine::Component& page, bool withApplication) {
    page.Child<ui::Label>("Title/LabelPower")->SetText(Format::GetTextData(kPower));
    page.Child<ui::Label>("Title/LabelName")->SetText(Format::GetTextData(kName));
    page.Child<ui::Label>("Title/LabelKill")->SetText(Format::GetTextData(kKills));
    if (withApplication) page.Child<ui::Label>("Title/LabelApplication")->SetText(Format::GetTextData(kApplication));
}

/// Adds rows until the table has one for each entry, and hides them all; rows are kept for the next time.
void GrowRows(const Ref<ui::Table>& table, const Ref<Node>& rowTemplate, size_t count) {
    while (table->GetNode()->Children().size() < count) rowTemplate->Clone(table->GetNode());
    // Hiding everything first keeps surplus rows out of sight. With 5 rows kept and 3 entries,
    // nothing is cloned, all 5 are hidden, and the caller switches rows 0 to 2 back on.
    for (const Ref<Node>& row : table->GetNode()->Children()) row->SetActive(false);
}

// Counts hidden rows too, and gives null past the end. The fill loops use the result unchecked
// because GrowRows has just made at least one row per entry.
Ref<PlayerRow> RowAt(const Ref<ui::Table>& table, size_t index) {
    const std::vector<Ref<Node>> rows = table->GetNode()->Children();
    return index < rows.size() ? rows[index]->Child<PlayerRow>(".") : nullptr;
}

}  // namespace

// The invite page

void UI_Guild_InvitePage::SetUp() {
    // The window runs this on each entry, not just the first. Rows from an earlier visit remain
    // under the table node and are used again.
    input_ = Child<ui::TextInput>("SearchInfo/SearchPlayerInputField");
    input_->SetPlaceholder(Format::GetTextData(kEnterName));
    Child("SearchInfo/SearchButton")
        ->GetOrAddComponent<ui::Button>()
        ->onClick.Set({this, &UI_Guild_InvitePage::ClickSearchBtn_});
    SetHeaders(*this, false);
    scrollView_ = Child<ui::ScrollView>("ScrollViewPanel");
    table_ = Child<ui::Table>("ScrollViewPanel/Table");
    rowTemplate_ = LoadPart(kRowTemplate);
}

void UI_Guild_InvitePage::PageEnter() {
    GuildManager::RegisterOnRecvGuildRemoveInvite({this, &UI_Guild_InvitePage::OnRecvGuildRemoveInvite_});
    GuildManager::RegisterOnSearchUserInfoComplet({this, &UI_Guild_InvitePage::OnSearchUserInfoComplet_});
    GuildManager::RegisterOnRecvGuildInviteInfo({this, &UI_Guild_InvitePage::OnRecvGuildInviteInfo_});
    // Starts a search without a typed name, so the page opens with players to invite. The
    // searching notice stays up until OnSearchUserInfoComplet_ takes it down.
    GuildManager::SearchInviteUserInfo();
    Notice(true, kSearching);
}

// Drops the listeners but leaves the node active, unlike the application page. BackPrevPage_ and
// CloseGuildScene_ go on to unload or close the scene.
void UI_Guild_InvitePage::PageLeave() {
    GuildManager::UnRegisterOnRecvGuildRemoveInvite({this, &UI_Guild_InvitePage::OnRecvGuildRemoveInvite_});
    GuildManager::UnRegisterOnSearchUserInfoComplet({this, &UI_Guild_InvitePage::OnSearchUserInfoComplet_});
    GuildManager::UnRegisterOnRecvGuildInviteInfo({this, &UI_Guild_InvitePage::OnRecvGuildInviteInfo_});
}

void UI_Guild_InvitePage::ClickSearchBtn_() {
    // A running countdown swallows the tap. An empty field is answered with the placeholder's own
    // text and sends no request.
    if (Waiting()) return;
    if (input_->Value().empty()) return Msg::Show(kEnterName);
    GuildManager::SearchUserInfo(input_->Value());
}

// Takes the searching notice down before looking at the result, then stores the players in the
// page's list, which the invite answers later edit. An empty result puts up a different notice.
void UI_Guild_InvitePage::OnSearchUserInfoComplet_(int) {
    if (UI_Guild_InviteMgr::Instance) UI_Guild_InviteMgr::Instance->SetupNotice(false, "");
    ui_GuildInvitePlayerInfoList = GuildManager::RecvSearchUserInfoList();
    if (ui_GuildInvitePlayerInfoList.empty()) return Notice(true, kNobodyFound);
    RefreshTable();
}

void UI_Guild_InvitePage::RefreshTable() {
    GrowRows(table_, rowTemplate_, ui_GuildInvitePlayerInfoList.size());
    // Measured once from the parent and handed to each row together with the scroll view.
    const int depth = Format::GetMaxPanelDepth(GetNode()->Parent());
    for (size_t i = 0; i < ui_GuildInvitePlayerInfoList.size(); ++i) {
        const Ref<PlayerRow> row = RowAt(table_, i);
        row->GetNode()->SetActive(true);
        // Rows are reused and may still show another player, so the set-up, the record, the button
        // kind and the callback are all given again on each refresh.
        row->SetUp(depth, scrollView_);
        row->SetUserInfo(ui_GuildInvitePlayerInfoList[i]);
        row->SetupBtnKind(PlayerRow::UIKind::Invite);
        row->RegisterOnClickInviteBtn({this, &UI_Guild_InvitePage::ClickInviteBtn_});
    }
    table_->Reposition();
    // Each refresh resets the scroll position, including one caused by the answer to an
    // invitation.
    scrollView_->ResetPosition();
}

Ref<UI_GuildInvitePlayerInfo> UI_Guild_InvitePage::Row(size_t index) const {
    return RowAt(table_, index);
}

// One button serves two actions, and its state decides: Accept sends an invitation, Cancel
// withdraws one, None does nothing. The row is not changed here; it changes when the answer
// updates bInvited and the table is refreshed.
void UI_Guild_InvitePage::ClickInviteBtn_(Ref<UI_GuildInvitePlayerInfo> row) {
    const int64_t player = row->GetUserInfo().UserId;
    switch (row->ButtonState()) {
        case PlayerRow::ACBtnS::Accept: GuildManager::GuildInvite(player); return;
        case PlayerRow::ACBtnS::Cancel: GuildManager::GuildRemoveInvite(player); return;
        case PlayerRow::ACBtnS::None: return;
    }
}

// Marks the listed players whose ids were sent back. With 11, 12 and 13 on the page and ids 12 and
// 99 received, only 12 is marked and 99 is ignored. The rows show the change once RefreshTable has
// passed them the records again.
void UI_Guild_InvitePage::OnRecvGuildInviteInfo_(const std::vector<int64_t>& playerIDs) {
    for (SearchUserInfo& entry : ui_GuildInvitePlayerInfoList) {
        if (std::ranges::find(playerIDs, entry.UserId) != playerIDs.end()) entry.bInvited = true;
    }
    Msg::Show(kInvited);
    RefreshTable();
    if (ui_GuildInvitePlayerInfoList.empty()) Notice(true, kNobodyFound);
}

void UI_Guild_InvitePage::OnRecvGuildRemoveInvite_(int64_t playerID) {
    // Searches by UserId. A player who is not among the results changes nothing in the list, so
    // the table is just redrawn.
    const auto found = std::ranges::find(ui_GuildInvitePlayerInfoList, playerID, &SearchUserInfo::UserId);
    if (found == ui_GuildInvitePlayerInfoList.end()) return RefreshTable();
    // An invitation ends as it is withdrawn, or as the player takes it: a new member is nobody to invite.
    if (SysPluginGuild::GetGuildMemberData(playerID)) {
        // The erase invalidates the iterator, so nothing after this branch may use it.
        ui_GuildInvitePlayerInfoList.erase(found);
    } else {
        found->bInvited = false;
    }
    RefreshTable();
    // Checked after the erase, which may have removed the last player on the page.
    if (ui_GuildInvitePlayerInfoList.empty()) Notice(true, kNobodyFound);
}

// The application page

void UI_Guild_Recruit_ApplyPage::SetUp() {
    SetHeaders(*this, true);
    // SetUp runs on each entry, and a scroll view already found means the lookups are done. The
    // notice may be absent; CheckStatus_ tests for that and falls back to the window's.
    if (!scrollView_) {
        scrollView_ = Child<ui::ScrollView>("ScrollViewPanel");
        table_ = Child<ui::Table>("ScrollViewPanel/Table");
        // Only the hall's recruitment window gives the page a notice of its own.
        ownNotice_ = engine::FindOptional(GetNode(), "Notice");
    }
    rowTemplate_ = LoadPart(kRowTemplate);
}

void UI_Guild_Recruit_ApplyPage::PageEnter() {
    GuildManager::RegisterOnRecvGuildApply({this, &UI_Guild_Recruit_ApplyPage::OnRecvGuildApply_});
    GuildManager::RegisterOnGuildAcceptJoinResp({this, &UI_Guild_Recruit_ApplyPage::OnGuildAcceptJoinResp_});
    GuildManager::RegisterOnRecvGuildRemoveApply({this, &UI_Guild_Recruit_ApplyPage::OnRecvGuildRemoveApply_});
    // Registered without an object, since the handler is static and just shows a message.
    // PageLeave has to pass the same function to remove it.
    GuildManager::RegisterOnJoinGuildIsFull(&UI_Guild_Recruit_ApplyPage::OnJoinGuildIsFull_);
    GetNode()->SetActive(true);
    Rebuild_();
}

void UI_Guild_Recruit_ApplyPage::PageLeave() {
    GuildManager::UnRegisterOnRecvGuildApply({this, &UI_Guild_Recruit_ApplyPage::OnRecvGuildApply_});
    GuildManager::UnRegisterOnGuildAcceptJoinResp({this, &UI_Guild_Recruit_ApplyPage::OnGuildAcceptJoinResp_});
    GuildManager::UnRegisterOnRecvGuildRemoveApply({this, &UI_Guild_Recruit_ApplyPage::OnRecvGuildRemoveApply_});
    GuildManager::UnRegisterOnJoinGuildIsFull(&UI_Guild_Recruit_ApplyPage::OnJoinGuildIsFull_);
    GetNode()->SetActive(false);
}

void UI_Guild_Recruit_ApplyPage::Rebuild_() {
    // The order matters: the first call fetches the applicants, and the second judges the fetched
    // list as empty or not.
    GenerateGuildApplyInfos_();
    CheckStatus_();
}

void UI_Guild_Recruit_ApplyPage::GenerateGuildApplyInfos_() {
    // The fetch comes before the read, and the loop then works on GuildManager's list by
    // reference. The page keeps no list of its own, so each redraw shows the state at that moment.
    GuildManager::RecvApplicationInfoList();
    const std::vector<GuildApplicantInfo>& applicants = GuildManager::GetApplicationInfoList();
    GrowRows(table_, rowTemplate_, applicants.size());
    const int depth = Format::GetMaxPanelDepth(GetNode()->Parent());
    for (size_t i = 0; i < applicants.size(); ++i) {
        const Ref<UI_GuildInvitePlayerInfo> row = RowAt(table_, i);
        row->GetNode()->SetActive(true);
        row->SetUp(depth, scrollView_);
        row->SetGuildApplicantInfo(applicants[i]);
        row->SetupBtnKind(UI_GuildInvitePlayerInfo::UIKind::Application);
        row->RegisterOnAcceptBtn({this, &UI_Guild_Recruit_ApplyPage::ClickAgree_});
        row->RegisterOnDeclineBtn({this, &UI_Guild_Recruit_ApplyPage::ClickCancel_});
    }
    table_->Reposition();
    scrollView_->ResetPosition();
}

// The index counts the table's rows, including hidden ones kept from a longer list, so a row
// returned here need not belong to a current applicant.
Ref<UI_GuildInvitePlayerInfo> UI_Guild_Recruit_ApplyPage::Row(size_t index) const {
    return RowAt(table_, index);
}

void UI_Guild_Recruit_ApplyPage::CheckStatus_() {
    const bool empty = GuildManager::GetApplicationInfoList().empty();
    // Without its own notice the page uses the window's, passing the emptiness on as the
    // visibility: no applicants shows it, one or more hides it.
    if (!ownNotice_) return Notice(empty, kNoApplication);
    ownNotice_->SetActive(empty);
    ownNotice_->Child<ui::Label>("Label")->SetText(Format::GetTextData(kNoApplication));
}

void UI_Guild_Recruit_ApplyPage::ClickAgree_(Ref<UI_GuildInvitePlayerInfo> row) {
    // The officer chooses the army group, starting from their own, or the highest that a newcomer may join.
    const GuildApplicantInfo& applicant = row->GetGuildApplicantInfo();
    // Fetched again because the row may be out of date, for instance when the application has
    // ended since it was drawn. In that case the officer gets a message and a fresh list.
    GuildManager::RecvApplicationInfoList();
    if (!GuildManager::IsGuildApplicationInfoExist(applicant.player_id)) {
        Msg::Show(kApplicantGone);
        return Rebuild_();
    }
    const Ref<GuildChangeArmyWindow> chooser =
        PopWindowManager::instance ? PopWindowManager::instance->guildChangeArmyWindow : nullptr;
    const int ownGroup = GuildManager::GetGuildMemberInfo(GuildManager::GetSelfPlayerID()).Or({}).army_group;
    // With no window to choose a group in, the acceptance goes out at once with the officer's own
    // group.
    if (!chooser) return OnClickAssignChangeArmy_(applicant.player_id, ownGroup);
    // The chooser takes a member record, which an applicant does not have yet, so one is filled
    // from the application. No acceptance is sent on this path; the method ends by opening the
    // chooser.
    GuildMemberInfo member;
    member.player_id = applicant.player_id;
    member.name = applicant.player_name;
    member.LordID = applicant.lordID;
    member.CombatPoint = applicant.CombatPoint;
    member.KillCounter = applicant.KillCounter;
    // Limits the suggested group to the range from 1 to kNewcomerGroups: an own group of 0 becomes
    // 1, and one above the limit becomes the limit.
    member.army_group = static_cast<uint8_t>(std::clamp(ownGroup, 1, GuildChangeArmyWindow::kNewcomerGroups));
    chooser->Pop(member, true);
}

void UI_Guild_Recruit_ApplyPage::OnClickAssignChangeArmy_(int64_t playerID, int64_t armyGroup) {
    // Tests once more right before sending, independently of the test in ClickAgree_, so an
    // applicant who has gone in the meantime brings up a message instead of a request.
    GuildManager::RecvApplicationInfoList();
    if (GuildManager::IsGuildApplicationInfoExist(playerID)) {
        GuildManager::GuildAcceptJoin(playerID, true, static_cast<int>(armyGroup));
    } else {
        Msg::Show(kApplicantGone);
    }
    Rebuild_();
}

// Sets isCancel_ before the request, as OnGuildAcceptJoinResp_ reads it when the answer comes. If
// the application no longer exists, nothing is sent and the officer is told at once that it is
// declined.
void UI_Guild_Recruit_ApplyPage::ClickCancel_(Ref<UI_GuildInvitePlayerInfo> row) {
    const int64_t player = row->GetGuildApplicantInfo().player_id;
    GuildManager::RecvApplicationInfoList();
    if (GuildManager::IsGuildApplicationInfoExist(player)) {
        isCancel_ = true;
        GuildManager::GuildAcceptJoin(player, false, 0);
    } else {
        Msg::Show(kDeclined);
    }
    Rebuild_();
}

// Shows the declined message only when the answer is a refusal and this page has sent one. Any
// answer rebuilds the list, so an accepted applicant needs no separate handling.
void UI_Guild_Recruit_ApplyPage::OnGuildAcceptJoinResp_(int64_t, int64_t isAccept) {
    if (isAccept == 0 && isCancel_) Msg::Show(kDeclined);
    Rebuild_();
}

// Does the two steps of Rebuild_ with the chooser's closing in between. An open chooser might be
// about the application that has just ended; the id is not compared, so it closes for any removal.
void UI_Guild_Recruit_ApplyPage::OnRecvGuildRemoveApply_(int64_t) {
    GenerateGuildApplyInfos_();
    if (PopWindowManager::instance && PopWindowManager::instance->guildChangeArmyWindow &&
        PopWindowManager::instance->guildChangeArmyWindow->IsActive())
        PopWindowManager::instance->guildChangeArmyWindow->OnClose();
    CheckStatus_();
}

void UI_Guild_Recruit_ApplyPage::OnJoinGuildIsFull_() {
    Msg::Show(kGuildFull);
}

// The window

void UI_Guild_InviteMgr::SetUp() {
    // From here on Notice reaches this window. SetupNotice uses the notice node and its label
    // unchecked, so this method must finish before a page is entered.
    Instance = this;
    titleCtrl_ = Child<UI_TitleController>("Top04");
    titleCtrl_->SetActive(true);
    titleCtrl_->RegisterOnBack({this, &UI_Guild_InviteMgr::BackPrevPage_});
    titleCtrl_->RegisterOnClose({this, &UI_Guild_InviteMgr::CloseGuildScene_});
    titleCtrl_->RegisterOnPromit(nullptr);
    titleCtrl_->SetUp(false);
    invitePage_ = Child("Invite")->GetOrAddComponent<UI_Guild_InvitePage>();
    m_ApplicationPage = Child("Application")->GetOrAddComponent<UI_Guild_Recruit_ApplyPage>();
    // Both pages start hidden and are not set up yet; PageEnter does that for the one it picks.
    invitePage_->GetNode()->SetActive(false);
    m_ApplicationPage->GetNode()->SetActive(false);
    notice_ = Child("Notice");
    noticeLabel_ = Child<ui::Label>("Notice/Label");
}

void UI_Guild_InviteMgr::PageEnter(UIKind kind) {
    // Remembered because PageLeave chooses the page by it. Changing it between the two calls would
    // leave the wrong page and keep the other's listeners registered.
    CurUIKind = kind;
    const bool application = kind == UIKind::Application;
    titleCtrl_->SetTitleText(Format::GetTextData(application ? kApplicationsTitle : kInviteTitle));
    if (application) {
        // Activated, then set up, then entered: PageEnter works with the table and scroll view
        // that SetUp finds.
        m_ApplicationPage->GetNode()->SetActive(true);
        m_ApplicationPage->SetUp();
        m_ApplicationPage->PageEnter();
    } else {
        invitePage_->GetNode()->SetActive(true);
        invitePage_->SetUp();
        invitePage_->PageEnter();
    }
}

void UI_Guild_InviteMgr::PageLeave() {
    CurUIKind == UIKind::Application ? m_ApplicationPage->PageLeave() : invitePage_->PageLeave();
}

void UI_Guild_InviteMgr::SetupNotice(bool shown, const std::string& text) {
    notice_->SetActive(shown);
    noticeLabel_->SetText(text);
}

void UI_Guild_InviteMgr::BackPrevPage_() {
    if (Waiting()) return;
    // The listeners have to go before the scene does, otherwise GuildManager would still hold
    // callbacks into a page that has been unloaded.
    PageLeave();
    FlowMgr::instance->UnLoadScene(Scene::GuildInvite);
}

void UI_Guild_InviteMgr::CloseGuildScene_() {
    // The title bar, if there is one, decides whether the window stays open and is given Waiting
    // as its test; without it the countdown decides alone.
    if (titleCtrl_ ? titleCtrl_->StaysOpenWhileBusy(&Waiting) : Waiting()) return;
    PageLeave();
    // Goes further than BackPrevPage_, which unloads just this scene: here the page list is reset
    // and the guild scene closed as well.
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}
