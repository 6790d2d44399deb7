/*
 * Turns buff rows into typed shares and adds up those of one type on request, so the same buff
 * added twice counts twice.
 */
#include "offline_core/economy/Bonuses.h"

#include <algorithm>
#include <cmath>

#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"

namespace offline {

void Bonuses::Add(int buffId) {
    const BuffData* row = buffTable.Find(buffId);
    if (!row) return;
    m_Shares.push_back({row->m_ResultTypeID1, row->m_BuffStyle, row->m_ResultTypeValue1});
    if (row->m_ResultTypeID2 != 0)
        m_Shares.push_back({row->m_ResultTypeID2, row->m_BuffStyle, row->m_ResultTypeValue2});
}

float Bonuses::Total(Bonus type) const {
    float total = 0;
    for (const Share& share : m_Shares) total += share.type == static_cast<int>(type) ? share.value : 0;
    return total;
}

int Bonuses::Shorten(double seconds, Bonus speed) const {
    constexpr double kLongest = 365.0 * kDay;
    // 100 seconds with a total of 25 are divided by 1.25 and give 80. A result that rounds to 0 is
    // raised to 1.
    return seconds > 0 ? static_cast<int>(std::clamp(std::round(seconds / Factor(speed)), 1.0, kLongest)) : 0;
}

Bonuses PlayerBonuses() {
    return The<Buffs>().Sum();
}

}  // namespace offline
