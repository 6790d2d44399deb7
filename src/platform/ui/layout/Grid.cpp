/*
 * Sets children out in lines of equal cells about the pivot, or rounds each one's present place to
 * the cell size. A template anchor is first turned into a pivot.
 */
#include "platform/ui/layout/Grid.h"

#include "platform/scene/ComponentType.h"

namespace ui {

REGISTER_COMPONENT(Grid);

void Grid::OnCreated() {
    TakeAnchor();
}

void Grid::TakeAnchor() {
    if (!m_Anchor) return;
    // Must come before the reset, since Pivot() reads the anchor; the reset makes later calls do
    // nothing.
    SetPivot(Pivot());
    m_Anchor.Reset();
    const Vec2 toCellCenter = (Vec2{0.5f, 0.5f} - PivotFraction(Pivot())) * cell;
    MoveTo(GetNode(), GetNode()->LocalPosition().XY() + toCellCenter);
}

void Grid::Place(const std::vector<Ref<Node>>& items) {
    // A hidden page may lay out its grid before the grid is first shown and created.
    TakeAnchor();
    if (arrangement == Arrangement::CellSnap) return Snap(items);
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const int lineLength = perLine > 0 ? std::min(perLine, count) : count;
    const auto centerOf = [&](int along, int line) {
        return (arrangement == Arrangement::Horizontal ? Vec2(along, -line) : Vec2(line, -along)) * cell;
    };

    const Vec2 fraction = PivotFraction(Pivot());
    // Seven items, three to a line, cells 100 by 80, Horizontal: the far corner is (200, -160), so
    // a centre pivot gives origin (100, -80) and the first item lands at (-100, 80).
    const Vec2 origin = centerOf(lineLength - 1, (count - 1) / lineLength) * Vec2{fraction.x, 1 - fraction.y};
    for (int i = 0; i < count; ++i) MoveTo(items[i], centerOf(i % lineLength, i / lineLength) - origin);
}

void Grid::Snap(const std::vector<Ref<Node>>& items) const {
    for (const Ref<Node>& item : items) {
        Vec2 position = item->LocalPosition().XY();
        for (const int axis : {0, 1}) {
            // A zero or negative size leaves that axis as it is.
            if (cell[axis] > 0) position[axis] = std::round(position[axis] / cell[axis]) * cell[axis];
        }
        MoveTo(item, position);
    }
}

}  // namespace ui
