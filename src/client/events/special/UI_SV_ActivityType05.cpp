/*
 * Shows a daily check-in as one row per day and claims the day that is due. Calls to the core
 * count days from 1 and rows count from 0, so row k stands for day k + 1. InitTable clears the
 * table and starts SetTable, which adds one row per frame while InitIndex counts them and
 * g_RowsLaid holds the veil, then sets the scroll position. A claim passes from the row through
 * the static instance, and its answer redraws the rows.
 */
#include "client/events/special/UI_SV_ActivityType05.h"

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_ActivityType05);
REGISTER_COMPONENT(UI_SV_ActivityType05_Content);

namespace {

constexpr TextId kClaim{100004005}, kDayTitle{211000012};

// The result starts at 0, so a call that writes nothing reads as no day taken.
int LastCheckinDay(int activityID) {
    int maxDays = 0, last = 0;
    SysPluginActivity::GetActivityCheckinStatus(activityID, maxDays, last);
    return last;
}

bool CanClaim(int activityID, int day) {
    int drop = 0, vip = 0;
    return SysPluginActivity::GetActivityCheckinDayStatus(activityID, day, drop, vip);
}

// The veil over the rows that the page lays out frame by frame, which the page's leaving or the last row ends, and no
// other part's wait.
TimeoutManager::Waits g_RowsLaid;

}  // namespace

// The page uses only the number of ids: rows are made by index and read their day from the group
// again.
std::vector<int> UI_SV_ActivityType05::DayRows(const ActivityData& data) {
    std::vector<int> ids;
    for (const DailyCheckInData& row : SysPluginActivity::GetDailyCheckInDataArrayByGroupID(data.m_CheckInGroup))
        ids.push_back(row.m_ID);
    return ids;
}

void UI_SV_ActivityType05::EnterPage(const ActivityData& aData) {
    instance = this;
    UI_SV_ActivityListPage::EnterPage(aData);
}

// The veil that the rows raised goes with the page, so that a hidden page leaves no veil behind.
void UI_SV_ActivityType05::ExitPage() {
    // Tested before the reset below, since InitIndex tells whether the build still holds the veil.
    if (InitIndex >= 0) g_RowsLaid.End();
    InitIndex = -1;
    UI_SV_ActivityListPage::ExitPage();
}

void UI_SV_ActivityType05::InitTable() {
    if (!m_Table || !m_OriginalObj) return;
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) child->DestroyNow();
    m_Table->Reposition();
    if (!GetQuestList()) return;
    InitIndex = 0;
    Start(SetTable());
}

void UI_SV_ActivityType05::AddRow(int k, int) {
    CloneRow()->GetOrAddComponent<UI_SV_ActivityType05_Content>()->Setup(*CurActivityData, k);
}

Task UI_SV_ActivityType05::SetTable() {
    const std::vector<int>* list = GetQuestList();
    if (!list) co_return;
    // Taken before the first wait, so the list is not read in later frames, when InitDic may have
    // replaced it.
    const int count = static_cast<int>(list->size());
    while (InitIndex >= 0 && InitIndex < count) {
        // Asked before each row, so that the veil goes up only while no other wait is acting.
        if (!TimeoutManager::Instance().IsTimeoutActing()) g_RowsLaid.Start(true);
        AddRow(InitIndex, 0);
        m_Table->Reposition();
        if (m_Scrollview) m_Scrollview->ResetPosition();
        co_await Wait::EndOfFrame();
        ++InitIndex;
    }
    co_await Wait::EndOfFrame();
    m_Table->Reposition();
    if (m_Scrollview) m_Scrollview->ResetPosition();
    co_await Wait::EndOfFrame();
    const int last = LastCheckinDay(CurActivityData->m_ID);
    const std::vector<Ref<Node>> rows = m_Table->GetNode()->Children();
    // Days count from 1 and rows from 0, so rows[last] is the first day not taken: with last 3 it
    // is day 4, and if it lies at -350 and the first row at -50, the list moves by 300.
    if (last >= 1 && m_Scrollview) {
        // The first day not yet taken comes up to where the first row lies, its title whole at the list's top.
        if (last < std::ssize(rows))
            m_Scrollview->MoveBy({0, std::abs(rows[last]->LocalPosition().y) - std::abs(rows[0]->LocalPosition().y)});
        if (rows.size() >= 3) {
            const float pitch = std::abs(rows[1]->LocalPosition().y) - std::abs(rows[0]->LocalPosition().y);
            // Where the days left are shorter than the view, a fraction replaces the move. With a
            // pitch of 100, 7 rows and 4 taken, 300 is left: a view of 500 takes the fraction, one
            // of 250 keeps the move. With all days taken nothing is left, and a view of any height
            // takes it.
            if (m_Scrollview->ViewRect().height > pitch * static_cast<float>(std::ssize(rows) - last))
                m_Scrollview->SetFraction({0, 1});
        }
    }
    InitIndex = -1;
    g_RowsLaid.End();
}

void UI_SV_ActivityType05::RefreshRows() {
    if (!m_Table) return;
    for (const Ref<Node>& row : m_Table->GetNode()->Children())
        if (const Ref<UI_SV_ActivityType05_Content> content = row->GetComponent<UI_SV_ActivityType05_Content>())
            content->Refresh();
}

int UI_SV_ActivityType05::GetRewardRedPoint(int aActivityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(aActivityID);
    if (!data || SysPluginActivity::GetDailyCheckInDataArrayByGroupID(data->m_CheckInGroup).empty()) return 0;
    // Only the day after the last one taken is asked about: with 3 taken, day 4.
    return CanClaim(aActivityID, LastCheckinDay(aActivityID) + 1) ? 1 : 0;
}

void UI_SV_ActivityType05::OnGetReward(int day) {
    SendClaim<UI_SV_ActivityType05>(day);
}

void UI_SV_ActivityType05::OnRespGetRewardActivity(int result, int dropID) {
    ShowRewardAnswer(result, dropID, instance);
}

// A day's row

void UI_SV_ActivityType05_Content::Setup(const ActivityData& aData, int checkinDayIdx) {
    CurActivityData = aData;
    m_Index = checkinDayIdx;
    const std::vector<DailyCheckInData> days =
        SysPluginActivity::GetDailyCheckInDataArrayByGroupID(aData.m_CheckInGroup);
    if (days.empty() || checkinDayIdx < 0 || checkinDayIdx >= std::ssize(days)) return;
    m_Parts.Find(GetNode());
    Refresh();
    UI_SV_ActivityTypeBase::ShowDropStrip(GetNode(), m_Parts.rewardTemplate, days.at(checkinDayIdx).m_DropGroupData);
}

void UI_SV_ActivityType05_Content::Refresh() {
    const std::vector<DailyCheckInData> days =
        SysPluginActivity::GetDailyCheckInDataArrayByGroupID(CurActivityData.m_CheckInGroup);
    if (days.empty() || m_Index >= std::ssize(days)) {
        SetTextIfPresent(m_Parts.title, "null checkInList data info");
        return;
    }
    SetTextIfPresent(m_Parts.title, Format::Text(kDayTitle, days.at(m_Index).m_Days));
    const int day = m_Index + 1;
    // A day neither claimable nor taken gets a grey button that still has an action, so that a tap
    // can ask again later.
    if (CanClaim(CurActivityData.m_ID, day)) {
        m_Parts.ShowButton(ButtonEnum::GREEN, kClaim, {this, &UI_SV_ActivityType05_Content::OnGetRewardClick});
    } else if (LastCheckinDay(CurActivityData.m_ID) >= day) {
        m_Parts.ShowTaken();
    } else {
        m_Parts.ShowButton(ButtonEnum::GRAY, kClaim, {this, &UI_SV_ActivityType05_Content::OnNotYetDueClick});
    }
}

// The day may have turned while the page stood open: a day that is due now is drawn anew with the others and taken.
void UI_SV_ActivityType05_Content::OnNotYetDueClick() {
    if (!CanClaim(CurActivityData.m_ID, m_Index + 1)) return;
    // The redraw must come before the claim: it gives the row a live green button, which
    // OnGetRewardClick then greys and disarms. In the other order the row would be live again
    // while its claim waits.
    if (UI_SV_ActivityType05::instance) UI_SV_ActivityType05::instance->RefreshRows();
    OnGetRewardClick();
}

void UI_SV_ActivityType05_Content::OnGetRewardClick() {
    if (!m_Parts.button) return;
    m_Parts.button->OnClickBtn = nullptr;
    m_Parts.button->SetStatus(ButtonEnum::GRAY);
    // The claim names the day, not the row: row 0 claims day 1.
    if (UI_SV_ActivityType05::instance) UI_SV_ActivityType05::instance->OnGetReward(m_Index + 1);
}
