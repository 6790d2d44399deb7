#include "offline_core/simulators/WholeBattle.h"

#include <algorithm>

#include "offline_core/tables/SharedRows.h"
#include "platform/base/Checked.h"

namespace offline {
namespace {

using core_api::BattleState;
using core_api::HPUpdateType;
using Record = SingleBattleRecord;

/// So that a battle of unarmed ships ends, whatever limit it was given.
constexpr int kMostRounds = 3600;
/// How much an event matters to a replay: 1 goes on its timeline and in its log, 2 in its log only, 3 nowhere.
constexpr int kListedLevel = 1;
constexpr int kLoggedLevel = 2;
constexpr int kQuietLevel = 3;
constexpr int kMissedState = 1;

template <class Row>
int Append(std::vector<Row>& table, Row row) {
    table.push_back(std::move(row));
    return engine::Count(table) - 1;
}

}  // namespace

void WholeBattle::Start(bool withLog, int seconds) {
    fight = Skirmish(std::min(seconds, kMostRounds));
    m_Written = {};
    m_FiredWeapons.clear();
    m_WithLog = withLog;
}

int WholeBattle::Add(bool attacking, int design, bool isShip, int zone, int serverId, Condition share) {
    Combatant unit;
    unit.side.attacking = attacking;
    unit.design = design;
    // What is added as no ship is a base, unless its design is a monster's: a boss fights where it stands, as a ship.
    unit.isBase = !isShip && !npcTable.Find(design);
    unit.zone = zone;
    unit.serverId = serverId;
    unit.startShare = share;
    return fight.Add(std::move(unit));
}

void WholeBattle::Run() {
    if (!m_Written.records.empty()) return;
    for (const Combatant& unit : fight.Units()) NoteStart(unit);
    while (!fight.Outcome()) {
        for (const happening::Any& event : fight.FightRound())
            std::visit([this](const auto& what) { Write(what); }, event);
    }
    Record& end = Note(Record::kPhase, 0, 0, BattleState::END);
    end.m_Val2 = *fight.Outcome();
    end.m_Val3 = end.m_Val2 == core_api::BaseWarBattleResultType::ATK_WIN;
    if (m_WithLog) log.Write(fight);
}

UnitStatistics WholeBattle::Totals(const Combatant& unit) const {
    UnitStatistics totals = unit.totals;
    totals.DPS = (totals.DMG_PHY + totals.DMG_OPT + totals.DMG_DOT) / std::max(fight.Round(), 1);
    return totals;
}

Record& WholeBattle::Note(Record::Command command, int unit, int target, int value) {
    return m_Written.records.emplace_back(
        Record{fight.Round(), command, fight.Unit(unit).side.attacking, unit, target, kListedLevel, value});
}

int WholeBattle::AddUpdate(const happening::Change& change, int weapon) {
    // Every change is written as what is added, so that a hit is negative and a repair positive.
    return Append(m_Written.updates, {change.gained.hull, change.gained.shield, weapon,
                                      change.missed ? kMissedState : 0, change.source, change.unit, change.buffType});
}

int WholeBattle::WeaponKey(const happening::Shot& shot) const {
    // The replay keeps a unit's weapons by their place in its list, so that is what names the weapon of a shot.
    const std::vector<Combatant::Module>& modules = fight.Unit(shot.unit).modules;
    const auto found = std::ranges::find_if(modules, [&](const Combatant::Module& module) {
        return module.id == shot.module.id && module.slot == shot.module.slot;
    });
    return found == modules.end() ? 0 : static_cast<int>(found - modules.begin());
}

int WholeBattle::AddEffect(int skill, std::vector<int> targets) {
    return Append(m_Written.effects, {skill, std::move(targets)});
}

void WholeBattle::NoteStart(const Combatant& unit) {
    for (const auto& [values, mark] : {std::pair(unit.full, HPUpdateRecord::kMaximumValues), std::pair(unit.now, 0)}) {
        const HPUpdateRecord update{values.hull, values.shield, mark, 0, HPUpdateType::SRC_INIT, unit.id};
        Note(Record::kHPUpdate, unit.id, unit.id, Append(m_Written.updates, update));
    }
}

void WholeBattle::NoteChange(int unit, int update) {
    // Played through its attack or skill, but kept among the records so that a replay that jumps can add it up.
    Note(Record::kHPUpdate, unit, unit, update).m_Level = kQuietLevel;
}

void WholeBattle::NoteBreaks(const happening::Change& change) {
    if (change.gained.shield < 0 && change.left.shield == 0)
        Note(Record::kBreak, change.unit, 0, Record::kShieldBroken);
    if (change.left.hull <= 0) Note(Record::kBreak, change.unit, 0, Record::kDestroyed);
}

void WholeBattle::Write(const happening::Change& change) {
    Note(Record::kHPUpdate, change.unit, change.unit, AddUpdate(change));
    NoteBreaks(change);
}

void WholeBattle::Write(const happening::Lock& lock) {
    if (fight.Unit(lock.target).isBase) {
        Note(Record::kAttackBase, lock.unit, lock.target, lock.unit);
    } else if (!fight.Unit(lock.unit).isBase) {
        Note(Record::kDogfight, lock.unit, lock.target);
    }
}

void WholeBattle::Write(const happening::Shot& shot) {
    const int weapon = WeaponKey(shot);
    const AtkRecord record{weapon, Append(m_Written.attackTargets, shot.hit.unit), 1};
    const int update = AddUpdate(shot.hit, weapon);
    const int attack = Append(m_Written.attacks, {record, {update}});
    // A kill is worth a place on the timeline, the first shot of each gun a line in the log; the rest only plays.
    const bool first = m_FiredWeapons.insert({shot.unit, weapon}).second;
    Note(Record::kAttack, shot.unit, shot.hit.unit, attack).m_Level = shot.hit.left.hull <= 0 ? kListedLevel
                                                                      : first                 ? kLoggedLevel
                                                                                              : kQuietLevel;
    NoteChange(shot.hit.unit, update);
    NoteBreaks(shot.hit);
}

void WholeBattle::Write(const happening::Cast& cast) {
    const int update = AddUpdate(cast.result);
    const int skill = Append(m_Written.initiatives, {AddEffect(cast.skill, {cast.result.unit}), {update}});
    Note(Record::kInitiativeSkill, cast.unit, cast.result.unit, skill);
    NoteChange(cast.result.unit, update);
    NoteBreaks(cast.result);
}

void WholeBattle::Write(const happening::Aura& aura) {
    Note(Record::kSkillEffect, aura.unit, 0, AddEffect(aura.skill, aura.targets));
}

void WholeBattle::Write(const happening::Status& status) {
    Record& record = Note(Record::kState, status.effect.caster, status.unit, status.effect.type);
    record.m_Val2 = status.state;
    // The skill or buff behind the state, which the replay shows with it.
    record.m_Val3 = record.m_Val4 = status.effect.buff;
}

void WholeBattle::Write(const happening::Siege&) {
    Note(Record::kPhase, 0, 0, BattleState::FORTRESS);
}

}  // namespace offline
