/*
 * Runs the shared life of the activity pages: entering copies the activity, files its list of
 * entries, binds the upper band and builds one row per entry from a hidden template. The derived
 * page decides the entries, the keys and how a row is made and redrawn. A claim sent through
 * SendClaim raises m_ClaimWaiting, which holds back further claims and RefreshContent until
 * ShowRewardAnswer or ExitPage lowers it. The row helpers at the end switch a row between its
 * button and its state mark.
 */
#include "client/events/special/UI_SV_ActivityListPage.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr TextId kTaken{100006035}, kOver{211020009};
constexpr int kResultReward = 53;

}  // namespace

// The order matters: the keys and entries read the copied activity, and InitTable needs both the
// filed list and the template that InitObj finds.
void UI_SV_ActivityListPage::EnterPage(const ActivityData& aData) {
    CurActivityData = aData;
    GetNode()->SetActive(true);
    InitDic();
    InitObj();
    InitTable();
    RefreshRedPoint();
}

void SysPluginActivityClaim(int activityID, int position, OnRespNotifyCallBack_Int2 answer) {
    SentOrTold(SysPluginActivity::RewardActivity(activityID, position, answer));
}

void UI_SV_ActivityListPage::ExitPage() {
    m_ClaimWaiting = false;
    GetNode()->SetActive(false);
}

void UI_SV_ActivityListPage::RefreshContent() {
    if (!m_ClaimWaiting) RefreshRows();
}

std::vector<int> UI_SV_ActivityListPage::PositivePositions(const std::array<int, 20>& list) {
    std::vector<int> positions;
    // The position is kept, not the value, because a claim names its entry by position: {5, 0, 7}
    // gives {0, 2}.
    for (int i = 0; i < std::ssize(list); ++i)
        if (list[i] > 0) positions.push_back(i);
    return positions;
}

void UI_SV_ActivityListPage::InitDic() {
    m_ScoreDic.clear();
    std::vector<int>& list = m_ScoreDic[FilingKey()][CurActivityData->m_ID];
    list = ListEntries();
}

// Null when nothing is filed under ReadingKey or the tab index is past the group's activities; the
// table then stays empty. The pointer leads into m_ScoreDic and is good only until the next
// InitDic.
const std::vector<int>* UI_SV_ActivityListPage::GetQuestList() const {
    const auto group = m_ScoreDic.find(ReadingKey());
    if (group == m_ScoreDic.end() || CurActiveMissionTabIdx >= std::ssize(group->second)) return nullptr;
    return &std::next(group->second.begin(), CurActiveMissionTabIdx)->second;
}

void UI_SV_ActivityListPage::InitObj() {
    FindOnce(m_Lbl_ActivityPeriod, GetNode(), "Upper/Lbl_ActivityPeriod");
    FindOnce(m_Scrollview, GetNode(), "Center/Scrollview");
    FindOnce(m_Table, GetNode(), "Center/Scrollview/Table");
    FindOnce(m_OriginalObj, GetNode(), "Center/MissionItem");
    m_Lbl_ActivityRemainingTime = FillUpperBand();
    // Every event's page tells what the event is about.
    if (const Ref<Node> info = Find("Upper/Btn_Info"))
        ui::Listen(info).click = {this, [this](Ref<Node> obj) { OnInfoClick(obj); }};
    ShowIfPresent(m_OriginalObj, false);
    // Runs after the labels are bound, since a derived page may hide them here.
    InitObjExtra();
    RefreshRemainTime(true, m_Lbl_ActivityRemainingTime);
}

void UI_SV_ActivityListPage::OnFixedStep() {
    RefreshRemainTime(false, m_Lbl_ActivityRemainingTime);
}

Ref<Node> UI_SV_ActivityListPage::CloneRow() {
    const Ref<Node> row = m_OriginalObj->Clone(m_Table->GetNode());
    PlaceUnder(row, nullptr);
    // InitObj has hidden the template, so the copy is switched on here.
    row->SetActive(true);
    return row;
}

void UI_SV_ActivityListPage::InitTable() {
    if (!m_Table || !m_OriginalObj) return;
    // Rows of an earlier visit go first, or entering again would double them.
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) child->DestroyNow();
    m_Table->Reposition();
    const std::vector<int>* list = GetQuestList();
    if (!list) return;
    for (int k = 0; k < std::ssize(*list); ++k) AddRow(k, list->at(k));
    m_Table->Reposition();
    if (m_Scrollview) m_Scrollview->ResetPosition();
}

void UI_SV_ActivityListPage::ShowRewardAnswer(int result, int dropID, Ref<UI_SV_ActivityListPage> page) {
    // Lowered whatever the result, so that a refused claim does not block the next one.
    if (page) page->m_ClaimWaiting = false;
    if (result != kResultReward) {
        SysPlugin::ShowResultCode(result);
        // The row that was greyed for the claim takes its state again.
        if (page) page->RefreshRows();
        return;
    }
    RewardMgr::ShowDrop(dropID);
    if (!page) return;
    if (UI_SV_Activity::instance) UI_SV_Activity::instance->RefreshRedPoint(false, -1);
    page->RefreshRows();
}

// Rows

void MissionRowParts::Find(const Ref<Node>& row) {
    title = row->Find<ui::Label>("Lbl_Title");
    content = row->Find<ui::Label>("Lbl_Title (1)");
    stateMark = row->Find("Wid_Btn/StateObj");
    SetTextAt(stateMark, "Label", Format::GetTextData(kTaken));
    // A second call finds the labels again but leaves the button, its set-up and its status as
    // they are.
    if (!button) {
        button = row->Find<UniversalButton>("Wid_Btn/UniversalButton");
        if (button) {
            button->SetUp();
            button->SetStatus(ButtonEnum::BLUE);
        }
    }
}

void MissionRowParts::ShowTaken() {
    if (button) button->GetNode()->SetActive(false);
    // Caption and tick are set again because ShowOver may have changed both on the same row.
    SetTextAt(stateMark, "Label", Format::GetTextData(kTaken));
    ShowIfPresent(stateMark ? stateMark->Find("Check") : nullptr, true);
    ShowIfPresent(stateMark, true);
}

// Without the tick of a task done: nothing was.
void MissionRowParts::ShowOver() {
    // Must come first: it shows the mark with the caption and tick of a taken row, which the next
    // lines replace.
    ShowTaken();
    SetTextAt(stateMark, "Label", Format::GetTextData(kOver));
    ShowIfPresent(stateMark ? stateMark->Find("Check") : nullptr, false);
}

bool MissionRowParts::RoundOver(const ActivityData& activity) {
    return SysPluginActivity::GetActivityRunningStatus(activity.m_ID) == 2;
}

void MissionRowParts::ShowButton(int status, TextId caption, Action<> action) {
    ShowIfPresent(stateMark, false);
    if (!button) return;
    button->GetNode()->SetActive(true);
    button->SetStatus(static_cast<ButtonEnum::eStatus>(status));
    button->ShowText(Format::GetTextData(caption));
    // A claim click clears this action, so the redraw after the answer is what makes the button
    // live again.
    button->OnClickBtn = std::move(action);
}
