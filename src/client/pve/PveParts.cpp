/*
 * Handles a text panel that settles after a drag and a row of reward icons. SpringScroll::Bind
 * records the resting place that Settle springs back to, so nothing happens in Settle before it.
 * ShowRewards takes its items from Rewards and keeps its icons in the caller's pool between calls.
 */
#include "client/pve/PveParts.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace pve_parts {

void SpringScroll::Bind(const Ref<ui::ScrollView>& scrollView, Action<> onDragFinished) {
    if (view || !scrollView) return;
    view = scrollView;
    spring = view->Spring();
    // Read once, at binding: wherever the view stands now is where Settle will return it.
    origin = view->GetNode()->LocalPosition().XY() + view->GetPanel()->ClipOffset();
    spring->target = origin;
    view->onDragFinished.Set(std::move(onDragFinished));
}

void SpringScroll::Settle() {
    if (!view) return;
    // Equal heights count as fitting: in a view 300 high, content of 300 springs back and content
    // of 301 is kept inside.
    view->keepInside = view->ViewRect().height < view->ContentRect().height;
    if (view->keepInside) return;
    spring->target = origin;
    spring->SetEnabled(true);
}

void SpringScroll::ResetToStart() {
    if (view) view->ResetPosition();
}

std::vector<std::pair<ItemData, int>> Rewards(int dropGroup) {
    std::vector<int> itemIds, itemCounts, equipmentIds, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, itemIds, itemCounts, equipmentIds, equipmentCounts);
    std::vector<std::pair<ItemData, int>> rewards;
    for (size_t i = 0; i < itemIds.size(); ++i) {
        // An id without an item row is skipped, yet the index moves on, so counts stay with their
        // items: ids 5, 6, 7 with counts 1, 2, 3 and no row for 6 give 5 with 1 and 7 with 3.
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemIds[i]);
        if (item) rewards.emplace_back(*item, i < itemCounts.size() ? itemCounts[i] : 0);
    }
    return rewards;
}

void ShowRewards(const Ref<ui::Arranger>& grid, std::vector<Ref<UI_ItemIcon_Old>>& pool, int dropGroup) {
    // Of the 96 units of a cell of the stage's and the race's grids.
    constexpr float iconScale = 0.85f;
    if (!grid) return;
    const std::vector<std::pair<ItemData, int>> rewards = Rewards(dropGroup);
    while (pool.size() < rewards.size()) {
        const Ref<UI_ItemIcon_Old> icon =
            UI_ItemIcon_Old::GetOrig()->Clone(grid->GetNode())->GetOrAddComponent<UI_ItemIcon_Old>();
        icon->SetUp(HintWindowDirection::HORIZONTAL_1);
        pool.push_back(icon);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i]) continue;
        // With five icons pooled and three rewards, icons 0 to 2 are filled and 3 and 4 are
        // hidden.
        pool[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) pool[i]->SetItemData(rewards[i].first, rewards[i].second, iconScale, true, false, true);
    }
    grid->Reposition();
}

}  // namespace pve_parts
