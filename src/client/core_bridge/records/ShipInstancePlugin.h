#pragma once

#include <vector>

#include "core_api/records/ShipRecords.h"

/// A stack of the player's ships of one design. `m_ID` is 0 when there is no such stack.
struct ShipInstanceBase {
    uint16_t m_ID = 0;
    uint16_t m_DataID = 0;
    int m_CurrNum = 0;  ///< Ships that are free now.
    int m_BrokenNum = 0;
    int m_FixingNum = 0;
};

/// The stack with a copy of its modules, which stays good whatever the core does next.
struct ShipInstancePlugin : ShipInstanceBase {
    ShipInstancePlugin() = default;
    explicit ShipInstancePlugin(const core_api::ShipInstancePluginStruct& ship);

    /// The module in each slot, 0 for an empty one.
    std::vector<int> ModuleIds() const;

    int m_ModuleArraySize = 0;
    std::vector<uint16_t> m_ModuleArray;  ///< A pair for each slot; the first of it is the module's id.
};
