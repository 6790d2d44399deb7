/*
 * Copies a core ship stack into a value that owns its module list, then reads the ids back out of
 * that list.
 */
#include "client/core_bridge/records/ShipInstancePlugin.h"

#include "client/core_bridge/CoreCalls.h"

ShipInstancePlugin::ShipInstancePlugin(const core_api::ShipInstancePluginStruct& ship)
    : ShipInstanceBase{ship.m_ID, ship.m_DataID, ship.m_CurrNum, ship.m_BrokenNum, ship.m_FixingNum},
      m_ModuleArray(CopyList<uint16_t>(ship.m_ModuleArraySize, ship.m_ModuleArray)) {
    // Counted from the copy, so it agrees with the vector. It counts entries, two for each slot.
    m_ModuleArraySize = CountOf(m_ModuleArray);
}

// Steps over the second value of each pair: {501, 3, 0, 0} gives {501, 0}, so an index in the
// result is a slot number.
std::vector<int> ShipInstancePlugin::ModuleIds() const {
    std::vector<int> ids;
    for (size_t i = 0; i < m_ModuleArray.size(); i += 2) ids.push_back(m_ModuleArray[i]);
    return ids;
}
