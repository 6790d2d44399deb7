/*
 * Builds the recruitment window, switches between its two pages and fills the page of sent
 * invitations from GuildManager's records. OnStarted leads to SetUp, which finds the views,
 * registers the taps and then enters the application page; after that ClickTab_ has one page leave
 * before the other enters. The invitation page listens to GuildManager between its PageEnter and
 * PageLeave, and rebuilds its rows when an answer concerns them. An applicant's row keeps a copy
 * of its record and passes the agree and deny taps to callbacks registered from outside. Both ways
 * out of the window call PageLeave before the scene goes.
 */
#include "client/guild/windows/UI_Guild_RecruitMgr.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UI_Guild_MainMgr.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/views/GuildInfoItem.h"
#include "client/guild/views/GuildTexts.h"
#include "client/guild/windows/UI_Guild_InviteMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Guild_RecruitMgr);
REGISTER_COMPONENT(UI_Guild_Recruit_InvitePage);
REGISTER_COMPONENT(GuildApplyInfoItem);

namespace {

constexpr TextId kTitle{800}, kApplications{808}, kInvitations{809}, kNoInvitation{911}, kWithdrawn{208112008};
constexpr TextId kAboutMe{490}, kHomeLevel{782}, kDeny{827}, kAgree{828};
constexpr int kProfileDepth = 10000;

}  // namespace

// The invitations sent

void UI_Guild_Recruit_InvitePage::SetUp() {
    // Must run before PageEnter: the other methods use the views found here without checking them.
    // The row is loaded once, as a template, and cloned for each invitation.
    scrollView_ = Child<SimpleScrollView>("InviteInfoScrollView");
    scrollView_->SetUp();
    noticeObj_ = Child("Notice");
    noticeObj_->Child<ui::Label>("Label")->SetText(Format::GetTextData(kNoInvitation));
    rowTemplate_ = LoadPart("UI/Guild/GuildInviteInfoItem");
    // The page starts hidden because the window opens on the applications; PageEnter shows it.
    GetNode()->SetActive(false);
}

// Registers the two handlers that PageLeave takes away. The rows are built before CheckStatus_,
// which counts them to choose between the list and the notice.
void UI_Guild_Recruit_InvitePage::PageEnter() {
    GuildManager::RegisterOnRecvGuildRemoveInvite({this, &UI_Guild_Recruit_InvitePage::OnRecvGuildRemoveInvite_});
    GuildManager::RegisterOnRecvGuildMemberInfo({this, &UI_Guild_Recruit_InvitePage::OnRecvGuildMemberInfo_});
    GetNode()->SetActive(true);
    GenerateGuildInviteInfos_();
    CheckStatus_();
}

// Names the same object and methods as PageEnter, so that the handlers registered there are the
// ones removed. The window's own PageLeave calls this whichever tab is showing, so it also runs
// when this page was never entered.
void UI_Guild_Recruit_InvitePage::PageLeave() {
    GuildManager::UnRegisterOnRecvGuildRemoveInvite({this, &UI_Guild_Recruit_InvitePage::OnRecvGuildRemoveInvite_});
    GuildManager::UnRegisterOnRecvGuildMemberInfo({this, &UI_Guild_Recruit_InvitePage::OnRecvGuildMemberInfo_});
    GetNode()->SetActive(false);
}

int UI_Guild_Recruit_InvitePage::RowCount() const {
    return scrollView_->GetItemListCount();
}

// Rebuilds the whole list instead of patching it. The old rows are cleared first, or each call
// would add the same invitations again below them; the rows are laid out once, after the last is
// added.
void UI_Guild_Recruit_InvitePage::GenerateGuildInviteInfos_() {
    scrollView_->ClearAllItem();
    GuildManager::RecvInviteInfoList();
    for (const GuildInvitationInfo& invitation : GuildManager::GetInvitInfoList()) {
        const Ref<Node> row = rowTemplate_->Clone();
        const Ref<GuildInviteInfoItem> item = row->Child<GuildInviteInfoItem>(".");
        item->SetUp();
        item->SetGuildInvitationInfo(invitation);
        item->RegisterOnClickCancelBtn({this, &UI_Guild_Recruit_InvitePage::OnClickCancelBtn_});
        scrollView_->AddItem(row);
    }
    scrollView_->TableReposition();
}

// Shows either the notice or the list, never both: with 0 rows the notice is on and the list off,
// with 1 or more the reverse. Call it after every change to the rows, since nothing else updates
// the two.
void UI_Guild_Recruit_InvitePage::CheckStatus_() {
    const bool empty = RowCount() == 0;
    noticeObj_->SetActive(empty);
    scrollView_->GetNode()->SetActive(!empty);
}

// Asks for the withdrawal only if the guild's list still names the player, then takes the row away
// at once without waiting for the answer. The answer comes to OnRecvGuildRemoveInvite_, which
// builds the list anew.
void UI_Guild_Recruit_InvitePage::OnClickCancelBtn_(Ref<GuildInviteInfoItem> row) {
    guildInviteInfoItem_ = row;
    const int64_t player = row->GetGuildInvitationInfo().player_id;
    GuildManager::RecvInviteInfoList();
    for (const GuildInvitationInfo& invitation : GuildManager::GetInvitInfoList()) {
        if (invitation.player_id == player) {
            GuildManager::GuildRemoveInvite(player);
            // Leaving right after the request also means the loop does not go on over a list that
            // the call may have changed.
            break;
        }
    }
    Msg::Show(kWithdrawn);
    if (row) scrollView_->RemoveItem(row->GetNode());
    scrollView_->TableReposition();
    CheckStatus_();
}

// The player's id is not needed, as all rows are rebuilt from the current list whichever
// invitation went.
void UI_Guild_Recruit_InvitePage::OnRecvGuildRemoveInvite_(int64_t) {
    GenerateGuildInviteInfos_();
    CheckStatus_();
}

// Member info arrives for other players too, so the rows are rebuilt only if the player is among
// the invited. The return must follow the rebuild: it refreshes and walks the same list that this
// loop is on.
void UI_Guild_Recruit_InvitePage::OnRecvGuildMemberInfo_(int64_t playerID) {
    for (const GuildInvitationInfo& invitation : GuildManager::GetInvitInfoList()) {
        if (invitation.player_id != playerID) continue;
        GenerateGuildInviteInfos_();
        CheckStatus_();
        return;
    }
}

// An applicant's row with their words

void GuildApplyInfoItem::SetUp() {
    // Finds the labels that SetGuildApplicantInfo writes to, so it has to run before that method.
    vipLabel_ = Child<ui::Label>("VIP/Value");
    nameLabel_ = Child<ui::Label>("Name");
    Child("Name")->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn(
        {this, &GuildApplyInfoItem::OnClickPlayerName_});
    Child<ui::Label>("Description")->SetText(Format::GetTextData(kAboutMe));
    introductionLabel_ = Child<ui::Label>("Introduction/Label");
    homeLabel_ = Child<ui::Label>("Home/Label");
    powerLabel_ = Child<ui::Label>("Power/Label");
    killLabel_ = Child<ui::Label>("Kill/Label");
    languageLabel_ = Child<ui::Label>("Language/Label");
    playerAvatar_ = Child<PlayerAvatar>("PlayerAvatar");
    playerAvatar_->SetUp();
    // The avatar takes no taps of its own; the name is what opens the player's profile.
    playerAvatar_->SetClickActive(false);
    Child("TranslationButton")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &GuildApplyInfoItem::ClickTranslationBtn_});
    // Gives both buttons the same set-up, so they differ only in path, look, text and tap.
    const auto button = [this](std::string_view path, ButtonEnum::eStatus look, TextId text, Action<> tap) {
        const Ref<SingleLineButton> made = Child<SingleLineButton>(path);
        made->SetUp();
        made->SetStatus(look);
        made->SetMode(ButtonEnum::TEXT);
        made->SetCenterText(Format::GetTextData(text));
        made->OnClickBtn = std::move(tap);
    };
    button("DenyButton/SingleLineButton", ButtonEnum::RED_S, kDeny, {this, &GuildApplyInfoItem::ClickCancel_});
    button("AgreeButton/SingleLineButton", ButtonEnum::GREEN_S, kAgree, {this, &GuildApplyInfoItem::ClickAgree_});
}

// Keeps a copy of the record and shows it. The copy is what the later taps go by, so a row given
// another applicant also answers for that one.
void GuildApplyInfoItem::SetGuildApplicantInfo(const GuildApplicantInfo& info) {
    guildApplicantInfo_ = info;
    vipLabel_->SetText(std::to_string(info.vipLV));
    // Plain runs on the name alone and the tags are put round its result; the other way round,
    // they would be part of the text it works on.
    nameLabel_->SetText("[u]" + GuildTexts::Plain(info.player_name) + "[-]");
    playerAvatar_->SetPlayerID(info.player_id);
    playerAvatar_->ChangeAvatarIcon(info.lordID);
    introductionLabel_->SetText(GuildTexts::Plain(info.desc));
    homeLabel_->SetText(Format::Text(kHomeLevel, static_cast<int>(info.HomeLV)));
    powerLabel_->SetText(GuildTexts::Power(info.CombatPoint));
    killLabel_->SetText(GuildTexts::Power(info.KillCounter));
    languageLabel_->SetText(GuildTexts::Language(info.Lang));
}

void GuildApplyInfoItem::OnClickPlayerName_() {
    Taps::PlayConfirm();
    LordInfoMgr::Instance().LoadLordInfoMainScene(guildApplicantInfo_.player_id, kProfileDepth);
}

void GuildApplyInfoItem::ClickTranslationBtn_() {
    Msg::Show(TextId{100000036});
}

// Hands over the row itself, from which the listener can read the applicant with
// GetGuildApplicantInfo. Nothing is answered or removed here, and with no callback registered the
// tap does nothing.
void GuildApplyInfoItem::ClickCancel_() {
    if (OnClickCancel_) OnClickCancel_(this);
}

void GuildApplyInfoItem::ClickAgree_() {
    if (OnClickAgree_) OnClickAgree_(this);
}

// The window

void UI_Guild_RecruitMgr::SetUp() {
    SetUpApplicationListMgr_();
    PageEnter();
}

void UI_Guild_RecruitMgr::SetUpApplicationListMgr_() {
    titleCtrl_ = Child<UI_TitleController>("Top03");
    titleCtrl_->SetActive(true);
    titleCtrl_->RegisterOnBack({this, &UI_Guild_RecruitMgr::BackPrevPage_});
    titleCtrl_->RegisterOnClose({this, &UI_Guild_RecruitMgr::CloseGuildScene_});
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    // Each page component is added if its node does not carry one. Both are set up here, before
    // PageEnter or a tab can reach them.
    applyPage_ = Child("Apply")->GetOrAddComponent<UI_Guild_Recruit_ApplyPage>();
    applyPage_->SetUp();
    invitePage_ = Child("Invite")->GetOrAddComponent<UI_Guild_Recruit_InvitePage>();
    invitePage_->SetUp();
    tabs_ = Child<UI_RightPageController>("TabRight");
    tabs_->RegisterOnClickPage({this, &UI_Guild_RecruitMgr::ClickTab_});
    // The order of the titles fixes the indices that ClickTab_ tests: 0 for applications, 1 for
    // invitations. The last argument, 0, agrees with the page that PageEnter opens.
    tabs_->SetUp({Format::GetTextData(kApplications), Format::GetTextData(kInvitations)},
                 {"tab_application", "tab_invited"}, 0);
}

void UI_Guild_RecruitMgr::PageEnter() {
    applyPage_->PageEnter();
}

// Leaves both pages without asking which is showing, so no handler of the invitation page outlasts
// the window's use.
void UI_Guild_RecruitMgr::PageLeave() {
    applyPage_->PageLeave();
    invitePage_->PageLeave();
}

// The page shown leaves before the other enters, so the two are not active together. An index
// other than 0 or 1 changes nothing.
void UI_Guild_RecruitMgr::ClickTab_(int tabIndex) {
    if (tabIndex == 1) {
        applyPage_->PageLeave();
        invitePage_->PageEnter();
    } else if (tabIndex == 0) {
        invitePage_->PageLeave();
        applyPage_->PageEnter();
    }
}

void UI_Guild_RecruitMgr::BackPrevPage_() {
    PageLeave();
    // The hall's page stack holds only its own page, so going back leaves this window for the hall.
    FlowMgr::instance->UnLoadScene(Scene::GuildRecruit);
    UI_Guild_MainMgr::ShowAgain();
}

// Closes the whole guild, not just this window: the page list is emptied as well, whereas
// BackPrevPage_ unloads one scene and shows the hall again.
void UI_Guild_RecruitMgr::CloseGuildScene_() {
    PageLeave();
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}
