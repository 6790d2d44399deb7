/*
 * Sends other bases' fleets out to hunt pirates and mine around the part of the map in view, and
 * from time to time has one scout or attack the player. A moved view and the regular tick both
 * lead to SendErrands, which draws bases at random; Raid draws from bases of similar level nearby.
 * Both hand their order to LaunchNeighbour, which builds the fleet with NeighbourMarch and calls
 * Rejoin if the launch is refused. The timers are compared with the clock in Tick, and just while
 * the view is open.
 */
#include "offline_core/galaxy/marches/NeighbourLife.h"

#include <algorithm>

#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Generator.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Pirates.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(NeighbourLife, Stage::World);

namespace {

// Tested by looking for troop number 3 alone. Numbers are given out from the lowest free one, so a
// base whose third fleet is still out gets no errand even when the first two are back.
constexpr int kFleetsPerNeighbour = 3;
constexpr int kBusyPercent = 45;
constexpr int kErrandPeriod = 4;
constexpr int kErrandReach = 220;
/// Neighbours leave whatever is this near the player's base to the player.
constexpr int kBackyard = 95;
/// Bases below this level are not raided.
constexpr int kRaidedFromLevel = 6;

bool IsInBackyard(Cell cell) {
    const Cell home = The<Neighbours>().Home();
    return cell.map == home.map && Box::Around(home, kBackyard).Contains(cell);
}

std::optional<Order> FindPrey(const Base& base) {
    const Box range = Box::Around(base.cell, kErrandReach);
    // Pirates are judged by their target spot, which is their lair, not by where they are
    // prowling. The type is tested first because `owner` is a row of the object table for pirates
    // but a player's id for troops.
    const std::vector<March*> prey = The<Marches>().Where([&](const March& march) {
        return march.type == ObjectType::BARBARIAN && march.map == base.cell.map && range.Contains(march.target.spot) &&
               !IsInBackyard(march.target.GetCell()) && objectTable.Get(march.owner).m_LV <= base.level;
    });
    if (prey.empty()) return std::nullopt;
    return Order::Against(FreeGoState::GO_BARBARIAN, prey[Roll().Between(0, std::ssize(prey) - 1)]->id);
}

std::optional<Order> FindField(const Base& base) {
    // Starts from a random tile in reach and takes the free field nearest to it, within 110, so
    // one base does not keep choosing the same field.
    const Cell around = RandomTile(base.cell.map, Box::Around(base.cell, kErrandReach), Roll());
    const MapObject* field = The<MapObjects>().Nearest(around, kErrandReach / 2, [](const MapObject& object) {
        return object.type == ObjectType::RESOURCE_POINT && object.occupant == 0 && !IsInBackyard(object.cell);
    });
    return field ? std::optional(Order::To(FreeGoState::GO_MINING, field->cell)) : std::nullopt;
}

}  // namespace

std::optional<March> NeighbourMarch(PlayerId neighbour, int mostShips) {
    const std::optional<Base> base = The<Neighbours>().Find(neighbour);
    if (!base || IsSelf(neighbour)) return std::nullopt;
    March march;
    march.owner = neighbour;
    march.troop = 1;
    while (The<Marches>().FindTroop(neighbour, march.troop)) ++march.troop;
    if (march.troop >= kTroopIdsPerKind) return std::nullopt;
    march.fleet = The<Battles>().AtHome(neighbour);
    // Fills up from the first squadron on: with 50 ships allowed and squadrons of 30, 40 and 10,
    // it takes 30, 20 and 0. The empty one is dropped below, before Muster sees the fleet.
    for (Squadron& squadron : march.fleet.ships) {
        squadron.launched = squadron.count = std::clamp(mostShips, 0, squadron.count);
        mostShips -= squadron.count;
    }
    std::erase_if(march.fleet.ships, [](const Squadron& squadron) { return squadron.count == 0; });
    The<Battles>().Muster(march);
    return march;
}

Result LaunchNeighbour(PlayerId neighbour, const Order& order, ObjectId* id, int mostShips) {
    const bool scouting = order.state == FreeGoState::GO_SCOUT;
    std::optional<March> march = NeighbourMarch(neighbour, scouting ? 0 : mostShips);
    if (!march) return kFail;
    // Resets the whole fleet to its defaults, not just its ships, which the limit of 0 has already
    // emptied.
    if (scouting) march->fleet = {};
    const Result launched = The<Marches>().Launch(*march, order, id);
    // Launch was given a copy, so the march is still whole here and can be handed back.
    if (launched != kSuccess) The<Battles>().Rejoin(*march);
    return launched;
}

void NeighbourLife::SendErrands(int map, const Box& box, int atMost) {
    if (!m_Enabled) return;
    std::vector<const Base*> near;
    for (const Base& base : The<Neighbours>().All()) {
        if (base.cell.map == map && box.Contains(base.cell) && !IsSelf(base.id)) near.push_back(&base);
    }
    // Counts troops whose route crosses the box, whoever owns them, so the player's own fleets
    // also lower the number still wanted.
    int out = 0;
    The<Marches>().ForEach(
        [&](const March& march) { out += march.IsTroop() && march.map == map && Crosses(march.path, box); });
    // Rounded up: three bases give (135 + 99) / 100 = 2, and a single one gives 1. No bases give
    // 0, so the loop below does not draw from an empty list.
    const int wanted = (static_cast<int>(near.size()) * kBusyPercent + 99) / 100;
    // A draw that comes to nothing uses up its turn, so fewer fleets than wanted may leave and the
    // loop still ends.
    for (int left = std::min(wanted - out, atMost); left > 0; --left) {
        const Base& base = *near[Roll().Between(0, std::ssize(near) - 1)];
        if (The<Marches>().FindTroop(base.id, kFleetsPerNeighbour)) continue;
        // An errand takes half of the ships at home: the rest guard the base and answer the guild's calls.
        const int half = (The<Battles>().AtHome(base.id).Ships() + 1) / 2;
        // Half is rounded up, so a lone ship may go; 0 means that no ships are at home.
        if (half == 0) continue;
        if (const auto order = Roll().Chance(55) ? FindPrey(base) : FindField(base))
            LaunchNeighbour(base.id, *order, nullptr, half);
    }
}

void NeighbourLife::Raid() {
    const Base own = The<Neighbours>().Find(The<Player>().Id()).value();
    if (own.level < kRaidedFromLevel || own.IsShielded()) return;
    std::vector<PlayerId> raiders;
    for (const Base& base : The<Neighbours>().All()) {
        const bool near =
            base.cell.map == own.cell.map && Distance(base.cell.ToSpot(), own.cell.ToSpot()) < 2 * kErrandReach;
        // At level 10 the player can be raided by bases of level 7 to 13.
        const bool matched = std::abs(base.level - own.level) <= 3 && !base.IsShielded();
        if (near && matched && !The<Neighbours>().AreAllies(base.id, own.id)) raiders.push_back(base.id);
    }
    if (raiders.empty()) return;
    const int state = Roll().Chance(50) ? FreeGoState::GO_SCOUT : FreeGoState::GO_PLAYERHOME;
    // No limit is passed, so an attack takes all the ships at home, unlike an errand.
    LaunchNeighbour(raiders[Roll().Between(0, std::ssize(raiders) - 1)], Order::To(state, own.cell));
}

void NeighbourLife::Connect() {
    // Up to 12 fleets may leave at once when the view moves, against one per period in Tick, so a
    // newly shown region fills quickly.
    The<View>().OnMoved([this](int map, const Box& box) { SendErrands(map, box, 12); });
}

void NeighbourLife::Tick() {
    const View& view = The<View>();
    if (!m_Enabled || !view.IsOpen()) return;
    if (Now() >= m_NextErrand) {
        m_NextErrand = Now() + kErrandPeriod;
        // Stocked before the errands, so that hunters can find the new pirates in the same tick.
        The<Pirates>().Stock(view.Map(), view.Bounds());
        SendErrands(view.Map(), view.Bounds(), 1);
    }
    // After a reset the old value is 0, so the first pass just sets the timer and the first raid
    // is 20 to 60 minutes off. The timer moves on even when Raid finds nobody to send.
    if (Now() >= m_NextRaid && std::exchange(m_NextRaid, Now() + Roll().Between(20, 60) * kMinute) != 0) Raid();
}

}  // namespace offline
