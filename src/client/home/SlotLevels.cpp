/*
 * Looks up the building data for what stands at a place and for the level after it.
 */
#include "client/home/SlotLevels.h"

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/SlotLevels.h"

SlotLevels SlotLevels::At(HomePlace place) {
    SlotLevels levels;
    if (const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(place.area, place.slot)) {
        levels.current = SysPluginHome::GetBuildData(info->data_id);
    }
    // Successive levels have consecutive ids, so 1203 leads to 1204; an empty slot takes the row
    // for its build position.
    levels.next = levels.current ? SysPluginHome::GetBuildData(levels.current->m_ID + 1)
                                 : SysPluginHome::GetBuildDataByPos(MyHome::AreaToBuildPos(place.area, place.slot));
    return levels;
}
