/*
 * Runs the guild help window: a speed-up page that lists help requests, and optional transport and
 * assistance pages behind tabs. SetUp has to come first; PageEnter and the tab clicks then go
 * through ShowPage, which leaves the other pages before it enters the chosen one. While open, the
 * speed-up page listens to GuildManager and builds its rows from SysPluginGuild's list, own
 * requests in one table and allies' in another. The daily credit has no such callback and is read
 * again every frame. Red points are read before they are cleared, so that pages can still ask
 * about them.
 */
#include "client/guild/UI_Guild_HelpMgr.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/features/GuildHint.h"
#include "client/guild/features/UI_Guild_Help_TransportPage.h"
#include "client/guild/views/GuildTexts.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_Guild_HelpMgr);
REGISTER_COMPONENT(UI_Guild_Help_SpeedPage);
REGISTER_COMPONENT(UI_GuildHelpInfo);
REGISTER_COMPONENT(UI_GuildHelpInfo2);
REGISTER_COMPONENT(UI_GuildHelpSelfInfo);
REGISTER_COMPONENT(UI_GuildHelpDailyReward);

namespace {

constexpr TextId kTitle{208010004}, kNoneToHelp{208050008}, kHelpAll{208050007}, kListHint{208050010},
    kCreditTitle{208050001}, kCreditName{504001007}, kCreditHint{208050009}, kResetsAt{100000012}, kResearch{208050002},
    kRepairs{208050005}, kConstruction{208050003};
// A title's position is the tab index, and ClickRightTab_ uses that index directly as the page.
// The order therefore has to match the eHelpPage values.
constexpr TextId kTabTitles[] = {994050001, 994050002, 994050003};
constexpr int kDailyResetConstant = 100;
constexpr int kHelpCreditResource = 142;
constexpr int kGuildCreditsResource = 9;
constexpr std::string_view kPortrait = "UI/IconLord/IconLord";
/// More requests than these fit on the page without dragging.
constexpr int kRowsWithoutDrag = 5;

// Does nothing for a missing button, so callers can pass the result of Find directly.
void BindHint(const Ref<Node>& button, Action<> action) {
    if (!button) return;
    button->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
    SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
}

}  // namespace

// The window

void UI_Guild_HelpMgr::SetUp() {
    SetUpHelpMgr_();
}

// Only the title bar and the speed-up page are required. The other pages and the tabs are looked
// up with Find and tested wherever they are used.
void UI_Guild_HelpMgr::SetUpHelpMgr_() {
    ui_TitleCtrl_ = Child<UI_TitleController>("Top04");
    ui_TitleCtrl_->SetActive(true);
    ui_TitleCtrl_->RegisterOnBack({this, &UI_Guild_HelpMgr::BackPrevPage_});
    ui_TitleCtrl_->RegisterOnClose({this, &UI_Guild_HelpMgr::CloseGuildScene_});
    ui_TitleCtrl_->RegisterOnPromit(nullptr);
    ui_TitleCtrl_->SetUp(false);
    ui_TitleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    speedPage_ = Child<UI_Guild_Help_SpeedPage>("Speed");
    speedPage_->SetUp();
    transportPage_ = Find<UI_Guild_Help_TransportPage>("Transport");
    if (transportPage_) transportPage_->SetUp();
    assistancePage_ = Find<UI_Guild_Help_AssisitancePage>("Assistance");
    if (assistancePage_) assistancePage_->SetUp();
    tabs_ = Find<UI_RightPageController>("TabRight");
    // The tabs are set up last, so a window without them still has its pages ready for PageEnter.
    if (!tabs_) return;
    std::vector<std::string> titles;
    for (const TextId title : kTabTitles) titles.push_back(Format::GetTextData(title));
    tabs_->RegisterOnClickPage({this, &UI_Guild_HelpMgr::ClickRightTab_});
    // The icons pair with the titles by position, so a new tab needs an entry in both lists.
    tabs_->SetUp(titles, {"icon_time", "res_icon_1002", "icon_people"}, SPEED_UP);
}

// The order matters: RefreshTransRedPoint copies the waiting transport hints before ClearRedPoint_
// may clear them. Swapped round, CheckTransRedPoint would find nothing to report on the page just
// opened.
void UI_Guild_HelpMgr::PageEnter(eHelpPage page, bool) {
    helpPage_ = page;
    if (tabs_) tabs_->SetStartIndex(page);
    RefreshTransRedPoint();
    ShowPage(page);
    ClearRedPoint_(page);
}

// The hints are read again only for the assistance tab, the one whose visit clears the transport
// red points. On the other tabs the list stays as it was last read.
void UI_Guild_HelpMgr::ClickRightTab_(int tabIndex) {
    helpPage_ = tabIndex;
    if (tabIndex == ASSISTANCE) RefreshTransRedPoint();
    ShowPage(tabIndex);
    ClearRedPoint_(tabIndex);
}

// An unknown page returns before anything is left, so the current page stays. Pages leave before
// the new one enters, because leaving the speed-up page empties GuildManager's slots and would
// wipe any that the entering page had just filled. Choosing the page already shown enters it again
// without leaving it, which redraws the speed-up list.
void UI_Guild_HelpMgr::ShowPage(int page) {
    if (page != SPEED_UP && page != TRANSPORT && page != ASSISTANCE) return;
    if (page != SPEED_UP) speedPage_->PageLeave();
    if (transportPage_ && page != TRANSPORT) transportPage_->PageLeave();
    if (assistancePage_ && page != ASSISTANCE) assistancePage_->PageLeave();
    if (page == SPEED_UP) speedPage_->PageEnter();
    if (page == TRANSPORT && transportPage_) transportPage_->PageEnter();
    if (page == ASSISTANCE && assistancePage_) assistancePage_->PageEnter();
}

void UI_Guild_HelpMgr::PageLeave() {
    speedPage_->PageLeave();
    if (transportPage_) transportPage_->PageLeave();
    if (assistancePage_) assistancePage_->PageLeave();
}

// The old hints are dropped before the count is tested, so having no red points leaves an empty
// list rather than a stale one.
void UI_Guild_HelpMgr::RefreshTransRedPoint() {
    int count = 0;
    std::vector<int> ids, types;
    SysPluginRedPoint::GetRedpointByType(kGuildTransportRedPoint, count, ids, types);
    transHintTypeList_.clear();
    if (count < 1) return;
    // Only every second entry is kept, starting with the first: ids of 3, 10, 5, 20 leave 3 and 5.
    // An odd entry at the end is kept as well.
    for (size_t i = 0; i < ids.size(); i += 2) transHintTypeList_.push_back(ids[i]);
}

// Answers from the list that RefreshTransRedPoint last copied, so it can still be true after the
// red points themselves are cleared. CheckGuildRedPoint asks for the live count instead.
bool UI_Guild_HelpMgr::CheckTransRedPoint(int type) const {
    return std::ranges::find(transHintTypeList_, type) != transHintTypeList_.end();
}

bool UI_Guild_HelpMgr::CheckGuildRedPoint(int type) {
    return SysPluginRedPoint::GetRedpointCount(type) > 0;
}

// The transport red points are cleared by visiting the assistance page; opening the transport page
// clears nothing.
void UI_Guild_HelpMgr::ClearRedPoint_(int page) {
    if (!RedPointMgr::instance) return;
    if (page == SPEED_UP) RedPointMgr::instance->Clear(kGuildHelpRedPoint, -1, -1);
    if (page == ASSISTANCE) RedPointMgr::instance->Clear(kGuildTransportRedPoint, -1, -1);
}

// The guild window is brought back before this scene is unloaded, so there is something to show
// underneath.
void UI_Guild_HelpMgr::BackPrevPage_() {
    UIGuildMain::ReturnToGuildMain();
    OnClickClose_();
    PageManager::Instance().BackPrevPage();
    FlowMgr::instance->UnLoadScene(Scene::GuildHelp);
}

// Resets the page list where the back button steps back one page. The speed-up page is left
// explicitly, which frees its GuildManager slots before the scene closes.
void UI_Guild_HelpMgr::CloseGuildScene_() {
    UIGuildMain::ReturnToGuildMain();
    speedPage_->PageLeave();
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_HelpMgr::OnDestroyed() {
    // Cleared only if it still names this window, so the late end of an old window does not wipe a
    // newer one.
    if (instance == this) instance = nullptr;
}

// The speed-up page

void UI_Guild_Help_SpeedPage::SetUp() {
    ui_GuildHelpDailyReward_ = Child<UI_GuildHelpDailyReward>("GuildHelpDailyReward");
    noticeObj_ = Child("Notice");
    helpAllBtnCtrl_ = Child<UniversalButton>("HelpAllButton/UniversalButton");
    ScrollViewPanel_ = Child<ui::ScrollView>("AllInfo/ScrollViewPanel");
    Table_All_ = ScrollViewPanel_->Child<ui::Table>("Table_All");
    Table_My_ = Table_All_->Child<ui::Table>("Table_My");
    Table_Ally_ = Table_All_->Child<ui::Table>("Table_Ally");
    uiDragScrollView = Child("AllInfo/ColliderPanel/Collider");
    CloneObj_MyInfo_ = Child("GuildHelpSelfInfo");
    // Serves only as the template for the player's own rows. It stays hidden, and each clone is
    // switched on separately.
    CloneObj_MyInfo_->SetActive(false);

    ui_GuildHelpDailyReward_->SetUp();
    // Needs the tables and the drag collider fetched above, and removes any rows the tables
    // already hold.
    ClearAllTable();
    SetTextAt(noticeObj_, "Label", Format::GetTextData(kNoneToHelp));
    helpAllBtnCtrl_->SetUp(ButtonEnum::GREEN, {this, &UI_Guild_Help_SpeedPage::OnClickHelpAllBtn_});
    helpAllBtnCtrl_->ShowText(Format::GetTextData(kHelpAll));
    // Loaded once here and cloned for each ally's request whenever the list is built.
    helpInfoPrefab_ = LoadPart(kAllyRowPath);
    BindHint(Find("BtnInfo/BtnInfo"), {this, &UI_Guild_Help_SpeedPage::ClickHint});
}

// Registers before drawing and rebuilds the list on every entry, so requests that changed while
// the page was away are picked up.
void UI_Guild_Help_SpeedPage::PageEnter() {
    GetNode()->SetActive(true);
    GuildManager::RegisterOnHelpOneComplet({this, &UI_Guild_Help_SpeedPage::OnHelpOneComplet_});
    GuildManager::RegisterOnHelpAllComplet({this, &UI_Guild_Help_SpeedPage::OnHelpAllComplet_});
    GuildManager::RegisterOnRecvHelpDelete({this, &UI_Guild_Help_SpeedPage::OnRecvHelpDelete_});
    GuildManager::RegisterOnRecvAddHelp({this, &UI_Guild_Help_SpeedPage::OnRecvAddHelp_});
    GuildManager::RegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_SpeedPage::OnRecvMemberQuitGuild_});
    GenerateHelpInfos_();
}

// Passing nullptr empties the slots without asking who holds them, which is why a page has to
// leave before the next one registers. OnDestroyed names its own handlers instead.
void UI_Guild_Help_SpeedPage::PageLeave() {
    GetNode()->SetActive(false);
    GuildManager::RegisterOnHelpOneComplet(nullptr);
    GuildManager::RegisterOnHelpAllComplet(nullptr);
    GuildManager::RegisterOnRecvHelpDelete(nullptr);
    GuildManager::RegisterOnRecvAddHelp(nullptr);
    GuildManager::RegisterOnRecvMemberQuitGuild(nullptr);
}

void UI_Guild_Help_SpeedPage::OnDestroyed() {
    // The back button leaves the page registered; a slot that still names it goes quiet with it.
    GuildManager::UnRegisterOnHelpOneComplet({this, &UI_Guild_Help_SpeedPage::OnHelpOneComplet_});
    GuildManager::UnRegisterOnHelpAllComplet({this, &UI_Guild_Help_SpeedPage::OnHelpAllComplet_});
    GuildManager::UnRegisterOnRecvHelpDelete({this, &UI_Guild_Help_SpeedPage::OnRecvHelpDelete_});
    GuildManager::UnRegisterOnRecvAddHelp({this, &UI_Guild_Help_SpeedPage::OnRecvAddHelp_});
    GuildManager::UnRegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_SpeedPage::OnRecvMemberQuitGuild_});
}

// Also switches dragging off; GenerateHelpInfos_ turns it on again if the new list is long enough.
void UI_Guild_Help_SpeedPage::ClearAllTable() {
    if (uiDragScrollView) uiDragScrollView->SetActive(false);
    DiscardChildren(Table_My_->GetNode());
    DiscardChildren(Table_Ally_->GetNode());
}

// Builds everything from nothing each time instead of patching single rows. The requests are
// collected, sorted and then dealt out to the two tables, and the button, the notice and the
// layout follow from the result.
void UI_Guild_Help_SpeedPage::GenerateHelpInfos_() {
    if (!GetNode()) return;
    ClearAllTable();
    bool othersListed = false;
    const int count = SysPluginGuild::GetHelpCount();
    if (count >= 1) {
        // Five requests leave the collider off and six switch it on. The player's own requests
        // count too, as do any that are dropped below for lack of details.
        if (count > kRowsWithoutDrag && uiDragScrollView) uiDragScrollView->SetActive(true);
        const HelpPair pairs = SysPluginGuild::GetHelpList(count);
        tempHelpInfoList_.clear();
        for (int i = 0; i < count; ++i) {
            // The two lists run in parallel: the same index in both gives one request's user and
            // its help id.
            const int64_t user = pairs.userIDs.at(i);
            const int help = pairs.helpIDs.at(i);
            // A request whose details cannot be fetched is left out, so there may be fewer rows
            // than the count says.
            if (const Maybe<HelpInfo> info = SysPluginGuild::GetHelpInfo(user, help)) {
                tempHelpInfoList_.emplace_back(user, help, *info);
            }
        }
        // A stable sort keeps requests that compare as equal in the order the plugin listed them,
        // so they do not swap places between refreshes.
        std::ranges::stable_sort(tempHelpInfoList_, &UI_Guild_Help_SpeedPage::SortHelpInfo);
        const int64_t self = SysPluginPlayer::GetUserID();
        for (const HelpInfoGroup& group : tempHelpInfoList_) {
            // Own requests are given only their ids, and the row fetches the details again. An
            // ally's row uses the details already collected in this pass.
            if (group.UserID == self) {
                const Ref<Node> row = CloneObj_MyInfo_->Clone(Table_My_->GetNode());
                row->SetActive(true);
                const Ref<UI_GuildHelpSelfInfo> own = row->Child<UI_GuildHelpSelfInfo>(".");
                own->SetUp();
                own->SetData(group.UserID, group.HelpID);
            } else {
                const Ref<UI_GuildHelpInfo2> row =
                    helpInfoPrefab_->Clone(Table_Ally_->GetNode())->Child<UI_GuildHelpInfo2>(".");
                // SetUp has to come first, since it fetches the labels that SetData writes to.
                row->SetUp();
                row->SetData(group.UserID, group.Info);
                othersListed = true;
            }
        }
    } else {
        tempHelpInfoList_.clear();
    }
    // Only allies' requests count here. A player whose own requests are the only ones sees those
    // rows together with the notice, and no button.
    helpAllBtnCtrl_->GetNode()->SetActive(othersListed);
    noticeObj_->SetActive(!othersListed);
    AllTableReposition();
}

// The outer table holds the two inner ones, so it is laid out after them, when their heights are
// known. The scroll position is reset last, against the finished layout.
void UI_Guild_Help_SpeedPage::AllTableReposition() {
    Table_Ally_->Reposition();
    Table_My_->Reposition();
    Table_All_->Reposition();
    ScrollViewPanel_->ResetPosition();
}

void UI_Guild_Help_SpeedPage::OnFrame() {
    // Polled each frame, so the credit and the reset time stay current without a callback.
    if (ui_GuildHelpDailyReward_) ui_GuildHelpDailyReward_->RefreshInfo();
}

void UI_Guild_Help_SpeedPage::OnClickHelpAllBtn_() {
    // The notice is active exactly when the last build found no ally's request, so it doubles as
    // the test for having nobody to help.
    if (noticeObj_->IsActiveInHierarchy()) return Msg::Show(kNoneToHelp);
    GuildManager::HelpAll();
}

void UI_Guild_Help_SpeedPage::ClickHint() {
    GuildHint::Show(Find("BtnInfo/BtnInfo"), {SysPlugin::Sys_GetTextData(kListHint)});
}

// The rows

void UI_GuildHelpInfo2::SetUp() {
    labelName_ = Child<ui::Label>("Text_PlayerName");
    labelHelp_ = Child<ui::Label>("Text_PlayerName (1)");
    labelUserHelpCnt_ = Child<ui::Label>("HelpCount/label_2");
    labelUserHelpTime_ = Child<ui::Label>("HelpCount/label_1");
    progress_ = Child<ui::ProgressBar>("HelpCount/Progress/ProgressBar");
    const Ref<Node> head = Find("Head");
    // With a "Head" node the portrait is added under it; otherwise the row must already contain an
    // "IconLord" child.
    const Ref<Node> portrait = head ? AddPart(head, kPortrait) : Child("IconLord");
    LordHead_ = portrait->Child<Lord_Head>(".");
    LordHead_->SetUp();
    // Placeholders until SetData has details. The time label stays hidden after that too, as
    // SetData fills only the count and the bar.
    labelUserHelpTime_->GetNode()->SetActive(false);
    labelUserHelpTime_->SetText("???");
    labelUserHelpCnt_->SetText("???");
    progress_->SetValue(0);
}

// Both building types share one text, and an unknown type gives an empty string, so its row simply
// shows no description.
std::string UI_GuildHelpInfo2::RequestText(int seqType) {
    switch (seqType) {
        case SequenceType::TECH: return Format::GetTextData(kResearch);
        case SequenceType::SHIP_FIX: return Format::GetTextData(kRepairs);
        case SequenceType::BUILD:
        case SequenceType::BUILD2: return Format::GetTextData(kConstruction);
        default: return {};
    }
}

void UI_GuildHelpInfo2::SetData(int64_t userID, const Maybe<HelpInfo>& helpInfo) {
    const Maybe<GuildMemberInfo> member = GuildManager::GetGuildMemberInfo(userID);
    // A requester who has left the guild keeps a row, without a name or a face.
    LordHead_->SetImgHead(userID, member ? member->LordID : 0);
    labelName_->SetText(member ? GuildTexts::Plain(member->name.view()) : std::string{});
    labelHelp_->GetNode()->SetActive(false);
    if (!helpInfo) return;
    labelHelp_->GetNode()->SetActive(true);
    labelHelp_->SetText(RequestText(helpInfo->seqType));
    // A request helped 3 times out of 10 reads "3 / 10".
    labelUserHelpCnt_->SetText(Format::Fill("{0} / {1}", helpInfo->count, helpInfo->countLimit));
    progress_->SetValue(engine::Share(helpInfo->count, helpInfo->countLimit));
}

void UI_GuildHelpInfo::SetUp(int depth) {
    // The lord window opened from the avatar gets a depth one above this row's: a depth of 3 is
    // passed on as 4.
    depth_ = depth + 1;
    playerAvatar_ = Child<PlayerAvatar>("PlayerAvatar");
    playerAvatar_->SetUp();
    playerAvatar_->RegisterOnClick({this, &UI_GuildHelpInfo::OnClickPlayerAvatar_});
    playerNameLabel_ = Child<ui::Label>("PlayerNameLabel");
    msgLabel_ = Child<ui::Label>("MsgLabel");
    progressBar_ = Child<ui::ProgressBar>("ProgressBar");
    helpCountLabel_ = Child<ui::Label>("HelpCount/Label");
    helpBtn_ = Child<SingleLineButton>("HelpButton/SingleLineButton");
    helpBtn_->SetUp();
    helpBtn_->SetStatus(ButtonEnum::GREEN_S);
    helpBtn_->SetMode(ButtonEnum::TEXT);
    helpBtn_->SetCenterText(Format::GetTextData(kTitle));
    helpBtn_->OnClickBtn = {this, &UI_GuildHelpInfo::OnClickHelpBtn_};
}

void UI_GuildHelpInfo::SetData(int64_t userID, int helpID) {
    SetData(userID, helpID, SysPluginGuild::GetHelpInfo(userID, helpID));
}

// The help id is ignored, because the details carry the type and id that OnClickHelpBtn_ sends.
void UI_GuildHelpInfo::SetData(int64_t userID, int, const Maybe<HelpInfo>& helpInfo) {
    userID_ = userID;
    const Maybe<GuildMemberInfo> member = GuildManager::GetGuildMemberInfo(userID);
    playerNameLabel_->SetText(member ? GuildTexts::Plain(member->name.view()) : std::string{});
    playerAvatar_->SetPlayerID(userID);
    playerAvatar_->ChangeAvatarIcon(member ? member->LordID : 0);
    helpInfo_ = helpInfo;
    // A request without details removes its own row. helpInfo_ is already empty by then, so a late
    // tap on the button sends nothing.
    if (!helpInfo) return Discard(GetNode());
    helpCountLabel_->SetText(std::to_string(helpInfo->count) + "/" + std::to_string(helpInfo->countLimit));
    progressBar_->SetValue(engine::Share(helpInfo->count, helpInfo->countLimit));
    msgLabel_->SetText(UI_GuildHelpInfo2::RequestText(helpInfo->seqType));
}

void UI_GuildHelpInfo::OnClickPlayerAvatar_(int64_t playerID) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    LordInfoMgr::Instance().LoadLordInfoMainScene(playerID, depth_);
}

void UI_GuildHelpInfo::OnClickHelpBtn_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (helpInfo_) GuildManager::HelpOne(userID_, helpInfo_->seqType, helpInfo_->seqID);
}

void UI_GuildHelpSelfInfo::SetUp() {
    myHelpInfo_ = Child<UI_GuildHelpInfo2>("Player individual");
    myHelpInfo_->SetUp();
    // A first fill with help id 0. GenerateHelpInfos_ calls SetData again straight afterwards with
    // the real id.
    SetData(SysPluginPlayer::GetUserID(), 0);
}

// If the request has gone in the meantime, the lookup comes back empty and the row shows just the
// player's name and face.
void UI_GuildHelpSelfInfo::SetData(int64_t userID, int helpID) {
    myHelpInfo_->SetData(userID, SysPluginGuild::GetHelpInfo(userID, helpID));
}

// The day's help credit

void UI_GuildHelpDailyReward::SetUp() {
    helpBarSprite_ = Child<ui::Sprite>("HelpBar");
    titleLabel_ = Child<ui::Label>("TitleLabel");
    valueLabel_ = Child<ui::Label>("ValueLabel");
    resetTimeLabel_ = Child<ui::Label>("ResetTimeLabel");
    fullEffectObj_ = Child("fx_ui_light_1");
    progressBar_ = Child<ui::ProgressBar>("Progress/ProgressBar");
    titleLabel_->SetText(Format::GetTextData(kCreditTitle));
    fullEffectObj_->SetActive(false);
    SetSpriteAt(GetNode(), "IconBtn/Sprite", ResourceType::GetSpriteName(kGuildCreditsResource));
    BindHint(Find("IconBtn"), {this, &UI_GuildHelpDailyReward::ClickHint});
}

// Runs every frame through the page's OnFrame, so it only reads values and writes them to widgets
// that SetUp has fetched.
void UI_GuildHelpDailyReward::RefreshInfo() {
    int credit = 0, cap = 0, resetTime = 0;
    uint32_t countdown = 0;
    SysPluginGuild::GetHelpCreditUIInfo(credit, cap, resetTime, countdown);
    // The player's resource value replaces the credit from the call above whenever the resource
    // plugin is there; the cap always comes from the call.
    if (SysPlugin::instance && SysPlugin::instance->Resource) {
        credit = SysPlugin::instance->Resource->GetResourceValue(kHelpCreditResource);
    }
    // Worked out once, so that the sprite and the progress bar cannot disagree.
    const float fill = engine::Share(credit, cap);
    helpBarSprite_->SetFillAmount(fill);
    valueLabel_->SetText(Format::ValueFormat(credit) + "/" + Format::ValueFormat(cap));
    progressBar_->SetValue(fill);
    // The time shown comes from the modulus constant, not from the resetTime that the call above
    // fills in.
    const int resetAt = static_cast<int>(SysPluginData::GetModulusValue(kDailyResetConstant));
    resetTimeLabel_->SetText(Format::Text(kResetsAt, Format::SecondsFormat_WithString(resetAt)));
}

void UI_GuildHelpDailyReward::ClickHint() {
    GuildHint::Show(Find("IconBtn"),
                    {Format::Fill("[b]{0}\n", Format::GetTextData(kCreditName)), Format::GetTextData(kCreditHint)});
}
