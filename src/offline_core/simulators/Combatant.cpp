/*
 * Works out a unit's values from its design, modules and bonuses, and keeps its hull and shield
 * within them. Appraise sets the limits in `full`; Absorb and Restore then move `now` and return
 * the real change, not the amount asked for.
 */
#include "offline_core/simulators/Combatant.h"

#include <algorithm>
#include <cmath>

#include "offline_core/Rows.h"
#include "platform/base/Checked.h"

namespace offline {
namespace {

/// Rounded up, so that a unit with any hull left is alive.
int ShareOf(int whole, int share) {
    // Computing in double keeps the product from overflowing int.
    return engine::ToInt(std::ceil(double{1} * whole * std::clamp(share, 0, kFullCondition) / kFullCondition));
}

}  // namespace

std::int64_t Square::DistanceTo(Square other) const {
    // A diagonal move closes both gaps at once, so the larger one counts: from 0,0 to 3,5 is 5
    // moves.
    return std::max(std::abs(std::int64_t{x} - other.x), std::abs(std::int64_t{y} - other.y));
}

int Combatant::Power() const {
    return engine::ToInt(values.combatPoints);
}

void Combatant::Appraise(Bonuses bonuses) {
    for (const Effect& effect : effects) {
        for (int stack = 0; stack < effect.stacks; ++stack) bonuses.Add(effect.buff);
    }
    ShipValues plain = ValuesOfDesign(design);
    for (const Module& module : modules) {
        if (module.slot != kBuiltIn)
            AddModule(plain, moduleTable.Get(module.id), ModuleStrength(module.id, module.quality));
    }
    values = WithBonuses(plain, bonuses);
    firepower = bonuses.Factor(Bonus::Attack);
    full = {std::max(engine::ToInt(values.hull), 1), std::max(engine::ToInt(values.shield), 0)};
    if (!hasFought) now = start = {ShareOf(full.hull, startShare.hull), ShareOf(full.shield, startShare.shield)};
}

Condition Combatant::Absorb(int damage) {
    // With shield 50 and hull 30, damage of 70 takes 50 and 20. Anything beyond both is dropped.
    const int onShield = std::clamp(damage, 0, now.shield);
    const Condition lost{std::clamp(damage - onShield, 0, now.hull), onShield};
    now = {now.hull - lost.hull, now.shield - lost.shield};
    return lost;
}

Condition Combatant::Restore(Condition amount) {
    // `now` can exceed `full` when a bonus ends after fighting began. The outer max then gives 0
    // instead of taking hull away.
    const Condition gained{std::max(std::min(amount.hull, full.hull - now.hull), 0),
                           std::max(std::min(amount.shield, full.shield - now.shield), 0)};
    now = {now.hull + gained.hull, now.shield + gained.shield};
    return gained;
}

}  // namespace offline
