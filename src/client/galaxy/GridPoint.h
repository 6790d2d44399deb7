#pragma once

#include <compare>

/// A whole point of the galaxy map, in map units, or a cell or cell corner counted in cells.
struct GridPoint {
    int x = 0;
    int y = 0;
    auto operator<=>(const GridPoint&) const = default;
};
