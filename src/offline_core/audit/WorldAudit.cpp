#include "offline_core/audit/WorldAudit.h"

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/enums/ObjectType.h"
#include "offline_core/economy/Ledger.h"
#include "offline_core/fleet/Hangar.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Queues.h"
#include "platform/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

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

std::vector<March*> OwnMarches() {
    return The<Marches>().Where([](const March& m) { return m.IsOwn(); });
}

/// Whether the march is in a fight whose report is yet to come: the attacker, the one attacked, or one that sits inside
/// either side. That report counts every ship that the march lost since it set out.
bool AwaitsReport(const March& march) {
    const Battles& battles = The<Battles>();
    if (march.battle != 0 || march.foe != 0 || !battles.AttackersOf(march.id).empty()) return true;
    if (march.inside == 0) return false;
    const March* host = The<Marches>().Find(march.inside);
    return (host && host->battle != 0) || !battles.AttackersOf(march.inside).empty();
}

int ShipsOf(const Troop& troop) {
    int ships = 0;
    for (const ShipCount& entry : troop.ships) ships += entry.count;
    return ships;
}

}  // namespace

void WorldAudit::Resume() {
    m_ShipsBefore = AllShips() - The<Hangar>().Counted();
    m_Started = false;
}

std::int64_t WorldAudit::FallenOut(bool reported) const {
    std::int64_t fallen = 0;
    for (const March* march : OwnMarches()) {
        if (m_Unbalanced.contains(march->id) || (reported && AwaitsReport(*march))) continue;
        fallen += march->fleet.Launched() - march->fleet.Ships();
    }
    return fallen;
}

bool WorldAudit::Fighting() {
    return std::ranges::any_of(OwnMarches(), [](const March* march) { return AwaitsReport(*march); });
}

void WorldAudit::ReadReports() {
    Mailbox& mailbox = The<Mailbox>();
    if (mailbox.LastId() == m_LastMail) return;
    constexpr int kReport = static_cast<int>(core_api::ReportType::PLAYER_BASE_WAR_REPORT_REPORT);
    std::vector<int> reports;
    for (const Mail& mail : mailbox.All()) {
        if (mail.id > m_LastMail && mail.kind == kReport && !m_Samples.contains(mail.id)) reports.push_back(mail.id);
    }
    for (const int id : reports) {
        NotePlunderTold(*mailbox.Find(id));
        for (const int side : mailbox.Find(id)->summary.accounts) {
            const Mail* account = mailbox.Find(side);
            if (!account) continue;
            // A base's own ships lead its side; they fight at home, on no march.
            const bool base = account->account.objectType == ObjectType::PLAYER_BASE;
            for (const int part : account->account.troops) {
                const Mail* members = mailbox.Find(part);
                if (!members) continue;
                for (const WarTroop& troop : members->members.troops) {
                    if (!IsSelf(troop.player) || (base && troop.leader)) continue;
                    for (const WarLine& line : troop.ships) m_Reported += line.heavy + line.lost;
                }
            }
        }
    }
    m_LastMail = mailbox.LastId();
    m_Samples.clear();
}

void WorldAudit::NotePlunderTold(const Mail& report) {
    const std::vector<int>& accounts = report.summary.accounts;
    const Mail* attackers = accounts.empty() ? nullptr : The<Mailbox>().Find(accounts.front());
    const Mail* defenders = accounts.size() < 2 ? nullptr : The<Mailbox>().Find(accounts[1]);
    if (!attackers || !defenders) return;
    // A raid on a base: the player's side brought its plunder aboard, unless the base raided was the player's own,
    // whose report tells what was carried off. What a fight with the map's pirates wins is granted at once.
    const int type = defenders->account.objectType;
    if (type != ObjectType::PLAYER_BASE && type != ObjectType::TROOP) return;
    if (!report.summary.attacked && IsSelf(defenders->account.playerId)) return;
    const std::vector<int>& plunder = attackers->account.plunder;
    for (std::size_t k = 0; k < plunder.size() && k < m_PlunderTold.size(); ++k) m_PlunderTold[k] += plunder[k];
}

void WorldAudit::CheckPlunder() {
    // The plunder is home once every march of the player's is, and no fight of theirs goes on.
    if (!OwnMarches().empty() || Fighting()) return;
    for (std::size_t k = 0; k < m_PlunderTold.size(); ++k) {
        if (m_PlunderTold[k] > m_PlunderHome[k]) {
            engine::Log::Error(
                "The world does not add up: the battle reports told of {} of resource {} brought home by the "
                "player's troops, and their marches brought {} home",
                m_PlunderTold[k], k + 1, m_PlunderHome[k]);
        }
    }
    m_PlunderTold = m_PlunderHome = {};
}

void WorldAudit::CheckMarches() {
    if (!m_Started) {
        m_Started = true;
        m_Ended.clear();
        m_Gone = 0;
        // What the marches out lost in the fights that ended before is in reports filed before; what they lost so
        // far in a fight that goes on, after a restart, is in the report that ends it.
        m_Reported = FallenOut(true);
        m_LastMail = The<Mailbox>().LastId();
        m_PlunderTold = m_PlunderHome = {};
        return;
    }
    ReadReports();
    CheckPlunder();
    // A fight's losses are reported when it ends, and so a march is balanced once no fight of the player's goes on.
    if (m_Ended.empty() || Fighting()) return;
    const std::int64_t gone = m_Gone + FallenOut();
    if (gone != m_Reported) {
        std::string ended;
        for (const std::string& march : m_Ended) ended += (ended.empty() ? "" : "; ") + march;
        engine::Log::Error(
            "The world does not add up: {}, and {} ships of the player's marches did not come home, where the battle "
            "reports counted {} lost or towed to the docks",
            ended, gone, m_Reported);
        m_Reported = gone;
    }
    m_Ended.clear();
}

void WorldAudit::Connect() {
    The<Battles>().OnEnded([this](const BattleOutcome& outcome) {
        const Target& target = outcome.attacker.target;
        const int state = outcome.attacker.order.state;
        if ((m_Kinds & kMarches) && (state == FreeGoState::GO_STAR || state == FreeGoState::GO_GATE)) {
            m_Unbalanced.insert(outcome.attacker.id);
            for (const March* member : The<Marches>().Inside(outcome.attacker.id)) m_Unbalanced.insert(member->id);
        }
        if (m_Kinds == 0 || target.type != ObjectType::PLAYER_BASE || IsSelf(target.owner)) return;
        m_Falls[target.id] = {target, outcome.held.Ships(), ShipsOut(target.owner), Now()};
    });
    The<Marches>().OnRemoved([this](const March& march) {
        if ((m_Kinds & kMarches) && m_Started && march.IsOwn()) {
            for (const Stack& stack : march.load) {
                if (stack.id >= 1 && stack.id <= kResourceKinds) m_PlunderHome[stack.id - 1] += stack.amount;
            }
        }
        if (m_Unbalanced.erase(march.id) != 0 || !(m_Kinds & kMarches) || !m_Started || !march.IsOwn()) return;
        m_Gone += march.fleet.Launched() - march.fleet.Ships();
        m_Ended.push_back(fmt::format("the march of troop {} set out with {} ships and brought {} home", march.troop,
                                      march.fleet.Launched(), march.fleet.Ships()));
    });
}

void WorldAudit::Reset() {
    m_Falls.clear();
    m_Told.clear();
    m_Samples.clear();
    m_Unbalanced.clear();
    m_Started = false;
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
    if (m_Kinds & kMarches) {
        for (const March* march : OwnMarches()) {
            const Troop* troop = The<Troops>().Find(march->troop);
            const int held = troop ? ShipsOf(*troop) : 0;
            if (held != march->fleet.Ships()) {
                faults.push_back(fmt::format("the march of troop {} has {} ships, and its troop {}", march->troop,
                                             march->fleet.Ships(), held));
            }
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
    if (m_Kinds & kMarches) {
        CheckMarches();
    } else {
        m_Started = false;
    }
    std::erase_if(m_Falls, [](const auto& fall) { return Now() >= fall.second.at + kRebuiltAfter; });
    for (const std::string& fault : Faults()) {
        if (m_Told.insert(fault).second) engine::Log::Error("The world does not add up: {}", fault);
    }
}

}  // namespace offline
