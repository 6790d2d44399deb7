/*
 * Shows a designate activity as rows of quests and claims their rewards. A row holds a position in
 * m_ConditionType, where the quest's id is stored: Refresh looks up the quest's data and progress
 * by the id, while a claim sends the position. The same quest states drive the red point, which
 * counts ready quests, and CheckCompleted, which looks for one not yet complete. After a rewarded
 * claim the rows are redrawn first, and on a schedule of type 0 UI_SV_Activity is then told to
 * check for completion.
 */
#include "client/events/special/UI_SV_ActivityType04.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/activity/QuestTitle.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_SV_ActivityType04);
REGISTER_COMPONENT(UI_SV_ActivityType04_Content);

namespace {

constexpr TextId kClaim{100004005}, kGo{100004003};
// In any other state a quest is neither claimable nor taken, and its row offers Go or says that
// the event is over.
constexpr int kResultReward = 53, kQuestReady = 2, kQuestComplete = 3;

bool IsTimeless(const ActivityData& data) {
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(data.m_ScheduleDataID);
    // An activity whose schedule is not found counts as timed.
    return schedule && schedule->type == 0;
}

}  // namespace

void UI_SV_ActivityType04::EnterPage(const ActivityData& aData) {
    instance = this;
    UI_SV_ActivityListPage::EnterPage(aData);
}

void UI_SV_ActivityType04::InitObjExtra() {
    // Set in both directions at every entry, because the labels may still be hidden from an
    // activity shown before.
    const bool timed = !IsTimeless(*CurActivityData);
    ShowIfPresent(m_Lbl_ActivityPeriod, timed);
    ShowIfPresent(m_Lbl_ActivityRemainingTime, timed);
}

void UI_SV_ActivityType04::AddRow(int, int entry) {
    CloneRow()->GetOrAddComponent<UI_SV_ActivityType04_Content>()->Setup(*CurActivityData, entry);
}

void UI_SV_ActivityType04::RefreshRows() {
    if (!m_Table) return;
    for (const Ref<Node>& row : m_Table->GetNode()->Children())
        if (const Ref<UI_SV_ActivityType04_Content> content = row->GetComponent<UI_SV_ActivityType04_Content>())
            content->Refresh();
}

int UI_SV_ActivityType04::GetRewardRedPoint(int aActivityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(aActivityID);
    if (!data) return 0;
    int count = 0;
    for (int quest : data->m_ConditionType) {
        if (quest <= 0 || !SyspluginQuest::GetQuestData(quest)) continue;
        const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(quest);
        if (info && info->GetState() == kQuestReady) ++count;
    }
    return count;
}

bool UI_SV_ActivityType04::CheckCompleted(int aActivityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(aActivityID);
    if (!data || !IsTimeless(*data)) return false;
    for (int quest : data->m_ConditionType) {
        if (quest <= 0 || !SyspluginQuest::GetQuestData(quest)) continue;
        const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(quest);
        // Only progress that is found and not complete gives false. One complete quest and one
        // without progress give true, as does a list with no positive entry.
        if (info && info->GetState() != kQuestComplete) return false;
    }
    return true;
}

void UI_SV_ActivityType04::OnGetReward(int idx) {
    // Sent without a check here, because a row gets its claim button only when a redraw finds the
    // quest ready.
    SendClaim<UI_SV_ActivityType04>(idx);
}

void UI_SV_ActivityType04::OnRespGetRewardActivity(int result, int dropID) {
    ShowRewardAnswer(result, dropID, instance);
    if (result != kResultReward) return;
    if (instance && instance->CurActivityData && UI_SV_Activity::instance && IsTimeless(*instance->CurActivityData))
        UI_SV_Activity::instance->CheckCompleted();
}

// A quest's row

void UI_SV_ActivityType04_Content::Setup(const ActivityData& aData, int conditionIdx) {
    CurActivityData = aData;
    m_Index = conditionIdx;
    if (conditionIdx < 0 || conditionIdx >= std::ssize(aData.m_ConditionType)) return;
    m_Parts.Find(GetNode());
    Refresh();
    // The rewards are laid out at set-up alone; Refresh leaves them, so a redraw does not build
    // the strip again.
    if (const Maybe<QuestData> quest = SyspluginQuest::GetQuestData(aData.m_ConditionType.at(conditionIdx)))
        UI_SV_ActivityTypeBase::ShowDropStrip(GetNode(), m_Parts.rewardTemplate, quest->m_Drop1);
}

void UI_SV_ActivityType04_Content::Refresh() {
    const Maybe<QuestData> quest = SyspluginQuest::GetQuestData(CurActivityData.m_ConditionType.at(m_Index));
    // Progress is looked up only for a known quest. When either is lacking, the title says so and
    // the rest of the row stays as it was.
    const Maybe<QuestInfo> info = quest ? SyspluginQuest::GetQuestInfo(quest->m_ID) : Maybe<QuestInfo>();
    if (!quest || !info) {
        SetTextIfPresent(m_Parts.title, "null quest data info");
        return;
    }
    SetTextIfPresent(m_Parts.title, QuestTitle(*quest));
    SetTextIfPresent(m_Parts.content,
                     Format::Fill("{0}/{1}", Format::ValueFormat(info->m_Count), Format::ValueFormat(info->m_Goal)));
    // The state decides, not the count shown above. Ready is tested before the ended round, so a
    // finished quest can still be claimed then.
    if (info->GetState() == kQuestComplete) {
        m_Parts.ShowTaken();
    } else if (info->GetState() == kQuestReady) {
        m_Parts.ShowButton(ButtonEnum::GREEN, kClaim, {this, &UI_SV_ActivityType04_Content::OnGetRewardClick});
    } else if (MissionRowParts::RoundOver(CurActivityData)) {
        m_Parts.ShowOver();
    } else {
        m_Parts.ShowButton(ButtonEnum::BLUE, kGo, {this, &UI_SV_ActivityType04_Content::OnGoToBtnClick});
    }
}

void UI_SV_ActivityType04_Content::OnGetRewardClick() {
    if (!m_Parts.button) return;
    // The row stays grey and without an action until a redraw. If another claim is waiting,
    // SendClaim drops this one, and the other's answer restores the row.
    m_Parts.button->OnClickBtn = nullptr;
    m_Parts.button->SetStatus(ButtonEnum::GRAY);
    if (UI_SV_ActivityType04::instance) UI_SV_ActivityType04::instance->OnGetReward(m_Index);
}

void UI_SV_ActivityType04_Content::OnGoToBtnClick() {
    const Maybe<QuestData> quest = SyspluginQuest::GetQuestData(CurActivityData.m_ConditionType.at(m_Index));
    if (quest && FlowMgr::instance) FlowMgr::instance->QuestGotoFunc(quest->m_GotoType, quest->m_GotoRef);
}
