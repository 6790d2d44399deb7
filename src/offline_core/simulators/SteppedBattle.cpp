/*
 * Drives a skirmish by elapsed time and passes its happenings to the handlers that are set. Update
 * saves up seconds and spends them on whole rounds, and each round is fought to its end before its
 * first event is told. Start and Continue open a stretch of fighting, and Close ends it and writes
 * the log if one was asked for.
 */
#include "offline_core/simulators/SteppedBattle.h"

#include <array>

namespace offline {
namespace {

constexpr float kRoundSeconds = 1;
constexpr int kAttackerRing = 12;
constexpr int kDefenderRing = 4;
constexpr int kShipsAbreast = 5;
constexpr std::array<Square, 4> kSectionBearings{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

}  // namespace

// Attacker 7 of section 1 has depth 12 + 1 and place 2, which is aside -1, so it starts at (43,
// 29). The cast to unsigned keeps the bearing's index in range for a negative section too.
Square SteppedBattle::StartingSquare(bool attacking, int section, int index) {
    const Square out = kSectionBearings[static_cast<unsigned>(section) % kSectionBearings.size()];
    const int depth = (attacking ? kAttackerRing : kDefenderRing) + index / kShipsAbreast;
    // A rank fills from its middle: 0, 1, -1, 2, -2.
    const int place = index % kShipsAbreast;
    const int aside = place % 2 == 1 ? (place + 1) / 2 : -place / 2;
    return {kCentre.x + out.x * depth + out.y * aside, kCentre.y + out.y * depth + out.x * aside};
}

// Replaces the skirmish with all its units, while the handlers, the log's settings and keyFleet
// stay as they were.
void SteppedBattle::Start(bool withLog, int seconds) {
    fight = Skirmish(seconds);
    m_WithLog = withLog;
    Continue();
}

void SteppedBattle::Continue() {
    fight.NextSegment();
    // Cleared for every segment, so a caller who wants the battle to stop with a fleet must ask
    // again after this.
    stopsWithKeyFleet = false;
    m_Unspent = 0;
    m_Closed = false;
}

int SteppedBattle::Add(bool attacking, const UnitSetting& setting) {
    Combatant unit;
    unit.side = {.attacking = attacking, .fleet = setting.FleetID};
    unit.design = setting.DataID;
    unit.quality = setting.Quality;
    unit.serverId = setting.ServerID;
    unit.isBase = !setting.IsShip;
    unit.startShare = {setting.HPPercent, setting.ShieldPercent};
    unit.at = {setting.Px, setting.Py};
    if (setting.nextPosInfoTag != 0) {
        // A ship that has arrived or is to stop and fire gets no waypoint, but its wait and its
        // ordered target still count.
        if (!setting.nextPosFinishTag && !setting.stopAndFireTag) unit.waypoint = {setting.nextPx, setting.nextPy};
        unit.waitRounds = setting.moveWaitSec;
        unit.orderedTarget = setting.targetServerId;
    }
    return fight.Add(std::move(unit));
}

// An update of 2.5 seconds fights two rounds and keeps half a second for the next. Once the battle
// is over, no further round is fought.
void SteppedBattle::Update(float seconds) {
    if (seconds > 0) m_Unspent += seconds;
    while (m_Unspent >= kRoundSeconds && !IsOver()) {
        m_Unspent -= kRoundSeconds;
        for (const happening::Any& event : fight.FightRound())
            std::visit([this](const auto& what) { Tell(what); }, event);
    }
}

void SteppedBattle::Close() {
    // The exchange lets only the first call write the log, however often this is called.
    if (!std::exchange(m_Closed, true) && m_WithLog) log.Write(fight);
}

bool SteppedBattle::IsOver() const {
    return m_Closed || fight.Outcome() || (stopsWithKeyFleet && fight.IsDestroyed(keyFleet));
}

int SteppedBattle::State() const {
    using core_api::BattleState;
    if (IsOver()) return BattleState::END;
    return fight.BaseReached() ? BattleState::FORTRESS : BattleState::SHIP;
}

void SteppedBattle::Tell(const happening::Change& change) const {
    if (onCondition && !change.missed)
        onCondition(fight.Round(), {change.unit, FleetOf(change.unit), change.left.hull, change.left.shield});
}

void SteppedBattle::Tell(const happening::Move& move) const {
    if (!onMove) return;
    onMove(fight.Round(), {move.unit, FleetOf(move.unit), move.from.x, move.from.y, move.to.x, move.to.y,
                           static_cast<int>(kRoundSeconds), move.target, FleetOf(move.target)});
}

void SteppedBattle::Tell(const happening::Shot& shot) const {
    if (onAttack) {
        onAttack(fight.Round(), {shot.unit, FleetOf(shot.unit), shot.hit.unit, FleetOf(shot.hit.unit), shot.module.id,
                                 shot.module.quality, kRoundSeconds});
    }
    // Outside the check above, so that the condition is told even when nobody listens for shots,
    // and after the shot that caused it.
    Tell(shot.hit);
}

void SteppedBattle::Tell(const happening::Cast& cast) const {
    const int target = cast.result.unit;
    if (onSkill) onSkill(fight.Round(), {cast.unit, FleetOf(cast.unit), target, FleetOf(target), cast.skill, 1});
    Tell(cast.result);
}

void SteppedBattle::Tell(const happening::Status& status) const {
    if (!onBuff) return;
    const Combatant::Effect& effect = status.effect;
    onBuff(fight.Round(), {effect.caster, FleetOf(effect.caster), status.unit, FleetOf(status.unit), effect.type,
                           status.state, effect.buff});
}

}  // namespace offline
