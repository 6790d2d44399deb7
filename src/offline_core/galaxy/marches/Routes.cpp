/*
 * Plans and times the journeys of fleets. A chart's barriers and the gates that are shut to the
 * traveller become boxes for the path finder; PlanRoute shortens the path it finds by the distance
 * that StandOff gives for a target, and TravelSeconds turns the length into time. Nothing is kept
 * between calls, so a route reflects who holds the gates at the moment of asking.
 */
#include "offline_core/galaxy/marches/Routes.h"

#include "offline_core/economy/Bonuses.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/PathFinder.h"
#include "offline_core/galaxy/marches/Fleet.h"
#include "platform/base/Checked.h"

#include <algorithm>
#include <cmath>

namespace offline {
namespace {

constexpr float kCellsPerSecond = 3;
constexpr float kWeaponRange = 14;
/// A gate shuts the whole of its gap in the wall, which is this many tiles to each side of it.
constexpr int kGateReach = 3;

// A gate is left open when the guild holds it, or when the route starts or ends inside its gap, so
// that a fleet can still reach or leave a gate that is otherwise shut to it. Guild 0 holds
// nothing, even where the gate has no owner.
std::vector<Box> ObstaclesFor(const Chart& chart, int map, Spot from, Spot to, GuildId guild) {
    std::vector<Box> obstacles = chart.barriers;
    for (const Landmark& landmark : chart.landmarks) {
        if (objectTable.Get(landmark.dataId).m_Type != ObjectType::LEAGUE_GATE) continue;
        const Box gap = Box::Footprint(landmark.On(map), kGateReach);
        const bool held = guild != 0 && The<Stellars>().OwnerOf(landmark.On(map)) == guild;
        if (!held && !gap.Contains(from) && !gap.Contains(to)) obstacles.push_back(gap);
    }
    return obstacles;
}

}  // namespace

std::optional<Path> PlanRoute(int map, Spot from, Spot to, Passage passage, float standOff) {
    const Chart* chart = The<Charts>().Find(map);
    if (!chart) return std::nullopt;
    std::optional<Path> path = FindPath(from, to, ObstaclesFor(*chart, map, from, to, passage.guild), chart->bounds);
    // Tried only after the first search fails, so a way through the guild's own gates wins even if
    // it is longer.
    if (!path && passage.anyGate) path = FindPath(from, to, chart->barriers, chart->bounds);
    if (!path || path->size() > kMaxRoutePoints) return std::nullopt;
    // The point limit applies to the whole path, before it is cut. With a path of 50 cells and a
    // stand-off of 14, the first 36 remain.
    return standOff > 0 ? FirstPartOf(*path, Length(*path) - standOff) : path;
}

float StandOff(int type, int dataId) {
    switch (type) {
        case ObjectType::TROOP:
        case ObjectType::BARBARIAN: return kWeaponRange;
        case ObjectType::PLAYER_BASE: return kWeaponRange + 4;
        case ObjectType::USE_MONSTER:
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE:
            return kWeaponRange + static_cast<float>(SizeOfObject(dataId) * kCellsPerTile);
        case ObjectType::CORE: return kWeaponRange / 2;
        default: return 0;
    }
}

// With pace 200 and bonus 50 the speed is 3 * 100 / 200 * 1.5 = 2.25 cells a second, so 90 cells
// take 40 seconds. The floors of 1 for the pace and -90 for the bonus keep the speed above zero,
// which the division below needs.
int TravelSeconds(const Path& path, int pace, int bonus) {
    const float speed = kCellsPerSecond * Fleet::kUsualPace / static_cast<float>(std::max(pace, 1)) *
                        (1 + static_cast<float>(std::max(bonus, -90)) / 100);
    return std::max(engine::ToInt(std::ceil(Length(path) / speed)), 1);
}

int SpeedBonusFor(int orderState) {
    const Bonus bonus = orderState == FreeGoState::GO_TRANSPORT ? Bonus::TransportSpeed
                        : orderState == FreeGoState::GO_SCOUT   ? Bonus::ScoutSpeed
                                                                : Bonus::MarchSpeed;
    return PlayerBonuses().Whole(bonus);
}

}  // namespace offline
