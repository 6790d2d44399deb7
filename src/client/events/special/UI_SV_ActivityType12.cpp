/*
 * Shows a fixed set of rows, one for each of the first four slots of the event's m_ConditionType,
 * where a slot holds the id of a member event. EnterPage stores the event first, because InitObj
 * and InitTable both read it, and the fixed step then keeps the remaining time fresh. Each row
 * keeps its own copy of its member, which its button reads when clicked.
 */
#include "client/events/special/UI_SV_ActivityType12.h"

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_ActivityType12);
REGISTER_COMPONENT(UI_SV_ActivityType12_Content);

namespace {

constexpr TextId kRanking{200030001}, kGo{100004003};

}  // namespace

void UI_SV_ActivityType12::EnterPage(const ActivityData& aData) {
    CurActivityData = aData;
    GetNode()->SetActive(true);
    InitObj();
    InitTable();
}

void UI_SV_ActivityType12::OnFixedStep() {
    RefreshRemainTime(false, m_Lbl_ActivityRemainingTime);
}

void UI_SV_ActivityType12::InitObj() {
    const ActivityData& data = *CurActivityData;
    // Handlers are attached on the first entry alone. The rank handler reads CurActivityData when
    // clicked and not when bound, so after a later entry with another event it opens that event's
    // ranking.
    if (!std::exchange(m_Bound, true)) {
        if (const Ref<Node> info = Find("Upper/Btn_Info"))
            ui::Listen(info).click = {this, [this](Ref<Node> obj) { OnInfoClick(obj); }};
        if (const Ref<Node> rank = Find("Upper/Wid_Rank/Btn_Rank"))
            ui::Listen(rank).click = {this, [this](Ref<Node>) {
                                          if (UI_SV_Activity::instance && CurActivityData)
                                              UI_SV_Activity::instance->Show_UI_Ranking(*CurActivityData);
                                      }};
    }
    // Either reward id is enough to show the button and its caption.
    const bool ranked = data.m_RankRewardID1 != 0 || data.m_RankRewardID2 != 0;
    ShowAt(GetNode(), "Upper/Wid_Rank/Btn_Rank", ranked);
    const Ref<ui::Label> caption = Find<ui::Label>("Upper/Wid_Rank/Lbl_ActivityReward");
    SetTextIfPresent(caption, Format::GetTextData(kRanking));
    ShowIfPresent(caption, ranked);
    m_Lbl_ActivityRemainingTime = FillUpperBand();
    RefreshRemainTime(true, m_Lbl_ActivityRemainingTime);
    FindOnce(m_Scrollview, GetNode(), "Center/Scrollview");
    FindOnce(m_Table, GetNode(), "Center/Scrollview/Table");
    FindOnce(m_OriginalObj, GetNode(), "Center/MissionItem");
    ShowIfPresent(m_OriginalObj, false);
    ShowAt(GetNode(), "Center", true);
}

void UI_SV_ActivityType12::InitTable() {
    if (!m_Table || !m_OriginalObj) return;
    // Rows are cloned while the table is still empty, so later entries reuse the same four.
    if (m_Table->GetNode()->Children().empty()) {
        for (int i = 0; i < kRows; ++i) PlaceUnder(m_OriginalObj->Clone(m_Table->GetNode()), nullptr);
    }
    const std::vector<Ref<Node>> rows = m_Table->GetNode()->Children();
    for (int i = 0; i < std::ssize(rows); ++i) {
        Maybe<ActivityData> member;
        // Row i belongs to slot i. An empty slot, or an id with no activity behind it, leaves
        // member empty and hides that row without moving later members up: ids in slots 0 and 2
        // fill rows 0 and 2.
        if (i < std::ssize(CurActivityData->m_ConditionType) && CurActivityData->m_ConditionType[i] > 0)
            member = SysPluginActivity::GetActivityData(CurActivityData->m_ConditionType[i]);
        rows[i]->SetActive(static_cast<bool>(member));
        rows[i]->GetOrAddComponent<UI_SV_ActivityType12_Content>()->Setup(member);
    }
    m_Table->Reposition();
    if (m_Scrollview) m_Scrollview->ResetPosition();
}

// A member's row

void UI_SV_ActivityType12_Content::Setup(const Maybe<ActivityData>& aData) {
    CurActivityData = aData;
    SetTextAt(GetNode(), "Lbl_Title", aData ? aData->ActivityName() : "");
    SetTextAt(GetNode(), "Lbl_Counter", aData ? aData->ActivityDescription() : "");
    // The button is bound once, yet a reused row goes to its present event, since the handler
    // reads the CurActivityData set above.
    if (!std::exchange(m_Bound, true)) {
        if (const Ref<UniversalButton> button = Find<UniversalButton>("Wid_Btn/UniversalButton")) {
            button->SetUp(ButtonEnum::BLUE, {this, &UI_SV_ActivityType12_Content::OnGoToBtnClick});
            button->ShowText(Format::GetTextData(kGo));
        }
    }
    // A row without a member has no drop group to read.
    if (aData) UI_SV_ActivityTypeBase::ShowDropStrip(GetNode(), m_RewardTemplate, aData->m_DropGroupID.at(0));
}

void UI_SV_ActivityType12_Content::OnGoToBtnClick() {
    if (CurActivityData && FlowMgr::instance)
        FlowMgr::instance->QuestGotoFunc(CurActivityData->m_GotoType, CurActivityData->m_GotoRef);
}
