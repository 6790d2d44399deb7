/*
 * Does the arithmetic of the map: packs cells into ids, turns tiles into boxes of cells, and
 * measures, cuts and tests paths. Boxes leave out their right and top edges throughout, so
 * neighbouring boxes share no cell. Path tests take one leg at a time, and IsCrossedBy clips that
 * leg against the box first in x and then in y.
 */
#include "offline_core/galaxy/map/Geometry.h"

#include <algorithm>
#include <cmath>

namespace offline {
namespace {

// The sign bit, which makes a cell's key negative and so tells it from a march id.
constexpr uint64_t kCellKeyMark = uint64_t{1} << 63;

Spot Blend(Spot from, Spot to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

/// Narrows [enter, leave] to the part of a segment that lies between two parallel edges; false when none does.
bool ClipToSlab(float start, float step, float low, float high, float& enter, float& leave) {
    // A segment parallel to the edges is wholly inside or outside; dividing by its step would
    // fail.
    if (step == 0) {
        return start >= low && start < high;
    }
    const float atLow = (low - start) / step;
    const float atHigh = (high - start) / step;
    // Min and max put the two edges in order for either direction. From 0 to 100 across the slab
    // 20 to 50, the part left is 0.2 to 0.5.
    enter = std::max(enter, std::min(atLow, atHigh));
    leave = std::min(leave, std::max(atLow, atHigh));
    return enter < leave;
}

}  // namespace

float Distance(Spot a, Spot b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

Cell Cell::At(int map, Spot spot) {
    // Floor rather than a plain cast, which would move -0.5 into cell 0 instead of -1.
    return {map, static_cast<int>(std::floor(spot.x)), static_cast<int>(std::floor(spot.y))};
}

Cell Cell::FromKey(ObjectId key) {
    if (!IsCellKey(key)) {
        return {};
    }
    return {static_cast<int16_t>(key >> 32), static_cast<int16_t>(key >> 16), static_cast<int16_t>(key)};
}

ObjectId Cell::Key() const {
    // The cut to 16 bits stops a negative value from spilling into its neighbours' bits; FromKey
    // reads -1 back as -1. Values must fit 16 signed bits to survive the trip.
    const auto bits = [](int value) { return uint64_t{static_cast<uint16_t>(value)}; };
    return static_cast<ObjectId>(kCellKeyMark | bits(map) << 32 | bits(x) << 16 | bits(y));
}

Cell Cell::TileCentre() const {
    // Cell 2607 becomes 2605: down to the tile's first cell, then half a tile on.
    return {map, x / kCellsPerTile * kCellsPerTile + kCellsPerTile / 2,
            y / kCellsPerTile * kCellsPerTile + kCellsPerTile / 2};
}

Box Box::Around(Cell centre, int reach) {
    // The + 1 takes in the last cell, as the right and top edges are excluded: reach 0 is a single
    // cell.
    return {centre.x - reach, centre.y - reach, centre.x + reach + 1, centre.y + reach + 1};
}

Box Box::OfTiles(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2) * kCellsPerTile, std::min(y1, y2) * kCellsPerTile, (std::max(x1, x2) + 1) * kCellsPerTile,
            (std::max(y1, y2) + 1) * kCellsPerTile};
}

Box Box::Footprint(Cell cell, int size) {
    const int x = cell.x / kCellsPerTile;
    const int y = cell.y / kCellsPerTile;
    return OfTiles(x - size, y - size, x + size, y + size);
}

bool Box::IsCrossedBy(Spot from, Spot to) const {
    float enter = 0;
    float leave = 1;
    // Both calls narrow the same enter and leave, so the leg must be within the box in x and y at
    // the same time.
    return ClipToSlab(from.x, to.x - from.x, static_cast<float>(left), static_cast<float>(right), enter, leave) &&
           ClipToSlab(from.y, to.y - from.y, static_cast<float>(bottom), static_cast<float>(top), enter, leave);
}

std::array<Spot, 4> Box::Corners() const {
    const Spot low{static_cast<float>(left), static_cast<float>(bottom)};
    const Spot high{static_cast<float>(right), static_cast<float>(top)};
    return {low, Spot{high.x, low.y}, high, Spot{low.x, high.y}};
}

float Length(const Path& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        length += Distance(path[i - 1], path[i]);
    }
    return length;
}

Path FirstPartOf(const Path& path, float length) {
    // Throws for an empty path.
    Path part{path.at(0)};
    length = std::max(length, 0.0f);
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = Distance(path[i - 1], path[i]);
        // With legs of 30 and 40 and a length of 50, the first leg is kept and the second is cut
        // at 20 / 40, its middle. A leg of length 0 never gets here, so there is no division by
        // zero.
        if (length < leg) {
            part.push_back(Blend(path[i - 1], path[i], length / leg));
            break;
        }
        part.push_back(path[i]);
        length -= leg;
    }
    return part;
}

bool Crosses(const Path& path, const Box& box) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (box.IsCrossedBy(path[i - 1], path[i])) {
            return true;
        }
    }
    // A path of one spot has no legs, so its spot is tested by itself.
    return !path.empty() && box.Contains(path.front());
}

}  // namespace offline
