#pragma once

#include <array>
#include <vector>

#include "core_api/records/BattleRecords.h"

namespace offline {

/// The simplest battle: each round every unit hits an enemy, picked by the dice, for a share of its power.
class StellarWar {
public:
    std::vector<WarUnit>& Side(bool attacking) { return m_Sides[attacking]; }
    /// Fights until a side has no unit left. Both fire at once, so both may fall.
    void Run();

private:
    std::array<std::vector<WarUnit>, 2> m_Sides;
};

}  // namespace offline
