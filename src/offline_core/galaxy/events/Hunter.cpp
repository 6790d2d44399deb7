/*
 * Runs a timed match for one signed-up troop, driven by Tick and two fields of the saved state:
 * `troop` is 0 when nobody is signed up, and `ends` is 0 until the match has started. SignUp sets
 * the start time, StartMatch stations a march on the match map, Hunt plays the match tick by tick,
 * and EndMatch banks the score. The march is looked up anew through Fleet() from the troop id, so
 * the state holds no pointer to it. Total points and the latest tally outlive the troop.
 */
#include "offline_core/galaxy/events/Hunter.h"

#include "offline_core/galaxy/GalaxyResults.h"

#include <algorithm>
#include <limits>

#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Geometry.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Hunter, Stage::World);

namespace {

constexpr int kMatchMap = kHunterSystemMap + 1;
constexpr int kMatchingSeconds = 5;
/// How near a pirate must be to the place that the fleet was sent to attack it at, in tiles.
constexpr float kAttackReach = 4;

}  // namespace

Result Hunter::SignUp(const TroopOrder& order, int& troopId) {
    // The troop of a match that the player has left the screen of is still in it, until it ends or is withdrawn.
    if (m_State.troop != 0) return kStillHunting;
    if (const Result formed = The<Troops>().Form(order, troopId); formed != kSuccess) return formed;
    The<Troops>().SetState(troopId, FreeGoState::GO_HUNTER);
    // The values follow the field order of HunterState. The 0 for `ends` marks the troop as
    // waiting, and the old tally is carried over so that the last result can still be read until
    // StartMatch replaces it.
    m_State = {troopId, Now() + kMatchingSeconds, 0, m_State.points, m_State.tally};
    return kSuccess;
}

Result Hunter::Cancel() {
    if (m_State.troop == 0) return kFail;
    March* march = Fleet();
    // Before the match starts there is no march to remove, so the troop is sent home directly.
    march ? The<Marches>().Remove(*march) : The<Troops>().ReturnHome(m_State.troop, {});
    // Clears the troop and both times but keeps the earned points. Connect's handler does the same
    // when a march is removed, so doing it again here is harmless, and it covers the troop that
    // had no march.
    m_State = {.points = m_State.points, .tally = m_State.tally};
    return kSuccess;
}

int Hunter::HuntersLeft() const {
    const HunterTally& tally = m_State.tally;
    // `over` tells a match that ran to its end from one left early, as `ends` is 0 after both.
    // After a full match this gives 8 - 6 = 2.
    if (m_State.ends == 0 && !tally.over) return 0;
    return kHunters - tally.fallen;
}

int Hunter::MatchMap() const {
    return m_State.ends != 0 ? kMatchMap : 0;
}

int Hunter::SecondsLeft() const {
    // Clamped because the end may have passed before the next Tick closes the match.
    return m_State.ends != 0 ? static_cast<int>(std::max<Time>(m_State.ends - Now(), 0)) : 0;
}

March* Hunter::Fleet() const {
    return m_State.ends != 0 ? The<Marches>().FindTroop(The<Player>().Id(), m_State.troop) : nullptr;
}

void Hunter::PostPosition() const {
    const March* march = Fleet();
    const Cell cell = march ? Cell::At(march->map, The<Marches>().PositionOf(*march)) : Cell{};
    placed.Post(cell.map, cell.x, cell.y);
}

void Hunter::StartMatch() {
    const Troop* troop = The<Troops>().Find(m_State.troop);
    if (!troop) return Reset();
    const Box& bounds = The<Charts>().Find(kMatchMap)->bounds;
    // Half of the right and top edges is the middle for a box that starts at 0.
    const Cell centre{kMatchMap, bounds.right / 2, bounds.top / 2};
    March march;
    march.owner = The<Player>().Id();
    march.troop = troop->id;
    march.fleet = FleetOf(*troop);
    const Cell start = The<MapObjects>().FreeCellNear(centre, 0, Sector::kCells, 1, Roll()).value_or(centre);
    The<Marches>().Station(std::move(march), Order::To(FreeGoState::IN_CAMP, start));
    // Must be set before PostPosition: Fleet() finds nothing while `ends` is 0, and the client
    // would be told that the troop is nowhere.
    m_State.ends = Now() + kMatchSeconds;
    // Drops the last match's results. Setting `clashed` to now holds back the first automatic
    // fight for a full kClashSeconds.
    m_State.tally = {.clashed = Now()};
    PostPosition();
}

// Runs on each tick of the match, not just on arrival, so whatever an object gives must be used up
// by the visit: finds and relics are removed, and a receiver empties the carried relics.
void Hunter::Visit(March& fleet) {
    if (fleet.moving || fleet.order.state != FreeGoState::IN_CAMP || fleet.order.march != 0) return;
    const Cell cell = Cell::At(fleet.order.map, fleet.order.spot);
    const MapObject* object = The<MapObjects>().Find(cell);
    // A fleet sent at a pirate takes it on where it finds it, if it can beat it.
    if (!object) {
        // The outcome is not needed: without a beatable pirate in reach, the camped fleet simply
        // looks again on the next tick.
        Clash(fleet, kAttackReach);
        return;
    }
    const ObjectData& row = objectTable.Get(object->dataId);
    // Rows may have fewer variables than are asked for; a missing one counts as 0. A row with 30
    // points and no upper value thus rolls between 30 and max(30, 0) = 30.
    const auto variable = [&](size_t index) { return index < row.m_Variable.size() ? row.m_Variable[index] : 0; };
    HunterTally& tally = m_State.tally;
    switch (object->type) {
        case ObjectType::TREASURE_CHEST:
        case ObjectType::RUINS:
        case ObjectType::DRIFT_CARGO:
        case ObjectType::BUFF_CORE:
            // A find is worth a roll of the points that its row gives, and is gone once it is taken.
            tally.score += Roll().Between(variable(kHuntPointsVariable),
                                          std::max(variable(kHuntPointsVariable), variable(kHuntPointsMostVariable)));
            if (object->type == ObjectType::BUFF_CORE || object->type == ObjectType::DRIFT_CARGO) GrantBoosts(row);
            The<MapObjects>().Remove(cell);
            break;
        case ObjectType::RELIC:
            tally.relics += variable(kHuntPointsVariable);
            The<MapObjects>().Remove(cell);
            break;
        // The exchange pays the relics out and zeroes them in one step, so a fleet that stays at
        // the receiver scores nothing more on later ticks.
        case ObjectType::RELIC_RECIEVER: tally.score += std::exchange(tally.relics, 0); break;
        case ObjectType::TELEPORT_STATION: Jump(fleet); break;
        default: break;
    }
}

void Hunter::GrantBoosts(const ObjectData& row) {
    constexpr size_t kBoostsVariable = 4;
    // The group id is the fifth variable, so a row with four or fewer has no boosts.
    if (row.m_Variable.size() <= kBoostsVariable) return;
    const DropGroup* boosts = dropTable.Find(row.m_Variable[kBoostsVariable]);
    if (!boosts) return;
    // The entries of this drop group are used directly as buff ids.
    for (const int buff : boosts->m_ItemID) The<Buffs>().Add(buff);
}

void Hunter::Jump(March& fleet) {
    const Box& bounds = The<Charts>().Find(kMatchMap)->bounds;
    const Spot here = fleet.order.spot;
    // The far side of the hunting ground from the station.
    const Cell across{kMatchMap, bounds.right - static_cast<int>(here.x), bounds.top - static_cast<int>(here.y)};
    const Cell landing = The<MapObjects>().FreeCellNear(across, 0, Sector::kCells, 1, Roll()).value_or(across);
    fleet.order.spot = landing.ToSpot();
    // Order and path must name the same spot; a path of one point leaves the fleet standing there.
    fleet.path = {fleet.order.spot};
    The<Marches>().Announce(fleet);
    PostPosition();
}

// No battle is fought and the fleet loses no ships: a pirate of equal or lower power falls at
// once. Ships and power are checked in the filter, so a fleet that is too weak for all of them
// gets false and the tally stays as it was.
bool Hunter::Clash(March& fleet, float reach) {
    HunterTally& tally = m_State.tally;
    Marches& marches = The<Marches>();
    const Spot here = marches.PositionOf(fleet);
    const int power = fleet.fleet.Power();
    March* prey = nullptr;
    float nearest = reach;
    for (March* pirate : marches.Where([&](const March& march) {
             return march.map == kMatchMap && march.type == ObjectType::BARBARIAN && march.fleet.Ships() > 0 &&
                    march.fleet.Power() <= power;
         })) {
        const float distance = Distance(here, marches.PositionOf(*pirate));
        // `nearest` starts as the reach, so a pirate at exactly that distance is out of range, and
        // of two equally near the first one found is kept.
        if (distance >= nearest) continue;
        prey = pirate;
        nearest = distance;
    }
    if (!prey) return false;
    // A pirate march carries the id of its object row in `owner`.
    const ObjectData& row = objectTable.Get(prey->owner);
    tally.score += row.m_Variable[kHuntPointsVariable];
    // The board counts the gems as won, so they are the player's from the moment the pirate falls.
    tally.gems += row.m_LV;
    The<Wallet>().Grant({{kCredits, row.m_LV}}, Cause::kReward);
    marches.Remove(*prey);
    tally.clashed = Now();
    return true;
}

void Hunter::Hunt() {
    HunterTally& tally = m_State.tally;
    const Time began = m_State.ends - kMatchSeconds;
    // Worked out from the clock rather than counted up, so skipped ticks do no harm. Ten minutes
    // in, 600 / 180 gives 3 fallen; from minute 18 on it stays at 6.
    tally.fallen = std::min(static_cast<int>((Now() - began) / kFallSeconds), kHunters - 2);
    March* fleet = Fleet();
    // Comes before the timer check because a fight during the visit resets `clashed` and so puts
    // off the automatic one.
    if (fleet) Visit(*fleet);
    if (!fleet || Now() - tally.clashed < kClashSeconds) return;
    // Set even if the search below finds no prey, so that the next search also waits its full
    // interval.
    tally.clashed = Now();
    Clash(*fleet, std::numeric_limits<float>::max());
}

void Hunter::EndMatch() {
    HunterTally& tally = m_State.tally;
    // Set outright, since the last Hunt may have run well before the end.
    tally.fallen = kHunters - 2;
    tally.score += kSurvivalPoints;
    tally.over = true;
    // The survival bonus must already be in the score, and this must come before Cancel, which
    // carries points and tally into the new state. A score of 250 becomes 350 here; relics not
    // handed in add nothing.
    m_State.points += tally.score;
    Cancel();
    // The player's fleet is off the hunting ground.
    PostPosition();
}

void Hunter::Connect() {
    The<Marches>().OnRemoved([this](const March& march) {
        // A fleet removed in any other way than by EndMatch leaves the match here without its
        // score being added to the points.
        if (march.IsOwn() && march.troop == m_State.troop) m_State = {.points = m_State.points, .tally = m_State.tally};
    });
}

void Hunter::Tick() {
    if (m_State.troop == 0) return;
    if (m_State.ends == 0 && Now() >= m_State.starts) StartMatch();
    // Checked again after StartMatch, which starts no match if the troop is gone.
    if (m_State.ends == 0) return;
    if (Now() < m_State.ends) return Hunt();
    EndMatch();
}

}  // namespace offline
