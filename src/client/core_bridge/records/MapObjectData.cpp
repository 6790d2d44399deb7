/*
 * Unpacks a monster's value, with seconds in the upper 16 bits and health in the lower 16, and
 * counts the seconds down locally between changes.
 */
#include "client/core_bridge/records/MapObjectData.h"

#include "client/core_bridge/SysPlugin.h"

void MapObjectData::GetMonsterTime(int& time) const {
    const int now = SysPlugin::CurrentTime();
    // The exchange has to come first so that the new value is always remembered. The zero test
    // starts the clock for a fresh object whose value is 0.
    if (std::exchange(m_SeenValue, value) != value || m_SeenAt == 0) m_SeenAt = now;
    // The unsigned cast keeps a set top bit from turning the seconds negative. For 0x00781388 seen
    // 30 seconds ago, 120 - 30 gives 90, and the health is 5000. The result drops below 0 once the
    // time has passed.
    time = static_cast<int>(static_cast<uint32_t>(value) >> 16) - (now - m_SeenAt);
}

void MapObjectData::GetMonsterValue(int& time, int& hp) const {
    GetMonsterTime(time);
    hp = value & 0xFFFF;
}
