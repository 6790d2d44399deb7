#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Drawable;
}  // namespace engine

/// The look of the battle grid: the plane "Grid", whose texture repeats per cell, and the rings under "Orbits".
class GridCtrl : public engine::Component {
public:
    void SetUp(Ref<engine::Camera> camera);
    /// The fine lines repeat five times a cell, the coarse once; the cell sizes are not used.
    void SetGrid(int row, int col, int gridWidth, int gridHeight);
    Vec2 FineScale() const { return fineScale_; }

private:
    Ref<engine::Drawable> gridMat_;
    Ref<Node> orbits_;
    Ref<engine::Camera> camera_;
    Vec2 fineScale_;
};
