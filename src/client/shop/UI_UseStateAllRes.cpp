/*
 * Keeps four resource tabs titled with the amounts held and reports the resource type of a tapped
 * tab. InitObjs sets the tabs up once, then UpdateAllResourceValue reads the amounts each update
 * and retitles only on a change. The same stored amounts answer GetResourceCount.
 */
#include "client/shop/UI_UseStateAllRes.h"

#include <algorithm>

#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_UseStateAllRes);

namespace {

constexpr Vec2 kTabSize{225, 60};
constexpr int kTabPadding = 10;
constexpr int kTabs = 4;
// Tab order; the amounts array in UpdateAllResourceValue must list its values in the same order.
constexpr int kTypes[kTabs] = {ResourceType::HE3, ResourceType::IRON, ResourceType::GOLD, ResourceType::DARMATTER};

}  // namespace

void UI_UseStateAllRes::InitObjs() {
    // The tab reference doubles as the done mark, so ShowChosen may call this again at no cost.
    if (tab) return;
    tab = Find<HorizontalTab>("HorizontalTab");
    if (!tab) return;
    tab->tabBtnSize = kTabSize;
    tab->padding = kTabPadding;
    tab->RegisterOnClickTab({this, &UI_UseStateAllRes::SwitchItemTypeList});
    // The titles start empty; the update below fills them in.
    tab->SetUp(std::vector<std::string>(kTabs), 0);
    tab->ClearHint();
    UpdateAllResourceValue();
}

void UI_UseStateAllRes::UpdateAllResourceValue() {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    newHe3Count = resources->GetResourceValue(ResourceType::HE3);
    newIronCount = resources->GetResourceValue(ResourceType::IRON);
    newGoldCount = resources->GetResourceValue(ResourceType::GOLD);
    newDARKMatterCount = resources->GetResourceValue(ResourceType::DARMATTER);
    // The current amounts start at -1, so a first reading of 0 still counts as a change and titles
    // the tabs.
    if (newHe3Count == currHe3Count && newIronCount == currIronCount && newGoldCount == currGoldCount &&
        newDARKMatterCount == currDARKMatterCount) {
        return;
    }
    currHe3Count = newHe3Count;
    currIronCount = newIronCount;
    currGoldCount = newGoldCount;
    currDARKMatterCount = newDARKMatterCount;
    if (!tab) return;
    const int amounts[kTabs] = {currHe3Count, currIronCount, currGoldCount, currDARKMatterCount};
    for (int i = 0; i < std::min(kTabs, tab->GetTabCount()); ++i) {
        tab->UpdateTitle(i, Format::ValueFormat(amounts[i]), ResourceType::GetSpriteName(kTypes[i]));
    }
}

void UI_UseStateAllRes::ShowChosen(int resourceType) {
    InitObjs();
    // The position in the table is the tab's index: GOLD gives 2. A type not listed gives the end
    // and selects nothing.
    const auto* chosen = std::ranges::find(kTypes, resourceType);
    if (tab && chosen != std::end(kTypes)) tab->Select(static_cast<int>(chosen - std::begin(kTypes)));
}

void UI_UseStateAllRes::SwitchItemTypeList(int index) {
    if (index >= 0 && index < kTabs && _OnTypeBenClick) _OnTypeBenClick(kTypes[index]);
}

// Takes coupon types, not the resource types of the tabs, and answers from the last reading
// without asking again.
int UI_UseStateAllRes::GetResourceCount(int type) const {
    switch (type) {
        case ResourceType::HE3_COUPON: return currHe3Count;
        case ResourceType::IRON_COUPON: return currIronCount;
        case ResourceType::GOLD_COUPON: return currGoldCount;
        case ResourceType::DARK_MATTER_COUPON: return currDARKMatterCount;
        default: return 0;
    }
}
