#include "offline_core/audit/WorldAudit.h"

#include "core_api/enums/ObjectType.h"
#include "offline_core/economy/Ledger.h"
#include "offline_core/fleet/Hangar.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Queues.h"
#include "platform/base/Log.h"

#include <fmt/format.h>

namespace offline {

// Last, once every other domain has moved on.
OFFLINE_DOMAIN(WorldAudit, Stage::Progress);

namespace {

/// A base's fleet that a fight has cut down is whole again once this long has passed without a fight at it, as the
/// garrisons of `Battles` are kept.
constexpr int kRebuiltAfter = 15 * kMinute;

Target BaseOf(const Base& base) {
    return {base.cell.Key(), ObjectType::PLAYER_BASE, 0, base.id, base.cell.map, base.cell.ToSpot()};
}

/// The ships of a player's troops that are out on the map.
int ShipsOut(PlayerId owner) {
    int ships = 0;
    for (const March* march : The<Marches>().Where([&](const March& m) { return m.IsTroop() && m.owner == owner; }))
        ships += march->fleet.Ships();
    return ships;
}

/// Every ship of the player: in service, in the docks, and away in the yard for an upgrade.
std::int64_t AllShips() {
    std::int64_t ships = 0;
    for (const ShipStack& stack : The<Hangar>().Stacks())
        ships += std::int64_t{stack.inService} + stack.broken + stack.fixing;
    for (const Job& job : The<Queues>().Jobs()) {
        const bool upgrade = job.type >= kFrigateQueue && job.type < kFrigateQueue + kShipClasses && !job.data.empty();
        if (upgrade) ships += job.value;
    }
    return ships;
}

/// Whether a change's cause allows it: what goes, goes at a price, in a use, a plunder, a counter of the rules or a
/// tester's command; and a price takes, never gives.
bool IsAllowed(const LedgerEntry& change) {
    if (change.amount > 0) return change.cause != Cause::kPrice;
    switch (change.cause) {
        case Cause::kPrice:
        case Cause::kUsed:
        case Cause::kPlunder:
        case Cause::kCounter:
        case Cause::kTester: return true;
        default: return false;
    }
}

std::string Describe(const LedgerEntry& change) {
    const std::string what =
        change.id != 0 ? fmt::format("of {}", change.id) : fmt::format("of captain {}'s experience", change.captain);
    return fmt::format("{} {} {} for {}, which {}", std::abs(change.amount), what, change.amount > 0 ? "came" : "went",
                       NameOf(change.cause),
                       change.amount > 0 ? "takes and never gives" : "names no price that the client was told of");
}

}  // namespace

void WorldAudit::Resume() {
    m_ShipsBefore = AllShips() - The<Hangar>().Counted();
}

void WorldAudit::Connect() {
    The<Battles>().OnEnded([this](const BattleOutcome& outcome) {
        const Target& target = outcome.attacker.target;
        if (m_Kinds == 0 || target.type != ObjectType::PLAYER_BASE || IsSelf(target.owner)) return;
        m_Falls[target.id] = {target, outcome.held.Ships(), ShipsOut(target.owner), Now()};
    });
}

void WorldAudit::Reset() {
    m_Falls.clear();
    m_Told.clear();
}

std::vector<std::string> WorldAudit::Faults() const {
    std::vector<std::string> faults;
    const std::vector<Base>& bases = The<Neighbours>().All();
    if (m_Kinds & kOnePlace) {
        for (const Base& base : bases) {
            if (IsSelf(base.id)) continue;
            const int out = ShipsOut(base.id);
            if (out == 0) continue;
            const int whole = NeighbourFleet(base.level).Ships();
            const int home = The<Battles>().DefendersOf(BaseOf(base)).Ships();
            if (home + out > whole) {
                faults.push_back(fmt::format("{} has {} ships at home and {} out on the map, of a fleet of {}",
                                             base.name, home, out, whole));
            }
        }
    }
    if (m_Kinds & kLossesKept) {
        for (const auto& [id, fall] : m_Falls) {
            if (Now() >= fall.at + kRebuiltAfter) continue;
            // Ships that were out may have come home since and joined the base's fleet.
            const int back = std::max(0, fall.out - ShipsOut(fall.base.owner));
            const int home = The<Battles>().DefendersOf(fall.base).Ships();
            if (home > fall.left + back) {
                const std::optional<Base> base = The<Neighbours>().Find(fall.base.owner);
                faults.push_back(fmt::format("{}'s base has {} ships {} s after a fight left it {}",
                                             base ? base->name : std::to_string(fall.base.owner), home, Now() - fall.at,
                                             fall.left + back));
            }
        }
    }
    if (m_Kinds & kOwnShips) {
        for (const ShipStack& stack : The<Hangar>().Stacks()) {
            if (The<Hangar>().Idle(stack.id) < 0) {
                faults.push_back(fmt::format("the player's troops hold {} ships of design {}, who has {} in service",
                                             stack.inService - The<Hangar>().Idle(stack.id), stack.design,
                                             stack.inService));
            }
        }
    }
    if (m_Kinds & kShipCount) {
        const std::int64_t ships = AllShips();
        const std::int64_t counted = m_ShipsBefore + The<Hangar>().Counted();
        if (ships != counted) {
            faults.push_back(fmt::format(
                "the player has {} ships, where those built and granted less those lost come to {}", ships, counted));
        }
    }
    return faults;
}

void WorldAudit::Tick() {
    const std::vector<LedgerEntry> changes = The<Ledger>().Take();
    if (m_Kinds == 0) return;
    if (m_Kinds & kLedger) {
        for (const LedgerEntry& change : changes) {
            if (!IsAllowed(change)) engine::Log::Error("The world does not add up: {}", Describe(change));
        }
    }
    std::erase_if(m_Falls, [](const auto& fall) { return Now() >= fall.second.at + kRebuiltAfter; });
    for (const std::string& fault : Faults()) {
        if (m_Told.insert(fault).second) engine::Log::Error("The world does not add up: {}", fault);
    }
}

}  // namespace offline
