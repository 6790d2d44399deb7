/*
 * Runs the mail window: its tabs, the loading of each tab's mail from the core, the entries made
 * from it, and new, expired and unread mail. Choosing a tab clears the list and asks for ids a
 * page at a time; the letters follow, and `ListLoadEnd` turns them into sorted entries and lets
 * `OnFrame` ask for the next page. The system tab joins two boxes, loaded one after the other.
 * Core callbacks are static and find the window through `instance`, so they must allow for its
 * being gone or on another tab by then.
 */
#include "client/mail/window/UIMailMainMgr2.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/mail/MailManager.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "client/mail/report_views/UIMailBuffWindow.h"
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/MiningReport.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/reports/TransportReport.h"
#include "client/mail/window/UIMailListItem.h"
#include "client/mail/window/UIPagePersonal.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/TopTabCtrl.h"
#include "core_api/enums/RedpointType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UIMailMainMgr2);

namespace {

using MailType = core_api::MailType;
using ReportType = core_api::ReportType;
using Warpper = UIMailMainMgr2::Warpper;

constexpr TextId kEmptyList = 204000009;
constexpr TextId kMailTitle = 204000016;
constexpr TextId kComposeTitle = 2041000016;
// The order matters: a tab's index is cast to a `MailType` by `SelectTab`, and the two tab
// constants below are indices into the same order.
constexpr TextId kTabNames[] = {204000001, 204000002, 200000002, 204000003, 204000004};
constexpr int kSystemTab = 3;
constexpr int kReportsTab = 1;
// The system tab loads one page from each of its boxes and no more, see `ListLoadEnd`, so its page
// is sized apart from the other tabs'.
constexpr int kSystemPageCount = 100;
constexpr float kVeilSeconds = 10;
constexpr float kRedPointDelay = 0.5f;
constexpr double kExpiryInterval = 10;

// A plain cast without a check: the number has to be one of the enum's values.
MailType Box(int type) {
    return static_cast<MailType>(type);
}

int Kind(ReportType type) {
    return static_cast<int>(type);
}

/// The waits for a tab's first page asked for: its load ends them and no other part's, as an upgrade's sent once the
/// list's own veil ran out.
TimeoutManager::Waits g_ListAsked;
/// The waits of the new mail taken into the list.
TimeoutManager::Waits g_NewMailAsked;

// Keeps none as none, which is what `FirstOf` tests to go on to the next kind.
template <class Report>
Shared<ReportBase> AsBase(Shared<Report> report) {
    return report ? Shared<ReportBase>(report) : Shared<ReportBase>();
}

/// The proxy of one mail, tried as each of the kinds in turn; none when it is none of them.
struct Getter {
    ReportType type;
    Shared<ReportBase> (*get)(uint32_t);
};

// Gives getters of different report classes one signature, so that they fit in the tables below.
template <auto Get>
Shared<ReportBase> Base(uint32_t id) {
    return AsBase(Get(id));
}

constexpr Getter kPersonal{ReportType::PERSONAL, &Base<&SysPluginMail::GetPersionalMailInfo>};
constexpr Getter kSystem{ReportType::SYSTEM, &Base<&SysPluginMail::GetSystemMailInfo>};
constexpr Getter kBackStage{ReportType::BACKSTAGE, &Base<&SysPluginMail::GetBackStageMailInfo>};
constexpr Getter kWarReport{ReportType::PLAYER_BASE_WAR_REPORT_REPORT, &Base<&SysPluginMail::GetBaseWarBattleRReport>};
constexpr Getter kWarAccount{ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL,
                             &Base<&SysPluginMail::GetBaseWarBattleReportPlayerMail>};
constexpr Getter kMining{ReportType::MINING, &Base<&SysPluginMail::GetMiningReport>};
constexpr Getter kDetect{ReportType::DETECT, &Base<&SysPluginMail::GetDetectReport>};
constexpr Getter kTransport{ReportType::TRANSPORT, &Base<&SysPluginMail::GetTransportReport>};
constexpr Getter kStellarWar{ReportType::STELLAR_WAR, &Base<&SysPluginMail::GetStellarWarReport>};

// Tried from left to right, and the first that has the id decides the entry's type, so the order
// matters here and in the next table. Guild mail has no getter in either; it is looked up by its
// own box.
constexpr Getter kBattleBoxKinds[] = {kPersonal, kWarReport, kWarAccount, kMining, kDetect, kTransport, kStellarWar};
constexpr Getter kAnyKind[] = {kSystem, kBackStage, kWarAccount, kTransport, kDetect,
                               kMining, kPersonal,  kWarReport,  kStellarWar};

// An operators' letter keeps its own box even under the system tab: with `SYSTEM_MAIL` as the
// current box, a `BACKSTAGE` report is still wrapped as `BACKSTAGE_MAIL`. What later goes by the
// entry's box depends on that.
Warpper Wrap(MailType current, ReportType type, Shared<ReportBase> report) {
    const MailType box = type == ReportType::BACKSTAGE ? MailType::BACKSTAGE_MAIL : current;
    return ReportWarpper::CreateWarpper(box, type, std::move(report));
}

Warpper FirstOf(std::span<const Getter> getters, MailType current, uint32_t id) {
    for (const Getter& getter : getters) {
        if (Shared<ReportBase> report = getter.get(id)) return Wrap(current, getter.type, std::move(report));
    }
    return {};
}

// Equal times fall back on the id, so the order does not change between rebuilds: of two letters
// of the same second with ids 7 and 9, 9 comes first.
bool NewerFirst(const Warpper& a, const Warpper& b) {
    if (a->Report->Time() != b->Report->Time()) return a->Report->Time() > b->Report->Time();
    return a->Report->ID() > b->Report->ID();
}

}  // namespace

// Life

void UIMailMainMgr2::OnCreated() {
    instance = this;
    m_SpaceStationRenderTexture = GetNode()->FindInChildren<SpaceStationRenderTexture>(true);
    m_TroopDetailsWnd = GetNode()->FindInChildren<UI_MailTroopDetailsWindow>(true);
    m_BuffWnd = GetNode()->FindInChildren<UIMailBuffWindow>(true);
}

// A newer window may have taken over `instance` already; then neither it nor its waits may be
// touched.
void UIMailMainMgr2::OnDestroyed() {
    if (instance.Get() != this) return;
    instance = nullptr;
    // A list or a new letter still on its way as the window goes finds none to end its wait: the veil goes with it.
    g_ListAsked.End();
    g_NewMailAsked.End();
}

// What is set here is undone in `OnDisabled`: the two report callbacks, the expiry loop and the
// hidden troop info. A hidden window thus takes in no new mail.
void UIMailMainMgr2::OnEnabled() {
    m_bLoadNextPage = false;
    MailManager& mails = MailManager::Instance();
    mails.SetAddReportCallback({this, &UIMailMainMgr2::MailAddCallBack});
    mails.SetRemoveReportCallback({this, &UIMailMainMgr2::MailRemoveCallBack});
    HeroInfoMgr::Instance().InitAllHeroList();
    m_ExpiryLoop = Start(ICheckMailExpire());
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(false);
}

void UIMailMainMgr2::OnDisabled() {
    MailManager& mails = MailManager::Instance();
    mails.SetAddReportCallback({});
    mails.SetRemoveReportCallback({});
    m_ExpiryLoop.Stop();
    ResetCheckState();
    if (const Ref<UITroopInfoMain> troops = UITroopInfoMain::instance) {
        troops->ShowTroopInfoMain(true);
        troops->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
    }
}

void UIMailMainMgr2::OnFrame() {
    // Read all with nothing unread, and Clear read with nothing read, show themselves off.
    const auto offer = [](const Ref<Node>& holder, bool any) {
        // Writes to the button only when its state differs, since this runs for each button every
        // frame.
        if (const Ref<ui::Button> button = holder ? holder->GetComponent<ui::Button>() : nullptr;
            button && button->IsInteractable() != any)
            button->SetInteractable(any);
    };
    // `all_of` is true for an empty list, so Read all is off there as well.
    offer(m_ReadAllBtn, !std::ranges::all_of(m_WarpperList, &ReportWarpper::IsRead));
    offer(m_DeleteAllReadedBtn, std::ranges::any_of(m_WarpperList, &ReportWarpper::IsRead));
    // The buttons of the open mail, while none is open (a tab whose list was refused, a mail just deleted), likewise;
    // Delete also takes the ticked rows, and only a battle at a base can be shared.
    const Warpper open = ReportWarpper::Currnet;
    offer(m_DeleteBtn, open || std::ranges::any_of(m_WarpperList, &ReportWarpper::IsCheck));
    // Keep goes under the command wait, and takes no other until its answer, a refusal or a lost connection ends it.
    offer(m_FavoriteBtn, open && !SysPluginNet::CommandUnderWay());
    offer(m_ShareBtn,
          open && m_CurrType == MailType::BATTLE_REPORT && open->Type == ReportType::PLAYER_BASE_WAR_REPORT_REPORT);
    offer(m_ReplyBtn, static_cast<bool>(open));
    // Translate turns the open letter's words, and only a letter's.
    offer(m_TranslateBtn, open && m_CurrType == MailType::PERSONAL_MAIL);
    // Raised by `ListLoadEnd` after each page and lowered as it is read, so one finished page asks
    // for exactly one more. The chain ends when `LoadPage` finds no further page and the flag
    // stays down.
    if (!std::exchange(m_bLoadNextPage, false)) return;
    LoadPage(CurPage + 1, static_cast<int>(m_LoadingType));
}

// Setting up

void UIMailMainMgr2::FindPages() {
    m_BG = Find("Bg");
    m_MailList = Child("Main");
    m_MailContent = Child("Detail");
    m_MailSend = Child("send");
    m_MailPersonal = Child("personal");
    m_PagePersonal = m_MailPersonal->GetComponent<UIPagePersonal>();
    m_BlockCtrl = m_MailContent->GetComponent<BlockCtrl>();
    m_TitleCtrl = Child<UI_TitleController>("Top/Top04");
    m_DebugLabel = Find<ui::Label>("Debug/MailCount");
    m_BattleKey = Find<ui::Label>("Main/BattleKey");
    m_InfiniteScrollView = Child<InfiniteScrollView>("Main/List");
    m_EmptyObj = Child("Main/Empty");
    m_TabCtrl = Child<TopTabCtrl>("Main/TabTop");
    for (const Ref<Node>& page : {m_MailContent, m_MailSend, m_MailPersonal}) page->SetActive(false);
}

// The scroll view is set up before the tabs, because choosing the opening tab at the end loads
// mail into it.
void UIMailMainMgr2::SetUp(bool backToLast) {
    FindPages();
    m_bLoadNextPage = false;
    SetTextIfPresent(m_BattleKey, "");
    m_InfiniteScrollView->SetUp(false);
    m_InfiniteScrollView->RegisterOnItemClick({this, &UIMailMainMgr2::OnItemClick_});
    SetTextIfPresent(Find<ui::Label>("Main/Empty/Label"), Format::GetTextData(kEmptyList));
    m_EmptyObj->SetActive(false);
    SwitchPage(LIST);
    m_TitleCtrl->SetUp(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kMailTitle));
    SetUpMainPage_();
    ReloadMail();
    SetUpTab_(backToLast);
    // Were this left raised by an adding process that never reached its end, `MailAddCallBack`
    // would queue new letters without starting another.
    m_bAddingMail = false;
}

// Opens the window for writing alone: the tabs and the list are hidden, and no mail is loaded.
void UIMailMainMgr2::SetUpSendMail() {
    FindPages();
    Child("Main/TabTop")->SetActive(false);
    SetUpMainPage_();
    SwitchPage(SEND_SINGLE);
    m_TitleCtrl->SetUp(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kComposeTitle));
    m_MailList->SetActive(false);
}

// The stored index is settled before the tab is selected. `backToLast` keeps the one from before,
// otherwise `OpeningTab` decides by unread mail.
void UIMailMainMgr2::SetUpTab_(bool backToLast) {
    m_TabCtrl->SetUp(kTabNames, {this, &UIMailMainMgr2::SelectTab});
    Last_Select_Tab_Index = OpeningTab(Last_Select_Tab_Index, backToLast);
    m_TabCtrl->OnTabSelect(Last_Select_Tab_Index);
    SetRedPoint();
}

void UIMailMainMgr2::SelectTab(int tab) {
    Last_Select_Tab_Index = tab;
    // Has to come before `LoadTab`, since `LoadPage` works out its range from it. Choosing the tab
    // already shown loads nothing again.
    PageCount = tab == kSystemTab ? kSystemPageCount : LOAD_MAIL_PER_PAGE;
    const MailType type = Box(tab);
    if (type != m_CurrType) LoadTab(tab);
}

// Forgets whatever belonged to the old tab before it asks for the new one: the open mail, the
// entries, the queued new letters and the back key. The empty notice is shown until `LoadPage`
// finds something to load.
void UIMailMainMgr2::LoadTab(int tab) {
    const MailType type = Box(tab);
    ReportWarpper::Currnet = {};
    Last_Select_Mail_Index = 0;
    m_CurrType = type;
    AcceptAllMail = DefaultCheck = false;
    m_bLoadBackStageMail = false;
    m_AddMailList.clear();
    SetBattleKey(0);
    if (bShowDebugMailCount) SetTextIfPresent(m_DebugLabel, std::to_string(SysPluginMail::GetMailCount(type)));

    m_EmptyObj->SetActive(true);
    m_WarpperList.clear();
    ShowIfPresent(m_MailPersonal, false);
    ShowIfPresent(m_MailContent, false);
    SetUpBackButton({});  // the letter that the back key would have left is gone
    m_InfiniteScrollView->ClearDataList();
    CurPage = 0;

    // The old tab's letters are still on their way and their end notice will come all the same. It
    // is counted here so that `ListLoaded` drops it instead of ending the new tab's load.
    if (std::exchange(m_ListUnanswered, false)) ++m_TakenOverLoads;
    // The wait and the flag are set before `LoadPage`, which can end both at once when the box is
    // empty.
    g_ListAsked.Start(kVeilSeconds, true);
    m_LoadPageFinish = false;
    LoadPage(0, tab);
    ShowIfPresent(m_ReadBtn, false);
    SetCheckBtn(false);
    ResetCheckState();
}

// Loading, from the newest end of the core's list, which runs from the oldest

void UIMailMainMgr2::LoadPage(int page, int type) {
    // Remembered so that `ListLoad` can drop an answer for a tab that the player has left.
    m_LoadingType = Box(type);
    CurPage = page;
    CurrMailTypeCount = SysPlugin::instance ? SysPluginMail::GetMailCount(Box(type)) : 0;
    const int count = CurrMailTypeCount;
    if (count == 0) return NoMorePageLoaded(page, type);
    int start = 0;
    int end = count;
    if (count < PageCount) {
        if (page > 0) return NoMorePageLoaded(page, type);
    } else {
        // Pages count back from the end, where the newest are. With 45 letters and a page of 20,
        // page 0 is 25 to 45, page 1 is 5 to 25, and page 2 comes to -15 to 5, held to 0 to 5.
        // Page 3 ends at 0 after the clamp, which means that all is loaded. With fewer letters
        // than a page, page 0 takes them all and page 1 finds none.
        start = count - PageCount * (page + 1);
        end = std::clamp(start + PageCount, 0, count);
        start = std::max(start, 0);
        if (start == 0 && end == 0) return LoadPageFinish();
    }
    m_EmptyObj->SetActive(false);
    engine::Log::Info("GetMailList form {} to {}.  Page = {}", start, end, page);
    m_pageStarIndex = start;
    m_pageEndIndex = end;
    SysPluginMail::GetMailList(Box(type), start, end, CoreCallback<&UIMailMainMgr2::ListLoad>);
}

void UIMailMainMgr2::NoMorePageLoaded(int, int type) {
    if (m_InfiniteScrollView->GetDataListDataCount() == 0) CheckEmpty();
    // Both boxes of the system tab go on to `ListLoadEnd` even when empty: an empty system box
    // must still lead to the operators' letters, and an empty operators' box must still finish the
    // tab.
    if (type == static_cast<int>(MailType::BACKSTAGE_MAIL) || type == static_cast<int>(MailType::SYSTEM_MAIL)) {
        ListLoadEnd();
    }
    m_LoadPageFinish = true;
    g_ListAsked.End();
}

void UIMailMainMgr2::LoadPageFinish() {
    g_ListAsked.End();
    m_LoadPageFinish = true;
    // Counted before the rebuild below, since `RestoreSelection` compares it with the new count.
    m_OriWarpperListCount = engine::Count(m_WarpperList);
    SetupWapperList(static_cast<int>(m_CurrType), true);
    ReloadMail();
    if (!m_WarpperList.empty()) RestoreSelection();
}

// The second stage of the system tab. The current type changes for its duration because `ListLoad`
// drops answers whose type differs from it; the flag tells `ListLoadEnd` to change it back.
void UIMailMainMgr2::LoadBackStageMail() {
    m_bLoadBackStageMail = true;
    m_CurrType = MailType::BACKSTAGE_MAIL;
    CurPage = 0;
    LoadPage(0, static_cast<int>(MailType::BACKSTAGE_MAIL));
}

// The numbers come in pairs of id and read flag: 7, 1, 9, 0 means that 7 is read and 9 is not. A
// last number without a partner is ignored. This answer holds ids only; the letters themselves are
// asked for at the end.
void UIMailMainMgr2::ListLoad(std::span<const int> pairs) {
    const Ref<UIMailMainMgr2> self = instance;
    if (!self || self->m_LoadingType != self->m_CurrType || pairs.empty()) return;
    std::vector<uint32_t> ids;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const auto id = static_cast<uint32_t>(pairs[i]);
        ids.push_back(id);
        MailManager::Instance().AddID(self->m_LoadingType, id);
        ReadStateTmp[id] = pairs[i + 1] != 0;
        // Letters of later pages take the same tick as those loaded when the player chose all.
        if (self->AcceptAllMail) CheckeStateTmp[id] = self->DefaultCheck;
    }
    const Action<> end{self, &UIMailMainMgr2::ListLoaded};
    // The end notice and the flag are in place before `GetMail`, so an answer that comes during
    // the call finds them.
    MailManager::Instance().AddGetMailInfoEndCB(end);
    self->m_ListUnanswered = true;
    if (!SysPluginMail::GetMail(self->m_CurrType, CountOf(ids), ids, CoreCallback<&UIMailMainMgr2::ListAnswered>)) {
        // Lowered first, so that `ListLoadEnd` goes on to build the list instead of treating this
        // as a load that ended without an answer.
        self->m_ListUnanswered = false;
        self->ListLoadEnd();
    }
}

// While a load of an earlier tab is outstanding, this answer may be that one's, so the flag stays
// up for the current load.
void UIMailMainMgr2::ListAnswered(int, std::span<const int>) {
    const Ref<UIMailMainMgr2> self = instance;
    if (self && self->m_TakenOverLoads == 0) self->m_ListUnanswered = false;
}

// Each notice first pays off a load that was taken over. After one change of tab in the middle of
// a load the count is 1: the first notice lowers it to 0 and ends nothing, and the second ends the
// current load.
void UIMailMainMgr2::ListLoaded() {
    if (m_TakenOverLoads == 0) return ListLoadEnd();
    --m_TakenOverLoads;
    // The load that took it over hears its own notice, if it asked for letters at all.
    if (!m_ListUnanswered) MailManager::Instance().RemoveGetMailInfoEndCB({this, &UIMailMainMgr2::ListLoaded});
}

// Ends a box's load. The system tab passes through twice: first its own letters are listed and the
// operators' box is asked for, then those are added and the tab is finished. The other tabs list
// what has come so far and call for the next page.
void UIMailMainMgr2::ListLoadEnd() {
    if (!instance) return;
    // A refused load ends with no answer: the tab stays as it is, and its wait is over.
    if (std::exchange(m_ListUnanswered, false)) {
        MailManager::Instance().RemoveGetMailInfoEndCB({this, &UIMailMainMgr2::ListLoaded});
        if (std::exchange(m_bLoadBackStageMail, false)) m_CurrType = MailType::SYSTEM_MAIL;
        m_LoadPageFinish = true;
        g_ListAsked.End();
        return;
    }
    if (m_CurrType == MailType::SYSTEM_MAIL && !m_bLoadBackStageMail) {
        m_OriWarpperListCount = engine::Count(m_WarpperList);
        SetupWapperList(static_cast<int>(MailType::SYSTEM_MAIL), true);
        return LoadBackStageMail();
    }
    if (m_CurrType == MailType::BACKSTAGE_MAIL && m_bLoadBackStageMail) {
        m_bLoadBackStageMail = false;
        // Adds to the list instead of clearing it, or the system letters of the first stage would
        // be lost.
        SetupWapperList(static_cast<int>(MailType::BACKSTAGE_MAIL), false);
        m_CurrType = MailType::SYSTEM_MAIL;
    }
    if (m_CurrType == MailType::SYSTEM_MAIL) {
        g_ListAsked.End();
        ReloadMail();
        if (!m_WarpperList.empty()) RestoreSelection();
        CheckEmpty();
        m_LoadPageFinish = true;
    }
    MailManager::Instance().RemoveGetMailInfoEndCB({this, &UIMailMainMgr2::ListLoaded});
    // The system tab stops here, before the flag for the next page is raised, so it has a single
    // page of each box.
    if (m_CurrType == MailType::SYSTEM_MAIL || m_CurrType != m_LoadingType) return;

    m_bLoadNextPage = true;
    SetupWapperList(static_cast<int>(m_CurrType), true);
    // The first page opens the newest letter. Later pages bring older ones, which sort in behind,
    // so the index chosen so far still points to the same letter.
    if (CurPage == 0) {
        Last_Select_Mail_Index = 0;
        ShowMailDetail(0);
        g_ListAsked.End();
    } else {
        ShowMailDetail(Last_Select_Mail_Index);
    }
}

// New letters sort in at the front and push the chosen one down: with 10 entries before, 12 now
// and index 3, it is found at 5. When the list was empty before, the index is used as it is.
void UIMailMainMgr2::RestoreSelection() {
    const int now = engine::Count(m_WarpperList);
    const int before = m_OriWarpperListCount;
    ShowMailDetail(before != 0 && now > before ? Last_Select_Mail_Index + (now - before) : Last_Select_Mail_Index);
}

// Returns true when nothing is visible, after closing the pages and ending the wait. It asks
// `GetVisibleWarpper` directly and not `ReloadMail`, which itself calls this.
bool UIMailMainMgr2::CheckEmpty() {
    // Mail past its days stays in the list, unseen.
    if (!GetVisibleWarpper().empty()) {
        m_EmptyObj->SetActive(false);
        return false;
    }
    m_EmptyObj->SetActive(true);
    m_InfiniteScrollView->ClearDataList();
    CloseAllPage();
    // Nor does a letter stay open beside an empty list.
    ShowIfPresent(m_MailPersonal, false);
    CloseAllPageFunction();
    g_ListAsked.End();
    return true;
}

// The entries

void UIMailMainMgr2::SetupWapperList(int type, bool clear) {
    // The ids in `MailManager` cover the pages loaded so far, so clearing and rebuilding loses
    // none of them. Without `clear` a second box is added to the first and sorted in with it.
    if (clear) m_WarpperList.clear();
    WarpperReport(type);
    std::ranges::stable_sort(m_WarpperList, NewerFirst);
    ReloadMail();
}

void UIMailMainMgr2::WarpperReport(int type) {
    const std::vector<uint32_t> ids = MailManager::Instance().GetIDAry(Box(type));
    // Takes the last `MaxCount` ids, the newest: were the limit 200, a box of 230 would start at
    // 30.
    for (std::size_t i = ids.size() > MaxCount ? ids.size() - MaxCount : 0; i < ids.size(); ++i) {
        const uint32_t id = ids[i];
        Warpper warpper = GetWarpperReportByID(type, id);
        // The id may be known before its letter can be read; a later rebuild picks it up.
        if (!warpper) continue;
        const auto known = ReadStateTmp.find(id);
        // A letter without a noted state counts as read, and so does a favourite whatever was
        // noted. New mail therefore needs its unread state put in before the list is rebuilt.
        warpper->IsRead = warpper->MType == MailType::FAVORITE_MAIL || known == ReadStateTmp.end() || known->second;
        warpper->IsCheck = AcceptAllMail ? DefaultCheck : GetCheckState(id);
        m_WarpperList.push_back(std::move(warpper));
    }
}

// `type` says where to look, while `m_CurrType` is the box that the entry is given. A guild mail
// names its own report type; boxes without a case of their own are tried as the kinds of the
// battle box.
Warpper UIMailMainMgr2::GetWarpperReportByID(int type, uint32_t id) const {
    switch (Box(type)) {
        case MailType::PERSONAL_MAIL: return FirstOf(std::span(&kPersonal, 1), m_CurrType, id);
        case MailType::GUILD_MAIL:
            if (Shared<GuildMailInfo> mail = SysPluginMail::GetGuildMailInfo(id)) {
                const auto kind = static_cast<ReportType>(mail->Type());
                return Wrap(m_CurrType, kind, AsBase(std::move(mail)));
            }
            return {};
        case MailType::SYSTEM_MAIL: {
            constexpr Getter kSystemBox[] = {kSystem, kBackStage};
            return FirstOf(kSystemBox, m_CurrType, id);
        }
        case MailType::BACKSTAGE_MAIL: return FirstOf(std::span(&kBackStage, 1), m_CurrType, id);
        default: return FirstOf(kBattleBoxKinds, m_CurrType, id);
    }
}

Warpper UIMailMainMgr2::GetWarpperReportByID(uint32_t id) const {
    return FirstOf(kAnyKind, m_CurrType, id);
}

// Also sets `IsShow` on each entry, so the list and the flags agree after a call. With combining
// on, one mining and one transport report stand for their groups: mining, letter, mining shows the
// first two. As the list runs from the newest, that one is the group's latest.
std::vector<Warpper> UIMailMainMgr2::GetVisibleWarpper() {
    std::vector<Warpper> shown;
    bool miningShown = false;
    bool transportShown = false;
    for (const Warpper& warpper : m_WarpperList) {
        if (warpper->MType != MailType::FAVORITE_MAIL && ReportUtil::IsExpire(*warpper->Report)) {
            warpper->IsShow = false;
            continue;
        }
        bool* groupShown = !MailManager::bMailCombine               ? nullptr
                           : warpper->Type == ReportType::MINING    ? &miningShown
                           : warpper->Type == ReportType::TRANSPORT ? &transportShown
                                                                    : nullptr;
        if (groupShown) {
            // A grouped report loses its tick, so one hidden behind the group's row cannot stay
            // ticked unseen.
            warpper->IsCheck = false;
            warpper->IsShow = !std::exchange(*groupShown, true);
        } else {
            warpper->IsShow = true;
        }
        if (warpper->IsShow) shown.push_back(warpper);
    }
    if (bShowDebugMailCount) SetTextIfPresent(m_DebugLabel, std::to_string(SysPluginMail::GetMailCount(m_CurrType)));
    return shown;
}

void UIMailMainMgr2::ReloadMail() {
    if (!m_InfiniteScrollView) return;
    const std::vector<Warpper> shown = GetVisibleWarpper();
    m_InfiniteScrollView->GenerateDataList(std::vector<std::any>(shown.begin(), shown.end()));
    m_InfiniteScrollView->RegisterOnItemClick({this, &UIMailMainMgr2::OnItemClick_});
    // A box whose letters have all gone by their days says that it is empty once all its pages are in.
    if (shown.empty() && m_LoadPageFinish) CheckEmpty();
}

std::vector<Warpper> UIMailMainMgr2::GetLoadedMail(int reportType) const {
    std::vector<Warpper> loaded;
    std::ranges::copy_if(m_WarpperList, std::back_inserter(loaded),
                         [&](const Warpper& warpper) { return Kind(warpper->Type) == reportType; });
    return loaded;
}

int UIMailMainMgr2::GetCount() const {
    return SysPlugin::instance ? engine::Count(m_WarpperList) : 20;
}

// New mail

void UIMailMainMgr2::MailAddCallBack(int type, uint32_t id) {
    // Operators' letters belong to the system tab too. Mail for another tab changes only the red
    // points; its letters are loaded when that tab is opened.
    const bool shown =
        Box(type) == m_CurrType || (Box(type) == MailType::BACKSTAGE_MAIL && m_CurrType == MailType::SYSTEM_MAIL);
    if (!shown) return SetRedPointLater();
    m_AddMailList.emplace_back(Box(type), id);
    // One process at a time: a running one goes on until the queue is empty, and so takes this
    // letter as well.
    if (!m_bAddingMail) Start(_AddMailProcess());
}

// Takes queued letters one by one: asks the core for the ids past those held, waits until the
// letter can be read, and makes room when the list is over its limit. Only then is the list
// rebuilt, once for the whole queue.
Task UIMailMainMgr2::_AddMailProcess() {
    g_NewMailAsked.Start(kVeilSeconds, true);
    m_bAddingMail = true;
    // The range below is worked out from the number of entries held, which is not settled while a
    // page is still loading.
    while (!m_LoadPageFinish) {
        engine::Log::Info("Waiting Load Page Finish! m_LoadPageFinish = {}", m_LoadPageFinish);
        co_await Wait::Seconds(0.2);
    }
    while (!m_AddMailList.empty()) {
        // Each letter is looked for in its own box, or one of another box that came meanwhile is waited for for ever.
        std::tie(m_currentLoadingMailType, m_currentLoadingMailID) = m_AddMailList.front();
        m_AddMailList.erase(m_AddMailList.begin());
        const auto backstage = [](const Warpper& warpper) { return warpper->Type == ReportType::BACKSTAGE; };
        // Counts the entries held of this letter's own box, as the system tab mixes two. With 12
        // entries, 3 of them from operators, a system letter starts at 9 and an operators' one at
        // 3; if the core now counts 10 system letters, the range is 9 to 10.
        int start = engine::Count(m_WarpperList);
        if (m_currentLoadingMailType == MailType::BACKSTAGE_MAIL) {
            start = static_cast<int>(std::ranges::count_if(m_WarpperList, backstage));
        } else if (m_currentLoadingMailType == MailType::SYSTEM_MAIL) {
            start -= static_cast<int>(std::ranges::count_if(m_WarpperList, backstage));
        }
        const int end = SysPluginMail::GetMailCount(m_currentLoadingMailType);
        // Raised before the call, because the callback lowers it when the core has no ids to give,
        // and then the pause below is skipped.
        IsAddMail = true;
        SysPluginMail::GetMailList(m_currentLoadingMailType, start, end,
                                   CoreCallback<&UIMailMainMgr2::OnGetNewMailFinish>);
        if (IsAddMail) co_await Wait::Seconds(0.3);
        // A letter deleted before it could show, as the player's own guild mail, filed as read, by a clear of the read
        // letters that was on its way as it came, never comes: waiting for it would hold back every letter after it.
        bool gone = false;
        // Looks again every 0.2 s until the letter can be read or the core no longer has its id.
        while (!gone && !GetWarpperReportByID(static_cast<int>(m_currentLoadingMailType), m_currentLoadingMailID)) {
            gone = !SysPluginMail::IsHasMailID(static_cast<int>(m_currentLoadingMailID));
            if (!gone) co_await Wait::Seconds(0.2);
        }
        if (gone) continue;
        // A new letter is unread unless the core says otherwise, as of the player's own guild mail.
        ReadStateTmp.try_emplace(m_currentLoadingMailID, false);
        if (engine::Count(m_WarpperList) > MaxCount) {
            // The oldest goes from its own box: an operators' letter under the system tab is not in the system box.
            // The player kept it, so the toast tells them it was deleted.
            const Warpper oldest = m_WarpperList.back();
            const MailType box = backstage(oldest) ? MailType::BACKSTAGE_MAIL : m_currentLoadingMailType;
            RemoveMails(static_cast<int>(box), {oldest->Report->ID()},
                        CoreCallback<&UIMailMainMgr2::OnOldestRowDeleted>);
            // The id goes too, or the rebuild below would list the letter again.
            MailManager::Instance().RemoveID(box, oldest->Report->ID());
        }
    }
    SetupWapperList(static_cast<int>(m_CurrType), true);
    if (m_currentLoadingMailType == MailType::BACKSTAGE_MAIL || m_CurrType == MailType::SYSTEM_MAIL) {
        SetupWapperList(static_cast<int>(MailType::BACKSTAGE_MAIL), false);
    }
    co_await Wait::Frame();
    // New letters may have pushed the open one down, so its index is looked up among the rows in
    // view. If it is not among them, the index stays as it was.
    if (ReportWarpper::Currnet) {
        for (const Ref<InfiniteItem>& row : ShownRows()) {
            const std::any entry = m_InfiniteScrollView->GetDataListDataByIndex(row->DataListIndex());
            const Warpper* shown = std::any_cast<Warpper>(&entry);
            if (shown && ReportWarpper::Currnet->Equals(*shown)) Last_Select_Mail_Index = row->DataListIndex();
        }
    }
    ShowMailDetail(Last_Select_Mail_Index);
    CheckEmpty();
    SetRedPoint();
    m_bAddingMail = false;
    g_NewMailAsked.End();
}

// Answers the request for a new letter's id. The read state is noted here, before the list is
// rebuilt, and the letter itself is then asked for.
void UIMailMainMgr2::OnGetNewMailFinish(std::span<const int> pairs) {
    const Ref<UIMailMainMgr2> self = instance;
    if (!self) return;
    if (pairs.empty()) {
        self->IsAddMail = false;
        return;
    }
    std::vector<uint32_t> ids;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        ids.push_back(static_cast<uint32_t>(pairs[i]));
        ReadStateTmp[ids.back()] = pairs[i + 1] != 0;
    }
    MailManager::Instance().AddID(self->m_currentLoadingMailType, self->m_currentLoadingMailID);
    const Action<> finished{self, &UIMailMainMgr2::RunTimeAddMailFinish};
    MailManager::Instance().AddGetMailInfoEndCB(finished);
    // With false there is no load to wait for, so the finishing step is called directly.
    if (!SysPluginMail::GetMail(self->m_currentLoadingMailType, CountOf(ids), ids, nullptr)) {
        self->RunTimeAddMailFinish();
    }
}

// Expiry

Task UIMailMainMgr2::ICheckMailExpire() {
    // Has no end of its own: `OnDisabled` stops it through the handle kept from `Start`. The first
    // check comes 10 seconds after the window is shown.
    while (true) {
        co_await Wait::Seconds(kExpiryInterval);
        CheckMailExpire();
    }
}

// Works only while the list page is shown. The ids are gathered first and removed afterwards,
// because `RemoveWarppers` erases from the very list that the loop walks.
void UIMailMainMgr2::CheckMailExpire() {
    if (m_CurrPageID != LIST) return;
    // A favourite is kept for good, so it never expires here either.
    std::vector<uint32_t> expired;
    for (const Warpper& warpper : m_WarpperList) {
        if (warpper->MType != MailType::FAVORITE_MAIL && ReportUtil::IsExpire(*warpper->Report)) {
            expired.push_back(warpper->Report->ID());
        }
    }
    if (expired.empty()) return;
    for (const uint32_t id : expired) {
        // Taken from the ids as well as the entries, so that the next rebuild does not bring the
        // letter back.
        MailManager::Instance().RemoveID(m_CurrType, id);
        RemoveWarppers(id);
    }
    ReloadMail();
}

void UIMailMainMgr2::RemoveWarppers(uint32_t id) {
    std::erase_if(m_WarpperList, [id](const Warpper& warpper) { return warpper->Report->ID() == id; });
}

// Check states

bool UIMailMainMgr2::GetCheckState(uint32_t id) const {
    // An id never noted counts as not ticked.
    const auto found = CheckeStateTmp.find(id);
    return found != CheckeStateTmp.end() && found->second;
}

void UIMailMainMgr2::ResetCheckState(bool state) {
    // Changes the noted states only; entries already in the list take them over at the next
    // rebuild.
    for (auto& [id, checked] : CheckeStateTmp) checked = state;
}

// Red points

namespace {

/// The unread mail of each tab that counts them, the system tab's first.
std::vector<std::pair<int, int>> UnreadByTab() {
    using enum RedpointType;
    const auto count = [](std::initializer_list<RedpointType> types) {
        int sum = 0;
        for (const RedpointType type : types) sum += SysPluginRedPoint::GetRedpointCount(type);
        return sum;
    };
    // The last tab is not counted here, so `OpeningTab` sees it as having nothing unread.
    return {{kSystemTab, count({MAIL_SYSTEM, MAIL_BACKSTAGE})},
            {kReportsTab, count({MAIL_BATTLE})},
            {0, count({MAIL_PERSONAL})},
            {2, count({MAIL_GUILD})}};
}

}  // namespace

// Unread battle mail wins over the last tab unless `backToLast` is set. With no battle mail, last
// tab 4 and unread mail only in tab 2, it gives 2; with an unread letter in last tab 0 it stays at
// 0. With nothing unread the last tab is kept.
int UIMailMainMgr2::OpeningTab(int last, bool backToLast) {
    if (backToLast) return last;
    if (SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_BATTLE) > 0) return kReportsTab;
    // The tab of last time, unless it has nothing unread and another has: letters, then the guild's, then the rest.
    const std::vector<std::pair<int, int>> unread = UnreadByTab();
    const auto pointsOf = [&](int tab) {
        const auto found = std::ranges::find(unread, tab, &std::pair<int, int>::first);
        return found == unread.end() ? 0 : found->second;
    };
    if (pointsOf(last) > 0) return last;
    for (const int tab : {0, 2, kSystemTab}) {
        if (pointsOf(tab) > 0) return tab;
    }
    return last;
}

void UIMailMainMgr2::SetRedPoint() {
    if (!m_TabCtrl) return;
    // A count below 0 shows no hint and is passed on as 0.
    for (const auto& [tab, points] : UnreadByTab()) m_TabCtrl->SetHint(tab, points > 0, std::max(points, 0));
    if (RedPointMgr::instance) RedPointMgr::instance->Sync();
}

void UIMailMainMgr2::SetRedPointLater() {
    // Each call puts off the one before, so a burst of mail leads to a single refresh half a
    // second after the last of it.
    CancelCall(&UIMailMainMgr2::SetRedPoint);
    CallAfter(kRedPointDelay, &UIMailMainMgr2::SetRedPoint);
}
