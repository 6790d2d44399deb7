#pragma once

#include "platform/ui/layout/Arranger.h"

namespace ui {

/// Packs children of any size into rows and columns, each as large as its largest widgets.
class Table : public Arranger {
public:
    enum class Direction { Down, Up };

    /// 0 is one row, 1 one column.
    int columns = 0;
    /// An upward table with a top pivot starts at its node and grows up from it.
    Direction direction = Direction::Down;
    /// Room on every side of every cell.
    Vec2 padding;
    /// Room between cells only.
    Vec2 gap;
    /// Where a child sits in a cell that is larger than it; by default where the table's pivot says.
    Maybe<ui::Pivot> cellAlign;
    /// Gives every cell this size, centred on its child's place, whatever the child covers: for children with a glow
    /// or a badge that reaches out of their cell and should not push their neighbours away.
    Maybe<Vec2> cell;

private:
    void Place(const std::vector<Ref<Node>>& items) override;

    FIELDS(columns, direction, padding, gap, cellAlign, cell);
};
ENUM_NAMES(Table::Direction, Down, Up);

}  // namespace ui
