#pragma once

#include <algorithm>
#include <array>

#include "core_api/enums/ObjectType.h"

/// The object rows of what a guild builds, and of what lies in its territory.
namespace guild_object {

constexpr int kMainBase = 20201;
constexpr int kSubBase1 = 20202;
constexpr int kSubBase2 = 20203;
constexpr int kSatellite = 20301;
/// These two: helium, iron, gold and dark matter.
constexpr std::array kResourcePlanets{20101, 20111, 20121, 20131};
constexpr std::array kResourceStars{20001, 20011, 20021, 20031};

constexpr bool IsBase(int64_t id) {
    return id >= kMainBase && id <= kSubBase2;
}

/// A planet, base or satellite that a guild has placed on the map, by its object type.
constexpr bool IsBuildingType(int type) {
    return type == ObjectType::LEAGUE_PLANET || type == ObjectType::LEAGUE_BASE || type == ObjectType::LEAGUE_SATELLITE;
}

/// The resource's place in its list, or -1.
constexpr int ResourceOf(const std::array<int, 4>& objects, int64_t id) {
    const auto found = std::ranges::find(objects, id);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

}  // namespace guild_object
