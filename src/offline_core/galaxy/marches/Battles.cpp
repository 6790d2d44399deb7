#include "offline_core/galaxy/marches/Battles.h"

#include <algorithm>
#include <cmath>

#include "offline_core/economy/Buffs.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/home/Defence.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Notices.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Checked.h"

namespace offline {

OFFLINE_DOMAIN(Battles, Stage::World);

namespace {

constexpr int kMaxRounds = 180;
/// One round stands for this many seconds of the weapons' fire.
constexpr float kFirePerRound = 2;
/// No side loses more than this share in a round, so that even a rout can be watched.
constexpr float kHeaviestLoss = 0.2f;
constexpr int kFullFury = 1000;
constexpr int kFuryPerRound = 250;
constexpr int kGarrisonMemory = 15 * kMinute;
constexpr std::size_t kReportsKept = 256;
/// A beaten pirate stays this long, for its last report to be shown.
constexpr int kWreckSeconds = 2;

Fleet FreshGarrison(const Target& target) {
    if (target.type != ObjectType::PLAYER_BASE) return FleetOfObject(target.dataId);
    return IsSelf(target.owner) ? HomeFleet() : NeighbourFleet(The<Neighbours>().Find(target.owner).value().level);
}

/// A base as a target, as an order against it resolves.
Target BaseOf(PlayerId owner) {
    const Cell cell = The<Neighbours>().HomeOf(owner);
    return {cell.Key(), ObjectType::PLAYER_BASE, 0, owner, cell.map, cell.ToSpot()};
}

bool IsNeighboursTroop(const March& march) {
    return march.IsTroop() && !IsSelf(march.owner) && The<Neighbours>().Find(march.owner).has_value();
}

template <class AnyFleet>
auto* SquadronOf(AnyFleet& fleet, int design) {
    const auto found = std::ranges::find(fleet.ships, design, &Squadron::design);
    return found == fleet.ships.end() ? nullptr : &*found;
}

/// The ships of `whole`, less those of each fleet in `out`, design by design.
Fleet Less(Fleet whole, const std::vector<const Fleet*>& out) {
    for (const Fleet* away : out) {
        for (const Squadron& squadron : away->ships) {
            if (Squadron* home = SquadronOf(whole, squadron.design))
                home->count = home->launched = std::max(home->count - squadron.count, 0);
        }
    }
    if (whole.Ships() == 0) whole.captains.clear();
    return whole;
}

/// Has a march that is shot at stand and shoot back.
void HoldAndDefend(March& defender, const March& attacker) {
    if (defender.battle != 0) return;
    defender.battle = attacker.battle;
    defender.foe = attacker.id;
    if (!defender.IsTroop()) {
        The<Marches>().Stay(defender, FreeGoState::IN_BARBARIAN_ATTACK);
    } else if (defender.moving) {
        The<Marches>().Stay(defender, FreeGoState::IN_PLAYER);
    } else {
        The<Marches>().Announce(defender);
    }
}

/// Lets a march go on with whatever it was doing before it was shot at.
void Release(March& defender) {
    const bool beaten = defender.fleet.Ships() == 0;
    if (defender.attacking && !beaten) return;
    const bool held = defender.state == FreeGoState::IN_PLAYER;
    if (defender.IsTroop() && beaten) {
        defender.load.clear();
        return The<Marches>().SendHome(defender);
    }
    defender.battle = 0;
    defender.foe = 0;
    if (!defender.IsTroop()) return The<Marches>().Stay(defender, FreeGoState::IN_BARBARIAN_IDLE, kWreckSeconds);
    held ? The<Marches>().CarryOn(defender) : The<Marches>().Announce(defender);
}

/// A neighbour's base shows what its fights cost and won it: its power falls by its own ships lost, its kills rise by
/// the foe's ships destroyed, and not by those towed home to be repaired. The player's own figures come from the
/// hangar and the profile.
void TallyNeighbour(PlayerId player, const Fleet& own, const Fleet& foe) {
    if (IsSelf(player) || !The<Neighbours>().Find(player)) return;
    float lost = 0;
    for (const Squadron& squadron : own.ships) lost += squadron.power * squadron.Fallen();
    Base& base = The<Neighbours>().Edit(player);
    base.power = std::max<std::int64_t>(base.power - static_cast<std::int64_t>(std::lround(lost)), 0);
    base.kills += foe.Destroyed();
}

}  // namespace

/// One side of a fight: a march or a garrison, and the marches inside it.
class Battles::Side {
public:
    Side(ObjectId id, Fleet& leader, const March* march) : m_Id(id), m_Parts{{&leader, march}} {
        for (March* helper : The<Marches>().Inside(id)) m_Parts.push_back({&helper->fleet, helper});
    }

    ObjectId Id() const { return m_Id; }
    const Fleet& Own() const { return *m_Parts.front().fleet; }

    Fleet Combined() const {
        Fleet all = *m_Parts.front().fleet;
        for (const Part& helper : std::span(m_Parts).subspan(1)) {
            all.ships.insert(all.ships.end(), helper.fleet->ships.begin(), helper.fleet->ships.end());
        }
        return all;
    }

    /// Builds up fury, and gives the leading captain when that lets the skill loose.
    const Officer* ChargeSkill() const {
        Fleet& leader = *m_Parts.front().fleet;
        if (leader.captains.empty() || leader.captains[0].skill == 0) return nullptr;
        leader.fury = (leader.fury + kFuryPerRound) % kFullFury;
        return leader.fury == 0 ? &leader.captains[0] : nullptr;
    }

    /// Returns how much of the damage told.
    int Suffer(float damage) const {
        const Fleet all = Combined();
        damage = std::min(damage, all.LaunchedHull() * kHeaviestLoss);
        for (const auto& [fleet, march] : m_Parts) {
            for (const ShipCount& lost : fleet->TakeDamage(damage * fleet->Hull() / std::max(all.Hull(), 1.0f))) {
                if (lost.instance == 0) continue;
                const int towed = march ? The<Troops>().TakeLosses(march->troop, {lost}) : BreakIdleShips(lost);
                // The report tells the ships that can be repaired from those that are gone.
                const auto squadron = std::ranges::find(fleet->ships, lost.instance, &Squadron::instance);
                if (squadron != fleet->ships.end()) squadron->towed += towed;
            }
        }
        return engine::ToInt(damage);
    }

private:
    struct Part {
        Fleet* fleet = nullptr;
        const March* march = nullptr;
    };

    /// Ships that fall at home are all towed to the docks: the idle ones first, then those of the guards.
    static int BreakIdleShips(ShipCount lost) {
        const int count = std::min(lost.count, The<Hangar>().Idle(lost.instance));
        The<Hangar>().Adjust(ShipChange::kMoved, lost.instance, -count, count);
        return count + The<Troops>().BreakGuards({lost.instance, lost.count - count});
    }

    ObjectId m_Id;
    std::vector<Part> m_Parts;
};

void Battles::AddAssault(int orderState, AssaultRules rules) {
    MarchRules march;
    march.check = [rules](const March& attacker, const Target& target) {
        if (attacker.fleet.Ships() == 0) return kFleetHasNoShips;
        return target.id == 0 ? kTargetGone : rules.check(attacker, target);
    };
    march.cost = [](const March&, const Target& target) {
        const LevelData* level = LevelOfObject(target.dataId);
        return level && level->m_ActivePowerCost > 0 ? Goods{{kActionPoints, level->m_ActivePowerCost}} : Goods{};
    };
    march.depart = [](March& attacker) {
        // A pirate that is being hunted waits, so that the hunter arrives when it was told it would.
        March* prey = The<Marches>().Find(attacker.target.id);
        if (prey && !prey->IsTroop() && prey->moving) The<Marches>().Stay(*prey, FreeGoState::IN_BARBARIAN_IDLE, 1);
        if (attacker.IsOwn() && attacker.target.owner != 0) ProvokeWar();
    };
    march.arrive = [this, rules](March& attacker) { Engage(attacker, rules); };
    march.wake = [this, rules](March& attacker) { FightRound(attacker, rules); };
    march.leave = [this](March& attacker) { Disengage(attacker); };
    The<Marches>().SetRules(orderState, std::move(march));
    m_Assaults[orderState] = std::move(rules);
}

std::vector<March*> Battles::AttackersOf(ObjectId target) const {
    std::vector<March*> attackers;
    for (auto fight = m_Fights.lower_bound({target, 0}); fight != m_Fights.end() && fight->first == target; ++fight) {
        attackers.push_back(The<Marches>().Find(fight->second));
    }
    return attackers;
}

Fleet Battles::DefendersOf(const Target& target) const {
    if (const March* march = The<Marches>().Find(target.id)) return march->fleet;
    const auto found = std::ranges::find(m_State.garrisons, target.id, &Garrison::key);
    return found != m_State.garrisons.end() ? found->fleet : FreshGarrison(target);
}

Fleet& Battles::GarrisonOf(const Target& target) {
    auto found = std::ranges::find(m_State.garrisons, target.id, &Garrison::key);
    if (found == m_State.garrisons.end()) found = m_State.garrisons.insert(found, {target.id, FreshGarrison(target)});
    found->fought = Now();
    return found->fleet;
}

Fleet Battles::AtHome(PlayerId neighbour) const {
    return DefendersOf(BaseOf(neighbour));
}

void Battles::Muster(March& march) {
    if (!IsNeighboursTroop(march) || march.fleet.Ships() == 0) return;
    const Target base = BaseOf(march.owner);
    auto found = std::ranges::find(m_State.garrisons, base.id, &Garrison::key);
    if (found == m_State.garrisons.end())
        found = m_State.garrisons.insert(found, {base.id, FreshGarrison(base), Now()});
    Fleet& home = found->fleet;
    for (Squadron& squadron : march.fleet.ships) {
        Squadron* left = SquadronOf(home, squadron.design);
        squadron.count = squadron.launched = std::min(squadron.count, left ? left->count : 0);
        if (left) left->count = left->launched = left->count - squadron.count;
    }
    std::erase_if(march.fleet.ships, [](const Squadron& squadron) { return squadron.count == 0; });
    if (home.Ships() == 0) home.captains.clear();
}

void Battles::Rejoin(const March& march) {
    if (!IsNeighboursTroop(march)) return;
    const Target base = BaseOf(march.owner);
    const auto found = std::ranges::find(m_State.garrisons, base.id, &Garrison::key);
    // Without a garrison the base has its whole fleet at home.
    if (found == m_State.garrisons.end()) return;
    const Fleet whole = FreshGarrison(base);
    Fleet& home = found->fleet;
    bool full = true;
    for (const Squadron& most : whole.ships) {
        Squadron* left = SquadronOf(home, most.design);
        if (!left) continue;
        const Squadron* back = SquadronOf(march.fleet, most.design);
        left->count = left->launched = std::min(left->count + (back ? back->count : 0), most.count);
        full = full && left->count == most.count;
    }
    if (home.captains.empty() && march.fleet.Ships() > 0) home.captains = march.fleet.captains;
    if (full) m_State.garrisons.erase(found);
}

Forces Battles::ForcesOf(PlayerId neighbour) const {
    Forces forces{.whole = FreshGarrison(BaseOf(neighbour)).Ships(), .atHome = AtHome(neighbour).Ships()};
    The<Marches>().ForEach([&](const March& march) {
        if (march.IsTroop() && march.owner == neighbour) forces.out += march.fleet.Ships();
    });
    return forces;
}

void Battles::Rebuild(Garrison& garrison, PlayerId neighbour) {
    std::vector<const Fleet*> out;
    The<Marches>().ForEach([&](const March& march) {
        if (march.IsTroop() && march.owner == neighbour) out.push_back(&march.fleet);
    });
    Fleet rebuilt = Less(FreshGarrison(BaseOf(neighbour)), out);
    // The base's power, which falls by the ships it loses, rises again by those it rebuilds.
    const auto worth = [](const Fleet& fleet) {
        double power = 0;
        for (const Squadron& squadron : fleet.ships) power += static_cast<double>(squadron.power) * squadron.count;
        return power;
    };
    Base& base = The<Neighbours>().Edit(neighbour);
    base.power += std::max<std::int64_t>(std::llround(worth(rebuilt) - worth(garrison.fleet)), 0);
    garrison.fleet = std::move(rebuilt);
    garrison.fought = Now();
}

void Battles::Engage(March& attacker, const AssaultRules& rules) {
    const Target& target = attacker.target;
    // Another fleet may have destroyed or taken the target on the way.
    if (const Result why = target.id == 0 ? kTargetGone : rules.check(attacker, target); why != kSuccess) {
        return The<Marches>().TurnBack(attacker, why);
    }
    attacker.attacking = true;
    attacker.foe = target.id;
    m_Fights.emplace(attacker.foe, attacker.id);
    attacker.battle = ++m_State.lastBattle;
    attacker.count = 0;
    The<Marches>().Stay(attacker, rules.fightingState, 1);
    March* defender = The<Marches>().Find(target.id);
    if (defender) HoldAndDefend(*defender, attacker);
    if (target.type != ObjectType::PLAYER_BASE) return;
    The<Neighbours>().Edit(target.owner);
    // A neighbour's garrison keeps what earlier fights left; this fight counts its losses from what it finds.
    if (!defender && !IsSelf(target.owner) && AttackersOf(target.id).size() == 1) {
        for (Squadron& squadron : GarrisonOf(target).ships) squadron.launched = squadron.count;
    }
}

void Battles::FightRound(March& attacker, const AssaultRules& rules) {
    const Target& target = attacker.target;
    March* defender = The<Marches>().Find(target.id);
    const bool escaped = The<Marches>().Resolve(attacker.order).id != target.id || (defender && defender->moving);
    const Result why = escaped ? kTargetGone : rules.check(attacker, target);
    Fleet* left = GoneFleetOf(target.id);
    const auto forget = [&] {
        if (left && AttackersOf(target.id).empty())
            std::erase_if(m_State.gone, [&](const GoneFleet& gone) { return gone.march == target.id; });
    };
    if (why != kSuccess && attacker.count == 0) {
        The<Marches>().TurnBack(attacker, why);
        return forget();
    }
    Fleet& theirFleet = defender ? defender->fleet : left ? *left : GarrisonOf(target);
    const Side ours(attacker.id, attacker.fleet, &attacker);
    const Side theirs(target.id, theirFleet, defender);
    // Once rounds were fought, a target that gets away ends the fight unwon: both sides have its report of what they
    // lost, and the attacker is told why it turns home.
    if (why != kSuccess) {
        if (attacker.IsOwn()) Post([why] { ReportRefusal(why); });
        Finish(attacker, rules, theirs.Combined(), theirs.Own(), false);
        return forget();
    }
    const bool atHome = target.type == ObjectType::PLAYER_BASE && IsSelf(target.owner);
    const float ourFire = ours.Combined().Attack() * kFirePerRound;
    const float theirFire =
        (theirs.Combined().Attack() + (atHome ? The<Defence>().Values().Attack() : 0)) * kFirePerRound;

    LiveReport report;
    report.blows.push_back(
        {ours.Id(), theirs.Id(), LiveReport::Blow::kShots, 0, theirs.Suffer(ourFire), ours.Suffer(theirFire)});
    const auto useSkill = [&](const Side& from, const Side& to, float fire) {
        if (const Officer* captain = from.ChargeSkill()) {
            report.blows.push_back(
                {from.Id(), to.Id(), LiveReport::Blow::kSkill, captain->skill, to.Suffer(fire), captain->id});
        }
    };
    useSkill(ours, theirs, ourFire);
    useSkill(theirs, ours, theirFire);

    const Fleet defenders = theirs.Combined();
    const bool lost = ours.Combined().Ships() == 0 || ++attacker.count >= kMaxRounds;
    const bool won = defenders.Ships() == 0;
    report.standing = won ? LiveReport::kAttackerWon : lost ? LiveReport::kDefenderWon : LiveReport::kUndecided;
    report.fighters = {{ours.Id(), theirs.Id(), ours.Combined()}, {theirs.Id(), ours.Id(), defenders}};
    if (The<View>().Knows(attacker)) Publish(std::move(report));
    won || lost ? Finish(attacker, rules, defenders, theirs.Own(), won) : The<Marches>().Repeat(attacker, 1);
}

void Battles::Finish(March& attacker, const AssaultRules& rules, Fleet defenders, Fleet held, bool won, bool lastBlow) {
    Conclude(attacker, rules, std::move(defenders), std::move(held), won, lastBlow);
    StopFighting(attacker);
    The<Marches>().SendHome(attacker);
}

void Battles::Conclude(March& attacker, const AssaultRules& rules, Fleet defenders, Fleet held, bool won,
                       bool lastBlow) {
    const Target target = attacker.target;
    Fleet attackers = attacker.fleet;
    for (const March* helper : The<Marches>().Inside(attacker.id)) {
        attackers.ships.insert(attackers.ships.end(), helper->fleet.ships.begin(), helper->fleet.ships.end());
    }
    // The foe's losses are counted once, by the fight that struck the last blow: those of the defenders for the
    // player who attacks, those of the attackers for the player who defends.
    if (attacker.IsOwn() && target.owner != 0 && lastBlow) The<Player>().Profile().kills += defenders.Destroyed();
    if (IsSelf(target.owner) && !attacker.IsOwn() && lastBlow) The<Player>().Profile().kills += attackers.Destroyed();
    if (attacker.IsTroop()) TallyNeighbour(attacker.owner, attacker.fleet, lastBlow ? defenders : Fleet{});
    if (lastBlow && (target.type == ObjectType::PLAYER_BASE || target.type == ObjectType::TROOP))
        TallyNeighbour(target.owner, held, attackers);
    if (attacker.fleet.Ships() == 0) attacker.load.clear();
    // The player's base is defended by the hangar's idle ships, and a beaten pirate base by a fresh guard; a
    // neighbour's base keeps what is left until it is rebuilt.
    if (IsSelf(target.owner) || (won && target.type != ObjectType::PLAYER_BASE)) {
        std::erase_if(m_State.garrisons, [&](const Garrison& garrison) { return garrison.key == target.id; });
    }

    BattleOutcome outcome{attacker, std::move(defenders), std::move(held), won, lastBlow};
    if (rules.finish) rules.finish(attacker, outcome);
    for (const auto& listener : m_Listeners) listener(outcome);
    // A base's garrison stays to be fought by the others; any other target beaten is beaten for all.
    if (won && lastBlow && target.type != ObjectType::PLAYER_BASE)
        EndOtherFights(attacker, outcome.defenders, outcome.held);
    // Another attacker still fighting a neighbour's garrison counts only the losses that come after. A pirate base
    // shows its health by what is left of its guard.
    const auto kept = std::ranges::find(m_State.garrisons, target.id, &Garrison::key);
    if (target.type == ObjectType::PLAYER_BASE && kept != m_State.garrisons.end()) {
        for (Squadron& squadron : kept->fleet.ships) squadron.launched = squadron.count;
        // A garrison destroyed leads nothing: its captains are seen again with the ships that come back or rebuild.
        if (kept->fleet.Ships() == 0) kept->fleet.captains.clear();
    }

    // The report told what every fleet of the fight lost so far; a fleet that fights again, such as one attacked
    // where it camps, or on its way home, is told its next fight from here.
    for (March* fought : The<Marches>().Inside(attacker.id)) fought->fleet.Told();
    for (March* fought : The<Marches>().Inside(target.id)) fought->fleet.Told();
    if (March* defender = The<Marches>().Find(target.id)) defender->fleet.Told();
    if (Fleet* gone = GoneFleetOf(target.id)) gone->Told();
    attacker.fleet.Told();

    if (won) {
        for (March* helper : The<Marches>().Inside(target.id)) The<Marches>().SendHome(*helper);
    }
    for (March* helper : The<Marches>().Inside(attacker.id)) The<Marches>().SendHome(*helper);
}

void Battles::EndOtherFights(const March& victor, const Fleet& defenders, const Fleet& held) {
    for (March* other : AttackersOf(victor.target.id)) {
        if (!other || other == &victor) continue;
        const auto rules = m_Assaults.find(other->order.state);
        if (other->count == 0 || rules == m_Assaults.end()) {
            The<Marches>().TurnBack(*other, kTargetGone);
        } else {
            Finish(*other, rules->second, defenders, held, true, false);
        }
    }
}

void Battles::Disengage(March& attacker) {
    if (!attacker.attacking) return;
    // An attack called off once rounds were fought, by an order home or to stay where it is, ends unwon as one whose
    // target gets away: the report tells what both sides lost until then, and the ships towed home are in the docks.
    if (attacker.count > 0) CallOff(attacker);
    StopFighting(attacker);
}

void Battles::CallOff(March& attacker) {
    const auto rules = m_Assaults.find(attacker.order.state);
    if (rules == m_Assaults.end()) return;
    const Target target = attacker.target;
    March* defender = The<Marches>().Find(target.id);
    Fleet* left = GoneFleetOf(target.id);
    Fleet& theirFleet = defender ? defender->fleet : left ? *left : GarrisonOf(target);
    const Side theirs(target.id, theirFleet, defender);
    Conclude(attacker, rules->second, theirs.Combined(), theirs.Own(), false, true);
}

void Battles::StopFighting(March& attacker) {
    if (!std::exchange(attacker.attacking, false)) return;
    m_Fights.erase({attacker.foe, attacker.id});
    if (attacker.target.type == ObjectType::PLAYER_BASE) The<Neighbours>().Edit(attacker.target.owner);
    March* defender = The<Marches>().Find(attacker.foe);
    if (!defender || defender->moving) return;
    if (defender->fleet.Ships() == 0 || AttackersOf(defender->id).empty()) Release(*defender);
}

void Battles::Publish(LiveReport report) {
    report.id = ++m_LastReport;
    report.time = The<Marches>().Moment();
    m_Reports.push_back(std::move(report));
    if (m_Reports.size() > kReportsKept) m_Reports.pop_front();
    Post([this, id = m_LastReport] {
        if (FindReport(id)) reported.CallNow(id);
    });
}

Fleet* Battles::GoneFleetOf(ObjectId march) {
    const auto found = std::ranges::find(m_State.gone, march, &GoneFleet::march);
    return found == m_State.gone.end() ? nullptr : &found->fleet;
}

const LiveReport* Battles::FindReport(int id) const {
    const auto age = static_cast<std::size_t>(m_LastReport - id);
    return age < m_Reports.size() ? &m_Reports[m_Reports.size() - 1 - age] : nullptr;
}

void Battles::Resume() {
    for (const March* march : The<Marches>().Where(&March::attacking)) m_Fights.emplace(march->foe, march->id);
}

void Battles::Connect() {
    The<Marches>().OnRemoved([this](const March& march) {
        if (!AttackersOf(march.id).empty()) m_State.gone.push_back({march.id, march.fleet});
        Rejoin(march);
    });
}

void Battles::Tick() {
    std::erase_if(m_State.garrisons, [this](Garrison& garrison) {
        if (garrison.fought + kGarrisonMemory >= Now()) return false;
        const PlayerId owner = The<Neighbours>().OwnerAt(Cell::FromKey(garrison.key));
        if (owner == 0 || IsSelf(owner)) return true;
        Rebuild(garrison, owner);
        return garrison.fleet.Ships() == FreshGarrison(BaseOf(owner)).Ships();
    });
}

void Battles::Reset() {
    SavedDomain::Reset();
    m_Fights.clear();
    m_Reports.clear();
}

void ProvokeWar() {
    constexpr int kWarFeverLevel = 108;
    The<Buffs>().RemoveGroup(kPeaceShieldGroup);
    if (The<Player>().Profile().level >= WholeConstant(kWarFeverLevel)) The<Buffs>().Add(kWarFeverBuff);
}

}  // namespace offline
