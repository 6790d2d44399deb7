/*
 * Runs a two-tab panel in which a player without a guild follows up applications and invitations.
 * Each tab page clones a row prefab per guild, gives the row its record and callbacks, and turns
 * the row's taps into GuildManager requests. Answers come back through GuildManager registrations,
 * which a page adds in PageEnter and removes in PageLeave, so the panel leaves one page before it
 * enters the other. The application page fetches and reads its list in one go, while the
 * invitation page sends a request and draws when the answer arrives. Rows need SetUp before
 * SetGuildInfo, because SetUp finds the labels that the figures are written to.
 */
#include "client/guild/windows/UI_Guild_Create_NoticePage.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/emblem/GuildIcon.h"
#include "client/guild/views/GuildTexts.h"
#include "client/lord/LordInfoMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(ApplyInfoItem);
REGISTER_COMPONENT(InviteInfoItem);
REGISTER_COMPONENT(UI_Guild_Create_Notice_ApplyPage);
REGISTER_COMPONENT(UI_Guild_Create_Notice_InvitePage);
REGISTER_COMPONENT(UI_Guild_Create_NoticePage);

namespace {

constexpr std::string_view kButtonTemplate = "prefabs/Common/ButtonController/SingleLineButton";
constexpr std::string_view kApplyRow = "prefabs/Guild/0_NoGuild/Notice/ApplyInfoItem";
constexpr std::string_view kInviteRow = "prefabs/Guild/0_NoGuild/Notice/InviteInfoItem";
constexpr TextId kApplied{824}, kWithdraw{807}, kInvitedBy{880}, kAgree{201020009}, kDeny{827};
constexpr TextId kWithdrawn{907}, kNoApplication{909}, kNoInvitation{908}, kRefused{208112009};
constexpr TextId kFull{208111005}, kInvitationGone{208112011}, kDisbanded{439}, kApplications{808}, kInvitations{809};
constexpr int kProfileDepth = 10000;

// Adds the button prefab under the holder and configures the SingleLineButton inside it, with
// SetUp run before look, mode and text. The callers here drop the returned reference and count on
// the node staying under its holder.
Ref<SingleLineButton> MakeButton(const Ref<Node>& holder, ButtonEnum::eStatus look, TextId text, Action<> tap) {
    const Ref<SingleLineButton> button = AddPart(holder, kButtonTemplate)->Child<SingleLineButton>("SingleLineButton");
    button->SetUp();
    button->SetStatus(look);
    button->SetMode(ButtonEnum::TEXT);
    button->SetCenterText(Format::GetTextData(text));
    button->OnClickBtn = std::move(tap);
    return button;
}

// Filled by position in both rows' SetGuildInfo. The six labels share one type, so two swapped
// entries still compile and simply show, say, the power where the gift level belongs.
struct GuildFigures {
    Ref<ui::Label> shortName, name, power, gift, members, language;
    Ref<GuildIcon> icon;
};

// Shared by both kinds of row, so a guild reads the same in either tab. Each reference is used
// without a null check, so the row's SetUp must have run.
void ShowFigures(const GuildFigures& parts, const GuildInfo& guild) {
    parts.shortName->SetText(GuildTexts::Tag(guild.short_name));
    parts.name->SetText(GuildTexts::Plain(guild.name));
    parts.icon->SetGuildIconInfo(guild.icon);
    parts.power->SetText(GuildTexts::Power(guild.combat_point));
    parts.gift->SetText(GuildTexts::GiftLevel(guild));
    parts.members->SetText(GuildTexts::Members(guild));
    parts.language->SetText(GuildTexts::Language(guild.language));
}

}  // namespace

// The rows

void ApplyInfoItem::SetUp() {
    // Runs once for each cloned row, before SetGuildInfo. It keeps the label references for later
    // writes, while the title is fixed text and needs no member.
    Child<ui::Label>("TitleLabel")->SetText(Format::GetTextData(kApplied));
    shortNameLabel_ = Child<ui::Label>("ShortNameLabel");
    guildNameLabel_ = Child<ui::Label>("GuildNameLabel");
    powerLabel_ = Child<ui::Label>("Power/Label");
    giftLabel_ = Child<ui::Label>("Gift/Label");
    memberLabel_ = Child<ui::Label>("Member/Label");
    languageLabel_ = Child<ui::Label>("Language/Label");
    guildIcon_ = Child<GuildIcon>("GuildIcon");
    guildIcon_->SetUp();
    MakeButton(Child("CancelButton"), ButtonEnum::RED_S, kWithdraw, {this, &ApplyInfoItem::OnClickCancel_});
}

void ApplyInfoItem::SetGuildInfo(const GuildInfo& guild) {
    // The row keeps its own copy, so its record outlives a refetch of GuildManager's list, and the
    // cancel callback can be given a reference to it.
    guildInfo_ = guild;
    ShowFigures({shortNameLabel_, guildNameLabel_, powerLabel_, giftLabel_, memberLabel_, languageLabel_, guildIcon_},
                guild);
}

// Hands over the row's node as well as the guild, because the page needs the node to take the row
// out of the scroll view. The guild is a reference into this row and is good only while the row
// lives. With no callback registered, a tap does nothing.
void ApplyInfoItem::OnClickCancel_() {
    if (OnClickCancelBtn_) OnClickCancelBtn_(GetNode(), guildInfo_);
}

void InviteInfoItem::SetUp() {
    Child<ui::Label>("Title/InviteLabel")->SetText(Format::GetTextData(kInvitedBy));
    shortNameLabel_ = Child<ui::Label>("Title/ShortNameLabel");
    nameLabel_ = Child<ui::Label>("Title/NameLabel");
    powerLabel_ = Child<ui::Label>("Power/Label");
    giftLabel_ = Child<ui::Label>("Gift/Label");
    memberLabel_ = Child<ui::Label>("Member/Label");
    languageLabel_ = Child<ui::Label>("Language/Label");
    playerInfo_ = Child<PlayerInfo>("PlayerInfo");
    playerInfo_->SetUp();
    playerInfo_->RegisterOnClickPlayerName({this, &InviteInfoItem::OnClickPlayerName_});
    guildIcon_ = Child<GuildIcon>("GuildIcon");
    guildIcon_->SetUp();
    MakeButton(Child("AgreeButton"), ButtonEnum::GREEN_S, kAgree, {this, &InviteInfoItem::Agree_});
    MakeButton(Child("DenyButton"), ButtonEnum::RED_S, kDeny, {this, &InviteInfoItem::Deny_});
}

void InviteInfoItem::SetGuildInfo(const GuildInfo& guild) {
    guildInfo_ = guild;
    ShowFigures({shortNameLabel_, nameLabel_, powerLabel_, giftLabel_, memberLabel_, languageLabel_, guildIcon_},
                guild);
    // The leader's name is the one value taken from the record here. The rank is always passed as
    // R5 and the rest as -1 or empty text. The leader's player id is not set here; it is looked up
    // when the name is tapped.
    playerInfo_->SetData(eGuildJob::R5, "", -1, guild.head_name.str(), "");
    playerInfo_->ShowInfo(true, false, true, true, false, false);
}

// Ignores the id that comes with the tap and asks for the inviting guild's army groups instead,
// since the leader's id is found there. The listener is registered before the query goes out, so
// that the answer finds it.
void InviteInfoItem::OnClickPlayerName_(int64_t) {
    Taps::PlayConfirm();
    GuildManager::RegisterOnRecvQueryArmyGroups({this, &InviteInfoItem::OnRecvQueryArmyGroups_});
    GuildManager::QueryArmyGroupsByGuildID(guildInfo_.guild_id);
}

// Opens the profile of the first group leader found and stops. Entries without a group or without
// a leader are passed over: for an empty entry, a group with no leader, then one led by player 42,
// it opens 42. If no group has a leader, nothing opens.
void InviteInfoItem::OnRecvQueryArmyGroups_(const ArmyGroups& groups) {
    for (const Maybe<ArmyGroup>& group : groups) {
        if (!group || !group->leaderMemberInfo) continue;
        LordInfoMgr::Instance().LoadLordInfoMainScene(group->leaderMemberInfo->player_id, kProfileDepth);
        return;
    }
}

void InviteInfoItem::Agree_() {
    if (OnClickAgree_) OnClickAgree_(this);
}

void InviteInfoItem::Deny_() {
    if (OnClickDeny_) OnClickDeny_(this);
}

// The applications

void UI_Guild_Create_Notice_ApplyPage::SetUp() {
    // The notice text is written once here; afterwards the page merely switches the notice on and
    // off. The row prefab is also loaded once and cloned for each guild.
    applyInfoScrollView_ = Child<SimpleScrollView>("ApplyInfoScrollView");
    applyInfoScrollView_->SetUp();
    noticeObj_ = Child("Notice");
    noticeObj_->Child<ui::Label>("Label")->SetText(Format::GetTextData(kNoApplication));
    rowTemplate_ = LoadPart(kApplyRow);
}

// Listens for removals before drawing, so that an application that ends while the tab is open
// leads to a rebuild.
void UI_Guild_Create_Notice_ApplyPage::PageEnter() {
    GuildManager::RegisterOnRecvPlayerRemoveApply({this, &UI_Guild_Create_Notice_ApplyPage::OnRecvPlayerRemoveApply_});
    GetNode()->SetActive(true);
    Rebuild_();
}

void UI_Guild_Create_Notice_ApplyPage::PageLeave() {
    // Must name the same object and method as PageEnter. The panel also calls PageLeave on pages
    // that were not entered, so nothing here may depend on an earlier PageEnter.
    GuildManager::UnRegisterOnRecvPlayerRemoveApply(
        {this, &UI_Guild_Create_Notice_ApplyPage::OnRecvPlayerRemoveApply_});
    GetNode()->SetActive(false);
}

// Notice and list exclude each other: exactly one of the two is active after this call.
void UI_Guild_Create_Notice_ApplyPage::ShowStatus_(bool empty) {
    noticeObj_->SetActive(empty);
    applyInfoScrollView_->GetNode()->SetActive(!empty);
}

void UI_Guild_Create_Notice_ApplyPage::Rebuild_() {
    // Old rows go first, then the list is fetched, then read; reading before the fetch would show
    // the earlier state. The loop walks GuildManager's own list by reference, so nothing inside it
    // may change that list.
    applyInfoScrollView_->ClearAllItem();
    GuildManager::RecvPlayerApplyGuildList();
    const std::vector<GuildInfo>& guilds = GuildManager::GetPlayerApplyGuildList();
    ShowStatus_(guilds.empty());
    for (const GuildInfo& guild : guilds) {
        const Ref<Node> row = rowTemplate_->Clone();
        const Ref<ApplyInfoItem> item = row->Child<ApplyInfoItem>(".");
        item->SetUp();
        item->SetGuildInfo(guild);
        item->RegisterOnClickCancelBtn({this, &UI_Guild_Create_Notice_ApplyPage::OnClickCancelBtn_});
        applyInfoScrollView_->AddItem(row);
    }
    // Laid out once after the loop, when all rows are in, rather than once per row.
    applyInfoScrollView_->TableReposition();
}

// Fetches the list again before acting, because the application may have ended since the row was
// drawn. The player is told it is withdrawn in either case, but a removal is sent only if the
// application still exists.
void UI_Guild_Create_Notice_ApplyPage::OnClickCancelBtn_(Ref<Node> row, const GuildInfo& guild) {
    GuildManager::RecvPlayerApplyGuildList();
    Msg::Show(kWithdrawn);
    const uint32_t guildID = guild.guild_id;
    // Passes a temporary copy because the reference points into the row. Should the removal bring
    // on a rebuild during the call, that row is cleared away while the copy lasts until the call
    // returns.
    if (GuildManager::IsPlayerApplyGuild(guildID)) GuildManager::RemoveApplicationGuildInfo(GuildInfo(guild));
    // The core's answer may have rebuilt the list already.
    if (row) applyInfoScrollView_->RemoveItem(row);
    applyInfoScrollView_->TableReposition();
    // Counted after the removal: taking out one of two rows leaves 1 and the list stays, taking
    // out the last leaves 0 and the notice replaces it.
    if (applyInfoScrollView_->GetItemListCount() == 0) ShowStatus_(true);
}

// The invitations

void UI_Guild_Create_Notice_InvitePage::SetUp() {
    inviteInfoScrollView_ = Child<SimpleScrollView>("InviteInfoScrollView");
    inviteInfoScrollView_->SetUp();
    noticeObj_ = Child("Notice");
    noticeObj_->Child<ui::Label>("Label")->SetText(Format::GetTextData(kNoInvitation));
    rowTemplate_ = LoadPart(kInviteRow);
}

// Draws nothing itself. The request on the last line is answered through OnRecvInvitationList_, so
// the listeners have to be in place before it is sent.
void UI_Guild_Create_Notice_InvitePage::PageEnter() {
    GuildManager::RegisterOnAceptInvitation({this, &UI_Guild_Create_Notice_InvitePage::OnAceptInvitationCB_});
    GuildManager::RegisterOnRecvInvitationGuildInfo({this, &UI_Guild_Create_Notice_InvitePage::OnRecvInvitationList_});
    GuildManager::RegisterOnJoinGuildIsFull({this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsFull_});
    GuildManager::RegisterOnJoinGuildIsCancelInvite(
        {this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsCancelInvite_});
    GuildManager::RegisterOnJoinGuildIsDismiss({this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsDismiss_});
    GuildManager::RecvPlayerGuildInviteList();
}

void UI_Guild_Create_Notice_InvitePage::ClearSlots_() {
    // Mirrors the five registrations in PageEnter. A listener added there needs its counterpart
    // here, or it would go on calling this page after the tab is left.
    GuildManager::UnRegisterOnAceptInvitation({this, &UI_Guild_Create_Notice_InvitePage::OnAceptInvitationCB_});
    GuildManager::UnRegisterOnRecvInvitationGuildInfo(
        {this, &UI_Guild_Create_Notice_InvitePage::OnRecvInvitationList_});
    GuildManager::UnRegisterOnJoinGuildIsFull({this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsFull_});
    GuildManager::UnRegisterOnJoinGuildIsCancelInvite(
        {this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsCancelInvite_});
    GuildManager::UnRegisterOnJoinGuildIsDismiss({this, &UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsDismiss_});
}

void UI_Guild_Create_Notice_InvitePage::PageLeave() {
    ClearSlots_();
    GetNode()->SetActive(false);
}

// Ignores the ids it receives and rebuilds from GuildManager's stored invitations. Unlike the
// application page it fetches nothing, since it is itself the answer to a fetch.
void UI_Guild_Create_Notice_InvitePage::OnRecvInvitationList_(const std::vector<int>&) {
    GetNode()->SetActive(true);
    inviteInfoScrollView_->ClearAllItem();
    const std::vector<GuildInfo>& guilds = GuildManager::data.playerGuildInviteList;
    noticeObj_->SetActive(guilds.empty());
    inviteInfoScrollView_->GetNode()->SetActive(!guilds.empty());
    for (const GuildInfo& guild : guilds) {
        const Ref<Node> row = rowTemplate_->Clone();
        const Ref<InviteInfoItem> item = row->Child<InviteInfoItem>(".");
        item->SetUp();
        item->SetGuildInfo(guild);
        item->RegisterOnClickAgree({this, &UI_Guild_Create_Notice_InvitePage::ClickAgree_});
        item->RegisterOnClickDeny({this, &UI_Guild_Create_Notice_InvitePage::ClickDeny_});
        inviteInfoScrollView_->AddItem(row);
    }
    inviteInfoScrollView_->TableReposition();
}

// The flag is set before the request because the handlers for the answer read it. The row stays in
// place until the refreshed list arrives.
void UI_Guild_Create_Notice_InvitePage::ClickAgree_(Ref<InviteInfoItem> row) {
    currentInviteInfoItem_ = row;
    isDeny_ = false;
    GuildManager::AceptInvitation(row->GetGuildInfo().guild_id, true);
}

void UI_Guild_Create_Notice_InvitePage::ClickDeny_(Ref<InviteInfoItem> row) {
    currentInviteInfoItem_ = row;
    isDeny_ = true;
    GuildManager::AceptInvitation(row->GetGuildInfo().guild_id, false);
}

// Both conditions are needed for the refusal message. After a tap on deny, an answer with isAccept
// 0 and BASIC_SUCCESS shows it; with another result nothing is shown here, but the flag is cleared
// all the same. An answer with isAccept 1 goes straight to the refetch.
void UI_Guild_Create_Notice_InvitePage::OnAceptInvitationCB_(int isAccept, int, int resultID) {
    if (isAccept == 0 && isDeny_) {
        // A refused or lost decline has said why, and the invitation stands.
        if (resultID == GameResult::BASIC_SUCCESS) Msg::Show(kRefused);
        isDeny_ = false;
    }
    // Asked for after every answer, successful or not. The rows are redrawn from what comes back
    // instead of being removed here by hand.
    GuildManager::RecvPlayerGuildInviteList();
}

void UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsFull_() {
    // Concerns joining, so it stays silent while a decline is pending: a player who refuses a
    // guild need not hear that it is full. The next two handlers follow the same rule.
    if (!isDeny_) Msg::Show(kFull);
}

void UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsCancelInvite_() {
    if (!isDeny_) Msg::Show(kInvitationGone);
}

void UI_Guild_Create_Notice_InvitePage::OnJoinGuildIsDismiss_() {
    if (!isDeny_) Msg::Show(kDisbanded);
}

// The panel

void UI_Guild_Create_NoticePage::Setup() {
    applyObj_ = Child("Apply");
    inviteObj_ = Child("Invite");
    tabs_ = Child<UI_RightPageController>("TabRight");
    tabs_->RegisterOnClickPage({this, &UI_Guild_Create_NoticePage::OnClickTab_});
    // Titles and tab names follow the order of eTab, applications at 0 and invitations at 1,
    // because OnClickTab_ compares the index it gets with those values.
    tabs_->SetUp({Format::GetTextData(kApplications), Format::GetTextData(kInvitations)},
                 {"tab_application", "tab_invited"}, APPLY);
    applyPage_ = applyObj_->GetOrAddComponent<UI_Guild_Create_Notice_ApplyPage>();
    applyPage_->SetUp();
    invitePage_ = inviteObj_->GetOrAddComponent<UI_Guild_Create_Notice_InvitePage>();
    invitePage_->SetUp();
    // The panel stays hidden until PageEnter, which also chooses the tab.
    GetNode()->SetActive(false);
}

// Opens on the applications, whichever tab was used last. The invitation page is left first, so
// its listeners are gone before the other page adds its own.
void UI_Guild_Create_NoticePage::PageEnter() {
    GuildManager::RecvPlayerApplyGuildList();
    invitePage_->PageLeave();
    applyPage_->PageEnter();
    tabs_->SetStartIndex(APPLY);
    applyObj_->SetActive(true);
    inviteObj_->SetActive(false);
    GetNode()->SetActive(true);
}

void UI_Guild_Create_NoticePage::PageLeave() {
    // Leaves both pages, as the panel does not record which tab is open.
    applyPage_->PageLeave();
    invitePage_->PageLeave();
    GetNode()->SetActive(false);
}

// Leaves the old page before entering the new one, so the two never listen together after a
// switch. An index that matches neither tab, such as 2, enters no page and hides both objects.
void UI_Guild_Create_NoticePage::OnClickTab_(int tabIndex) {
    if (tabIndex == INVITE) {
        applyPage_->PageLeave();
        invitePage_->PageEnter();
    } else if (tabIndex == APPLY) {
        invitePage_->PageLeave();
        applyPage_->PageEnter();
    }
    // Makes the invitation tab visible at once, without waiting for the list that its PageEnter
    // has requested.
    applyObj_->SetActive(tabIndex == APPLY);
    inviteObj_->SetActive(tabIndex == INVITE);
}
