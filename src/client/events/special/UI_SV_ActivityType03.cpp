/*
 * Shows a score activity as rows of thresholds and claims their rewards. A row keeps the position
 * of its threshold in m_Integral; the same number is its bit in the taken mask and goes out with
 * the claim. A click travels from the row through the static instance to OnGetReward, which checks
 * score and mask again before sending, and the answer returns to a static method that redraws the
 * rows. Each Refresh reads score and mask anew from SysPluginActivity.
 */
#include "client/events/special/UI_SV_ActivityType03.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_SV_ActivityType03);
REGISTER_COMPONENT(UI_SV_ActivityType03_Content);

namespace {

constexpr TextId kThreshold{211000013}, kClaim{100004005}, kGo{100004003}, kRanking{200030001};

}  // namespace

void UI_SV_ActivityType03::EnterPage(const ActivityData& aData) {
    // Rows and the static answer reach the page through this. Leaving the page does not clear it,
    // so an answer that comes later still finds the page.
    instance = this;
    UI_SV_ActivityListPage::EnterPage(aData);
}

void UI_SV_ActivityType03::InitObjExtra() {
    const ActivityData& data = *CurActivityData;
    // InitObjExtra runs at every entry; the flag keeps the click from being bound again.
    if (!std::exchange(m_Bound, true)) {
        if (const Ref<Node> rank = Find("Upper/Wid_Rank/Btn_Rank"))
            ui::Listen(rank).click = {this, [this](Ref<Node>) { OnRankClick(); }};
    }
    const bool ranked = data.m_RankRewardID1 != 0 || data.m_RankRewardID2 != 0;
    ShowAt(GetNode(), "Upper/Wid_Rank/Btn_Rank", ranked);
    const Ref<ui::Label> caption = Find<ui::Label>("Upper/Wid_Rank/Lbl_ActivityReward");
    SetTextIfPresent(caption, Format::GetTextData(kRanking));
    ShowIfPresent(caption, ranked);
}

void UI_SV_ActivityType03::OnRankClick() {
    if (UI_SV_Activity::instance && CurActivityData) UI_SV_Activity::instance->Show_UI_Ranking(*CurActivityData);
}

void UI_SV_ActivityType03::AddRow(int, int entry) {
    CloneRow()->GetOrAddComponent<UI_SV_ActivityType03_Content>()->Setup(*CurActivityData, entry, 0);
}

void UI_SV_ActivityType03::RefreshRows() {
    if (!m_Table) return;
    for (const Ref<Node>& row : m_Table->GetNode()->Children())
        if (const Ref<UI_SV_ActivityType03_Content> content = row->GetComponent<UI_SV_ActivityType03_Content>())
            content->Refresh();
}

int UI_SV_ActivityType03::GetRewardRedPoint(int aActivityID) {
    return ReadyScoreRewards(aActivityID);
}

// A threshold the score has not reached, or one taken, is refused here and never sent.
void UI_SV_ActivityType03::OnGetReward(int idx) {
    // The taken mask is an int with one bit per position, so a position past 31 could not be
    // tested.
    if (!CurActivityData || idx < 0 || idx >= std::min<int>(std::ssize(CurActivityData->m_Integral), 32)) return;
    int score = 0, taken = 0;
    SysPluginActivity::GetActivityScoreStatus(CurActivityData->m_ID, score, taken);
    const int threshold = CurActivityData->m_Integral.at(idx);
    // With a mask of 5, positions 0 and 2 are taken: for idx 2, 1 << 2 is 4 and 5 & 4 is not zero,
    // so the claim is refused.
    if (threshold < 1 || score < threshold || (taken & (1 << idx)) != 0) {
        engine::Log::Info("The threshold {} of activity {} cannot be claimed", idx, CurActivityData->m_ID);
        // The click has already greyed the button and removed its action; the redraw gives the row
        // its current state back.
        RefreshRows();
        return;
    }
    SendClaim<UI_SV_ActivityType03>(idx);
}

void UI_SV_ActivityType03::OnRespGetRewardActivity(int result, int dropID) {
    ShowRewardAnswer(result, dropID, instance);
}

// A threshold's row

void UI_SV_ActivityType03_Content::Setup(const ActivityData& aData, int integralIdx, int gotoRef) {
    CurActivityData = aData;
    m_IntegralIdx = integralIdx;
    m_GotoRef = std::max(gotoRef, 0);
    if (integralIdx < 0 || integralIdx >= std::ssize(aData.m_Integral)) return;
    m_Parts.Find(GetNode());
    Refresh();
    UI_SV_ActivityTypeBase::ShowDropStrip(GetNode(), m_Parts.rewardTemplate, aData.m_DropGroupID.at(integralIdx));
}

void UI_SV_ActivityType03_Content::Refresh() {
    int score = 0, taken = 0;
    SysPluginActivity::GetActivityScoreStatus(CurActivityData.m_ID, score, taken);
    const int threshold = CurActivityData.m_Integral.at(m_IntegralIdx);
    if (threshold < 1) {
        SetTextIfPresent(m_Parts.title, CurActivityData.ActivityName());
        return;
    }
    SetTextIfPresent(
        m_Parts.title,
        Format::Captioned(CurActivityData.ActivityName(),
                          Format::Text(kThreshold, "[FFBA00FF]" + Format::ValueFormat(threshold) + "[-]")));
    SetTextIfPresent(m_Parts.content,
                     Format::Fill("{0}/{1}", Format::ValueFormat(score), Format::ValueFormat(threshold)));
    // Taken is tested first, since a claimed threshold can still lie below the score. Reached
    // comes before the ended round, so an earned reward can still be claimed then. With threshold
    // 100 and a clear bit, a score of 120 gives the claim button; 80 gives Go, or the over mark
    // once the round has ended.
    if (m_IntegralIdx < 32 && (taken & (1 << m_IntegralIdx)) != 0) {
        m_Parts.ShowTaken();
    } else if (score >= threshold) {
        m_Parts.ShowButton(ButtonEnum::GREEN, kClaim, {this, &UI_SV_ActivityType03_Content::OnGetRewardClick});
    } else if (MissionRowParts::RoundOver(CurActivityData)) {
        m_Parts.ShowOver();
    } else {
        m_Parts.ShowButton(ButtonEnum::BLUE, kGo, {this, &UI_SV_ActivityType03_Content::OnGoToBtnClick});
    }
}

void UI_SV_ActivityType03_Content::OnGetRewardClick() {
    if (!m_Parts.button) return;
    // The action goes before the claim is sent, so a second tap does nothing until the row is
    // redrawn.
    m_Parts.button->OnClickBtn = nullptr;
    m_Parts.button->SetStatus(ButtonEnum::GRAY);
    if (UI_SV_ActivityType03::instance) UI_SV_ActivityType03::instance->OnGetReward(m_IntegralIdx);
}

void UI_SV_ActivityType03_Content::OnGoToBtnClick() {
    // An event that earns its points in one group names it once, for its first threshold: the later thresholds' Go
    // leads to the same way of earning them.
    int group = 0;
    // Walks back to the nearest positive group: with {7, 0, 0}, row 2 passes two zeros and takes
    // 7.
    for (int k = m_IntegralIdx; k >= 0 && group <= 0; --k) group = CurActivityData.m_ConditionType.at(k);
    const std::vector<ScoresData> rows = SysPluginActivity::GetScoresDataArrayByGroupID(group);
    // The bound also covers a group without rows, where the click does nothing.
    if (m_GotoRef < std::ssize(rows) && FlowMgr::instance)
        FlowMgr::instance->QuestGotoFunc(rows[m_GotoRef].m_GotoType, rows[m_GotoRef].m_GotoRef);
}
