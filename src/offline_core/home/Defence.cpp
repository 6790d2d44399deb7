/*
 * Keeps the damage, fires and repairs of the defence centre and the force field. Only damage is
 * stored; the points left are worked out against a maximum that comes from the player's bonuses,
 * so they move when the bonuses do. Hits and fires add damage, while repairs and the centre's own
 * recovery take it away. Tick drives fire and recovery by the time passed since the tick before.
 */
#include "offline_core/home/Defence.h"

#include <algorithm>
#include <utility>

#include "core_api/enums/BuildType.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

constexpr int kBaseDesignIds = 5000;
constexpr int kBurnPerSecond = 1;
constexpr int kRepairCoolDown = 30 * kMinute;
constexpr int kPointsPerCredit = 100;
constexpr int kFirePriceResource = 225;
constexpr int kFirePriceAmount = 226;
constexpr int kFieldRepairPoints = 221;

}  // namespace

OFFLINE_DOMAIN(Defence, Stage::Home);

int Defence::MaxPoints(Part part) const {
    return PlayerBonuses().Whole(part == kCentre ? Bonus::BaseDefence : Bonus::ForceField);
}

int Defence::Points(Part part) const {
    // The maximum can fall below the stored damage when bonuses are lost: 500 against 600 gives 0,
    // not -100.
    return std::max(MaxPoints(part) - Of(part).damage, 0);
}

int Defence::Design() const {
    // A base without a centre fights as level 1: levels 0 and 1 both give 5001, level 7 gives
    // 5007.
    return kBaseDesignIds + std::max(The<Buildings>().Level(BuildType::DEFENSE_CENTER), 1);
}

ShipValues Defence::Values() const {
    return WithBonuses(ValuesOfDesign(Design(), The<Hangar>().BaseModules()),
                       The<offline::Captains>().BonusesUnder(m_State.captains));
}

void Defence::Hit(Part part, int damage, int burnSeconds) {
    Rampart& rampart = Mutable(part);
    // Takes no more than the points left: a hit of 300 on 200 points adds 200.
    rampart.damage += std::clamp(damage, 0, Points(part));
    if (burnSeconds > 0) {
        // Fires do not add up; the later end holds.
        rampart.burnsUntil = std::max(rampart.burnsUntil, Now() + burnSeconds);
        ++rampart.fires;
    }
    Changed(part);
}

Result Defence::Repair(Part part) {
    Rampart& rampart = Mutable(part);
    if (rampart.damage == 0 || rampart.repairReady > Now()) return kFail;
    // The force field's window names the points that a repair gives back; the centre mends a tenth of its most.
    const int restored = part == kField ? WholeConstant(kFieldRepairPoints) : MaxPoints(part) / 10;
    // Restores at least one point, since a tenth of a maximum below 10 rounds down to 0.
    rampart.damage = std::max(rampart.damage - std::max(restored, 1), 0);
    rampart.repairReady = Now() + kRepairCoolDown;
    if (rampart.damage == 0) rampart.fires = 0;
    Changed(part);
    return kSuccess;
}

Result Defence::RepairFully(Part part) {
    Rampart& rampart = Mutable(part);
    if (rampart.damage == 0) return kFail;
    // Rounds up: 1 to 100 points cost one credit, 101 cost two.
    if (!The<Wallet>().Charge({{kCredits, 1 + (rampart.damage - 1) / kPointsPerCredit}}, Cause::kPrice))
        return kNotEnoughResources;
    // Clears the fire, the cooldown and the count of fires along with the damage.
    rampart = {};
    Changed(part);
    return kSuccess;
}

Result Defence::PutOutFire(Part part, bool baseBurns) {
    // With `baseBurns` the price is taken even if this part is not alight.
    if (Of(part).burnsUntil == 0 && !baseBurns) return kFail;
    const Stack price{WholeConstant(kFirePriceResource), WholeConstant(kFirePriceAmount)};
    if (!The<Wallet>().Charge({price}, Cause::kPrice)) return kNotEnoughResources;
    Mutable(part).burnsUntil = 0;
    Changed(part);
    return kSuccess;
}

Result Defence::Assign(std::vector<int> captains) {
    if (std::ssize(captains) > kMaxTroopCaptains) return kInvalid;
    for (const int captain : captains) {
        // 0 is an empty seat and may appear more than once, so it skips the duplicate check.
        if (captain == 0) continue;
        if (!The<offline::Captains>().Find(captain)) return GameResult::CAPTAIN_NOT_OWNED;
        if (std::ranges::count(captains, captain) > 1) return kInvalid;
    }
    m_State.captains = std::move(captains);
    return kSuccess;
}

// A centre that is not burning mends itself by its hull recovery each second; the last mend is its hit-point tick.
void Defence::Recover(Rampart& rampart, Time since) {
    // A `since` of 0 means that no tick has been counted yet, so there is no stretch of time to
    // mend for.
    if (rampart.damage == 0 || since == 0) return;
    const int mended = static_cast<int>(static_cast<float>(Now() - since) * Values().hullRecovery);
    if (mended < 1) return;
    rampart.damage = std::max(rampart.damage - mended, 0);
    m_State.mended = Now();
    if (rampart.damage == 0) Changed(kCentre);
}

void Defence::Changed(Part part) const {
    (part == kCentre ? centreChanged : fieldChanged).Post(The<Player>().Id());
}

void Defence::Tick() {
    // Stores the new time and keeps the old one, so both parts are measured over the same stretch.
    const Time since = std::exchange(m_State.counted, Now());
    for (const Part part : {kCentre, kField}) {
        Rampart& rampart = Mutable(part);
        if (rampart.repairReady <= Now()) rampart.repairReady = 0;
        if (rampart.burnsUntil == 0) {
            if (part == kCentre) Recover(rampart, since);
            continue;
        }
        // Burns only up to the fire's end: from 100 to 110 with an end at 104, it takes 4 points.
        const Time burnt = since == 0 ? 0 : (std::min(Now(), rampart.burnsUntil) - since) * kBurnPerSecond;
        rampart.damage += static_cast<int>(std::clamp<Time>(burnt, 0, Points(part)));
        // Tested after the damage is added, so the fire's last stretch still counts.
        if (rampart.burnsUntil <= Now()) {
            rampart.burnsUntil = 0;
            Changed(part);
        }
    }
}

/// DamageBase points [burnSeconds]: hits the defence centre and the force field alike.
OFFLINE_TEST_ENTRY(DamageBase) {
    for (const auto part : {Defence::kCentre, Defence::kField}) {
        The<Defence>().Hit(part, arguments.Int(0), arguments.IntOr(1, 0));
    }
}

}  // namespace offline
