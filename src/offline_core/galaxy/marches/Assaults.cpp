#include <algorithm>
#include <utility>

#include "offline_core/captains/Captains.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Gathering.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/home/Defence.h"
#include "offline_core/mail/WarReports.h"
#include "offline_core/player/Player.h"

namespace offline {

namespace {

constexpr int kRaidDamagePercent = kHullLostPerFall;
constexpr int kRaidBurnSeconds = 10 * kMinute;

Result CheckPirate(const March&, const Target& target) {
    const March* pirate = The<Marches>().Find(target.id);
    if (!pirate || pirate->IsTroop()) return kInvalid;
    return pirate->fleet.Ships() > 0 ? kSuccess : kTargetGone;
}

Result CheckPirateBase(const March&, const Target& target) {
    return target.type == ObjectType::BARBARIAN_BASE ? kSuccess : kInvalid;
}

Result CheckFleet(const March& attacker, const Target& target) {
    const March* other = The<Marches>().Find(target.id);
    if (!other || !other->IsTroop()) return kInvalid;
    if (The<Neighbours>().AreAllies(attacker.owner, other->owner)) return kTargetIsFriendly;
    const bool sheltered = other->inside != 0 && other->state != FreeGoState::IN_MINING;
    return sheltered || other->fleet.Ships() == 0 ? kTargetProtected : kSuccess;
}

Result CheckBase(const March& attacker, const Target& target) {
    if (target.type != ObjectType::PLAYER_BASE) return kInvalid;
    if (The<Neighbours>().AreAllies(attacker.owner, target.owner)) return kTargetIsFriendly;
    return The<Neighbours>().Find(target.owner)->IsShielded() ? kTargetProtected : kSuccess;
}

/// How many of the player's troops fight in an attack: the attacker itself, or the player's troop in another's rally.
int OwnTroopsIn(const March& attacker) {
    const std::vector<March*> members = The<Marches>().Inside(attacker.id);
    return (attacker.IsOwn() ? 1 : 0) + static_cast<int>(std::ranges::count_if(members, &March::IsOwn));
}

/// Everyone of the player's who took part in the victory gets the level's spoils.
void RewardHunters(March& attacker, BattleOutcome& outcome) {
    const LevelData* level = LevelOfObject(attacker.target.dataId);
    if (!outcome.won || !level) return;
    std::vector<March*> hunters = The<Marches>().Inside(attacker.id);
    hunters.push_back(&attacker);
    for (const March* hunter : hunters) {
        if (!hunter->IsOwn()) continue;
        for (const Stack& stack : Draw(level->m_DropSuccess)) Add(outcome.gained, stack);
        for (const Officer& captain : hunter->fleet.captains)
            The<Captains>().GainExperience(captain.id, level->m_EXPCaptain, Cause::kReward);
        if (attacker.target.type == ObjectType::BARBARIAN) {
            Announce({DeedKind::PirateBeaten, objectTable.Get(attacker.target.dataId).m_LV});
        }
    }
    outcome.ownGained = outcome.gained;
    The<Wallet>().Grant(outcome.gained, Cause::kYield);
}

void RazePirateBase(March& attacker, BattleOutcome& outcome) {
    // Each of the player's troops in the fight won or lost a battle, alone or in a rally.
    for (int troops = OwnTroopsIn(attacker); troops > 0; --troops)
        Announce({DeedKind::DenAttacked, outcome.won ? 1 : 0});
    RewardHunters(attacker, outcome);
    if (outcome.won) The<MapObjects>().Remove(attacker.target.GetCell());
}

/// The room left in a march's hold.
std::int64_t RoomOf(const March& march) {
    return std::max<std::int64_t>(march.fleet.cargo - march.LoadWeight(), 0);
}

/// The same share of each resource, as much as the holds of the raid have room for. Every troop of a rally takes
/// aboard its part of it, by the room in its hold, and brings it home itself.
void Plunder(March& raider, PlayerId victim, BattleOutcome& outcome) {
    std::vector<March*> raiders{&raider};
    for (March* helper : The<Marches>().Inside(raider.id)) {
        if (helper->fleet.Ships() > 0) raiders.push_back(helper);
    }
    Goods loot = The<Neighbours>().Plunderable(victim);
    std::int64_t total = 0;
    for (const Stack& stack : loot) total += stack.amount;
    std::int64_t holds = 0;
    for (const March* march : raiders) holds += RoomOf(*march);
    const std::int64_t room = std::min(holds, total);
    if (room <= 0) return;
    for (Stack& stack : loot) stack.amount = static_cast<int>(stack.amount * room / total);
    if (IsSelf(victim) && !The<Wallet>().Charge(loot, Cause::kPlunder)) return;
    outcome.gained = loot;
    // Each hold takes its share of each resource; the last takes what the rounding leaves.
    Goods left = loot;
    for (std::size_t i = 0; i < raiders.size(); ++i) {
        March& march = *raiders[i];
        const std::int64_t own = RoomOf(march);
        Goods share = left;
        if (i + 1 < raiders.size()) {
            for (std::size_t k = 0; k < share.size(); ++k)
                share[k].amount = static_cast<int>(std::int64_t{loot[k].amount} * own / holds);
        }
        for (std::size_t k = 0; k < share.size(); ++k) left[k].amount -= share[k].amount;
        for (const Stack& stack : share) Add(march.load, stack);
        if (march.IsOwn()) {
            for (const Stack& stack : share) Add(outcome.ownGained, stack);
        }
    }
}

/// A fleet beaten on the map loses what it carried: the victor takes aboard as much as its hold has room for.
void SeizeLoad(March& attacker, BattleOutcome& outcome) {
    March* beaten = The<Marches>().Find(attacker.target.id);
    if (!outcome.won || !beaten || beaten->fleet.Ships() > 0) return;
    // A fleet beaten on a field has gathered up to now: the field loses that much as it leaves.
    if (const Harvest harvest = HarvestOf(*beaten); harvest.gathered > 0) {
        Add(beaten->load, {harvest.resource, harvest.gathered});
    }
    std::int64_t room = RoomOf(attacker);
    for (const Stack& stack : beaten->load) {
        const Stack taken{stack.id, static_cast<int>(std::min<std::int64_t>(stack.amount, room))};
        room -= taken.amount;
        if (taken.amount <= 0) continue;
        Add(outcome.gained, taken);
        Add(attacker.load, taken);
        if (attacker.IsOwn()) Add(outcome.ownGained, taken);
    }
    // What is beyond the victor's hold is lost with the fleet, and the report of the beaten tells all it lost.
    outcome.lost = std::exchange(beaten->load, {});
}

/// In hundredths of a percent.
int HullOf(const Defence& defence) {
    const int whole = defence.MaxPoints(Defence::kCentre);
    return whole > 0 ? static_cast<int>(std::int64_t{defence.Points(Defence::kCentre)} * kWholeHull / whole) : 0;
}

void CountBaseBattle(PlayerId player, bool won) {
    int& streak = The<Neighbours>().Edit(player).streak;
    streak = won ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
}

void FinishRaid(March& raider, BattleOutcome& outcome) {
    const PlayerId victim = raider.target.owner;
    outcome.hullBefore = outcome.hullAfter =
        IsSelf(victim) ? HullOf(The<Defence>()) : The<Neighbours>().Find(victim).value().HullLeft();
    CountBaseBattle(raider.owner, outcome.won);
    CountBaseBattle(victim, !outcome.won);
    for (int troops = OwnTroopsIn(raider); troops > 0; --troops)
        Announce({DeedKind::BaseAttacked, outcome.won ? 1 : 0});
    if (IsSelf(victim)) Announce({DeedKind::BaseDefended, outcome.won ? 0 : 1});
    if (!outcome.won) return;

    Plunder(raider, victim, outcome);
    Base& base = The<Neighbours>().Edit(victim);
    base.defeats = base.BurnSecondsLeft() > 0 ? base.defeats + 1 : 1;
    base.defeated = Now();
    // A fallen base loses a tenth of its whole hull. The player's own keeps its wear until it is repaired; a
    // neighbour's is whole again once it no longer burns.
    outcome.hullAfter = std::max(outcome.hullBefore - kWholeHull * kRaidDamagePercent / 100, 0);
    if (IsSelf(victim)) {
        Defence& defence = The<Defence>();
        defence.Hit(Defence::kCentre, defence.MaxPoints(Defence::kCentre) * kRaidDamagePercent / 100, kRaidBurnSeconds);
        outcome.hullAfter = HullOf(defence);
    }
}

/// Each fight ends in its own way, and then its report is filed, which tells what that way gave. A fight that another
/// ended at the same target gave nothing of its own.
template <void (*finish)(March&, BattleOutcome&)>
void Reported(March& attacker, BattleOutcome& outcome) {
    if constexpr (finish != nullptr) {
        if (outcome.lastBlow) finish(attacker, outcome);
    }
    FileBattleReport(attacker, outcome);
}

}  // namespace

void WinScriptedFight(const Fleet& fleet, const Target& pirate) {
    March raider;
    // The hero's id of the scripted fight: no march sits inside it, so the report counts no helpers.
    raider.id = kScriptedHero;
    raider.owner = The<Player>().Id();
    raider.fleet = fleet;
    raider.target = pirate;
    raider.state = FreeGoState::IN_BARBARIAN;
    // The pirate fights to its last ship, as the tutorial's reports show it.
    Fleet defenders = FleetOfObject(pirate.dataId);
    for (Squadron& squadron : defenders.ships) squadron.launched = std::exchange(squadron.count, 0);
    BattleOutcome outcome{.attacker = raider, .defenders = defenders, .held = defenders, .won = true};
    if (const LevelData* level = LevelOfObject(pirate.dataId)) {
        for (const Stack& stack : Draw(level->m_DropSuccess)) Add(outcome.gained, stack);
    }
    outcome.ownGained = outcome.gained;
    The<Wallet>().Grant(outcome.gained, Cause::kYield);
    FileBattleReport(raider, outcome);
}

/// The attacks on pirates, their bases, other players' fleets and their bases.
class Assaults : public Domain {
public:
    void Connect() override {
        Battles& battles = The<Battles>();
        battles.AddAssault(FreeGoState::GO_BARBARIAN,
                           {FreeGoState::IN_BARBARIAN, CheckPirate, Reported<RewardHunters>});
        battles.AddAssault(FreeGoState::GO_BAR_BASE,
                           {FreeGoState::IN_BAR_BASE, CheckPirateBase, Reported<RazePirateBase>});
        battles.AddAssault(FreeGoState::GO_PLAYER, {FreeGoState::IN_PLAYER, CheckFleet, Reported<SeizeLoad>});
        battles.AddAssault(FreeGoState::GO_PLAYERHOME, {FreeGoState::IN_PLAYERHOME, CheckBase, Reported<FinishRaid>});
    }
};

OFFLINE_DOMAIN(Assaults, Stage::World);

}  // namespace offline
