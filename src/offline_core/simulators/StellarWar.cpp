/*
 * Fights two sides round by round until one has no living unit. Both volleys use the lists made at
 * the start of the round, so a unit felled by the first still fires in the second.
 */
#include "offline_core/simulators/StellarWar.h"

#include <algorithm>

#include "offline_core/simulators/Skirmish.h"
#include "platform/base/Checked.h"

namespace offline {
namespace {

constexpr int kLeastPercent = 5;
constexpr int kMostPercent = 15;
/// Blows grow by their first strength every so many rounds, so that the toughest fleets come to an end too.
constexpr int kRoundsToEscalate = 20;

std::vector<WarUnit*> Living(std::vector<WarUnit>& side) {
    std::vector<WarUnit*> living;
    for (WarUnit& unit : side) {
        if (unit.HP > 0) living.push_back(&unit);
    }
    return living;
}

void Volley(const std::vector<WarUnit*>& from, const std::vector<WarUnit*>& at, int round, Dice& dice) {
    for (const WarUnit* unit : from) {
        WarUnit& target = *at[dice.Between(0, engine::Count(at) - 1)];
        const std::int64_t blow = std::int64_t{unit->Power} * dice.Between(kLeastPercent, kMostPercent) / 100;
        // Rounds 0 to 19 count once, 20 to 39 twice. The least blow of 1 lets even units without
        // power finish the fight.
        const std::int64_t damage = std::max<std::int64_t>(blow, 1) * (1 + round / kRoundsToEscalate);
        // Capped by what is left, so HP stops at 0 and a second hit on a fallen unit takes
        // nothing.
        target.HP -= static_cast<int>(std::min<std::int64_t>(damage, target.HP));
    }
}

}  // namespace

void StellarWar::Run() {
    Dice dice(battleSeed);
    for (int round = 0;; ++round) {
        const std::vector<WarUnit*> attackers = Living(Side(true));
        const std::vector<WarUnit*> defenders = Living(Side(false));
        if (attackers.empty() || defenders.empty()) return;
        Volley(attackers, defenders, round, dice);
        Volley(defenders, attackers, round, dice);
    }
}

}  // namespace offline
