/*
 * Compares the held amount of a resource with the needed one, and keeps unmet needs in the two
 * static lists of PopSpeedup. Those lists are shared by the rows and run in parallel: the need at
 * an index belongs to the type at the same index. A click opens the pop-up on this row's entry.
 */
#include "client/research/conditions/Condition_Module_Resource.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/ResourceType.h"

void Condition_Module_Resource::SetResourceType(int type, int needValue) {
    currType = type;
    currNeedValue = needValue;
    Init();
    Icon->SetSprite(ResourceType::GetSpriteName(type));
    RefreshCondition();
}

int Condition_Module_Resource::GetCurrHaveValue() const {
    return SysPlugin::instance->Resource->GetResourceValue(currType);
}

void Condition_Module_Resource::RefreshCondition() {
    if (currNeedValue < 0) return;
    currHaveValue = GetCurrHaveValue();
    // The raw amounts are compared; the formatted ones serve only the text.
    const bool met = currHaveValue >= currNeedValue;
    ShowCondition(Format::Text(kHeldOfNeeded, Format::ValueFormat(currHaveValue), Format::ValueFormat(currNeedValue)),
                  met);
    // Runs on each refresh while the need is unmet; the search in ListShortfall keeps the type
    // from being added twice.
    if (!met) ListShortfall();
}

int Condition_Module_Resource::ListShortfall() const {
    std::vector<int>& types = PopSpeedup::NeedTypeArray;
    // A type that is not found gives the list's size, which is also the index its new entry will
    // have. With types {1, 2} and no needs left, type 3 gets index 2: the needs are resized to {0,
    // 0}, then both lists grow by one and 2 is returned.
    const auto index = static_cast<size_t>(std::ranges::find(types, currType) - types.begin());
    if (index == types.size()) {
        // Some windows empty only the types; the needs must stay in step with them.
        PopSpeedup::NeedValueArray.resize(index);
        PopSpeedup::NeedValueArray.push_back(currNeedValue);
        types.push_back(currType);
    }
    return static_cast<int>(index);
}

void Condition_Module_Resource::OnClickGO() {
    Taps::PlayConfirm();
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, {this, [this](Ref<PopSpeedup> popUp) {
                                                                     // Looked up when the pop-up is there, so the tab
                                                                     // fits the list as it is then; this also lists a row
                                                                     // that was met and so had not been added.
                                                                     const int tab = ListShortfall();
                                                                     popUp->ShowResourceUsePage(
                                                                         PopSpeedup::NeedTypeArray,
                                                                         PopSpeedup::NeedValueArray, tab, true);
                                                                     popUp->SetBackCallback(_OnClosePopSpeedup);
                                                                 }});
}
