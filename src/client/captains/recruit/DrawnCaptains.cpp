/*
 * Remembers which captains were in service when a draw was sent, and uses that to tell new
 * captains from repeats. NoteInService must run before the answer changes what the player owns,
 * since both other methods read the set it leaves.
 */
#include "client/captains/recruit/DrawnCaptains.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "core_api/enums/ResourceType.h"

void DrawnCaptains::NoteInService() {
    s_InService.clear();
    for (int index = 0; index < SysPluginData::GetCaptainTypeCount(); ++index) {
        const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeByIndex(index);
        if (row && !SysPluginCaptain::IsCaptainLock(row->m_ID)) s_InService.insert(row->m_ID);
    }
}

bool DrawnCaptains::WasNew(int captainID) {
    return !s_InService.contains(captainID);
}

void DrawnCaptains::ShowRepeatsAsMedals(std::vector<int>& itemIDs, std::vector<int>& itemNums) {
    std::set<int> brought;
    for (std::size_t at = 0; at < itemIDs.size() && at < itemNums.size(); ++at) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemIDs[at]);
        if (!item || item->m_ResourceType != ResourceType::HERO_DROP_TYPE) continue;
        const int captainID = itemNums[at];
        // The insert comes first so that every captain is recorded. If captain 7, not in service,
        // is drawn twice, the first pair stays and the second becomes medals.
        const bool repeated = !brought.insert(captainID).second || s_InService.contains(captainID);
        if (!repeated) continue;
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captainID);
        const Maybe<CaptainQuality> quality =
            type ? SysPluginData::GetCaptainQuality(type->m_Quality) : Maybe<CaptainQuality>{};
        // A missing row leaves the pair showing the captain.
        if (!quality || !SysPluginData::GetItemData(type->m_MedalItem)) continue;
        itemIDs[at] = type->m_MedalItem;
        itemNums[at] = quality->m_CallValue;
    }
}
