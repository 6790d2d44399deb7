#pragma once

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"

/// Calls `found(itemID, tab)` for each item the player holds that a bag shows, in the core's order, with the bag tab
/// of its kind (1 and up). Items without a row, or of a kind that no tab shows, are left out.
template <class Found>
void ForEachHeldItemByTab(Found found) {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (int index = 0, count = SysPluginResource::GetResorceTotalCount(); index < count; ++index) {
        int itemID = 0, amount = 0;
        if (!SysPluginResource::GetResourceValueByIndex(index, itemID, amount)) continue;
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
        if (!item || resources->GetResourceValue(itemID) <= 0) continue;
        const Maybe<ResTypeData> kind = SysPluginData::GetResourceTypeData(item->m_ResourceType);
        if (kind && kind->m_Tabs > 0) found(itemID, kind->m_Tabs);
    }
}
