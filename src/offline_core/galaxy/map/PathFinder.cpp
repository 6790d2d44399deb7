/*
 * Finds a shortest path by an A* search over a small set of points: the two ends and the corners
 * of the slightly enlarged obstacles. `FindPath` first tries the straight line, then repeatedly
 * settles the most promising waypoint and improves the others it can see, until the goal's turn
 * comes. Since `bounds` is a box, a straight leg between two points inside it cannot leave it, so
 * only the points are checked.
 */
#include "offline_core/galaxy/map/PathFinder.h"

#include <algorithm>
#include <limits>

namespace offline {
namespace {

/// How far from an obstacle's corner a fleet turns, in cells.
constexpr int kClearance = 15;
// Fixed places in the waypoint list; `ListWaypoints` must put the two ends there first.
constexpr size_t kStart = 0;
constexpr size_t kGoal = 1;

struct Waypoint {
    Spot spot;
    float cost = std::numeric_limits<float>::infinity();
    size_t previous = kStart;
    bool settled = false;
};

bool IsFree(Spot spot, std::span<const Box> obstacles) {
    return std::ranges::none_of(obstacles, [&](const Box& box) { return box.Contains(spot); });
}

bool IsClear(Spot from, Spot to, std::span<const Box> obstacles) {
    return std::ranges::none_of(obstacles, [&](const Box& box) { return box.IsCrossedBy(from, to); });
}

/// A shortest path only ever turns at a corner, so the ends and the corners are all that has to be searched.
std::vector<Waypoint> ListWaypoints(Spot from, Spot to, std::span<const Box> obstacles, const Box& bounds) {
    std::vector<Waypoint> waypoints{{.spot = from, .cost = 0}, {.spot = to}};
    for (const Box& obstacle : obstacles) {
        for (const Spot corner : obstacle.Grown(kClearance).Corners()) {
            // A corner may lie off the map or inside a neighbouring obstacle, where no fleet could
            // turn.
            if (bounds.Contains(corner) && IsFree(corner, obstacles)) {
                waypoints.push_back({.spot = corner});
            }
        }
    }
    return waypoints;
}

// Ranks by the cost so far plus the straight distance to the goal. That never overestimates, so
// the goal's cost is final once it is picked. Unreached waypoints have an infinite estimate, which
// is not below the initial best, so the result is empty when nothing reachable is left.
std::optional<size_t> MostPromising(const std::vector<Waypoint>& waypoints) {
    std::optional<size_t> best;
    float bestEstimate = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const float estimate = waypoints[i].cost + Distance(waypoints[i].spot, waypoints[kGoal].spot);
        if (!waypoints[i].settled && estimate < bestEstimate) {
            best = i;
            bestEstimate = estimate;
        }
    }
    return best;
}

// Needs a goal that has been reached, as it follows `previous` back to the start and then reverses
// the list.
Path TraceBack(const std::vector<Waypoint>& waypoints) {
    Path path;
    for (size_t i = kGoal; i != kStart; i = waypoints[i].previous) {
        path.push_back(waypoints[i].spot);
    }
    path.push_back(waypoints[kStart].spot);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

std::optional<Path> FindPath(Spot from, Spot to, std::span<const Box> obstacles, const Box& bounds) {
    if (!bounds.Contains(from) || !bounds.Contains(to) || !IsFree(from, obstacles) || !IsFree(to, obstacles)) {
        return std::nullopt;
    }
    if (IsClear(from, to, obstacles)) {
        return Path{from, to};
    }

    std::vector<Waypoint> waypoints = ListWaypoints(from, to, obstacles, bounds);
    while (const std::optional<size_t> index = MostPromising(waypoints)) {
        if (*index == kGoal) {
            return TraceBack(waypoints);
        }
        // The reference stays good because the list does not grow during the search.
        Waypoint& current = waypoints[*index];
        current.settled = true;
        for (Waypoint& next : waypoints) {
            const float cost = current.cost + Distance(current.spot, next.spot);
            // The cheap comparisons come first, since `IsClear` goes through the obstacles for
            // each pair.
            if (!next.settled && cost < next.cost && IsClear(current.spot, next.spot, obstacles)) {
                next.cost = cost;
                next.previous = *index;
            }
        }
    }
    return std::nullopt;
}

}  // namespace offline
