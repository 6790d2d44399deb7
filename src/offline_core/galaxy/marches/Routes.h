#pragma once

#include "offline_core/galaxy/map/Geometry.h"

#include <optional>

namespace offline {

/// The most points that a route has.
constexpr int kMaxRoutePoints = 32;

/// Which gates a route may lead through.
struct Passage {
    GuildId guild = 0;     ///< Those that this guild holds.
    bool anyGate = false;  ///< Any other too, when there is no other way.
};

/// The way round the barriers, ending `standOff` cells short of `to`. Every path and time that the client is quoted
/// and every march comes from here, so they agree.
std::optional<Path> PlanRoute(int map, Spot from, Spot to, Passage passage, float standOff = 0);

/// How far from a target of that type a fleet stops.
float StandOff(int type, int dataId);

/// `pace` is the fleet's (100 is usual, more is slower), `bonus` a percentage of extra speed. At least 1.
int TravelSeconds(const Path& path, int pace, int bonus);

/// The player's speed bonus for an order.
int SpeedBonusFor(int orderState);

}  // namespace offline
