/*
 * Runs the window for a player without a guild, together with the invitation rows inside it. SetUp
 * registers for the guild's news, wires the title bar and buttons, and ends by drawing the
 * invitations held in GuildManager::data. A tap on a row goes through Answer to GuildManager,
 * whose reply reaches one static callback that asks for the invitation list again. Guild news
 * closes the whole UI. The GuildManager callbacks are shared with other windows, so the code
 * registers them again right before it depends on them.
 */
#include "client/guild/UIGuildIntro.h"

#include "client/ui/widgets/buttons/ButtonEvent.h"

#include "client/guild/windows/UI_Guild_Create_NoticePage.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/guild/windows/UIGuildCreate.h"
#include "client/guild/windows/UIGuildList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIGuildIntro);
REGISTER_COMPONENT(UIGuildInvitationItem);

namespace {

constexpr TextId kTitle{200000002}, kBanner{208000001}, kFirstDescription{208000002};
constexpr TextId kJoin{201020009}, kFound{208000007}, kInvitations{208000008}, kJoinInvited{208000009};
constexpr TextId kDeclined{208112009};
constexpr int kDescriptionLines = 5;
constexpr std::string_view kInvitationItemPath = "UI/Guild/GuildInvitationItem";

// A missing node is skipped, and a node without a Button gets one, so callers may pass the result
// of a lookup unchecked.
void OnTap(const Ref<Node>& node, Action<> action) {
    if (node) node->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
}

}  // namespace

// Must run before Setup, which writes to the labels fetched here without a check. Only the flag
// may be absent, and both methods test for it.
void UIGuildInvitationItem::InitUI(Ref<ui::ScrollView>) {
    m_Sp_BG = Find<ui::Sprite>("Bg");
    m_GuildFlag = Find<GuildFlag>("GuildFlagRoot/GuildFlag");
    if (m_GuildFlag) m_GuildFlag->SetUp();
    m_Lbl_GuildName = Child<ui::Label>("Label_GuildName");
    m_Lbl_GuildLanguage = Child<ui::Label>("Label_Language");
    m_Btn_Accept = Child("AcceptBtn");
    m_Btn_Deny = Child("DeclineBtn");
    OnTap(m_Btn_Accept, {this, [this] { OnAcceptClick(m_Btn_Accept); }});
    OnTap(m_Btn_Deny, {this, [this] { OnDenyClick(m_Btn_Deny); }});
    // The callback is static and tied to no row, so a reply can still be handled when the row that
    // asked is gone.
    GuildManager::RegisterOnAceptInvitation(&UIGuildInvitationItem::OnAcceptInvitationCB);
}

// Fills the row for one guild and may run again on the same row with another. The row keeps its
// own copy of the record, because Answer needs the guild's id later, when the shared list may have
// changed.
void UIGuildInvitationItem::Setup(const GuildInfo& guildInfo) {
    m_GuildInfo = guildInfo;
    if (m_GuildFlag) m_GuildFlag->SetGuildIconInfo(guildInfo.icon);
    m_Lbl_GuildName->SetText(GuildTexts::Tag(guildInfo.short_name) + " " + GuildTexts::Plain(guildInfo.name));
    m_Lbl_GuildLanguage->SetText(GuildTexts::Language(guildInfo.language));
}

void UIGuildInvitationItem::OnAcceptClick(Ref<Node>) {
    Taps::PlayConfirm();
    // The guild list or the founding page, opened and left since the intro set up, gave up the guild's news: the
    // intro takes it again, to close once the player is in the guild.
    if (const Ref<UIGuildIntro> intro = GetNode()->FindInParents<UIGuildIntro>())
        GuildManager::RegisterOnRecvGuildInfo({intro, &UIGuildIntro::OnRecvGuildInfo});
    // Sent after the registration, so that the intro is already listening when the reply comes.
    Answer(true);
}

void UIGuildInvitationItem::OnDenyClick(Ref<Node>) {
    Taps::PlayConfirm();
    Answer(false);
}

// Both buttons end here. The answer names the guild last given to Setup, so a reused row answers
// for the guild it currently shows.
void UIGuildInvitationItem::Answer(bool accept) {
    // The notices' invitations, opened and left since the rows set up, gave up the answer's slot: the row takes it
    // again, so that a refusal refreshes the list and the invitation that cannot be taken goes.
    GuildManager::RegisterOnAceptInvitation(&UIGuildInvitationItem::OnAcceptInvitationCB);
    GuildManager::AceptInvitation(m_GuildInfo.guild_id, accept);
}

// Asks for the invitations again whatever the result, so the list follows the server after a
// failure too. Only a successful decline shows a message here: isAccept 0 with BASIC_SUCCESS does,
// while isAccept 1 with the same result does not.
void UIGuildInvitationItem::OnAcceptInvitationCB(int isAccept, int, int resultId) {
    // A refused or lost decline has said why, and the invitation stands.
    if (!isAccept && resultId == GameResult::BASIC_SUCCESS) Msg::Show(kDeclined);
    GuildManager::RecvPlayerGuildInviteList();
}

void UIGuildInvitationItem::OnDestroyed() {
    GuildManager::UnRegisterOnAceptInvitation(&UIGuildInvitationItem::OnAcceptInvitationCB);
}

void UIGuildIntro::OnClickNoticeBtn() {
    Taps::PlayConfirm();
    m_NoticePage->PageEnter();
    // The title bar stays over the notices; its back button and the back key lead back here.
    Child<UI_TitleController>("Top04")->RegisterOnBack({this, &UIGuildIntro::OnClickNoticeCloseBtn});
}

// Undoes OnClickNoticeBtn: the notices leave, and the title bar gets back the empty back handler
// that SetUp gave it.
void UIGuildIntro::OnClickNoticeCloseBtn() {
    m_NoticePage->PageLeave();
    Child<UI_TitleController>("Top04")->RegisterOnBack(nullptr);
}

// The order matters at the end: the invitation nodes have to be fetched before the list is drawn,
// since RefreshPlayerGuildInviteList uses them unchecked.
void UIGuildIntro::SetUp() {
    GuildManager::RegisterOnRecvGuildInfo({this, &UIGuildIntro::OnRecvGuildInfo});
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top04");
    title->SetActive(true);
    title->RegisterOnBack(nullptr);
    title->RegisterOnClose({this, &UIGuildIntro::OnClickCloseBtn});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));

    SetTextAt(GetNode(), "IntroInfo/Banner/Label", Format::GetTextData(kBanner));
    // The description's texts have consecutive ids: Label_0 takes 208000002 and Label_4 takes
    // 208000006, just below kFound at 208000007. More lines would run into the button's text.
    for (int line = 0; line < kDescriptionLines; ++line) {
        SetTextAt(GetNode(), "IntroInfo/Description/Label_" + std::to_string(line),
                  Format::GetTextData(kFirstDescription + line));
    }
    m_JoinBtn = Child<UniversalButton>("IntroInfo/JoinBtn/UniversalButton");
    m_JoinBtn->SetUp(ButtonEnum::BLUE, {this, &UIGuildIntro::OnClickJoinBtn});
    m_JoinBtn->ShowText(Format::GetTextData(kJoin));
    const Ref<UniversalButton> create = Child<UniversalButton>("IntroInfo/CreateBtn/UniversalButton");
    create->SetUp(ButtonEnum::GREEN, {this, &UIGuildIntro::OnClickCreateBtn});
    create->ShowText(Format::GetTextData(kFound));

    // The notices are optional. Without the button m_NoticePage stays empty, but then neither of
    // the handlers that use it is bound.
    if (const Ref<Node> notices = Find("IntroInfo/NoticeBtn")) {
        notices->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UIGuildIntro::OnClickNoticeBtn});
        m_NoticePage = Child<UI_Guild_Create_NoticePage>("NoticePage");
        m_NoticePage->Setup();
        Child<ButtonEvent>("NoticePage/CloseBtn")->RegisterOnClickBtn({this, &UIGuildIntro::OnClickNoticeCloseBtn});
    }

    m_Obj_Banner = Child("IntroInfo/Banner");
    m_Obj_Invitation = Child("IntroInfo/Invitation");
    m_InvitationTitle = Child<ui::Label>("IntroInfo/Invitation/Label");
    m_SV_Invitation = Child<ui::ScrollView>("IntroInfo/Invitation/Panel_List");
    m_GridInvitation = Child<ui::Grid>("IntroInfo/Invitation/Panel_List/Grid");
    RefreshPlayerGuildInviteList();
}

// The banner and the invitation panel exclude each other, and the join button's text follows the
// same choice. It can run again at any time after SetUp.
void UIGuildIntro::RefreshPlayerGuildInviteList() {
    const std::vector<GuildInfo>& invitations = GuildManager::data.playerGuildInviteList;
    const int count = static_cast<int>(invitations.size());
    if (count < 1) {
        m_Obj_Invitation->SetActive(false);
        m_Obj_Banner->SetActive(true);
        m_JoinBtn->ShowText(Format::GetTextData(kJoin));
        return;
    }
    m_JoinBtn->ShowText(Format::GetTextData(kJoinInvited));
    m_InvitationTitle->SetText(Format::Text(kInvitations, count));
    m_Obj_Invitation->SetActive(true);
    m_Obj_Banner->SetActive(false);
    // The template is made once and placed beside the grid rather than in it, so it is not counted
    // among the rows. It stays inactive; only its clones are shown.
    if (!m_UiGuildInvitationItem) {
        const Ref<Node> row = LoadPart(kInvitationItemPath)->Clone(m_Obj_Invitation);
        m_UiGuildInvitationItem = row->Child<UIGuildInvitationItem>(".");
        row->SetActive(false);
    }
    const Ref<Node> grid = m_GridInvitation->GetNode();
    while (static_cast<int>(grid->Children().size()) < count) GenerateInvitationObj();
    const std::vector<Ref<Node>> rows = grid->Children();
    // Rows beyond the count are hidden, not removed. With 5 rows and 3 invitations, rows 0 to 2
    // are filled and rows 3 and 4 are switched off.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Ref<Node>& row = rows.at(static_cast<size_t>(i));
        row->SetActive(i < count);
        // A hidden row has no invitation at its index, so reading on would go past the end of the
        // list.
        if (i >= count) continue;
        const GuildInfo& guild = invitations.at(static_cast<size_t>(i));
        // Numbering starts at 1: the invitation at index 0 names its row "1:" followed by the
        // guild's name.
        row->SetName(Format::Fill("{0}:{1}", i + 1, guild.name.str()));
        row->Child<UIGuildInvitationItem>(".")->Setup(guild);
    }
    // Comes last, once it is settled which rows are shown.
    m_GridInvitation->Reposition();
}

// The template is inactive, so its clone has to be switched on. InitUI runs here, once for each
// row, which leaves only Setup to later refreshes.
Ref<Node> UIGuildIntro::GenerateInvitationObj() {
    const Ref<Node> row = m_UiGuildInvitationItem->GetNode()->Clone(m_GridInvitation->GetNode());
    PlaceUnder(row, nullptr);
    row->SetActive(true);
    row->Child<UIGuildInvitationItem>(".")->InitUI(m_SV_Invitation);
    return row;
}

void UIGuildIntro::OnClickJoinBtn() {
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList, [](Ref<UIGuildList> list) { list->SetUp(0); });
}

void UIGuildIntro::OnClickCreateBtn() {
    FlowMgr::instance->ShowScene<UIGuildCreate>(Scene::GuildCreate, [](Ref<UIGuildCreate> window) { window->SetUp(); });
}

void UIGuildIntro::OnClickCloseBtn() {
    FlowMgr::instance->CloseAllUI(true);
}

// Neither argument is looked at: whichever guild the news is about, the intro has served its
// purpose. The registration is dropped first, so further news does not close the UI a second time.
void UIGuildIntro::OnRecvGuildInfo(int, int) {
    GuildManager::RegisterOnRecvGuildInfo(nullptr);
    FlowMgr::instance->CloseAllUI(true);
}

// Covers the ways of closing that do not pass through OnRecvGuildInfo, which has already emptied
// the slot.
void UIGuildIntro::OnDestroyed() {
    GuildManager::UnRegisterOnRecvGuildInfo({this, &UIGuildIntro::OnRecvGuildInfo});
}
