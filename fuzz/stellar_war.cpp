// A side of a stellar-war report as the replay reads it: a list of ships of any length and content, some of which
// the core cannot give, of designs of any kind.
#include <cstring>
#include <numeric>

#include "client/battle/stellar_war/StellarWarForceData.h"
#include "fuzz/Reader.h"

namespace {

struct Ship {
    uint16_t design = 0;
    uint32_t power = 0;
    bool missing = false;
};

}  // namespace

FUZZ_READER(text) {
    constexpr std::size_t kRecord = 7;
    std::vector<Ship> ships;
    for (std::size_t at = 0; at + kRecord <= text.size(); at += kRecord) {
        Ship ship;
        std::memcpy(&ship.design, text.data() + at, 2);
        std::memcpy(&ship.power, text.data() + at + 2, 4);
        ship.missing = (text[at + 6] & 1) != 0;
        ships.push_back(ship);
    }
    // The count the core claims may be more than it can give.
    const int count = static_cast<int>(ships.size()) + (text.size() % kRecord);
    StellarWarForceData force;
    force.Setup(
        count,
        [&](int index, uint16_t& design, uint32_t& power) {
            if (index < 0 || index >= static_cast<int>(ships.size()) || ships[index].missing) return false;
            design = ships[index].design;
            power = ships[index].power;
            return true;
        },
        [](uint16_t design) { return static_cast<int>(design % 11) - 3; });
    // Groups of eight but the last, every ship once in order, the counters the sums of what was placed.
    int id = 0, power = 0;
    std::array<int, StellarWarForceData::kKinds> kinds{};
    for (std::size_t g = 0; g < force.ShipList.size(); ++g) {
        const std::vector<WarUnit>& group = force.ShipList[g];
        if (group.empty() || group.size() > 8 || (g + 1 < force.ShipList.size() && group.size() != 8)) __builtin_trap();
        for (const WarUnit& unit : group) {
            if (unit.ID != ++id || unit.HP != 100 || unit.ShipType < 0 || unit.ShipType > 3) __builtin_trap();
            power += unit.Power;
            ++kinds[static_cast<std::size_t>(unit.ShipType)];
        }
    }
    if (id != count || force.TotalCount != count || force.TotalPower != power || force.CurrPower != power)
        __builtin_trap();
    // Nothing is doomed before the simulator has run, so the side counts as done.
    if (kinds != force.ShipCount || !force.IsDeadCountReachEnd()) __builtin_trap();
}
