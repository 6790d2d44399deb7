#pragma once

#include "offline_core/galaxy/map/Geometry.h"

#include <optional>
#include <span>

namespace offline {

/// The shortest way between two spots that enters none of the obstacles and stays within `bounds`.
/// There is none when either end lies in an obstacle or the obstacles cut one off from the other.
std::optional<Path> FindPath(Spot from, Spot to, std::span<const Box> obstacles, const Box& bounds);

}  // namespace offline
