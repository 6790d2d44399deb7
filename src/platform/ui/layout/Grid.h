#pragma once

#include "platform/ui/layout/Arranger.h"

namespace ui {

/// Puts its children's positions at the centres of equal cells. Its pivot names a cell: with the top left one, the
/// first child is at (0, 0). A template's `anchor` puts that cell's edge, not its centre, at the anchor.
class Grid : public Arranger {
public:
    /// The direction in which a line fills. `CellSnap` only rounds each child's place to a cell.
    enum class Arrangement { Horizontal, Vertical, CellSnap };

    Vec2 cell{100, 100};
    Arrangement arrangement = Arrangement::Horizontal;
    /// Cells in a line before the next begins; 0 for one endless line.
    int perLine = 0;

private:
    void OnCreated() override;
    /// Moves the node from the anchored edge to the first cell's centre, once.
    void TakeAnchor();
    void Place(const std::vector<Ref<Node>>& items) override;
    void Snap(const std::vector<Ref<Node>>& items) const;

    FIELDS(cell, arrangement, perLine);
};
ENUM_NAMES(Grid::Arrangement, Horizontal, Vertical, CellSnap);

}  // namespace ui
