/*
 * Runs an event window with one tab per listed activity and a single page entered at a time, and
 * also holds the day tab and the description text. ShowPage filters the activity list, builds the
 * parts that are still lacking and enters a page; a tab tap later goes through SetSubPage. A list
 * position ties the copied activities to their tabs, while a kind picks the page slot, so two
 * activities of one kind share a page. The selected id is kept outside the window, in the activity
 * facade. Tab red points are recomputed from the activities' own counts whenever a page or a quest
 * state changes.
 */
#include "client/events/special/UI_SV_Activity.h"

#include <algorithm>
#include <ctime>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/ActivityMgr.h"
#include "client/events/special/UI_SV_ActivityType03.h"
#include "client/events/special/UI_SV_ActivityType04.h"
#include "client/events/special/UI_SV_ActivityType05.h"
#include "client/events/special/UI_SV_ActivityType13.h"
#include "client/events/special/UI_SV_ActivityType15.h"
#include "client/events/special/UI_SV_ActivityTypeBase.h"
#include "client/events/special/UI_SV_Activity_RankPrize.h"
#include "client/events/special/UI_SV_Activity_Ranking.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/UITabRightScrollView.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_Activity);
REGISTER_COMPONENT(UI_SV_Activity_Tab);
REGISTER_COMPONENT(UI_SV_ActivityTextDescription);

namespace {

constexpr TextId kTitle{211000009}, kDescriptionTitle{211020010};
// The m_LevelTag value that splits the INTEGRAL type in two: KindOf sends it to a page of its own,
// and SetDescript gives it a plain description instead of scoring lines.
constexpr int kIntegralOfGalaxy = 3;
/// Heights of the description's window: a line or two, and its full height.
constexpr float kLeastHeight = 260, kMostHeight = 530;

// Indexed by SV_ActivityKind, so the order must follow the enum's values: slot 4 is
// Obj_ActivityType15 and slot 5 is Obj_ActivityType03. A new kind needs its path at the same
// position.
constexpr std::array<std::string_view, UI_SV_Activity::Max> kPagePaths = {
    "Panel_Main/Obj_ActivityType11", "Panel_Main/Obj_ActivityType12", "Panel_Main/Obj_ActivityType13",
    "Panel_Main/Obj_ActivityType14", "Panel_Main/Obj_ActivityType15", "Panel_Main/Obj_ActivityType03",
    "Panel_Main/Obj_ActivityType04", "Panel_Main/Obj_ActivityType05"};

SysPluginActivity* Facade() {
    return SysPlugin::instance ? SysPlugin::instance->Activity.Get() : nullptr;
}

// Returns a reference, so callers assign the selection through it. Without a facade, reads and
// writes fall on a local static and nothing reaches the facade.
int& Selected() {
    static int none = 0;
    SysPluginActivity* facade = Facade();
    return facade ? facade->CurSelectActivityID : none;
}

/// The day in UTC, as the player's language writes a date.
std::string UtcDate(uint32_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return Format::Date(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// The strict comparison comes before the subtraction because both values are unsigned: a moment
// already past would wrap to a huge duration. With moment 100 and now 100 the text is empty; with
// now 40 it counts 60 seconds.
std::string Countdown(uint32_t moment, uint32_t now) {
    return moment > now ? Format::ProcessDataTimeString(moment - now) : std::string();
}

}  // namespace

// Life of the window

// A quest done or claimed changes what a group's or a quest event's tab counts, whichever page is shown, and the rows
// of a quest event's page.
void UI_SV_Activity::OnCreated() {
    instance = this;
    UIManager::Instance().AddUI(GetNode(), {this, &UI_SV_Activity::CloseUI}, true);
    if (SysPlugin::instance && SysPlugin::instance->Quest)
        SysPlugin::instance->Quest->RegistMissionStateChangeNotify({this, &UI_SV_Activity::RefreshShown});
}

void UI_SV_Activity::OnDestroyed() {
    if (SysPlugin::instance && SysPlugin::instance->Quest)
        SysPlugin::instance->Quest->RemoveMissionStateChangeNotify({this, &UI_SV_Activity::RefreshShown});
    // The shown page gets its ExitPage here too, not just on a change of page. With no page
    // entered the kind is None and this does nothing.
    ExitCurPage();
    if (MainUIMgr::instance) MainUIMgr::instance->ShowActivityRedPoint();
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
}

// The steps build on each other: InitActivity fills the list from which InitObjs makes the tabs,
// and SetSubPage needs both tabs and pages. With no activity to list, SetSubPage finds no index,
// logs a warning and enters no page.
void UI_SV_Activity::ShowPage() {
    if (m_CurListIdx != -1) {
        // Zero is below the first valid id, so the next InitActivity falls back to the first
        // listed activity unless a jump names another.
        Selected() = 0;
        CloseUI();
        return;
    }
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    Reset();
    InitActivity();
    // Shown before the page enters, as a page's step-wise work needs a visible host.
    GetNode()->SetActive(true);
    InitObjs();
    SetSubPage(Selected());
}

void UI_SV_Activity::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// Forgets the selection and the list only. Tabs, pages and panels already found are kept, since
// InitObjs makes each of them once.
void UI_SV_Activity::Reset() {
    m_CurListIdx = -1;
    CurActTypeKind = None;
    m_CurActivityDataList.clear();
}

// Which activities get a tab

int UI_SV_Activity::KindOf(const ActivityData& data) {
    switch (data.m_ActivityType) {
        case ActivityType::KIND_11: return Kind_11;
        case ActivityType::KIND_12: return Kind_12;
        case ActivityType::KIND_13: return Kind_13;
        case ActivityType::KIND_14: return Kind_14;
        case ActivityType::INTEGRAL: return data.m_LevelTag == kIntegralOfGalaxy ? Kind_15 : Kind_03;
        case ActivityType::DESIGNATE: return Kind_04;
        case ActivityType::DAILY_CHECK_IN: return Kind_05;
        default: return None;
    }
}

// An INTEGRAL, DESIGNATE or DAILY_CHECK_IN activity counts as single only without a group: one
// with m_ActGroupID 7 gets no tab, one with 0 does. An activity whose data or schedule cannot be
// found is not taken as ended.
bool UI_SV_Activity::GetsTab(const ActivityData& data) {
    const int type = data.m_ActivityType;
    const bool grouped = type >= ActivityType::KIND_11 && type <= ActivityType::KIND_15;
    const bool single =
        (type == ActivityType::INTEGRAL || type == ActivityType::DESIGNATE || type == ActivityType::DAILY_CHECK_IN) &&
        data.m_ActGroupID <= 0;
    return (grouped || single) && !IsActivityEnd(data.m_ID);
}

// Copies the activities that get a tab, in the manager's order, then settles the selection. An
// empty list returns early, leaving both the selection and a pending jump untouched.
void UI_SV_Activity::InitActivity() {
    m_CurActivityDataList.clear();
    for (const ActivityData& data : ActivityMgr::Instance().activityDataList)
        if (GetsTab(data)) m_CurActivityDataList.push_back(data);
    if (m_CurActivityDataList.empty()) return;
    // A jump to an event (a task's or a showcase row's Go) opens the window on that event's page.
    if (FlowMgr::QuestGotoType == FlowMgr::GotoActivity) {
        // The jump is cleared once taken, so that a later opening does not repeat it. Its target
        // still has to pass the check below, and an activity without a tab gives way to the first
        // listed one.
        Selected() = FlowMgr::QuestGotoRef;
        FlowMgr::ClearGoToPara();
    }
    if (Selected() < 1 || GetActivityListIdxByID(Selected()) < 0) Selected() = m_CurActivityDataList.front().m_ID;
}

// Each block is guarded by what it creates, so calling this again adds nothing twice.
void UI_SV_Activity::InitObjs() {
    if (!m_Top) {
        m_Top = Child<UI_TitleController>("Panel_Main/Static/Top04");
        m_Top->RegisterOnBack(nullptr);
        m_Top->RegisterOnClose({this, &UI_SV_Activity::CloseUI});
        m_Top->SetUp(false);
        m_Top->SetTitleText(Format::GetTextData(kTitle));
    }
    if (!m_TabRightScrollView) {
        m_TabRightScrollView = Child<UITabRightScrollView>("Panel_Main/TabActivityScrollView");
        m_TabRightScrollView->SetUp(UITabRightScrollView::PrefabKind::SV_Activity);
        std::vector<int> ids, indexes;
        std::vector<std::string> titles;
        std::vector<UITabRightItem::ClickCallback> clicks;
        for (int i = 0; i < std::ssize(m_CurActivityDataList); ++i) {
            ids.push_back(m_CurActivityDataList[i].m_ID);
            indexes.push_back(i);
            titles.push_back(m_CurActivityDataList[i].ActivityName());
            clicks.emplace_back(this, &UI_SV_Activity::SwitchSubPage);
        }
        // A tab's index is its position in m_CurActivityDataList, which the red points and the
        // selection rely on later. The click callback ignores the index arguments and looks the
        // position up again by id.
        m_TabRightScrollView->GenerateTabRightItems(ids, indexes, indexes, titles, clicks);
        RefreshAllTabRedPoint();
    }
    if (!m_PagesFound) {
        m_PagesFound = true;
        for (int kind = 0; kind < Max; ++kind) {
            const Ref<Node> page = Find(kPagePaths.at(kind));
            // A page that is missing leaves a null slot, which SetSubPage reports when an activity
            // asks for it. Pages that exist start hidden.
            m_ActivityTypeAy.at(kind) = page ? page->GetComponent<UI_SV_ActivityTypeBase>() : nullptr;
            ShowIfPresent(page, false);
        }
    }
    if (!UI_Ranking) {
        UI_Ranking = Child("Panel_Rank")->GetOrAddComponent<UI_SV_Activity_Ranking>();
        UI_Ranking->SetUp();
    }
    if (!UI_RankPrize) {
        UI_RankPrize = Child("Panel_RankPrize")->GetOrAddComponent<UI_SV_Activity_RankPrize>();
        UI_RankPrize->SetUp();
    }
    // Comes last because it can hide tabs and enter a page itself, for which the tab view and the
    // page slots must already be filled.
    CheckCompleted();
}

// Accepts any number: None (-1) and Max (8) give null, so callers can pass CurActTypeKind without
// checking whether a page is open.
Ref<UI_SV_ActivityTypeBase> UI_SV_Activity::Page(int kind) const {
    return kind >= 0 && kind < Max ? m_ActivityTypeAy.at(kind) : nullptr;
}

// Pages

int UI_SV_Activity::GetActivityListIdxByID(int activityID) const {
    // The first match wins if an id is listed twice; -1 means the activity has no tab.
    for (int i = 0; i < std::ssize(m_CurActivityDataList); ++i)
        if (m_CurActivityDataList[i].m_ID == activityID) return i;
    return -1;
}

// Answers for listed activities only; KindOf works from the data alone.
int UI_SV_Activity::GetActivityTypeAyID(int activityID) const {
    const int index = GetActivityListIdxByID(activityID);
    return index < 0 ? None : KindOf(m_CurActivityDataList.at(index));
}

void UI_SV_Activity::SwitchSubPage(int activityID, int, int) {
    SetSubPage(activityID);
}

void UI_SV_Activity::ExitCurPage() {
    if (const Ref<UI_SV_ActivityTypeBase> page = Page(CurActTypeKind)) page->ExitPage();
}

// Every check that can fail runs before the old page is left, so a bad id or a kind without a page
// keeps the current page in place.
void UI_SV_Activity::SetSubPage(int activityID) {
    const int index = GetActivityListIdxByID(activityID);
    if (index < 0) {
        engine::Log::Warning("UI_SV_Activity SetSubPage failed = {}", activityID);
        return;
    }
    // A tap on the tab already open does not enter its page again. This also ends ShowPage's last
    // call when CheckCompleted has just opened the same activity.
    if (index == m_CurListIdx) return;
    const int kind = GetActivityTypeAyID(activityID);
    const Ref<UI_SV_ActivityTypeBase> page = Page(kind);
    if (!page) {
        // An activity answer naming a kind without a page is bad input, not a fault of the client.
        engine::Log::Warning("UI_SV_Activity GetActivityTypeAyID failed = {}", activityID);
        return;
    }
    // Has to precede the change of CurActTypeKind below, which is how the old page is found. Two
    // activities of one kind thus leave and re-enter the same page with new data.
    ExitCurPage();
    // While EnterPage runs, m_CurListIdx and CurActTypeKind still hold their earlier values; a
    // page should work from the data it is handed.
    page->EnterPage(m_CurActivityDataList.at(index));
    m_CurListIdx = index;
    CurActTypeKind = kind;
    Selected() = activityID;
    m_TabRightScrollView->SetSelectedTabRightItem(activityID, index, true);
    RefreshAllTabRedPoint();
}

// Ends and times

bool UI_SV_Activity::IsActivityEnd(int activityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    // Unknown data or a missing schedule reads as not ended, so callers that need the activity to
    // exist must check that separately.
    if (!data) return false;
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(data->m_ScheduleDataID);
    if (!schedule) return false;
    // A round's end and its results' end are the first seconds without them, as the core counts them.
    const uint32_t now = SysPlugin::GetServerTime();
    // Two different ends apply: the first group stops at endTime, the second runs on to
    // TerminateTime. With endTime 1000 and TerminateTime 1600, at 1200 a KIND_12 activity has
    // ended and an INTEGRAL one has not.
    switch (data->m_ActivityType) {
        case ActivityType::KIND_12:
        case ActivityType::KIND_13:
        case ActivityType::KIND_14:
        case ActivityType::KIND_15: return now >= schedule->endTime;
        case ActivityType::KIND_11:
        case ActivityType::INTEGRAL:
        case ActivityType::DESIGNATE:
        case ActivityType::DAILY_CHECK_IN: return now >= schedule->TerminateTime;
        default: return false;
    }
}

// Gives an empty text for an ended or unknown activity. An INTEGRAL activity between endTime and
// TerminateTime has no RemainTime left, but GetRewardEndTime still counts down.
std::string UI_SV_Activity::GetActivityTimeStr(int activityID, SV_EventTimeType timeType) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data || IsActivityEnd(activityID)) return {};
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(data->m_ScheduleDataID);
    // A schedule of type 0 always runs: it has neither a period nor a time left.
    if (!schedule || schedule->type == 0) return {};
    const uint32_t now = SysPlugin::GetServerTime();
    switch (timeType) {
        // The end is the first second after the round: the last day shown is the one of its last second, so that an
        // event that ends at midnight does not name the day on which it no longer counts.
        case SV_EventTimeType::Period:
            // The max keeps the last second from falling before the first, and keeps an endTime of
            // 0 from wrapping below zero. An end of 86400 becomes 86399, still the first day;
            // begin 500 with end 500 gives 500 for both dates.
            return Format::Fill("UTC {0} - {1}", UtcDate(schedule->beginTime),
                                UtcDate(std::max(schedule->endTime, schedule->beginTime + 1) - 1));
        case SV_EventTimeType::RemainTime: return Countdown(schedule->endTime, now);
        case SV_EventTimeType::BeginTime: return Countdown(schedule->beginTime, now);
        case SV_EventTimeType::GetRewardEndTime: return Countdown(schedule->TerminateTime, now);
        default: return {};
    }
}

// Red points

bool UI_SV_Activity::GetRedPointStatus(int kind) {
    // A preference that was never saved reads as 1, so the reminder is on by default.
    return kind == Kind_13 && engine::Preferences::GetInt(kKind13RedPointKey, 1) != 0;
}

// With `initial` and a tab index it redraws that tab alone, whichever page is open. Otherwise it
// works on the selected tab, and a call without `initial` also passes the refresh on to the open
// page.
void UI_SV_Activity::RefreshRedPoint(bool initial, int tabIndex) {
    int index = m_CurListIdx, kind = CurActTypeKind, id = Selected();
    if (initial && tabIndex >= 0) {
        if (tabIndex >= std::ssize(m_CurActivityDataList)) return;
        index = tabIndex;
        id = m_CurActivityDataList.at(tabIndex).m_ID;
        kind = KindOf(m_CurActivityDataList.at(tabIndex));
    }
    if (kind == None || !m_TabRightScrollView) return;
    bool shown = false;
    int number = 0;
    switch (kind) {
        case Kind_11:
            if (const Maybe<GroupActivityRewardRedPoint> red = SysPluginActivity::GetGroupActivityRedPoint(id)) {
                // The absolute difference of the two counts is the number shown: 5 against 2 gives
                // 3, and equal counts hide the point.
                number = std::abs(red->TotalRewardCount - red->TresureCount);
                shown = number > 0;
            }
            break;
        case Kind_13: shown = UI_SV_ActivityType13::HasSomethingCanExchange(id); break;
        case Kind_03: number = UI_SV_ActivityType03::GetRewardRedPoint(id); break;
        case Kind_04: number = UI_SV_ActivityType04::GetRewardRedPoint(id); break;
        case Kind_05: shown = UI_SV_ActivityType05::GetRewardRedPoint(id) > 0; break;
        // The galaxy's chests that its score has opened, which the HUD's events button counts too.
        case Kind_15: number = UI_SV_ActivityType15::GetRewardRedPoint(id); break;
        default: break;
    }
    // These kinds only set a number above, so visibility follows from it here; Kind_11 has already
    // set both.
    if (kind == Kind_03 || kind == Kind_04 || kind == Kind_15) shown = number > 0;
    const bool counted = kind == Kind_11 || kind == Kind_03 || kind == Kind_04 || kind == Kind_15;
    // Counted kinds write their number on the point, such as "3". Kind_13 and Kind_05 show a bare
    // point with empty text.
    m_TabRightScrollView->SetRedPoint(index, shown, counted && shown ? std::to_string(number) : "");
    // Skipped for `initial` calls, so that a pass over all tabs does not refresh the open page
    // once per tab.
    if (!initial)
        if (const Ref<UI_SV_ActivityTypeBase> page = Page(CurActTypeKind)) page->RefreshRedPoint();
}

void UI_SV_Activity::RefreshAllTabRedPoint() {
    for (int i = 0; i < std::ssize(m_CurActivityDataList); ++i) RefreshRedPoint(true, i);
}

void UI_SV_Activity::RefreshShown() {
    RefreshAllTabRedPoint();
    if (const Ref<UI_SV_ActivityTypeBase> page = Page(CurActTypeKind)) page->RefreshContent();
}

// Collects the ids that stay and hides the tabs of the rest, including activities whose data is
// gone. The list itself is not shortened, so tab indexes keep matching it: with ids 10, 11 and 12
// and 10 completed, tab 0 is hidden and 11 is selected at index 1.
void UI_SV_Activity::CheckCompleted() {
    std::vector<int> kept;
    for (const ActivityData& data : m_CurActivityDataList) {
        if (!SysPluginActivity::GetActivityData(data.m_ID)) continue;
        if (data.m_ActivityType == ActivityType::DESIGNATE && UI_SV_ActivityType04::CheckCompleted(data.m_ID)) continue;
        kept.push_back(data.m_ID);
    }
    // Equal sizes mean nothing was dropped, so the selection and the tabs stay as they are.
    if (kept.size() == m_CurActivityDataList.size()) return;
    for (int i = 0; i < std::ssize(m_CurActivityDataList); ++i) {
        const int id = m_CurActivityDataList[i].m_ID;
        // Clears every tab's point, kept or not; RefreshAllTabRedPoint at the end draws them anew.
        m_TabRightScrollView->SetRedPoint(i, false, "");
        if (std::ranges::find(kept, id) == kept.end()) m_TabRightScrollView->HideTabRightItem(id, i);
    }
    if (!kept.empty()) {
        Selected() = kept.front();
        m_TabRightScrollView->SetSelectedTabRightItem(kept.front(), GetActivityListIdxByID(kept.front()), false);
        SetSubPage(kept.front());
    }
    RefreshAllTabRedPoint();
}

// The ranking panels

void UI_SV_Activity::Show_UI_Ranking(const ActivityData& data) {
    if (!UI_Ranking) return;
    UI_Ranking->GetNode()->SetActive(true);
    // Over the page's lists, and with its own list, made at set-up, in order.
    FlowMgr::RefreshDepth(GetNode());
    UI_Ranking->SetDataID(data.m_ID);
}

void UI_SV_Activity::Show_UI_RankPrize(int dataID) {
    if (!UI_RankPrize) return;
    UI_RankPrize->GetNode()->SetActive(true);
    FlowMgr::RefreshDepth(GetNode());
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(dataID);
    if (!data) return;
    // For KIND_12 the panel receives a rank reward id instead of the activity's own: the first if
    // it is not zero, else the second. Ids 0 and 55 pass 55.
    if (data->m_ActivityType == ActivityType::KIND_12)
        dataID = data->m_RankRewardID1 != 0 ? data->m_RankRewardID1 : data->m_RankRewardID2;
    UI_RankPrize->SetDataID(dataID);
}

// The day tab of the group page

void UI_SV_Activity_Tab::Setup(int aTabIdx) {
    CurTabIdx = aTabIdx;
    FindOnce(m_RedPoint, GetNode(), "Redpoint");
    FindOnce(m_Lbl_DayNums, GetNode(), "Lbl_DayNums");
    FindOnce(m_Pick, GetNode(), "Pick");
    FindOnce(m_CheckStatus, GetNode(), "Sp_CheckStatus");
    // The tap listener is bound once, when the node is first found. It reads CurTabIdx and
    // OnTabClick at the time of the tap, so a tab set up again under another index, or given its
    // action later, reports correctly.
    if (!m_Collider && m_CheckStatus) {
        m_Collider = m_CheckStatus;
        ui::Listen(m_Collider).click = {this, [this](Ref<Node>) { OnTabClick(CurTabIdx); }};
    }
}

// Hides the red point whether the tab is picked or not, so a caller that wants it shown must call
// SetRedPointEnabled afterwards.
void UI_SV_Activity_Tab::SwitchPickStatus(bool picked) {
    ShowIfPresent(m_Pick, picked);
    ShowIfPresent(m_RedPoint, false);
}

void UI_SV_Activity_Tab::SetRedPointEnabled(bool shown) {
    ShowIfPresent(m_RedPoint, shown);
}

void UI_SV_Activity_Tab::SetContentLabel(std::string_view text) {
    SetTextIfPresent(m_Lbl_DayNums, text);
}

void UI_SV_Activity_Tab::SetCheckStatusEnabled(bool shown) {
    if (!m_CheckStatus) return;
    // Toggles the children and not the node itself, because that node also takes the tab's taps
    // and has to stay active.
    for (const Ref<Node>& child : m_CheckStatus->Children()) child->SetActive(shown);
}

void UI_SV_Activity_Tab::SetBoxColliderEnabled(bool enabled) {
    if (m_Collider) ui::Listen(m_Collider).SetEnabled(enabled);
}

// The description of an activity

void UI_SV_ActivityTextDescription::Setup(int activityID) {
    CurActivityData = SysPluginActivity::GetActivityData(activityID);
    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("TitleBg01");
    // The title bar is set up on the first call only, while its callbacks are assigned on each.
    if (!std::exchange(m_TitleBound, true)) title->SetUp();
    title->RegisterOnClickBackBtnCallback(nullptr);
    title->RegisterOnClickCloseBtnCallback({this, [this] { OnCloseAct(); }});
    SetTextAt(GetNode(), "LabelTittle", Format::GetTextData(kDescriptionTitle));
    m_Table = Child("ScrollView/Table");
    m_CloneLabel = Child("ScrollView/Label");
    m_CloneLabel->SetActive(false);
    // Removes the lines of an earlier activity, which the new ones would otherwise follow. The
    // template label sits beside the table, not in it, and so survives.
    DiscardChildren(m_Table);
    // Starts the countdown that OnFixedStep runs down; calling Setup again restarts it and fills
    // the text once more.
    LastFixedUpdateTime = 0.1f;
}

void UI_SV_ActivityTextDescription::OnFixedStep() {
    // A spent countdown means the text is done or none was asked for. Only the step that crosses
    // zero goes on to fill it, so each Setup yields one fill; at a step of 0.02 s that would be
    // about the fifth.
    if (LastFixedUpdateTime <= 0) return;
    LastFixedUpdateTime -= engine::Time::kFixedStep;
    if (LastFixedUpdateTime > 0 || !CurActivityData) return;
    SetDescript();
    if (const Ref<UITitleBgCtrl> title = Find<UITitleBgCtrl>("TitleBg01"))
        title->SetTitleText(CurActivityData->ActivityName());
}

void UI_SV_ActivityTextDescription::AddLine(std::string_view text) {
    const Ref<Node> line = m_CloneLabel->Clone(m_Table);
    // The template is inactive, so its copy has to be switched on.
    line->SetActive(true);
    SetTextAt(line, ".", text);
    if (const Ref<ui::Table> table = m_Table->GetComponent<ui::Table>()) table->Reposition();
}

// Writes either the activity's one description or a line per scoring rule; any other type adds no
// line.
void UI_SV_ActivityTextDescription::SetDescript() {
    const ActivityData& data = *CurActivityData;
    const int type = data.m_ActivityType;
    // The quest and check-in events have no ways to score: their description says what they ask.
    if ((type >= ActivityType::KIND_11 && type <= ActivityType::KIND_14) || type == ActivityType::DESIGNATE ||
        type == ActivityType::DAILY_CHECK_IN ||
        (type == ActivityType::INTEGRAL && data.m_LevelTag == kIntegralOfGalaxy)) {
        AddLine(data.ActivityDescription());
    } else if (type == ActivityType::INTEGRAL) {
        for (int group : data.m_ConditionType) {
            // Entries of zero or below name no score group. Within a group, rows without a
            // description are skipped, and the others put their two values into their text.
            if (group <= 0) continue;
            for (const ScoresData& row : SysPluginActivity::GetScoresDataArrayByGroupID(group))
                if (row.m_DescriptionID > 0)
                    AddLine(Format::Text(TextId{row.m_DescriptionID}, row.m_Value1, row.m_Value2));
        }
    }
    // Runs after the lines are added, since the window's height is fitted to the scrolled content,
    // between 260 and 530.
    WindowFit::ToScroll(GetComponent<ui::Widget>(), Find<ui::ScrollView>("ScrollView"), kLeastHeight, kMostHeight);
}
