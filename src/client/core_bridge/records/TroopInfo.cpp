/*
 * Turns the core's troop record into one that owns its lists. The constructor widens or copies
 * each list first, then takes the three sizes from the finished copies.
 */
#include "client/core_bridge/records/TroopInfo.h"

#include "client/core_bridge/CoreCalls.h"

namespace {

// The core's ids are 16 bits wide, while the record's lists hold int, so each element is converted
// as the vector is built.
std::vector<int> Widen(int count, const uint16_t* ids) {
    const auto list = CoreSpan(count, ids);
    return {list.begin(), list.end()};
}

}  // namespace

// Ship ids and ship numbers are both read with the ship list's size, so one index serves both.
TroopInfoPlugin::TroopInfoPlugin(const core_api::TroopInfoPlugin& troop)
    : TroopInfoBase{troop.troop_id, troop.name, troop.state},
      total_ton(troop.total_ton),
      m_ShipArray(Widen(troop.m_ShipArraySize, troop.m_ShipArray)),
      m_ShipNumArray(CopyList<int>(troop.m_ShipArraySize, troop.m_ShipNumArray)),
      m_CaptainArray(Widen(troop.m_CaptainArraySize, troop.m_CaptainArray)),
      m_ShipByPosArray(Widen(troop.m_ShipByPosArraySize, troop.m_ShipByPosArray)),
      autoReload(troop.autoReload),
      policy(troop.policy) {
    m_ShipArraySize = CountOf(m_ShipArray);
    m_CaptainArraySize = CountOf(m_CaptainArray);
    m_ShipByPosArraySize = CountOf(m_ShipByPosArray);
}
