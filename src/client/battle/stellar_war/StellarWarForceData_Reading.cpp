// A side of a stellar war from the report's ship list, apart from the facades so that its reading can be fuzzed.
#include <algorithm>
#include <numeric>

#include "client/battle/stellar_war/StellarWarForceData.h"

namespace {

constexpr int kWhole = 100;

}  // namespace

void StellarWarForceData::Setup(int count, const ShipReader& read, const KindReader& kindOf) {
    ShipList.clear();
    TotalPower = TotalCount = 0;
    ShipPower.fill(0);
    ShipCount.fill(0);
    std::size_t group = 0;
    for (int i = 0; i < count; ++i) {
        uint16_t design = 0;
        uint32_t power = 0;
        // A failed read may have left half a result behind, so both values are reset. The ship
        // still counts, with no power.
        if (!read(i, design, power)) design = 0, power = 0;
        const WarUnit unit{.ID = i + 1,
                           .ShipType = std::clamp(kindOf(design), 0, kKinds - 1),
                           .Power = static_cast<int>(power),
                           .HP = kWhole};
        TotalPower += unit.Power;
        ShipPower.at(static_cast<std::size_t>(unit.ShipType)) += unit.Power;
        ++TotalCount;
        ++ShipCount.at(static_cast<std::size_t>(unit.ShipType));
        // A group is added only when a ship needs it, so no empty one trails: 16 ships make two
        // groups, 17 make 8, 8 and 1.
        if (group == ShipList.size()) ShipList.emplace_back();
        ShipList[group].push_back(unit);
        if (ShipList[group].size() > kGroupSize - 1) ++group;
    }
    CurrPower = TotalPower;
}

// TotalDeadCount is the number doomed beforehand, not a running tally. With 20 ships and 5 doomed
// this holds when ShipCount sums to exactly 15; with none doomed it holds from the start.
bool StellarWarForceData::IsDeadCountReachEnd() const {
    return std::accumulate(ShipCount.begin(), ShipCount.end(), 0) == TotalCount - TotalDeadCount;
}
