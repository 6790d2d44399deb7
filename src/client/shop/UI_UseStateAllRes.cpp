#include "client/shop/UI_UseStateAllRes.h"

#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_UseStateAllRes);

namespace {

constexpr Vec2 kTabSize{307, 60};
constexpr int kTabPadding = 10;
constexpr int kTabs = 3;

}  // namespace

void UI_UseStateAllRes::InitObjs() {
    if (tab) return;
    tab = Find<HorizontalTab>("HorizontalTab");
    if (!tab) return;
    tab->tabBtnSize = kTabSize;
    tab->padding = kTabPadding;
    tab->RegisterOnClickTab({this, &UI_UseStateAllRes::SwitchItemTypeList});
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
    // Helium takes no part in the test: its tab is not among these three.
    if (newIronCount == currIronCount && newGoldCount == currGoldCount && newDARKMatterCount == currDARKMatterCount) {
        return;
    }
    currHe3Count = newHe3Count;
    currIronCount = newIronCount;
    currGoldCount = newGoldCount;
    currDARKMatterCount = newDARKMatterCount;
    if (!tab) return;
    const std::pair<int, int> tabs[] = {{ResourceType::IRON, currIronCount},
                                        {ResourceType::GOLD, currGoldCount},
                                        {ResourceType::DARMATTER, currDARKMatterCount}};
    for (int i = 0; i < std::min(kTabs, tab->GetTabCount()); ++i) {
        tab->UpdateTitle(i, Format::ValueFormat(tabs[i].second), ResourceType::GetSpriteName(tabs[i].first));
    }
}

void UI_UseStateAllRes::SetType(int Type) {
    InitObjs();
    if (tab) tab->SetTabToIndex(Type - 1);
}

void UI_UseStateAllRes::SwitchItemTypeList(int type) {
    if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->SwitchTitle(type + 1);
    if (_OnTypeBenClick) _OnTypeBenClick(type + 1);
}

int UI_UseStateAllRes::GetResourceCount(int type) const {
    switch (type) {
        case ResourceType::HE3_COUPON: return currHe3Count;
        case ResourceType::IRON_COUPON: return currIronCount;
        case ResourceType::GOLD_COUPON: return currGoldCount;
        case ResourceType::DARK_MATTER_COUPON: return currDARKMatterCount;
        default: return 0;
    }
}
