/*
 * Carries out what the player does with the listed mails: opening, ticking, reading, deleting,
 * keeping, sharing and answering them. The open mail is held in ReportWarpper::Currnet, the tab's
 * rows in m_WarpperList, and ticks and read marks also by id in CheckeStateTmp and ReadStateTmp,
 * so a change to one usually has to reach the others. Requests leave through SysPluginMail, and
 * the callbacks look up instance again, since the window may have closed meanwhile. Deletes from
 * the function buttons drop the rows once the request has gone, while DeleteMultiMail waits for
 * the answer. After a removal the order is reload, choose the next mail, then BackMainPage.
 */
#include <algorithm>
#include <map>
#include <set>

#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "client/mail/report_views/StatisticsBlockScr.h"
#include "client/mail/report_views/UIMailBuffWindow.h"
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/mail/window/UIMailListItem.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/mail/window/UIPagePersonal.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/RedpointType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Markup.h"

namespace {

using MailType = core_api::MailType;
using ReportType = core_api::ReportType;
using Warpper = UIMailMainMgr2::Warpper;

constexpr TextId kDeleted = 204000012;
constexpr TextId kClearReadTitle{204000007}, kClearRead{938000008}, kClearReadKept{938000009};
constexpr TextId kDeleteTitle{204000008}, kDeleteMany{938000010}, kDeleteKept{938000011};
constexpr TextId kDeleteTicked{938000012}, kDeleteTickedMany{938000013};
constexpr TextId kBattleNumber{938000006};
constexpr TextId kSharedInWorldChat{938000014};
constexpr TextId kFavouriteFailed = 204000013;
constexpr TextId kFavouriteAdded = 204000014;
// The largest number of ids in one cut request. OnBtnReadClick fills its own batches up to the
// same number, so changing it here moves both.
constexpr int kBatch = 10;
constexpr std::string_view kFunctions = "Main/Function/Content/";

// An unchecked cast: a number that matches no box passes through, and SetMainPageFunction then
// falls to its default case and shows no button.
MailType Box(int type) {
    return static_cast<MailType>(type);
}

int Kind(ReportType type) {
    return static_cast<int>(type);
}

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

// The two kinds of report that are handled as a whole type. Opening or deleting one of them acts
// on what GetLoadedMail returns for the type, and with bMailCombine on a tick does so too.
bool IsGroup(ReportType type) {
    return type == ReportType::MINING || type == ReportType::TRANSPORT;
}

/// Cuts a list of ids into requests of at most ten.
std::vector<std::vector<uint32_t>> Batches(const std::vector<uint32_t>& ids) {
    std::vector<std::vector<uint32_t>> batches;
    // With 23 ids the steps start at 0, 10 and 20 and give batches of 10, 10 and 3; the min keeps
    // the last one from running past the end. An empty list gives no batch at all, so a caller
    // that loops over the result sends nothing.
    for (std::size_t i = 0; i < ids.size(); i += kBatch) {
        batches.emplace_back(ids.begin() + i, ids.begin() + std::min(ids.size(), i + kBatch));
    }
    return batches;
}

/// The waits for a delete's answer: it ends them and no other part's, as the list's load ends only its own.
TimeoutManager::Waits g_DeleteAsked;

/// The tab of the last Read all and of the last Clear read: an answer that comes once another tab is chosen leaves
/// that tab's rows, which the core neither read nor deleted, as they are.
MailType g_ReadingAllOf = MailType::MAX, g_ClearingReadOf = MailType::MAX;

/// The mails whose delete from a report's or letter's own page is on its way, with the box that lists them: the answer
/// takes them from the box also once the window has closed. A refused one stays until it is deleted again.
std::map<uint32_t, MailType> g_Deleting;

}  // namespace

// Choosing a mail

void UIMailMainMgr2::OnItemClick_(Shared<InfiniteDataManager> data, int index, Ref<InfiniteItem> row) {
    // Opens the mail of a tapped row. ShowMailDetail comes through here as well, so a mail that
    // opens by itself is marked, drawn and remembered in the same way as a tapped one. An index
    // outside the list or an entry of another type ends it quietly.
    if (!data || index < 0 || index >= engine::Count(data->dataList)) return;
    const Warpper* clicked = std::any_cast<Warpper>(&data->dataList.at(index));
    if (!clicked || !*clicked) return;
    // Held by value, because clicked points into dataList and would dangle if a later step rebuilt
    // that list.
    const Warpper warpper = *clicked;
    if (const Warpper previous = ReportWarpper::Currnet) {
        // Mails are compared by report id and not by handle. The same mail again sends no mark and
        // leaves its body as it is.
        if (previous->Report->ID() == warpper->Report->ID()) {
            engine::Log::Info("點擊到同一個信件");
            // The letter that opened by itself is now one that the player chose, and the back key leaves it first.
            if (!m_ShowingByItself && m_CurrPageID == CONTENT) SetUpBackButton({this, &UIMailMainMgr2::SwitchToMain});
            return;
        }
        PlayConfirm();
        // The old row is looked up among those on screen; once it has scrolled away there is no
        // cell whose highlight would have to go.
        if (const Ref<UIMailListItem> shown = GetUIMainListItemByID(previous->Report->ID())) shown->SetSelect(false);
    }
    ReportWarpper::Currnet = warpper;
    // SelectNextMail starts from this index after the mail has gone, so it has to follow each
    // opened row.
    if (row) Last_Select_Mail_Index = row->DataListIndex();

    // For a folded mining or transport row these are the ids of the whole loaded type, so that one
    // tap marks them together. The request takes no callback: the read state below is set at once,
    // without waiting for an answer.
    const std::vector<uint32_t> ids = GetCurrentReportIDs(*warpper->Report);
    // Backstage mails are listed in the system tab but belong to a box of their own, and the
    // request has to name that box instead of the tab.
    const MailType markAs = warpper->Type == ReportType::BACKSTAGE ? MailType::BACKSTAGE_MAIL : m_CurrType;
    Unawaited(SysPluginMail::MarkMail(markAs, CountOf(ids), ids, nullptr));
    SetMainPageFunction(static_cast<int>(m_CurrType), Kind(warpper->Type));
    for (const uint32_t id : ids) ReadStateTmp[id] = true;
    ShowBody(warpper);
    // Redrawn last, when Currnet already names this mail and ShowBody has set its read mark; an
    // earlier refresh would draw the row from the old state.
    if (const Ref<UIMailListItem> cell = row.As<UIMailListItem>()) cell->RefreshView();
}

// Puts the mail on the page that suits it: a personal letter goes to m_PagePersonal, anything else
// to the blocks of the content page. The red point is refreshed only when something was unread, so
// opening a read mail again asks for nothing.
void UIMailMainMgr2::ShowBody(const Warpper& warpper) {
    if (warpper->Type == ReportType::PERSONAL) {
        SwitchPage(PERSONAL);
        m_PagePersonal->SetReport(warpper->Report.As<PersionalMailInfo>(), warpper->MType);
        if (!warpper->IsRead) SetRedPointLater();
        warpper->IsRead = true;
        return;
    }
    SwitchPage(CONTENT);
    if (m_BlockCtrl) m_BlockCtrl->SetBlock(warpper->Report, warpper->MType);
    // As an unsigned number a negative type becomes very large, so the one size test below rejects
    // both ends before the flag is read.
    const std::size_t kind = Kind(warpper->Type);
    if (kind < SysPluginMail::bShowReportFlag.size() && SysPluginMail::bShowReportFlag.at(kind)) {
        SetDebugInfo(*warpper->Report, false);
    }
    // A letter that the player opened is a level that the back key leaves; one that the window opened by itself
    // beside the list is not, so that the back key closes the mail.
    SetUpBackButton(m_ShowingByItself ? Action<>{} : Action<>{this, &UIMailMainMgr2::SwitchToMain});
    if (IsGroup(warpper->Type)) {
        // The page stands for the whole type here, so all its loaded rows become read together and
        // match the ids that OnItemClick_ has just marked.
        MarkRowsRead(GetLoadedMail(Kind(warpper->Type)));
    } else {
        if (!warpper->IsRead) SetRedPointLater();
        warpper->IsRead = true;
    }
}

void UIMailMainMgr2::MarkRowsRead(const std::vector<Warpper>& rows) {
    bool anyUnread = false;
    // The exchange has to run for each row, which is why this uses |= and not a short-circuiting
    // ||. For rows read, unread, unread it gives false, true, true: all three end up read, and the
    // red point is refreshed once.
    for (const Warpper& row : rows) anyUnread |= !std::exchange(row->IsRead, true);
    if (anyUnread) SetRedPointLater();
}

// Opens a mail as if its row had been tapped. It searches the rows on screen, so an index that is
// scrolled out of view, or -1, opens nothing.
void UIMailMainMgr2::ShowMailDetail(int dataIndex) {
    if (!m_InfiniteScrollView) return;
    for (const Ref<InfiniteItem>& row : ShownRows()) {
        if (row->DataListIndex() == dataIndex) {
            // Raised just around the call: OnItemClick_ and ShowBody read it while they run to
            // decide whether the back key gets an action. Left raised, it would make the player's
            // next tap count as an automatic opening.
            m_ShowingByItself = true;
            OnItemClick_(row->InfDataMgr(), dataIndex, row);
            m_ShowingByItself = false;
            return;
        }
    }
}

// The mail after a deleted one moves up into its place, so the old index already points to the
// next mail. With row 2 of 5 gone, 2 is below the new count of 4 and the former row 3 opens; with
// row 4 gone, 4 is not below 4 and the last row, 3, opens. An empty list gives -1, which matches
// no row.
void UIMailMainMgr2::SelectNextMail() {
    const int count = m_InfiniteScrollView->GetDataListDataCount();
    ShowMailDetail(Last_Select_Mail_Index < count ? Last_Select_Mail_Index : count - 1);
}

// Returns the pooled rows that stand for a real entry at this moment. Callers may index dataList
// with DataListIndex without a further check, because rows with no data or with an index out of
// range are left out here.
std::vector<Ref<InfiniteItem>> UIMailMainMgr2::ShownRows() const {
    // A row of the pool that the list no longer reaches keeps the place it showed last, after the list grew shorter
    // under it: only the rows on screen stand for an entry.
    std::vector<Ref<InfiniteItem>> shown;
    if (!m_InfiniteScrollView) return shown;
    for (const Ref<InfiniteItem>& row : m_InfiniteScrollView->GetInfiniteItemList()) {
        const Shared<InfiniteDataManager> data = row->InfDataMgr();
        const Ref<Node> pooled = row->GetNode()->Parent();
        // Both the row's own node and its parent in the pool have to be active; a row without a
        // parent is judged by its own node alone.
        if (row->GetNode()->IsActive() && (!pooled || pooled->IsActive()) && data && row->DataListIndex() >= 0 &&
            row->DataListIndex() < engine::Count(data->dataList)) {
            shown.push_back(row);
        }
    }
    return shown;
}

// Gives the cell that shows this report, or an empty handle when the mail is listed but not on
// screen. Callers therefore must not take an empty result to mean that the mail is gone.
Ref<UIMailListItem> UIMailMainMgr2::GetUIMainListItemByID(uint32_t reportId) const {
    for (const Ref<InfiniteItem>& row : ShownRows()) {
        const Warpper* shown = std::any_cast<Warpper>(&row->InfDataMgr()->dataList[row->DataListIndex()]);
        if (shown && *shown && (*shown)->Report->ID() == reportId) return row.As<UIMailListItem>();
    }
    return {};
}

// Returns the ids that an action on this report covers. That is its own id, unless combining is on
// and the type is mining or transport; then it is the ids of the loaded reports of that type,
// which may be many more than one request of kBatch holds.
std::vector<uint32_t> UIMailMainMgr2::GetCurrentReportIDs(const ReportBase& report) const {
    const auto type = static_cast<ReportType>(report.Type());
    if (!MailManager::bMailCombine || !IsGroup(type)) return {report.ID()};
    std::vector<uint32_t> ids;
    for (const Warpper& warpper : GetLoadedMail(Kind(type))) ids.push_back(warpper->Report->ID());
    return ids;
}

// Pages

Ref<Node> UIMailMainMgr2::SwitchPage(int page) {
    // Each page starts from the same ground: list on, the three bodies off, Close shown, back
    // button off. A case then adds only what it needs and never has to undo the page before. Since
    // this resets the title, callers that want another back action, such as ShowBody and
    // OnBtnReplyClick, set it after this call.
    m_CurrPageID = page;
    m_MailList->SetActive(true);
    for (const Ref<Node>& other : {m_MailContent, m_MailSend, m_MailPersonal}) ShowIfPresent(other, false);
    ShowIfPresent(Find("Top/Top04/Close"), true);
    m_TitleCtrl->SetBackButtonEnable(false);
    switch (page) {
        // The empty second action clears m_TitleBack, so a back action left over from a letter or
        // a reply cannot run from the list.
        case LIST: SetTitleBtnCallback({this, &UIMailMainMgr2::BackPrevPage}, {}); return m_MailList;
        case CONTENT: {
            m_MailContent->SetActive(true);
            if (const Ref<ui::ScrollView> scroll = m_MailContent->Find<ui::ScrollView>("Scroll")) {
                // The scroll view is shared by the reports shown here; without the reset a new one
                // would open at the place where the last was left.
                scroll->ResetPosition();
            }
            // The blocks lay themselves out; a letter whose layout has a table under its scroll puts it in order.
            if (const auto table = engine::FindOptional<ui::Arranger>(m_MailContent, "Scroll/Table"))
                table->Reposition();
            return m_MailContent;
        }
        case PERSONAL: m_MailPersonal->SetActive(true); return m_MailPersonal;
        case SEND:
            m_MailSend->SetActive(true);
            m_MailList->SetActive(false);
            SetTitleBtnCallback({this, &UIMailMainMgr2::BackPrevPage}, {this, &UIMailMainMgr2::BackMainPage});
            return m_MailSend;
        case SEND_SINGLE:
            m_MailSend->SetActive(true);
            // MAX matches none of the boxes in SetMainPageFunction, so this call does nothing but
            // hide the function buttons.
            SetMainPageFunction(static_cast<int>(MailType::MAX), Kind(ReportType::MAX));
            ShowIfPresent(Find("Top/Top04/Close"), false);
            SetTitleBtnCallback({this, &UIMailMainMgr2::BackPrevPage}, {});
            return m_MailSend;
        default: return {};
    }
}

void UIMailMainMgr2::SwitchToMain() {
    PlayConfirm();
    SwitchPage(LIST);
    SetRedPoint();
}

// Returns from the composer, or after a delete, to the body page that fits the tab. An empty tab
// stays on LIST, and so do the favourites while no mail is open, because there the page depends on
// the type of the open mail.
void UIMailMainMgr2::BackMainPage() {
    ShowIfPresent(m_BG, true);
    ShowIfPresent(Find("Top/Top04/Close"), true);
    int page = LIST;
    if (!m_WarpperList.empty()) {
        if (m_CurrType == MailType::PERSONAL_MAIL) {
            page = PERSONAL;
        } else if (m_CurrType == MailType::BATTLE_REPORT || m_CurrType == MailType::GUILD_MAIL ||
                   m_CurrType == MailType::SYSTEM_MAIL) {
            page = CONTENT;
        } else if (m_CurrType == MailType::FAVORITE_MAIL && ReportWarpper::Currnet) {
            // The favourites hold letters and reports alike: the one open shows again, as in their own boxes.
            page = ReportWarpper::Currnet->Type == ReportType::PERSONAL ? PERSONAL : CONTENT;
        }
    }
    SwitchPage(page);
    SetRedPoint();
}

void UIMailMainMgr2::BackPrevPage() {
    MailManager::Instance().CloseMailScene();
}

// Runs the action last given to the title's back key, so leaving by code and by key go the same
// way. A reply returns through BackToPersonalMail; a page whose back action is empty, such as
// SEND_SINGLE, closes the mail instead.
void UIMailMainMgr2::LeaveComposer() {
    // The back action may unload this window, and itself with it.
    const Action<> back = m_TitleBack;
    if (back) {
        back();
    } else {
        BackPrevPage();
    }
}

void UIMailMainMgr2::BackToPersonalMail() {
    SoundMgr::SoundPlay(SoundMgr::BackBtnClick);
    ShowIfPresent(m_BG, true);
    ShowIfPresent(Find("Top/Top04/Close"), true);
    // The letter being answered may have been deleted or moved to the favourites while the reply
    // was written. Currnet is empty then, and the next mail is opened in its place.
    if (!ReportWarpper::Currnet) return ShowNextMail();
    SwitchPage(PERSONAL);
}

// Refreshes the list after mails have gone and tells whether a reply is being written. On true the
// callers stop before they choose a mail or change the page, since either would push the composer
// aside. While replying, the reload is left out when no visible mail remains.
bool UIMailMainMgr2::ReloadUnderReply() {
    const bool replying = m_CurrPageID == SEND;
    if (!replying || !GetVisibleWarpper().empty()) ReloadMail();
    return replying;
}

void UIMailMainMgr2::ShowNextMail() {
    // Choosing comes first because it sets Currnet, and in the favourites BackMainPage reads
    // Currnet to pick between the letter and the report page.
    if (!CheckEmpty()) SelectNextMail();
    BackMainPage();
}

void UIMailMainMgr2::CloseAllPage() {
    ShowIfPresent(m_MailContent, false);
    ShowIfPresent(m_MailSend, false);
}

// The button shows what the next tap will do: with all rows ticked it offers None, otherwise All.
void UIMailMainMgr2::SetCheckBtn(bool allChecked) {
    ShowIfPresent(m_CheckNone, allChecked);
    ShowIfPresent(m_CheckAll, !allChecked);
}

void UIMailMainMgr2::SetTitleBtnCallback(Action<> close, Action<> back) {
    m_TitleCtrl->RegisterOnClose(std::move(close));
    SetTitleBtnCallback(std::move(back));
}

void UIMailMainMgr2::SetTitleBtnCallback(Action<> back) {
    // Copied before the move below hands the action over. LeaveComposer runs this copy, so a
    // setter that skipped it would leave the key and LeaveComposer doing different things.
    m_TitleBack = back;
    m_TitleCtrl->RegisterOnBack(std::move(back));
    m_TitleCtrl->SetUp(false);
}

// Replaces the back action alone: the close action stays as it was, and the title is not set up
// again as in SetTitleBtnCallback.
void UIMailMainMgr2::SetUpBackButton(Action<> onClick) {
    m_TitleBack = onClick;
    m_TitleCtrl->RegisterOnBack(std::move(onClick));
}

// SetUp runs on each request for the page, so callers fill in name, title and text after this call
// and not before it.
Ref<SendMailCtrl> UIMailMainMgr2::GetPageSend() {
    const Ref<SendMailCtrl> page = m_MailSend->GetComponent<SendMailCtrl>();
    page->SetUp();
    return page;
}

// The function buttons

Ref<ui::Button> UIMailMainMgr2::FunctionButton(std::string_view name) const {
    // A layout may put the button on the holder itself or on a child named Btn; the holder's own
    // wins. The result is empty when the holder is absent, so callers have to test it.
    const Ref<Node> holder = Find(std::string(kFunctions) + std::string(name));
    if (!holder) return {};
    if (const Ref<ui::Button> own = holder->GetComponent<ui::Button>()) return own;
    return holder->Find<ui::Button>("Btn");
}

void UIMailMainMgr2::SetUpMainPage_() {
    // One row of the table: the node's name under kFunctions, the member that keeps the node (null
    // when none does), the label's text (0 leaves the label as the layout has it) and the tap
    // handler. A new button needs a row here, and with a member also an entry in
    // CloseAllPageFunction, or it would stay visible from one tab to the next.
    struct Function {
        std::string_view name;
        Ref<Node> UIMailMainMgr2::* field;
        TextId text;
        void (UIMailMainMgr2::*handler)();
    };
    const Function kFunctionsTable[] = {
        {"Check", nullptr, 0, &UIMailMainMgr2::OnBtnCheckClick},
        {"Delete", &UIMailMainMgr2::m_DeleteBtn, 204000008, &UIMailMainMgr2::OnBtnDeleteClick},
        {"Readed", &UIMailMainMgr2::m_ReadBtn, 0, &UIMailMainMgr2::OnBtnReadClick},
        {"AddMail", nullptr, 0, &UIMailMainMgr2::TestSendMail},
        {"Favorite", &UIMailMainMgr2::m_FavoriteBtn, 204000005, &UIMailMainMgr2::OnBtnFavoriteClick},
        {"Share", &UIMailMainMgr2::m_ShareBtn, 0, &UIMailMainMgr2::OnBtnShareClick},
        {"Translate", &UIMailMainMgr2::m_TranslateBtn, 204000017, &UIMailMainMgr2::OnBtnTranslateClick},
        {"DeleteAllReaded", &UIMailMainMgr2::m_DeleteAllReadedBtn, 204000007, &UIMailMainMgr2::OnBtnDeleteAllReadClick},
        {"ReadAll", &UIMailMainMgr2::m_ReadAllBtn, 204000006, &UIMailMainMgr2::OnBtnReadAllClick},
        {"Reply", &UIMailMainMgr2::m_ReplyBtn, 204000015, &UIMailMainMgr2::OnBtnReplyClick},
    };
    m_CheckAll = Find(std::string(kFunctions) + "Check/All");
    m_CheckNone = Find(std::string(kFunctions) + "Check/None");
    for (const Function& function : kFunctionsTable) {
        const Ref<Node> holder = Find(std::string(kFunctions) + std::string(function.name));
        // A layout without this node just skips the row; its member is left unset, and the show
        // and hide calls pass over it through ShowIfPresent.
        if (!holder) continue;
        if (const Ref<ui::Button> button = FunctionButton(function.name)) {
            button->onClick.Set({this, function.handler});
        }
        if (function.text != 0) SetTextIfPresent(holder->Find<ui::Label>("Label"), Format::GetTextData(function.text));
        if (function.field) this->*function.field = holder;
        // The functions start hidden and SetMainPageFunction turns on those that suit the tab.
        // Check and AddMail have no member, so it never touches them.
        holder->SetActive(false);
    }
}

void UIMailMainMgr2::CloseAllPageFunction() {
    for (const Ref<Node>& button : {m_ReadBtn, m_DeleteBtn, m_FavoriteBtn, m_ShareBtn, m_TranslateBtn,
                                    m_DeleteAllReadedBtn, m_ReadAllBtn, m_ReplyBtn}) {
        ShowIfPresent(button, false);
    }
}

// Hides the buttons first and then shows the set for this tab and type of mail, so nothing lingers
// from the mail before. It has to run again whenever the open mail changes, because in the battle
// and favourite tabs the set depends on the report type too.
void UIMailMainMgr2::SetMainPageFunction(int mailType, int reportType) {
    CloseAllPageFunction();
    const auto show = [](std::initializer_list<Ref<Node>> buttons) {
        for (const Ref<Node>& button : buttons) ShowIfPresent(button, true);
    };
    const auto kind = static_cast<ReportType>(reportType);
    switch (Box(mailType)) {
        case MailType::PERSONAL_MAIL:
            show({m_ReadAllBtn, m_DeleteAllReadedBtn, m_FavoriteBtn, m_DeleteBtn, m_TranslateBtn, m_ReplyBtn});
            break;
        case MailType::BATTLE_REPORT:
            // Mining and transport reports get no Share or Favorite below: those two act on the
            // one open report id, while such a row can stand for a whole type.
            show({m_ReadAllBtn, m_DeleteAllReadedBtn, m_DeleteBtn});
            // Only a battle at a base can be shared in the chat: Share shows itself off beside any other report (the
            // window's frame sees to it).
            if (!IsGroup(kind)) show({m_ShareBtn, m_FavoriteBtn});
            break;
        case MailType::GUILD_MAIL:
        case MailType::SYSTEM_MAIL: show({m_ReadAllBtn, m_DeleteAllReadedBtn, m_DeleteBtn}); break;
        case MailType::FAVORITE_MAIL:
            show({m_DeleteAllReadedBtn, m_DeleteBtn});
            // The favourites mix letters and reports, and a reply needs a letter with a sender.
            if (kind == ReportType::PERSONAL) show({m_ReplyBtn});
            break;
        default: break;
    }
}

// Check boxes

void UIMailMainMgr2::SelectItem(Warpper warpper, Ref<ui::Toggle> toggle) {
    // A tick is kept in two places: IsCheck on the entry, which the delete reads, and
    // CheckeStateTmp by id, which OnBtnReadClick reads. Both have to change together. A toggle
    // that changes while the list is scrolling is ignored.
    if (!warpper || !toggle || m_InfiniteScrollView->IsScrolling()) return;
    AcceptAllMail = false;
    const bool on = toggle->IsOn();
    warpper->IsCheck = on;
    if (MailManager::bMailCombine && IsGroup(warpper->Type)) {
        // A folded row is one box on screen but many entries, so its tick goes to all loaded
        // reports of the type; the loop after this one does the same by id.
        for (const Warpper& same : GetLoadedMail(Kind(warpper->Type))) same->IsCheck = on;
    }
    for (const uint32_t id : GetCurrentReportIDs(*warpper->Report)) CheckeStateTmp[id] = on;
    ShowIfPresent(toggle->GetNode()->Find("Icon"), on);
    // True only when no row is left unticked, so unticking a single one turns the button back to
    // All.
    DefaultCheck = std::ranges::all_of(m_WarpperList, &ReportWarpper::IsCheck);
    SetCheckBtn(DefaultCheck);
}

void UIMailMainMgr2::OnBtnCheckClick() {
    PlayConfirm();
    if (m_WarpperList.empty() || m_InfiniteScrollView->GetDataListDataCount() == 0) return;
    // Anything short of a full set ticks the rest: with 3 of 5 ticked all 5 become ticked, and
    // with 5 of 5 all are cleared.
    const bool on = !std::ranges::all_of(m_WarpperList, &ReportWarpper::IsCheck);
    SetCheckBtn(on);
    DefaultCheck = on;
    AcceptAllMail = true;
    ShowIfPresent(m_DeleteBtn, on);
    ShowIfPresent(m_ReadBtn, on);
    for (const Warpper& warpper : m_WarpperList) {
        warpper->IsCheck = on;
        CheckeStateTmp[warpper->Report->ID()] = on;
    }
    // The loop changed the entries alone; the cells on screen show the new ticks only after this.
    RefreshRows();
}

void UIMailMainMgr2::RefreshRows() {
    for (const Ref<InfiniteItem>& row : ShownRows()) {
        if (const Ref<UIMailListItem> cell = row.As<UIMailListItem>()) cell->RefreshView();
    }
}

void UIMailMainMgr2::OnBtnReadClick() {
    PlayConfirm();
    std::vector<uint32_t> batch;
    for (const auto& [id, checked] : CheckeStateTmp) {
        // An id with no entry yet gets a false one from operator[] and so counts as unread. A mail
        // already read is skipped and takes no room in a batch.
        if (!checked || ReadStateTmp[id]) continue;
        ReadStateTmp[id] = true;
        batch.push_back(id);
        // A full batch goes out at once and the rest follows after the loop: 12 unread ticks make
        // one request of 10 and one of 2, while exactly 10 leave nothing for the second.
        if (std::ssize(batch) == kBatch) {
            Unawaited(SysPluginMail::MarkMail(m_CurrType, kBatch, batch, nullptr));
            batch.clear();
        }
    }
    if (!batch.empty()) Unawaited(SysPluginMail::MarkMail(m_CurrType, CountOf(batch), batch, nullptr));
    for (const Warpper& warpper : m_WarpperList) {
        // Types from TEST upwards are left as they are, so this depends on the order of the enum's
        // values.
        if (!warpper->IsCheck || warpper->Type >= ReportType::TEST) continue;
        warpper->IsRead = true;
        warpper->IsCheck = false;
    }
    AcceptAllMail = DefaultCheck = false;
    ResetCheckState(false);
    RefreshRows();
    SetRedPointLater();
}

// Deleting

void UIMailMainMgr2::OnBtnDeleteClick() {
    PlayConfirm();
    // The ticks say what the player chose to delete; the open mail goes only while nothing is ticked.
    const auto ticked = std::ranges::count_if(m_WarpperList, &ReportWarpper::IsCheck);
    if (ticked > 0) {
        const std::string question =
            ticked == 1 ? Format::GetTextData(kDeleteTicked) : Format::Text(kDeleteTickedMany, ticked);
        if (!PopWindowManager::instance) return DeleteTickedMail();
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kDeleteTitle),
                                                    {question}, {this, &UIMailMainMgr2::DeleteTickedMail});
        return;
    }
    const Warpper current = ReportWarpper::Currnet;
    // The number for the question: the loaded reports of a mining or transport type, otherwise 1.
    // With nothing open it is 1 as well, and DeleteCurrentMail then finds no mail and stops.
    const std::size_t count = current && IsGroup(current->Type) ? GetLoadedMail(Kind(current->Type)).size() : 1;
    AskToDelete(count, {this, &UIMailMainMgr2::DeleteCurrentMail});
}

void UIMailMainMgr2::AskToDelete(std::size_t count, Action<> remove) {
    // A row that folds many reports deletes them all, and a favourite is one that the player chose to keep: neither
    // can be undone.
    const bool kept = m_CurrType == MailType::FAVORITE_MAIL;
    // One ordinary mail goes without a question. One favourite asks with the text for kept mails,
    // and three reports of a group ask with the number 3, also in the favourites. With no pop-up
    // manager to ask through, remove runs directly.
    if ((count <= 1 && !kept) || !PopWindowManager::instance) return remove();
    const std::string question = count > 1 ? Format::Text(kDeleteMany, count) : Format::GetTextData(kDeleteKept);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kDeleteTitle),
                                                {question}, std::move(remove));
}

void UIMailMainMgr2::DeleteCurrentMail() {
    // Read again here and not handed over by the question, because the open mail may have changed
    // while the box was up. The copy also keeps the entry alive when SendBatches erases it from
    // the list.
    const Warpper current = ReportWarpper::Currnet;
    if (!current) return;
    const bool group = IsGroup(current->Type);
    std::vector<uint32_t> ids;
    if (group) {
        for (const Warpper& warpper : GetLoadedMail(Kind(current->Type))) {
            // An id is taken once, even if the loaded reports hold it twice.
            if (std::ranges::find(ids, warpper->Report->ID()) == ids.end()) ids.push_back(warpper->Report->ID());
        }
    } else {
        ids.push_back(current->Report->ID());
    }
    const MailType requestType = current->Type == ReportType::BACKSTAGE ? MailType::BACKSTAGE_MAIL : m_CurrType;
    if (!SendBatches(group, current->Type, requestType, ids)) return;
    // Cleared only after the requests have gone. The empty Currnet is what makes OnDeleteCallback
    // choose the next mail, and after a failed send the open mail simply stays.
    ReportWarpper::Currnet = {};
    SetBattleKey(0);
}

// Sorts the ticked mails into three parts, because each needs another request: letters under the
// tab's box, backstage mails under their own box, and folded groups by type. They go out in that
// order, and the first part that fails stops the rest.
void UIMailMainMgr2::DeleteTickedMail() {
    std::vector<uint32_t> letters, backstage;
    std::vector<ReportType> groups;
    const Warpper open = ReportWarpper::Currnet;
    bool openGoes = false;
    for (const Warpper& warpper : m_WarpperList) {
        if (!warpper->IsCheck) continue;
        // Noted now, while the list still holds the entry; SendBatches erases it below.
        openGoes |= open && open->Report->ID() == warpper->Report->ID();
        if (IsGroup(warpper->Type) && MailManager::bMailCombine) {
            // The type is noted once however many of its rows are ticked; its ids are gathered
            // later from the loaded mail.
            if (std::ranges::find(groups, warpper->Type) == groups.end()) groups.push_back(warpper->Type);
            continue;
        }
        std::vector<uint32_t>& into = warpper->Type == ReportType::BACKSTAGE ? backstage : letters;
        if (std::ranges::find(into, warpper->Report->ID()) == into.end()) into.push_back(warpper->Report->ID());
    }
    if (letters.empty() && backstage.empty() && groups.empty()) return;
    // One answer for the whole delete, so that it is told once; a part that does not go ends it there.
    const auto last = [&](std::size_t step) {
        // Compares the running step with the number of parts. Letters and one group without
        // backstage mails make 1 + 0 + 1 = 2, so the letters go as step 1 with no answer and the
        // group as step 2 with the callback.
        return step == (letters.empty() ? 0 : 1) + (backstage.empty() ? 0 : 1) + groups.size();
    };
    std::size_t step = 0;
    // With no letters the || skips the call and with it ++step, which keeps step in line with the
    // count in last, where an empty part adds 0.
    bool sent = letters.empty() || SendBatches(false, ReportType::MAX, m_CurrType, letters, last(++step));
    if (sent && !backstage.empty())
        sent = SendBatches(false, ReportType::BACKSTAGE, MailType::BACKSTAGE_MAIL, backstage, last(++step));
    for (const ReportType group : groups) {
        if (!sent) break;
        std::vector<uint32_t> ids;
        for (const Warpper& warpper : GetLoadedMail(Kind(group))) ids.push_back(warpper->Report->ID());
        sent = SendBatches(true, group, m_CurrType, ids, last(++step));
    }
    if (sent && openGoes) {
        ReportWarpper::Currnet = {};
        SetBattleKey(0);
    }
}

// Sends the ids batch by batch and takes each batch out of the window's list and the MailManager
// as soon as it has gone. Returns false at the first batch that does not go; those before it stay
// removed. With answered set, only the final batch carries the callback: 25 ids make requests of
// 10, 10 and 5, and the 5 bring the answer.
bool UIMailMainMgr2::SendBatches(bool group, ReportType reportType, MailType requestType,
                                 const std::vector<uint32_t>& ids, bool answered) {
    const std::vector<std::vector<uint32_t>> batches = Batches(ids);
    for (std::size_t b = 0; b < batches.size(); ++b) {
        OnRespNotifyCallBack_Array answer = nullptr;
        if (answered && b + 1 == batches.size()) {
            answer = CoreCallback<&UIMailMainMgr2::OnDeleteCallback>;
            // A slow answer shows that it is awaited, as every order's does, and holds the buttons until it comes.
            g_DeleteAsked.Start(true);
        }
        // A group's request names just its type, 1 for transport and 2 for mining; the ids then
        // serve only to clean up the local lists below.
        const bool sent = group
                              ? SysPluginMail::DeleteBattleMailType(reportType == ReportType::TRANSPORT ? 1 : 2, answer)
                              : SysPluginMail::RemoveMail(requestType, CountOf(batches[b]), batches[b], answer);
        // The letters of a batch that did not go stay listed, since the core keeps them.
        if (!SentOrTold(sent)) {
            // Takes back the wait started above, since no answer will come for a request that did
            // not go.
            if (answer) g_DeleteAsked.EndLast();
            // Earlier batches have already left the list, so the rows have to be drawn anew; at
            // batch 0 this call has changed nothing yet.
            if (b > 0) ReloadMail();
            return false;
        }
        for (const uint32_t id : batches[b]) {
            const auto first = std::ranges::find_if(
                m_WarpperList, [id](const Warpper& warpper) { return warpper->Report->ID() == id; });
            if (first != m_WarpperList.end()) {
                CheckeStateTmp.erase(id);
                // Tested first so that no entry is made for an id that has none.
                if (ReadStateTmp.contains(id)) ReadStateTmp[id] = false;
                m_WarpperList.erase(first);
            }
            MailManager::Instance().RemoveID(requestType, id);
        }
    }
    return true;
}

void UIMailMainMgr2::OnDeleteCallback(std::span<const int> ids) {
    // Ended before the window is looked up, so the wait also ends when the window has closed in
    // the meantime.
    g_DeleteAsked.EndOne();
    const Ref<UIMailMainMgr2> self = instance;
    if (!self) return;
    // A refused delete took no letter away, and the core has said why: the tab shows again all that it holds.
    if (ids.empty()) return self->LoadTab(self->Last_Select_Tab_Index);
    // The rows are built again from what is still held; the system tab adds the backstage box
    // after its own, as it lists both.
    self->SetupWapperList(self->CurrType(), true);
    if (self->m_CurrType == MailType::SYSTEM_MAIL) {
        self->SetupWapperList(static_cast<int>(MailType::BACKSTAGE_MAIL), false);
    }
    Msg::Show(kDeleted);
    self->SetRedPointLater();
    // An open mail that was not deleted stays open, and a reply begun to it meanwhile stays as it is written.
    if (self->m_CurrPageID == SEND) return;
    // Currnet is empty when the open mail went with the delete, and only then is another one
    // chosen.
    if (!self->CheckEmpty() && !ReportWarpper::Currnet) self->SelectNextMail();
    self->BackMainPage();
}

void UIMailMainMgr2::DeleteSingleMail(int type, uint32_t id) {
    DeleteMultiMail(type, {id});
}

// Two boxes are in play: type goes into the request, while g_Deleting remembers the current tab,
// from which the answer takes the mail. Unlike SendBatches this removes nothing beforehand.
void UIMailMainMgr2::DeleteMultiMail(int type, const std::vector<uint32_t>& ids) {
    // The mails stay listed, and the open one open, until the core has taken them away: a refused delete, which the
    // core tells, leaves everything where it was.
    for (const uint32_t id : ids) g_Deleting[id] = m_CurrType;
    g_DeleteAsked.Start(true);
    const OnRespNotifyCallBack_Array answer = CoreCallback<&UIMailMainMgr2::OnDeleteMailsCallback>;
    // Once the request has gone, the wait and the entries in g_Deleting are left for
    // OnDeleteMailsCallback. If it has not gone, no answer will clear them, so the two lines below
    // do.
    if (SentOrTold(SysPluginMail::RemoveMail(Box(type), CountOf(ids), ids, answer))) return;
    g_DeleteAsked.EndLast();
    for (const uint32_t id : ids) g_Deleting.erase(id);
}

void UIMailMainMgr2::OnDeleteMailsCallback(std::span<const int> ids) {
    g_DeleteAsked.EndOne();
    // An empty answer means a refusal: nothing is removed and no notice of a delete is shown.
    if (ids.empty()) return;
    const Ref<UIMailMainMgr2> self = instance;
    for (const int deleted : ids) {
        const auto id = static_cast<uint32_t>(deleted);
        if (const auto listed = g_Deleting.find(id); listed != g_Deleting.end()) {
            MailManager::Instance().RemoveID(listed->second, id);
            g_Deleting.erase(listed);
        }
        // With the window closed the box is still brought up to date above; just the steps for
        // rows and the open mail are left out.
        if (!self) continue;
        CheckeStateTmp.erase(id);
        self->RemoveWarppers(id);
        if (ReportWarpper::Currnet && ReportWarpper::Currnet->Report->ID() == id) {
            ReportWarpper::Currnet = {};
            self->SetBattleKey(0);
        }
    }
    Msg::Show(kDeleted);
    if (!self) return;
    self->SetRedPointLater();
    // True while a reply is being written; choosing a mail or changing the page below would take
    // the composer away.
    if (self->ReloadUnderReply()) return;
    if (!self->CheckEmpty() && !ReportWarpper::Currnet) self->SelectNextMail();
    self->BackMainPage();
}

// Only tells the player that the delete went through. It changes no list, and an empty answer
// passes in silence.
void UIMailMainMgr2::OnOldestRowDeleted(std::span<const int> ids) {
    if (!ids.empty()) Msg::Show(kDeleted);
}

// Takes the mails off the lists as soon as the request has gone, without waiting for the callback.
// On false nothing has changed, so the caller may try again. The request names type, while the ids
// are removed from the box of the current tab.
bool UIMailMainMgr2::RemoveMails(int type, const std::vector<uint32_t>& ids, OnRespNotifyCallBack_Array callback) {
    if (!SentOrTold(SysPluginMail::RemoveMail(Box(type), CountOf(ids), ids, callback))) return false;
    for (const uint32_t id : ids) {
        RemoveWarppers(id);
        MailManager::Instance().RemoveID(m_CurrType, id);
    }
    ReloadMail();
    return true;
}

void UIMailMainMgr2::DeleteAllMailByType(int type) {
    // The box is emptied, and the delete told, once the core has emptied it: a refusal, which the core tells, is not
    // answered and leaves every mail listed.
    m_RemovingAllOf = type;
    // The answer brings no argument, so m_RemovingAllOf has to be set before this line;
    // OnDeleteAllMailByType reads from it which box was emptied.
    SentOrTold(SysPluginMail::RemoveAllMail(Box(type), CoreCallback<&UIMailMainMgr2::OnDeleteAllMailByType>));
}

void UIMailMainMgr2::OnDeleteAllMailByType() {
    engine::Log::Info("DeleteAllMailByType {}", m_RemovingAllOf);
    const MailType box = Box(m_RemovingAllOf);
    for (const uint32_t id : MailManager::Instance().GetIDAry(box)) MailManager::Instance().RemoveID(box, id);
    CheckeStateTmp.clear();
    Msg::Show(kDeleted);
    const Ref<UIMailMainMgr2> self = instance;
    // The MailManager's box is emptied and the notice shown in any case; the rows are cleared only
    // if this window still shows that box.
    if (!self || self->m_CurrType != box) return;
    self->m_WarpperList.clear();
    self->ReloadMail();
    self->SetRedPointLater();
    self->CheckEmpty();
}

// An entry that needs no window handle and does nothing while no window is open. Its arguments
// stand as id, type, the reverse of DeleteSingleMail, and both are whole numbers, so a swapped
// call would still compile.
void UIMailMainMgr2::DeleteMail(uint32_t id, int type) {
    const Ref<UIMailMainMgr2> self = instance;
    if (!self) return;
    self->DeleteSingleMail(type, id);
}

void UIMailMainMgr2::OnBtnDeleteAllReadClick() {
    PlayConfirm();
    // With nothing read there is nothing to clear, so no question is asked; an empty tab ends here
    // too.
    if (std::ranges::none_of(m_WarpperList, &ReportWarpper::IsRead)) return;
    if (!PopWindowManager::instance) return;
    // A delete of many mails cannot be undone, and in the favourites it takes what the player chose to keep.
    const TextId question = m_CurrType == MailType::FAVORITE_MAIL ? kClearReadKept : kClearRead;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kClearReadTitle),
                                                {Format::GetTextData(question)},
                                                {this, &UIMailMainMgr2::DeleteAllRead});
}

void UIMailMainMgr2::DeleteAllRead() {
    // Tested again because the list may have changed while the question was open.
    if (std::ranges::none_of(m_WarpperList, &ReportWarpper::IsRead)) return;
    const OnRespNotifyCallBack_Void answer = CoreCallback<&UIMailMainMgr2::OnDeleteAllReadMailCallback>;
    // Set before the request: the answer carries no box, and the callback compares this with the
    // tab on show.
    g_ClearingReadOf = m_CurrType;
    SentOrTold(SysPluginMail::RemoveAllReadMail(m_CurrType, answer));
    if (m_CurrType == MailType::SYSTEM_MAIL)
        SentOrTold(SysPluginMail::RemoveAllReadMail(MailType::BACKSTAGE_MAIL, answer));
}

void UIMailMainMgr2::OnDeleteAllReadMailCallback() {
    const Ref<UIMailMainMgr2> self = instance;
    if (!self || self->m_CurrType != g_ClearingReadOf) return;
    ReportWarpper::Currnet = {};
    int removed = 0;
    // Walks from the back so that erasing is simple: erase returns the place after the gap, and
    // the next --it reaches the neighbour before it. For read A, unread B, read C it erases C,
    // passes B and erases A.
    for (auto it = self->m_WarpperList.end(); it != self->m_WarpperList.begin();) {
        --it;
        if (!(*it)->IsRead) continue;
        const uint32_t id = (*it)->Report->ID();
        MailManager::Instance().RemoveID(self->m_CurrType, id);
        if (ReadStateTmp.contains(id)) ReadStateTmp[id] = false;
        it = self->m_WarpperList.erase(it);
        ++removed;
    }
    // The system tab asks for two boxes and both answers arrive here. When the first has already
    // taken the read rows, the second finds none and stops without another notice.
    if (removed == 0) return;
    Msg::Show(kDeleted);
    // Makes SelectNextMail open the first mail that is left, as the old index means nothing after
    // rows have gone from all over the list.
    Last_Select_Mail_Index = 0;
    if (self->ReloadUnderReply()) return;
    // The open mail was read, and went with the rest: the pane shows the first that stays, or nothing.
    if (!self->CheckEmpty()) self->SelectNextMail();
}

// Reading

void UIMailMainMgr2::OnBtnReadAllClick() {
    PlayConfirm();
    // True for an empty tab as well, so neither that nor a fully read one sends a request.
    if (std::ranges::all_of(m_WarpperList, &ReportWarpper::IsRead)) return;
    const OnRespNotifyCallBack_Void answer = CoreCallback<&UIMailMainMgr2::OnReadAllMailCallback>;
    g_ReadingAllOf = m_CurrType;
    SentOrTold(SysPluginMail::ReadAllMail(m_CurrType, answer));
    // The system tab shows the backstage mails too, but they are a box of their own and need a
    // second request, which is spared when their red point counts nothing.
    if (m_CurrType == MailType::SYSTEM_MAIL && SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_BACKSTAGE) > 0) {
        SentOrTold(SysPluginMail::ReadAllMail(MailType::BACKSTAGE_MAIL, answer));
    }
}

void UIMailMainMgr2::OnReadAllMailCallback() {
    const Ref<UIMailMainMgr2> self = instance;
    if (!self || self->m_CurrType != g_ReadingAllOf) return;
    for (const Warpper& warpper : self->m_WarpperList) {
        warpper->IsRead = true;
        // SetReportTitle takes its read mark from this map and not from the entry, so both have to
        // be set.
        ReadStateTmp[warpper->Report->ID()] = true;
    }
    self->RefreshRows();
    self->SetRedPointLater();
}

// Keeping, sharing, translating, answering

void UIMailMainMgr2::OnBtnFavoriteClick() {
    PlayConfirm();
    const Warpper current = ReportWarpper::Currnet;
    if (!current) return;
    FavoriteMail(current->Report->ID(), static_cast<int>(current->MType));
}

// The first argument is not used: the request names the tab on show. True means that the request
// has gone, not that the mail is kept; that is known only in OnFavoriteMailCallback.
bool UIMailMainMgr2::FavoriteSingleMail(int, uint32_t id) {
    // The mail leaves its box only once the favourites hold it, under the command wait, which the answer ends, and a
    // refusal with its notice: a refused keep leaves the mail where it was. While that wait stands Keep shows itself
    // grey, and a tap on it sends nothing and says nothing: the keep on its way tells how it went.
    if (SysPluginNet::CommandUnderWay()) return false;
    const bool sent = SysPlugin::instance && SysPlugin::instance->Net->SendWaiting([&] {
        return SysPluginMail::AddFavoriteMail(CurrType(), id, CoreCallback<&UIMailMainMgr2::OnFavoriteMailCallback>);
    });
    // Also reached when there is no SysPlugin instance, since sent is false then; the player is
    // told here because no answer will follow.
    if (Unsent(sent)) Msg::Show(kFavouriteFailed);
    return sent;
}

void UIMailMainMgr2::OnFavoriteMailCallback(int box, uint32_t id) {
    // Comes first, before any return, so that the command wait ends even if the window has closed.
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    MailManager::Instance().RemoveID(static_cast<MailType>(box), id);
    Msg::Show(kFavouriteAdded);
    const Ref<UIMailMainMgr2> self = instance;
    if (!self) return;
    CheckeStateTmp[id] = false;
    self->SetRedPointLater();
    // The answer may come once the player has chosen another tab or mail: only the row of the mail kept goes, and the
    // pane moves on to the next mail only from the mail kept.
    const auto kept = [id](const Warpper& warpper) { return warpper->Report->ID() == id; };
    if (self->m_CurrType != Box(box) || std::ranges::none_of(self->m_WarpperList, kept)) return;
    // Settled before the row is removed and Currnet cleared, because the last test of the method
    // still needs to know whether the kept mail was the open one.
    const bool open = ReportWarpper::Currnet && kept(ReportWarpper::Currnet);
    self->RemoveWarppers(id);
    if (open) {
        // The body goes with the mail, and its battle number with it.
        ReportWarpper::Currnet = {};
        self->SetBattleKey(0);
    }
    // A reply begun meanwhile, also to the letter kept, stays; the next letter shows once the player leaves it.
    if (self->ReloadUnderReply() || !open) return;
    self->ShowNextMail();
}

// As with DeleteMail, the id stands first here and the type second, the reverse of
// FavoriteSingleMail. False is returned when no window is open.
bool UIMailMainMgr2::FavoriteMail(uint32_t id, int type) {
    const Ref<UIMailMainMgr2> self = instance;
    return self && self->FavoriteSingleMail(type, id);
}

void UIMailMainMgr2::OnBtnShareClick() {
    const Warpper current = ReportWarpper::Currnet;
    if (!current || m_CurrType != MailType::BATTLE_REPORT) return;
    if (current->Type != ReportType::PLAYER_BASE_WAR_REPORT_REPORT) return;
    // A report that did not go is not said to be shared.
    if (!SentOrTold(SyspluginChat::SendShareReport(0, static_cast<int>(current->Report->ID()),
                                                   current->Report->GetListDescription())))
        return;
    Msg::Show(Format::GetTextData(kSharedInWorldChat));
}

void UIMailMainMgr2::OnBtnTranslateClick() {
    if (m_CurrType == MailType::PERSONAL_MAIL && m_PagePersonal) m_PagePersonal->Translate();
}

void UIMailMainMgr2::OnBtnReplyClick() {
    PlayConfirm();
    const Warpper current = ReportWarpper::Currnet;
    // The cast gives an empty handle for a mail that is no personal letter, so a tap on Reply
    // beside a report does nothing.
    const Shared<PersionalMailInfo> letter = current ? current->Report.As<PersionalMailInfo>() : nullptr;
    if (!letter) return;
    const Ref<SendMailCtrl> page = GetPageSend();
    page->IsReply = true;
    page->SetName(letter->SenderPlayerName(), letter->SenderID());
    page->SetTitle(SendMailCtrl::ReplyTitle(letter->GetListTitle()));
    page->SetDescription("");
    page->IsSendEndClose = false;
    page->SetGuildMode(false);
    // Has to come before the three lines that follow: the page change sets BackMainPage as the
    // back action and shows Close again, and they replace the one and hide the other.
    SwitchPage(SEND);
    SetTitleBtnCallback({this, &UIMailMainMgr2::BackToPersonalMail});
    ShowIfPresent(Find("Top/Top04/Close"), false);
    ShowIfPresent(m_BG, false);
}

// Opens the composer with the player as the receiver, through his own user id.
void UIMailMainMgr2::TestSendMail() {
    PlayConfirm();
    const Ref<SendMailCtrl> page = GetPageSend();
    page->SetName("Self", SysPluginPlayer::GetUserID());
    page->IsSendEndClose = false;
    page->SetGuildMode(false);
    SwitchPage(SEND);
}

void UIMailMainMgr2::OpenSendPage() {
    SwitchPage(PERSONAL);
    if (m_PagePersonal) m_PagePersonal->ClickReply();
}

// Forgets the open mail and loads the list again. When nothing is listed any more, the switch to
// LIST also hides the body of the mail that was open.
void UIMailMainMgr2::Reflash() {
    ReportWarpper::Currnet = {};
    ReloadMail();
    if (m_InfiniteScrollView->GetDataListDataCount() == 0) SwitchPage(LIST);
}

void UIMailMainMgr2::DelMailCallback(int index) {
    Msg::Show("Record Del Index:" + std::to_string(index));
    ReloadMail();
}

// For the report views

void UIMailMainMgr2::SetBattleKey(int key) {
    // Any key below 1 blanks the label, which is why the removals call this with 0 when the open
    // mail goes.
    SetTextIfPresent(m_BattleKey, key < 1 ? "" : Format::Text(kBattleNumber, key));
}

void UIMailMainMgr2::SetDebugInfo(const ReportBase& report, bool append) {
    const Ref<Node> block = m_BlockCtrl ? m_BlockCtrl->GetBlock(BlockID::Debug, 0) : Ref<Node>();
    if (!block) return;
    ShowIfPresent(block->Find("battle_btn"), false);
    const Ref<ui::Label> label = block->Find<ui::Label>("Label_Name");
    if (!label) return;
    // The report's text is escaped so that characters in it that look like markup show as written.
    // It is escaped before the joining, so text already in the label is not escaped a second time.
    const std::string text = ui::EscapeMarkup(report.GetDetailContent());
    label->SetText(append ? label->Text() + text : text);
}

void UIMailMainMgr2::SetReportTitle(Ref<ui::Label> label, const ReportBase& report) const {
    // Looked up with find, as operator[] would add an entry for each report that is merely drawn.
    // An id without an entry counts as unread.
    const auto known = ReadStateTmp.find(report.ID());
    const bool read = known != ReadStateTmp.end() && known->second;
    SetTextIfPresent(label, report.GetListTitle() + (read ? "(R)" : ""));
}

void UIMailMainMgr2::SetReportContent(Ref<ui::Label> label, const ReportBase& report) const {
    SetTextIfPresent(label, report.GetListDescription());
}

void UIMailMainMgr2::SetReportDate(Ref<ui::Label> label, const ReportBase& report) const {
    SetTextIfPresent(label, report.GetDate());
}

void UIMailMainMgr2::SetReportDeadLine(Ref<ui::Label> label, const ReportBase& report) const {
    SetTextIfPresent(label, report.GetDeadline());
}

void UIMailMainMgr2::SetReportCoordinate(Ref<ui::Label> label, const ReportBase& report) const {
    SetTextIfPresent(label, report.GetPos());
}

void UIMailMainMgr2::SetReportBtnView(Ref<ui::Button> button, Shared<BattleReportBase> report, int index) {
    if (!button) return;
    // The action holds the shared report itself, so the report lives as long as the button can be
    // tapped, even after its mail has left the list.
    button->onClick.Set(Action<>::Ownerless([report, index] {
        PlayConfirm();
        RePlayBlockScr::SetRePlayMonsterBattle(report, index);
    }));
}

void UIMailMainMgr2::SetReportBtnWar(Ref<ui::Button> button, Shared<ReportBase> report) {
    if (!button) return;
    button->onClick.Set(Action<>::Ownerless([report] {
        PlayConfirm();
        // The report is handed over before the window is opened, so that it is already in place
        // when the stellar war view comes up.
        StellarWarMain::SetWarReport(report);
        if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_StellarWar();
    }));
}

void UIMailMainMgr2::SetSpaceStationRenderTexture(int level) {
    if (m_SpaceStationRenderTexture) m_SpaceStationRenderTexture->setGameObject(level);
}

// Opens or closes the details and returns the window in both cases, so the caller can fill it in.
// The handle is empty when the layout has no such window, and has to be tested.
Ref<UI_MailTroopDetailsWindow> UIMailMainMgr2::ShowTroopDetailsWindow(bool show) {
    if (!m_TroopDetailsWnd) return {};
    if (show) {
        m_TroopDetailsWnd->GetNode()->SetActive(true);
        m_TroopDetailsWnd->Show();
    } else {
        m_TroopDetailsWnd->OnClose();
    }
    return m_TroopDetailsWnd;
}

// Works as ShowTroopDetailsWindow does: the window comes back after opening and after closing
// alike, and an empty handle means that there is none.
Ref<UIMailBuffWindow> UIMailMainMgr2::ShowBuffWindow(bool show) {
    if (!m_BuffWnd) return {};
    if (show) {
        m_BuffWnd->GetNode()->SetActive(true);
        m_BuffWnd->Show();
    } else {
        m_BuffWnd->OnClose();
    }
    return m_BuffWnd;
}
