/*
 * Lays children out in columns and rows that are as large as their largest items. Place first
 * measures each item and feeds its footprint to two Tracks, then turns the track sizes into
 * starts, and last moves the items. The order matters, because no start is known until every item
 * has been measured.
 */
#include "platform/ui/layout/Table.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

namespace ui {
namespace {

/// What an item covers round its position, in its parent's units.
Rect Footprint(const Ref<Node>& item, bool includeHidden) {
    // A negative scale swaps the corners, so they are sorted again after scaling.
    const Rect bounds = BoundsOf(item, nullptr, includeHidden);
    const Vec2 scale = item->LocalScale().XY();
    return Rect::MinMax(Vec2::Min(bounds.Min() * scale, bounds.Max() * scale),
                        Vec2::Max(bounds.Min() * scale, bounds.Max() * scale));
}

/// The columns or the rows of a table.
struct Tracks {
    std::vector<float> sizes;
    std::vector<float> starts;
    float total = 0;

    // An index may be at most one past the end; Place goes through the items in order, which
    // ensures it.
    void Fit(size_t index, float size) {
        if (index == sizes.size()) sizes.push_back(0);
        sizes[index] = std::max(sizes[index], size);
    }
    // Starts lie inside the padding. Sizes 50 and 30 with padding 5 and gap 10 give starts 5 and
    // 75 and a total of 110. Call it once, after the last Fit.
    void LineUp(float padding, float gap) {
        for (const float size : sizes) {
            if (!starts.empty()) total += gap;
            starts.push_back(total + padding);
            total += size + 2 * padding;
        }
    }
};

}  // namespace

REGISTER_COMPONENT(Table);

void Table::Place(const std::vector<Ref<Node>>& items) {
    // With no items this can be 0, but then the loops that divide by it don't run.
    const size_t perRow = columns > 0 ? columns : items.size();
    std::vector<Rect> footprints;
    Tracks across, rows;
    for (size_t i = 0; i < items.size(); ++i) {
        footprints.push_back(cell ? Rect::MinMax(*cell * -0.5f, *cell * 0.5f) : Footprint(items[i], !skipHidden));
        across.Fit(i % perRow, footprints[i].width);
        rows.Fit(i / perRow, footprints[i].height);
    }
    across.LineUp(padding.x, gap.x);
    rows.LineUp(padding.y, gap.y);

    Vec2 fraction = PivotFraction(Pivot());
    const Vec2 align = cellAlign ? PivotFraction(*cellAlign) : fraction;
    // Done after `align` is taken, so children still sit at the top of their cells.
    if (direction == Direction::Up && fraction.y == 1) fraction.y = 0;
    const Vec2 origin = Vec2{across.total, rows.total} * fraction;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t column = i % perRow, row = i / perRow;
        const Vec2 size{across.sizes[column], rows.sizes[row]};
        const float bottom = direction == Direction::Up ? rows.starts[row] : rows.total - rows.starts[row] - size.y;
        const Vec2 corner = Vec2{across.starts[column], bottom} + (size - footprints[i].Size()) * align;
        // Taking off the footprint's minimum turns the corner into the item's own position, which
        // need not be at its middle.
        MoveTo(items[i], corner - footprints[i].Min() - origin);
    }
}

}  // namespace ui
