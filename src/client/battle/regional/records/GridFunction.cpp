/*
 * Converts between grid cells and positions by scaling with the cell size and shifting by the
 * anchor. Init stores the measures and ResizeGrid derives the full extent from them, so ResizeGrid
 * has to follow each Init that changes them.
 */
#include "client/battle/regional/records/GridFunction.h"

#include "platform/base/Checked.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

void GridFunction::Init(int row_, int col_, int gridWidth_, int gridHeight_, int shipHeight_) {
    row = row_;
    col = col_;
    gridWidth = gridWidth_;
    gridHeight = gridHeight_;
    shipHeight = shipHeight_;
}

void GridFunction::ResizeGrid() {
    _gridSize = {static_cast<float>(gridWidth * col), static_cast<float>(gridHeight * row)};
}

// Cell 2 with width 100 and anchor 0.5 gives x = 250, the middle of the span from 200 to 300.
Vec3 GridFunction::GetCellPosition_3(int x, int y) const {
    return {(x + anchorPos.x) * gridWidth, static_cast<float>(shipHeight), (y + anchorPos.y) * gridHeight};
}

Vec2 GridFunction::GetCellPosition_2(int x, int y) const {
    return {(x + anchorPos.x) * gridWidth, (y + anchorPos.y) * gridHeight};
}

Vec3 GridFunction::GetCellPosition_2(const Grid_Coordinate& cell) const {
    const Vec2 flat = GetCellPosition_2(cell.x, cell.y);
    return {flat.x, flat.y, 0};
}

// Shifts the origin by the anchor's share of the extent: with 10 columns of 100 and anchor 0.5, x
// = 750 becomes 250, which is column 2.
Vec3 GridFunction::UprightToGridPosition(Vec3 p) const {
    return {p.x - _gridSize.x * anchorPos.x, p.y, p.z - anchorPos.y * _gridSize.y};
}

Vec2 GridFunction::UprightToGridPosition(Vec2 p) const {
    return {p.x - _gridSize.x * anchorPos.x, p.y - anchorPos.y * _gridSize.y};
}

namespace {

// A grid without a cell size puts everything in cell 0 instead of dividing by zero.
int CellOf(float offset, int cellSize) {
    return cellSize == 0 ? 0 : engine::ToInt(offset / static_cast<float>(cellSize));
}

}  // namespace

Grid_Coordinate GridFunction::ConvertPositionToGrid(Vec3 p) const {
    const Vec3 q = UprightToGridPosition(p);
    return {CellOf(q.x, gridWidth), CellOf(q.z, gridHeight)};
}

Grid_Coordinate GridFunction::ConvertPositionToGrid(Vec2 p) const {
    const Vec2 q = UprightToGridPosition(p);
    return {CellOf(q.x, gridWidth), CellOf(q.y, gridHeight)};
}

Vec3 GridFunction::ConvertToGoPosition(const Ref<engine::Node>& go, Vec3 p) {
    return go ? go->ToLocal(p) : p;
}

Vec3 GridFunction::ConvertToWorldPosition(Vec3 p) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->ViewportToWorld(p) : p;
}
