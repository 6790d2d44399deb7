/*
 * Plays one round of a skirmish and returns it as a list of happenings. A round runs in a fixed
 * order: lasting effects, then the captains' skills when they are due, then a turn for each unit
 * still in action. Burns, damaging skills and shots all go through Strike, which books the damage
 * for the attacker and its fleet, and that booking later steers what a base aims at. The steps
 * share the units, the happenings and one set of dice, so adding, dropping or moving a throw
 * changes what later steps get.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "offline_core/Rows.h"
#include "offline_core/simulators/Skirmish.h"
#include "platform/base/Checked.h"

namespace offline {
namespace {

using core_api::HPUpdateType;

// Matched against m_EffectType of the skill rows, so the numbers must stay as they are. A skill
// with another value does nothing in UseSkill.
enum SkillEffect { kDamage = 1, kRepair, kBarrier, kControl };
/// The state of a ship taken over by a skill: it fires no gun while it lasts.
constexpr int kMindControl = 717;

// Counts for guns and skills alike, and is inclusive: a target at distance 5 is in reach.
constexpr int kWeaponRange = 5;
constexpr int kRoundsPerCaptainSkill = 4;
constexpr int kDamageSpreadPercent = 15;
constexpr int kLeastHitChance = 10;
/// A trap burns every attacker for some rounds, each time for its row's value but at most this share of the hull.
constexpr int kTrapRounds = 3;
constexpr float kMostTrapShare = 0.1f;

// The comparisons count as 0 or 1, so this moves by at most one: from 4 towards 9 gives 5, towards
// 1 gives 3, towards 4 stays 4.
int StepTowards(int from, int to) {
    return from + (to > from) - (to < from);
}

}  // namespace

std::vector<happening::Any> Skirmish::FightRound() {
    Muster();
    if (++m_Round == 1) ShowAuras();
    // Comes before the effects run, so that traps sprung now already count in this round. Without
    // a standing base the flag stays unset and this is tried again next round.
    if (!m_BaseReached && !HasShips(false)) BeginSiege();
    for (Combatant& unit : m_Units) RunEffects(unit);
    if (m_Round % kRoundsPerCaptainSkill == 0) {
        for (const Commander& captain : m_Captains) Command(captain);
    }
    // The dice settle who acts first, so that being added first is no advantage.
    std::vector<Combatant*> turns;
    // Each unit goes in at a random place among those already listed, both ends included. The list
    // points into m_Units, so no unit may be added before the turns are over.
    for (Combatant& unit : m_Units) turns.insert(turns.begin() + m_Dice.Between(0, engine::Count(turns)), &unit);
    for (Combatant* unit : turns) {
        // Asked at the turn itself, as a unit may have fallen to one that acted earlier in the
        // round.
        if (unit->InAction()) Act(*unit);
    }
    return std::exchange(m_Happenings, {});
}

void Skirmish::ShowAuras() {
    for (const Commander& captain : m_Captains) {
        std::vector<int> fleet;
        for (const Combatant& unit : m_Units) {
            if (unit.InAction() && captain.Leads(unit)) fleet.push_back(unit.id);
        }
        // The first unit in action stands for the fleet, so a captain without one must be passed
        // over before front() is called.
        if (fleet.empty()) continue;
        for (const int skill : captain.passives) m_Happenings.push_back(happening::Aura{fleet.front(), skill, fleet});
    }
}

void Skirmish::BeginSiege() {
    const auto base =
        std::ranges::find_if(m_Units, [](const Combatant& u) { return !u.side.attacking && u.InAction(); });
    if (base == m_Units.end()) return;
    m_BaseReached = true;
    m_Happenings.push_back(happening::Siege{});
    // Taking the list out leaves it empty, so a trap springs only once.
    for (const int trap : std::exchange(m_Traps, {})) {
        const BuffData* row = buffTable.Find(trap);
        for (Combatant& unit : m_Units) {
            if (!row || !unit.side.attacking || !unit.InAction()) continue;
            // With a row value of -350 and a full hull of 2000 the share allows 200, so each burn
            // costs 200 and not 350.
            const float damage = std::min(std::abs(row->m_ResultTypeValue1), unit.full.hull * kMostTrapShare);
            unit.effects.push_back({.buff = trap,
                                    .type = row->m_ResultTypeID1,
                                    .caster = base->id,
                                    .roundsLeft = kTrapRounds,
                                    .stacks = 0,
                                    .damage = std::max(engine::ToInt(damage), 1)});
        }
    }
}

// Ages each effect by a round, burning where it is due. A unit brought down by a burn leaves at
// once, so its remaining effects neither burn nor end.
void Skirmish::RunEffects(Combatant& unit) {
    for (Combatant::Effect& effect : unit.effects) {
        if (!unit.InAction()) return;
        if (effect.age++ == 0) m_Happenings.push_back(happening::Status{unit.id, effect, kBuffBegins});
        // Age is counted from 1, so an interval of 2 burns at ages 2 and 4. The burn comes before
        // the countdown below, which lets an effect still burn in its last round.
        if (effect.damage > 0 && effect.age % effect.interval == 0) {
            happening::Change burn =
                Strike(effect.caster, unit, effect.damage, HPUpdateType::SRC_BUFF, &UnitStatistics::DMG_DOT);
            burn.buffType = effect.type;
            m_Happenings.push_back(burn);
        }
        if (--effect.roundsLeft <= 0) m_Happenings.push_back(happening::Status{unit.id, effect, kBuffEnds});
    }
    // Erased only after the loop, since erasing inside it would invalidate the iterators it runs
    // on.
    if (std::erase_if(unit.effects, [](const Combatant::Effect& effect) { return effect.roundsLeft <= 0; }) > 0)
        Appraise(unit);
}

// A turn in order: guns cool down, skills are used, then the unit either moves or fires. A unit
// under mind control still does the first two.
void Skirmish::Act(Combatant& unit) {
    for (Combatant::Module& module : unit.modules) module.readyIn = std::max(module.readyIn - 1, 0);
    for (Combatant::Skill& skill : unit.skills) {
        // Tied to the round of the battle, not to the last use: interval 3 with two uses acts in
        // rounds 3 and 6. A use is spent even if the skill then finds no target.
        if (skill.usesLeft <= 0 || m_Round % skill.interval != 0) continue;
        --skill.usesLeft;
        UseSkill(unit, skill.id, unit.values.Attack(), HPUpdateType::SRC_SKILL);
    }
    if (std::ranges::any_of(unit.effects, [](const Combatant::Effect& effect) { return effect.type == kMindControl; }))
        return;
    Combatant* target = Aim(unit);
    if (!target || Advance(unit, *target) || unit.at.DistanceTo(target->at) > kWeaponRange) return;
    for (Combatant::Module& module : unit.modules) {
        // Checked for each gun, so that those left over once the target falls stay ready for the
        // next one.
        if (module.readyIn == 0 && target->InAction()) Fire(unit, module, *target);
    }
}

// Picks the open enemy with the least reluctance and lets the dice settle ties. A base is open
// only once its side has no ships left and, for attackers, the siege has begun. Ships keep a
// target while it stays open, whereas a base chooses afresh each time.
Combatant* Skirmish::Aim(Combatant& unit) {
    const bool baseIsCovered = HasShips(!unit.side.attacking) || (unit.side.attacking && !m_BaseReached);
    const auto isOpen = [&](const Combatant& enemy) {
        return enemy.side.attacking != unit.side.attacking && enemy.InAction() && !(enemy.isBase && baseIsCovered);
    };
    if (Combatant* held = Mutable(unit.target); held && isOpen(*held) && !unit.isBase) return held;

    std::vector<Combatant*> best;
    std::int64_t least = 0;
    for (Combatant& enemy : m_Units) {
        if (!isOpen(enemy)) continue;
        const std::int64_t reluctance = Reluctance(unit, enemy);
        if (best.empty() || reluctance < least) {
            best.clear();
            least = reluctance;
        }
        if (reluctance == least) best.push_back(&enemy);
    }
    if (best.empty()) return nullptr;
    Combatant* chosen = best[m_Dice.Between(0, engine::Count(best) - 1)];
    if (std::exchange(unit.target, chosen->id) != chosen->id)
        m_Happenings.push_back(happening::Lock{unit.id, chosen->id});
    return chosen;
}

// Lower is preferred, and an ordered target comes before all others. For a base, enemies in reach
// score zero or less by their fleet's damage, so a fleet that did 900 scores -900 and goes before
// an enemy 8 squares off, which scores 8.
std::int64_t Skirmish::Reluctance(const Combatant& unit, const Combatant& enemy) const {
    if (unit.orderedTarget != 0 && enemy.serverId == unit.orderedTarget) return INT64_MIN;
    const std::int64_t distance = unit.at.DistanceTo(enemy.at);
    if (unit.isBase && distance <= kWeaponRange) {
        const auto done = m_DamageDone.find(enemy.side.fleet);
        return done == m_DamageDone.end() ? 0 : -done->second;
    }
    switch (unit.isBase ? Combatant::kNearest : unit.policy) {
        case Combatant::kWeakest: return enemy.now.hull;
        case Combatant::kToughest: return -enemy.now.hull;
        default: return distance;
    }
}

// Returns true if the unit moved, which costs it its shots this round. A waiting unit stays put
// but may fire, and one with a waypoint travels on even with an enemy in reach.
bool Skirmish::Advance(Combatant& unit, const Combatant& target) {
    if (unit.waypoint == unit.at) unit.waypoint.reset();
    if (unit.isBase || unit.waitRounds-- > 0) return false;
    if (!unit.waypoint && unit.at.DistanceTo(target.at) <= kWeaponRange) return false;

    const Square goal = unit.waypoint.value_or(target.at);
    const Square ahead{StepTowards(unit.at.x, goal.x), StepTowards(unit.at.y, goal.y)};
    const auto isFree = [&](Square square) {
        return std::ranges::none_of(m_Units, [&](const Combatant& u) { return u.InAction() && u.at == square; });
    };
    // Straight on if it can, else past whoever is in the way.
    const int dx = ahead.x - unit.at.x;
    const int dy = ahead.y - unit.at.y;
    // The two squares beside the step. From (3,3), a diagonal step to (4,4) tries (4,3) and (3,4),
    // and a straight step to (4,3) tries (4,4) and (4,2).
    const Square left = dx && dy ? Square{ahead.x, unit.at.y} : Square{ahead.x + dy, ahead.y + dx};
    const Square right = dx && dy ? Square{unit.at.x, ahead.y} : Square{ahead.x - dy, ahead.y - dx};
    // A blocked waypoint is given up, so that the unit heads for its target from the next round
    // on.
    if (!isFree(ahead)) unit.waypoint.reset();
    for (const Square next : {ahead, left, right}) {
        if (!isFree(next)) continue;
        m_Happenings.push_back(happening::Move{unit.id, target.id, std::exchange(unit.at, next), next});
        return true;
    }
    return false;
}

void Skirmish::Fire(Combatant& unit, Combatant::Module& module, Combatant& target) {
    const NewModuleData& row = moduleTable.Get(module.id);
    const int weapon = row.m_Type - 1;
    // The weapon indexes the target's defences below, so this check must come first.
    if (weapon < 0 || weapon >= kWeaponKinds || row.m_AtkRate <= 0) return;
    // Thousandths of a round, rounded up: 2500 gives 3. As Act counts down before firing, a gun
    // fired in round 1 fires again in round 4.
    module.readyIn = (row.m_AtkRate + 999) / 1000;

    const bool hits =
        m_Dice.Chance(std::max(engine::ToInt(unit.values.precision - target.values.dodge), kLeastHitChance));
    const float luck = 1 + m_Dice.Between(-kDamageSpreadPercent, kDamageSpreadPercent) / 100.0f;
    const float strength = ModuleStrength(module.id, module.quality) * unit.firepower * luck;
    // A hit costs at least 1 whatever the defence. A miss passes 0 to Strike, so the shot is still
    // told with the target's condition.
    const int damage = std::max(engine::ToInt(row.m_Dmg * strength * (1 - target.values.defence[weapon] / 100)), 1);
    happening::Change hit = Strike(unit.id, target, hits ? damage : 0, HPUpdateType::SRC_ATK,
                                   weapon == kLaser ? &UnitStatistics::DMG_OPT : &UnitStatistics::DMG_PHY);
    hit.missed = !hits;
    m_Happenings.push_back(happening::Shot{unit.id, module, hit});
}

// The fleet casts once, through its first unit in action but with the attack of all: three ships
// of 100 each cast with 300.
void Skirmish::Command(const Commander& captain) {
    Combatant* flagship = nullptr;
    float attack = 0;
    for (Combatant& unit : m_Units) {
        if (!unit.InAction() || !captain.Leads(unit)) continue;
        if (!flagship) flagship = &unit;
        attack += unit.values.Attack();
    }
    if (flagship) UseSkill(*flagship, captain.skill, attack, HPUpdateType::SRC_CAPSKILL);
}

void Skirmish::UseSkill(Combatant& unit, int skillId, float attack, int source) {
    const SkillData* skill = skillTable.Find(skillId);
    if (!skill) return;
    // The value is a percentage of the attack: 300 at 150 gives 450. For kControl it is a number
    // of rounds instead, and this amount goes unused.
    const int amount = engine::ToInt(attack * skill->m_EffectValue / 100);
    if (skill->m_EffectType == kDamage) {
        Combatant* target = Aim(unit);
        if (!target || unit.at.DistanceTo(target->at) > kWeaponRange) return;
        m_Happenings.push_back(
            happening::Cast{unit.id, skillId, Strike(unit.id, *target, amount, source, &UnitStatistics::DMG_PHY)});
    } else if (skill->m_EffectType == kControl) {
        // The enemy nearest in reach is taken over for as many rounds as the skill's value.
        Combatant* target = Aim(unit);
        if (!target || target->isBase || unit.at.DistanceTo(target->at) > kWeaponRange) return;
        m_Happenings.push_back(happening::Cast{unit.id, skillId, {target->id, source, {}, target->now}});
        target->effects.push_back({.buff = skillId,
                                   .type = kMindControl,
                                   .caster = unit.id,
                                   .roundsLeft = std::max(skill->m_EffectValue, 1)});
    } else if (skill->m_EffectType == kRepair || skill->m_EffectType == kBarrier) {
        const Condition gained =
            unit.Restore(skill->m_EffectType == kRepair ? Condition{amount, 0} : Condition{0, amount});
        m_Happenings.push_back(happening::Cast{unit.id, skillId, {unit.id, source, gained, unit.now}});
    }
}

happening::Change Skirmish::Strike(int attackerId, Combatant& target, int damage, int source,
                                   int UnitStatistics::* kind) {
    const Condition lost = target.Absorb(damage);
    const int dealt = lost.hull + lost.shield;
    // Ids count from 1, so unit 1 sits at index 0.
    Combatant& attacker = m_Units.at(attackerId - 1);
    UnitStatistics& totals = attacker.totals;
    totals.*kind += dealt;
    if (target.isBase) totals.DMG_TO_BASE += dealt;
    if (target.now.hull <= 0) ++totals.UNIT_DESTROY;
    m_DamageDone[attacker.side.fleet] += dealt;
    return {target.id, source, {-lost.hull, -lost.shield}, target.now};
}

}  // namespace offline
