/*
 * Shows one guild from outside, as an information page and a member page behind two tabs. The
 * scene's manager keeps the guild's record and hands it to the page being entered, after leaving
 * the other one. Both pages register with GuildManager on entry and unregister on leaving, so
 * answers to their queries reach the page in view. SetUp has to run before a page is entered,
 * since it finds the nodes that the pages fill. Member rows live in two parallel lists, the data
 * and the pool that draws it, which are cleared, filled and handed to the scroll view together.
 */
#include "client/guild/members/UI_Guild_OthersMainMgr.h"

#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/guild/views/GuildInfoItem.h"
#include "client/guild/views/UI_StatementWindow.h"
#include "client/guild/windows/UI_IntroductionWindow.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(UI_Guild_OthersMainMgr);
REGISTER_COMPONENT(UI_Guild_OthersMainPage);
REGISTER_COMPONENT(UI_Guild_OthersMemberPage);

namespace {

constexpr TextId kTitle{200000002}, kMembers{208101002}, kDeclarationTitle{497};
constexpr TextId kChat{849}, kMailLeader{208020001}, kJoin{201020009}, kWithdraw{208000034}, kPending{824};
constexpr TextId kNotApplied{907}, kFull{900309}, kTotal{208020002}, kLeaderTitle{208101001}, kEmptySlot{198000003};
constexpr int kChatDepth = 700;
constexpr Color kLeaderTint = Color::Bytes(233, 255, 255, 255);

// The chat, mail, join and withdraw handlers return at once while this holds, so a tap made during
// a running countdown starts nothing.
bool Waiting() {
    return TimeoutManager::Instance().isCountdown;
}

// Finds the button under `path` and gives it look, text and tap handler. The callers drop the
// returned button, because showing and hiding is done on its parent node.
Ref<SingleLineButton> TextButton(engine::Component& page, std::string_view path, ButtonEnum::eStatus look, TextId text,
                                 Action<> tap) {
    const Ref<SingleLineButton> button = page.Child<SingleLineButton>(path);
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(look);
    button->SetCenterText(Format::GetTextData(text));
    button->OnClickBtn = std::move(tap);
    return button;
}

}  // namespace

// The information page

void UI_Guild_OthersMainPage::SetUp(int depth) {
    Format::SortPanelsByDepth(GetNode(), depth);
    guildInfoItem2_ = Child<GuildInfoItem2>("GuildDetail/GuildInfo");
    guildInfoItem2_->SetUp();
    declarationItem_ = Child<DeclarationItem>("GuildDetail/Declaration");
    declarationItem_->RegisterOnClickTranslationBtn({this, &UI_Guild_OthersMainPage::OnClickTranslationBtn_});
    declarationItem_->SetUp();
    declarationItem_->SetTitleText(Format::GetTextData(kDeclarationTitle));
    TextButton(*this, "GuildDetail/MsgButton/SingleLineButton", ButtonEnum::BLUE_S, kChat,
               {this, &UI_Guild_OthersMainPage::OnClickMsgBtn_});
    TextButton(*this, "GuildDetail/MailButton/SingleLineButton", ButtonEnum::BLUE_S, kMailLeader,
               {this, &UI_Guild_OthersMainPage::OnClickMailBtn_});
    TextButton(*this, "GuildDetail/JoinButton/SingleLineButton", ButtonEnum::GREEN, kJoin,
               {this, &UI_Guild_OthersMainPage::OnClickJoinBtn_});
    // The block around the button is kept, not the button itself: UpdateButtonState_ switches the
    // whole block on and off.
    joinBtnObj_ = Child("GuildDetail/JoinButton");
    mailBtnObj_ = Child("GuildDetail/MailButton");
    TextButton(*this, "GuildDetail/CancelButton/SingleLineButton", ButtonEnum::RED, kWithdraw,
               {this, &UI_Guild_OthersMainPage::OnClickCancelBtn_});
    cancelBtnObj_ = Child("GuildDetail/CancelButton");
    pendingTipObj_ = Child("GuildDetail/PendingTipLabel");
    pendingTipObj_->Child<ui::Label>("Label")->SetText(Format::GetTextData(kPending));
    introductionWindow_ = Child<UI_IntroductionWindow>("Pop_IntroductionWindow");
    introductionWindow_->SetUp();
    introductionWindow_->RegisterOnJoin({this, &UI_Guild_OthersMainPage::OnClickIntroductionJoinBtn_});
    // Both start hidden: the pop-up until a join needs an introduction, the page until PageEnter
    // has filled it.
    introductionWindow_->GetNode()->SetActive(false);
    GetNode()->SetActive(false);
}

void UI_Guild_OthersMainPage::PageEnter(const GuildInfo& guildInfo) {
    // The listeners go in before the declaration is asked for below, so that even an immediate
    // answer finds them.
    GuildManager::RegisterOnRecvGuildDeclaration({this, &UI_Guild_OthersMainPage::OnRecvGuildDeclaration_});
    GuildManager::RegisterOnJoinGuildIsFull({this, &UI_Guild_OthersMainPage::OnJoinGuildIsFull_});
    GuildManager::RegisterOnRecvGuildMemberInfo({this, &UI_Guild_OthersMainPage::OnRecvGuildMemberInfo_});
    GuildManager::RegisterOnRecvQueryGuildLeaderID({this, &UI_Guild_OthersMainPage::OnRecvQueryGuildLeaderID_});
    guildInfo_ = guildInfo;
    guildInfoItem2_->SetGuildInfo(guildInfo);
    GuildManager::GetGuildDeclaration(guildInfo.guild_id, false);
    // Lowered first, because CheckPendingState_ can raise the flag but not lower it; otherwise a
    // guild viewed after one with an open application would show the withdraw button too.
    // UpdateButtonState_ reads the flag and so comes last.
    isPending_ = false;
    CheckPendingState_();
    UpdateButtonState_();
    GetNode()->SetActive(true);
}

// Takes back the registrations made in PageEnter, naming the same methods. A listener added there
// needs its line here as well, or it would go on being called while the page is hidden. It can run
// twice, from OnRecvGuildMemberInfo_ and then from PageLeave.
void UI_Guild_OthersMainPage::ClearSlots_() {
    GuildManager::UnRegisterOnRecvGuildDeclaration({this, &UI_Guild_OthersMainPage::OnRecvGuildDeclaration_});
    GuildManager::UnRegisterOnJoinGuildIsFull({this, &UI_Guild_OthersMainPage::OnJoinGuildIsFull_});
    GuildManager::UnRegisterOnRecvGuildMemberInfo({this, &UI_Guild_OthersMainPage::OnRecvGuildMemberInfo_});
    GuildManager::UnRegisterOnRecvQueryGuildLeaderID({this, &UI_Guild_OthersMainPage::OnRecvQueryGuildLeaderID_});
}

void UI_Guild_OthersMainPage::PageLeave() {
    ClearSlots_();
    GetNode()->SetActive(false);
}

// Goes through the player's open applications and raises isPending_ if one is for this guild.
// guildInfo_ must already be set, and an index that yields no record is passed over.
void UI_Guild_OthersMainPage::CheckPendingState_() {
    for (int i = 0; i < SysPluginGuild::GetApplicationGuildCount(); ++i) {
        const Maybe<GuildInfo> guild = SysPluginGuild::GetApplicationGuildInfoByIndex(i);
        if (guild && guild->guild_id == guildInfo_.guild_id) isPending_ = true;
    }
}

// Join and withdraw exclude each other. A player without a guild sees the join button alone while
// isPending_ is false, and the tip with the withdraw button once it is true; a player who has a
// guild sees none of the three.
void UI_Guild_OthersMainPage::UpdateButtonState_() {
    const bool member = GuildManager::IsSelfGuildInfoExist();
    // The leader has no one to write to as the guild's leader.
    mailBtnObj_->SetActive(guildInfo_.leaderPlayerId != SysPluginPlayer::GetUserID());
    joinBtnObj_->SetActive(!member && !isPending_);
    pendingTipObj_->SetActive(!member && isPending_);
    cancelBtnObj_->SetActive(!member && isPending_);
}

void UI_Guild_OthersMainPage::OnClickTranslationBtn_() {
    Msg::Show(TextId{100000036});
}

void UI_Guild_OthersMainPage::OnClickMsgBtn_() {
    if (Waiting()) return;
    // Copied so that the callback holds the id and not this page, which may be gone by the time
    // the chat scene is ready.
    const uint32_t guild = guildInfo_.guild_id;
    FlowMgr::instance->ShowScene<UI_ChatMgr>(
        Scene::Chat, Action<Ref<UI_ChatMgr>>::Ownerless(
                         [guild](Ref<UI_ChatMgr> chat) { chat->ShowDiplomaticPage(guild, kChatDepth); }));
}

// Sends the question and ends there; the mail window is opened by OnRecvQueryGuildLeaderID_ when
// the leader's id arrives.
void UI_Guild_OthersMainPage::OnClickMailBtn_() {
    if (Waiting()) return;
    GuildManager::QueryGuildLeaderID(guildInfo_.guild_id);
}

// The addressee's name comes from the guild's record and the id from the answer. The depth is one
// above the highest panel of this page, so with a highest of 12 the mail scene gets 13 and lies on
// top.
void UI_Guild_OthersMainPage::OnRecvQueryGuildLeaderID_(int64_t leaderID, int) {
    MailManager::Instance().OpenSendMailScene(guildInfo_.head_name.str(), leaderID,
                                              Format::GetMaxPanelDepth(GetNode()) + 1, nullptr);
}

void UI_Guild_OthersMainPage::OnClickJoinBtn_() {
    if (Waiting()) return;
    GuildManager::RecvPlayerGuildInviteList();
    const bool invited = GuildManager::IsPlayerGuildInviteExist(guildInfo_.guild_id);
    GuildManager::RegisterOnRecvGuildDeclaration(nullptr);
    // An introduction is asked for when the guild wants applications and the player holds no
    // invitation from it. With an invitation, or with is_need_application at 0, the request goes
    // out at once. From the pop-up the way leads on through OnClickIntroductionJoinBtn_.
    if (guildInfo_.is_need_application != 0 && !invited) return introductionWindow_->PopUp();
    GuildManager::JoinGuild(guildInfo_.guild_id, "");
}

void UI_Guild_OthersMainPage::OnClickIntroductionJoinBtn_(const std::string& introductionText) {
    GuildManager::JoinGuild(guildInfo_.guild_id, introductionText);
}

void UI_Guild_OthersMainPage::OnClickCancelBtn_() {
    if (Waiting()) return;
    GuildManager::RecvPlayerApplyGuildList();
    // The pending state was worked out on entry, and the application may have ended since. Then
    // there is nothing to withdraw, and a message says so.
    if (GuildManager::IsPlayerApplyGuild(guildInfo_.guild_id)) {
        GuildManager::RemoveApplicationGuildInfo(guildInfo_);
    } else {
        Msg::Show(kNotApplied);
    }
    // Lowered in both cases and without waiting for an answer, so the join button is back right
    // after the tap.
    isPending_ = false;
    UpdateButtonState_();
}

void UI_Guild_OthersMainPage::OnRecvGuildDeclaration_(uint32_t, bool, const std::string& pDeclaration) {
    declarationItem_->SetDeclarationText(pDeclaration);
}

// The player is told first, then the owner of the page. The owner here is the scene's manager,
// whose own OnJoinGuildIsFull_ informs its opener and goes back a page.
void UI_Guild_OthersMainPage::OnJoinGuildIsFull_() {
    Msg::Show(kFull);
    if (OnJoinGuildIsFull) OnJoinGuildIsFull();
}

// News of members closes the guild scene, whichever player it names. The listeners go first, so
// that no further news reaches a page that is being closed.
void UI_Guild_OthersMainPage::OnRecvGuildMemberInfo_(int64_t) {
    ClearSlots_();
    GuildManager::CloseGuildScene();
}

// The member page

void UI_Guild_OthersMemberPage::SetUp(int depth) {
    Format::SortPanelsByDepth(GetNode(), depth);
    totalMemberLabel_ = Child<ui::Label>("TotalMember/Label");
    memberInfoScrollView_ = Child<InfiniteScrollView2>("MemberInfoScrollView");
    // The pool ids are kept because poolIDList_ names one of them for each row. The handler passed
    // along is the one that folds and unfolds groups.
    pools_ =
        MemberListPools::SetUp(*memberInfoScrollView_, {this, &UI_Guild_OthersMemberPage::OnRequestAllDataChange_});
    GetNode()->SetActive(false);
}

void UI_Guild_OthersMemberPage::PageEnter(const GuildInfo& guildInfo) {
    guildInfo_ = guildInfo;
    // Having a guild is tested first, so the ids are compared only when the player has one.
    isSelfGuild_ = GuildManager::IsSelfGuildInfoExist() && GuildManager::GetSelfGuildID() == guildInfo.guild_id;
    // Registered before GenerateGuildMemberItems_ may send the query, and for the player's own
    // guild too, so that PageLeave can unregister without asking which case it was.
    GuildManager::RegisterOnRecvQueryArmyGroups({this, &UI_Guild_OthersMemberPage::OnRecvQueryArmyGroups_});
    GetNode()->SetActive(true);
    GenerateGuildMemberItems_(guildInfo.guild_id);
}

void UI_Guild_OthersMemberPage::PageLeave() {
    GuildManager::UnRegisterOnRecvQueryArmyGroups({this, &UI_Guild_OthersMemberPage::OnRecvQueryArmyGroups_});
    GetNode()->SetActive(false);
}

// The groups of the player's own guild can be read directly, and the list is built within this
// call. Those of another guild have to be asked for, and Build_ then runs from
// OnRecvQueryArmyGroups_.
void UI_Guild_OthersMemberPage::GenerateGuildMemberItems_(uint32_t guildID) {
    if (!isSelfGuild_) return GuildManager::QueryArmyGroupsByGuildID(guildID);
    armyGroups_ = GuildManager::RecvArmyGroups();
    Build_();
}

void UI_Guild_OthersMemberPage::OnRecvQueryArmyGroups_(const ArmyGroups& armyGroups) {
    armyGroups_ = armyGroups;
    Build_();
}

void UI_Guild_OthersMemberPage::Build_() {
    Clear_();
    // A fresh build opens every group. The map must be filled before GenerateArmyGroups_ reads it,
    // since operator[] would add a missing group as false and show it folded.
    armyExpandStatusMap_.clear();
    for (const Maybe<ArmyGroup>& group : armyGroups_) {
        if (group) armyExpandStatusMap_[group->armyGroupIndex] = true;
    }
    SetTotalMemberInfo_();
    GenerateArmyGroups_(armyGroups_);
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
}

// The two lists are emptied together because they are matched by position: row i of dataList_ is
// drawn from pool poolIDList_[i].
void UI_Guild_OthersMemberPage::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    memberInfoScrollView_->Clear();
}

void UI_Guild_OthersMemberPage::SetTotalMemberInfo_() {
    totalMemberLabel_->SetText(
        Format::Text(kTotal, static_cast<int>(guildInfo_.memebers), static_cast<int>(guildInfo_.maxMemberLimit)));
}

// Appends rows, so callers clear the lists first. An open group with a chief and three members
// gives five rows: title, chief, then the three. Folded, it gives the title alone.
void UI_Guild_OthersMemberPage::GenerateArmyGroups_(const ArmyGroups& armyGroups) {
    for (const Maybe<ArmyGroup>& group : armyGroups) {
        if (!group) continue;
        const bool expanded = armyExpandStatusMap_[group->armyGroupIndex];
        AddExpandItem_(GetArmyExpandItemData_(*group, expanded));
        if (!expanded) continue;
        // A group that has a leader lists that one member; its chief and member list are not read.
        if (group->leaderMemberInfo) {
            AddMemberItem_(GetMemberItemData_(*group->leaderMemberInfo));
            continue;
        }
        if (group->chiefMemberInfo) AddMemberItem_(GetMemberItemData_(*group->chiefMemberInfo));
        for (const GuildMemberInfo& member : group->guildMemberInfoList) AddMemberItem_(GetMemberItemData_(member));
    }
}

ArmyExpandItem::Data UI_Guild_OthersMemberPage::GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand) {
    ArmyExpandItem::Data head{.isExpand = isExpand};
    if (armyGroup.armyGroupIndex == 0) {
        head.titleType = ArmyExpandItem::ICON;
        head.titleSpriteName = "icon_master_s";
        head.titleSpriteColor = kLeaderTint;
        head.titleText = Format::GetTextData(kLeaderTitle);
    } else {
        head.titleType = ArmyExpandItem::INDEX;
        // More than a caption: OnRequestAllDataChange_ uses this field as the key into
        // armyExpandStatusMap_, so it has to equal the group's index.
        head.titleIndex = armyGroup.armyGroupIndex;
        head.titleText = armyGroup.armyGroupTitle;
        head.contribution = armyGroup.contribution;
        head.member = armyGroup.members;
        head.showArmyInfo = true;
    }
    return head;
}

// The short name is taken from guildInfo_, which PageEnter therefore sets before rows are built.
GuildMemberItem::Data UI_Guild_OthersMemberPage::GetMemberItemData_(const GuildMemberInfo& guildMemberInfo) const {
    return {.guildMemberInfo = guildMemberInfo,
            .btnType = GuildMemberItem::Data::MAIL,
            .showBtn = true,
            .guildShortName = guildInfo_.short_name.str()};
}

GuildEmptyMemberItem::Data UI_Guild_OthersMemberPage::GetEmptyMemberItemData_(int armyIndex) {
    return {Format::GetTextData(kEmptySlot), armyIndex};
}

// Title rows are held through a shared pointer, unlike member rows, which are held by value.
// OnRequestAllDataChange_ casts to exactly this pointer type, and std::any_cast throws on a
// mismatch, so the two must change together.
void UI_Guild_OthersMemberPage::AddExpandItem_(const ArmyExpandItem::Data& data) {
    dataList_.emplace_back(MakeShared<ArmyExpandItem::Data>(data));
    poolIDList_.push_back(pools_.expand);
}

void UI_Guild_OthersMemberPage::AddMemberItem_(GuildMemberItem::Data data) {
    dataList_.emplace_back(std::move(data));
    poolIDList_.push_back(pools_.member);
}

void UI_Guild_OthersMemberPage::AddEmptyMemberItem_(GuildEmptyMemberItem::Data data) {
    dataList_.emplace_back(std::move(data));
    poolIDList_.push_back(pools_.empty);
}

void UI_Guild_OthersMemberPage::OnRequestAllDataChange_(std::any rawData, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(poolIDList_.size())) return;
    // Tested before the cast below, which would throw for a member row.
    if (poolIDList_[static_cast<size_t>(dataIndex)] != pools_.expand) return;
    const auto& head = std::any_cast<const Shared<ArmyExpandItem::Data>&>(rawData);
    armyExpandStatusMap_[head->titleIndex] = head->isExpand;
    // Rebuilt from the groups at hand, with no new query. Build_ would not do here, as it opens
    // every group again and so undoes the fold just stored. Folding group 2, for example, stores
    // false under 2 and leaves its title row alone in the list.
    Clear_();
    GenerateArmyGroups_(armyGroups_);
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
}

// The scene

void UI_Guild_OthersMainMgr::SetUp(int depth) {
    // Back leaves this scene for the one beneath, unless the opener says otherwise.
    OnBackPrevPage_ = Action<>::Ownerless([] { FlowMgr::instance->UnLoadScene(Scene::GuildOthers); });
    // The scene's own panel is optional, and without one no depth is set here.
    if (const Ref<ui::Panel> panel = Find<ui::Panel>(".")) panel->SetDepth(depth);
    titleCtrl_ = Child<UI_TitleController>("Top03");
    titleCtrl_->SetActive(true);
    titleCtrl_->RegisterOnBack({this, &UI_Guild_OthersMainMgr::BackPrevPage_});
    titleCtrl_->RegisterOnClose({this, &UI_Guild_OthersMainMgr::CloseGuildScene_});
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    rightPageCtrl_ = Child<UI_RightPageController>("TabRight");
    rightPageCtrl_->RegisterOnClickPage({this, &UI_Guild_OthersMainMgr::OnClickTab_});
    // The order of these entries fixes the numbers OnClickTab_ tests for: 0 is the information, 1
    // the members.
    rightPageCtrl_->SetUp({Format::GetTextData(kTitle), Format::GetTextData(kMembers)},
                          {"tab_guild", "tab_guildmembers"}, 0);
    ui_Guild_OthersMainPage_ = Child("Main")->GetOrAddComponent<UI_Guild_OthersMainPage>();
    ui_Guild_OthersMainPage_->OnJoinGuildIsFull = {this, &UI_Guild_OthersMainMgr::OnJoinGuildIsFull_};
    // Both pages lie one above the scene's own panel, so a depth of 10 gives 11 for each. They can
    // share it because a tab change hides one before showing the other.
    ui_Guild_OthersMainPage_->SetUp(depth + 1);
    ui_Guild_OthersMemberPage_ = Child("Member")->GetOrAddComponent<UI_Guild_OthersMemberPage>();
    ui_Guild_OthersMemberPage_->SetUp(depth + 1);
}

// The opener's way in, after SetUp. The record is kept because later tab changes enter the pages
// with it.
void UI_Guild_OthersMainMgr::ShowMainPage(const GuildInfo& guildInfo) {
    guildInfo_ = guildInfo;
    ui_Guild_OthersMainPage_->PageEnter(guildInfo);
}

void UI_Guild_OthersMainMgr::OnClickTab_(int tabIndex) {
    if (tabIndex == 1) ShowMemberPage_();
    if (tabIndex == 0) ShowMainPage_();
}

void UI_Guild_OthersMainMgr::ShowMainPage_() {
    ui_Guild_OthersMemberPage_->PageLeave();
    ui_Guild_OthersMainPage_->PageEnter(guildInfo_);
}

// The old page is left first, so it has given up its listeners and is hidden before the new one
// registers and appears.
void UI_Guild_OthersMainMgr::ShowMemberPage_() {
    ui_Guild_OthersMainPage_->PageLeave();
    ui_Guild_OthersMemberPage_->PageEnter(guildInfo_);
}

// SetUp installs a default that unloads this scene, so an opener's RegisterOnBackPrevPage has to
// come after SetUp or it is overwritten.
void UI_Guild_OthersMainMgr::BackPrevPage_() {
    if (OnBackPrevPage_) OnBackPrevPage_();
}

void UI_Guild_OthersMainMgr::CloseGuildScene_() {
    GuildManager::CloseGuildScene();
}

void UI_Guild_OthersMainMgr::OnJoinGuildIsFull_() {
    // The opener hears of it before the way back is taken, since going back unloads this scene by
    // default.
    if (OnJoinGuildIsFull) OnJoinGuildIsFull();
    if (OnBackPrevPage_) OnBackPrevPage_();
}
