#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

namespace engine {
class Node;
}

/// A cell of the regional battle's grid. Records share one object, so that a correction made through one is seen
/// through every record that holds it.
struct Grid_Coordinate {
    int x = 0;
    int y = 0;

    Grid_Coordinate operator+(const Grid_Coordinate& b) const { return {x + b.x, y + b.y}; }
    Grid_Coordinate operator+(int n) const { return {x + n, y + n}; }
    Grid_Coordinate operator-(const Grid_Coordinate& b) const { return {x - b.x, y - b.y}; }
    Grid_Coordinate operator-(int n) const { return {x - n, y - n}; }
    bool operator==(const Grid_Coordinate&) const = default;
};

using GridCell = Shared<Grid_Coordinate>;

inline GridCell MakeCell(int x, int y) {
    return MakeShared<Grid_Coordinate>(Grid_Coordinate{x, y});
}

/// The geometry of the battle grid: cell x runs along world x, cell y along world z, and ships fly at `shipHeight`.
class GridFunction {
public:
    void Init(int row, int col, int gridWidth, int gridHeight, int shipHeight);
    /// Only this gives the grid an extent; until then `UprightToGridPosition` changes nothing.
    void ResizeGrid();

    /// The world position of a cell's reference point (its centre by default) at ship height.
    Vec3 GetCellPosition_3(int x, int y) const;
    Vec3 GetCellPosition_3(const Grid_Coordinate& cell) const { return GetCellPosition_3(cell.x, cell.y); }
    Vec2 GetCellPosition_2(int x, int y) const;
    /// The two values of GetCellPosition_2, with z = 0.
    Vec3 GetCellPosition_2(const Grid_Coordinate& cell) const;

    Vec3 UprightToGridPosition(Vec3 p) const;
    Vec2 UprightToGridPosition(Vec2 p) const;
    /// Truncated toward zero, so a point half a cell to the left of the grid is still in column 0.
    Grid_Coordinate ConvertPositionToGrid(Vec3 p) const;
    Grid_Coordinate ConvertPositionToGrid(Vec2 p) const;
    /// `p` in the local space of `go`; `p` itself without one.
    static Vec3 ConvertToGoPosition(const Ref<engine::Node>& go, Vec3 p);
    /// The world point of a viewport point for the main camera; the point itself without one.
    static Vec3 ConvertToWorldPosition(Vec3 p);

    int Row() const { return row; }
    int Col() const { return col; }
    int GridWidth() const { return gridWidth; }
    int GridHeight() const { return gridHeight; }
    int ShipHeight() const { return shipHeight; }
    Vec2 AnchorPos() const { return anchorPos; }
    void SetAnchorPos(Vec2 anchor) { anchorPos = anchor; }

private:
    int row = 0;
    int col = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    int shipHeight = 0;
    Vec2 anchorPos{0.5f, 0.5f};
    Vec2 _gridSize;
};
