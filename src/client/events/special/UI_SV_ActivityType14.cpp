/*
 * Builds an event poster once, then only keeps its time text current. EnterPage must store the
 * activity before it activates the node, because OnEnabled builds from the stored activity and
 * does nothing without one. OnFrame and the go button read that activity anew each time, so they
 * follow a later entry while the rest of the poster stays as built.
 */
#include "client/events/special/UI_SV_ActivityType14.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_SV_ActivityType14);

namespace {

constexpr TextId kGo{100004003};

}  // namespace

void UI_SV_ActivityType14::EnterPage(const ActivityData& aData) {
    CurActivityData = aData;
    GetNode()->SetActive(true);
}

void UI_SV_ActivityType14::OnEnabled() {
    // The flag is set only once an activity is there, so an enabling without one leaves the build
    // for the next.
    if (CurActivityData && !std::exchange(m_Built, true)) SetUp();
}

void UI_SV_ActivityType14::OnFrame() {
    SetTextIfPresent(LabelRemainTime, ActivityRemainTimeStr());
}

void UI_SV_ActivityType14::SetUp() {
    const ActivityData& data = *CurActivityData;
    LabelRemainTime = FillPosterTop();
    const Ref<Node> table = Find("TableIcon");
    const Ref<Node> source = LoadPart(UIItemIcon::kSmallTemplate);
    std::vector<int> items, counts, equipment, equipmentCounts;
    // The first entry of m_ConditionType serves as the drop group, so the list must not be empty.
    // The equipment lists are filled too but not shown.
    SysPluginData::GetDropListArrayByDropGroupID(data.m_ConditionType.at(0), items, counts, equipment, equipmentCounts);
    for (int i = 0; table && source && i < std::min<int>(std::ssize(items), kMaxItems); ++i) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(items[i]);
        const Ref<Node> node = source->Clone(table);
        PlaceUnder(node, nullptr);
        const Ref<UIItemIcon> icon = node->GetComponent<UIItemIcon>();
        if (!icon) continue;
        icon->SetUp();
        icon->SetItemData(item);
        icon->SetCount(-1);
        // An item without data keeps its icon but gets no hint. The handler copies the data, since
        // item ends with this pass of the loop.
        if (item)
            icon->SetClickEvent(
                {this, [data = *item, node] { HintIconFormat::ItemHint(data, node, ui::Pivot::Left, true); }});
    }
    if (const Ref<ui::Table> layout = table ? table->GetComponent<ui::Table>() : nullptr) layout->Reposition();
    if (const Ref<UniversalButton> go = Find<UniversalButton>("Btn_GO/UniversalButton")) {
        go->SetUp(ButtonEnum::BLUE, {this, &UI_SV_ActivityType14::OnClickGoto});
        go->ShowText(Format::GetTextData(kGo));
    }
}

void UI_SV_ActivityType14::OnClickGoto() {
    if (CurActivityData && FlowMgr::instance)
        FlowMgr::instance->QuestGotoFunc(CurActivityData->m_GotoType, CurActivityData->m_GotoRef);
}
