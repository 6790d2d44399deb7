#pragma once

#include <string>
#include <vector>

#include "core_api/records/ShipRecords.h"
#include "platform/base/Maybe.h"

/// What names a troop.
struct TroopInfoBase {
    uint8_t troop_id = 0;
    std::string name;
    uint16_t state = 0;  ///< A `FreeGoState`: 0 while it is idle at home.
};

/// A troop with copies of its lists, which stay good whatever the core does next.
struct TroopInfoPlugin : TroopInfoBase {
    TroopInfoPlugin() = default;
    explicit TroopInfoPlugin(const core_api::TroopInfoPlugin& troop);

    /// Ship instance ids.
    const std::vector<int>& ShipArray() const { return m_ShipArray; }
    /// How many ships of each instance.
    const std::vector<int>& ShipNumArray() const { return m_ShipNumArray; }
    /// The captain of each place, the leader first; 0 for an empty place.
    const std::vector<int>& CaptainArray() const { return m_CaptainArray; }
    /// The ship instance at each formation position; 0 for an empty one.
    const std::vector<int>& ShipByPosArray() const { return m_ShipByPosArray; }

    int total_ton = 0;
    int m_ShipArraySize = 0;
    int m_CaptainArraySize = 0;
    int m_ShipByPosArraySize = 0;
    std::vector<int> m_ShipArray;
    std::vector<int> m_ShipNumArray;
    std::vector<int> m_CaptainArray;
    std::vector<int> m_ShipByPosArray;
    uint8_t autoReload = 0;
    uint8_t policy = 0;
};

/// A troop as the windows pass it around.
struct TroopInfo {
    Maybe<TroopInfoPlugin> troopinfo_plugin;  ///< None in a troop that a window has put together.
    int m_ArraySize = 0;
    std::vector<int> m_ShipInsIDArray;
    std::vector<int> m_CaptainInsIDArray;
};
