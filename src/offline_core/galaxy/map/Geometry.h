#pragma once

#include "platform/base/Fields.h"

#include <array>
#include <cstdint>
#include <vector>

namespace offline {

/// A march id (positive) or the key of a cell (negative); 0 for nothing.
using ObjectId = std::int64_t;
using PlayerId = std::int64_t;
/// 0 for no guild.
using GuildId = std::uint32_t;

/// The player sees, and the tables count, tiles. The rules and the entries count cells.
constexpr int kCellsPerTile = 10;

constexpr bool IsCellKey(ObjectId id) {
    return id < 0;
}

/// A position on a map, in cells.
struct Spot {
    float x = 0;
    float y = 0;
    bool operator==(const Spot&) const = default;
    FIELDS(x, y);
};

float Distance(Spot a, Spot b);

/// One cell of one map. Map 0 does not exist.
struct Cell {
    int map = 0;
    int x = 0;
    int y = 0;

    static Cell At(int map, Spot spot);
    /// All zero for an id that is no cell key.
    static Cell FromKey(ObjectId key);

    ObjectId Key() const;
    Spot ToSpot() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    Cell TileCentre() const;
    constexpr Cell PlusTiles(int dx, int dy) const { return {map, x + dx * kCellsPerTile, y + dy * kCellsPerTile}; }
    bool operator==(const Cell&) const = default;
    FIELDS(map, x, y);
};

/// A rectangle of cells. `right` and `top` lie just outside it.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static Box Around(Cell centre, int reach);
    /// From one tile to another, both included.
    static Box OfTiles(int x1, int y1, int x2, int y2);
    /// The tile of `cell` and `size` more on every side.
    static Box Footprint(Cell cell, int size);

    bool Contains(Cell cell) const { return cell.x >= left && cell.x < right && cell.y >= bottom && cell.y < top; }
    bool Contains(Spot spot) const { return spot.x >= left && spot.x < right && spot.y >= bottom && spot.y < top; }
    bool Contains(const Box& box) const {
        return box.left >= left && box.right <= right && box.bottom >= bottom && box.top <= top;
    }
    bool Overlaps(const Box& box) const {
        return box.left < right && left < box.right && box.bottom < top && bottom < box.top;
    }
    bool IsCrossedBy(Spot from, Spot to) const;
    Box Grown(int cells) const { return {left - cells, bottom - cells, right + cells, top + cells}; }
    std::array<Spot, 4> Corners() const;
};

/// Straight legs from spot to spot. Never empty.
using Path = std::vector<Spot>;

float Length(const Path& path);
/// The path as far as `length` cells from its start.
Path FirstPartOf(const Path& path, float length);
bool Crosses(const Path& path, const Box& box);

}  // namespace offline
