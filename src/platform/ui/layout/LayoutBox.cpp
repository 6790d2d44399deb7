/*
 * Works out the size and place of each box in a tree. PlaceIn sizes a box against its area, then
 * Put stores the result and places the children inside it, so places are handed down from the top.
 * Sizes go the other way: a box whose side is left open asks its children through SizeIn,
 * NaturalSize and the line or cell helpers. Those change no box, so a size can be asked for
 * repeatedly before anything is placed. The y axis points up, so columns and rows of cells start
 * at YMax and go down.
 */
#include "platform/ui/layout/LayoutBox.h"

#include <algorithm>
#include <ranges>

namespace ui {
namespace {

using Kind = Length::Kind;

// Infinity survives the adding and subtracting of gaps, margins and padding, so an open axis can
// still be told by a plain comparison.
constexpr float kUnknown = engine::math::kInfinity;

Vec2 SizeIn(const LayoutBox& box, Vec2 room, bool isInLine);

// A box with only an `offset` keeps its slot in the line; Put shifts it afterwards, and its
// neighbours stay.
bool StaysOutOfLine(const LayoutBox& box) {
    return box.anchor || box.fixedPosition || box.fills;
}

template <class Box>
auto LinedUp(Box& parent) {
    return parent.children | std::views::filter(std::not_fn(StaysOutOfLine));
}

int MainAxis(const LayoutBox& box) {
    return box.flow == Flow::Column ? 1 : 0;
}

float Fraction(Justify justify) {
    return justify == Justify::Center ? 0.5f : (justify == Justify::End ? 1.0f : 0.0f);
}

/// The room that each lined-up child takes, margins included. `room` may be unknown on either axis.
std::vector<Vec2> LineSlots(const LayoutBox& parent, Vec2 room) {
    const int main = MainAxis(parent);
    const bool canShare = room[main] != kUnknown;
    // Each child takes off one gap, so one is added first. With 300 of room, a gap of 10, a child
    // of 100 and shares of 1 and 3, 310 - 110 - 10 - 10 leaves 180, split into 45 and 135.
    float left = room[main] + parent.gap[main];
    float shares = 0;
    for (const LayoutBox& child : LinedUp(parent)) {
        const bool takesShare = canShare && child.size[main].kind == Kind::Share;
        shares += takesShare ? child.size[main].value : 0;
        left -= parent.gap[main] + child.margin.Total()[main] + (takesShare ? 0 : SizeIn(child, room, true)[main]);
    }
    std::vector<Vec2> slots;
    for (const LayoutBox& child : LinedUp(parent)) {
        Vec2 own = room;
        if (canShare && child.size[main].kind == Kind::Share) {
            // SizeIn takes the margin off a shared side again, so it is added here. An overfull
            // line gives shares of zero, not negative ones.
            own[main] = std::max(left, 0.0f) * child.size[main].value / shares + child.margin.Total()[main];
        }
        slots.push_back(SizeIn(child, own, true) + child.margin.Total());
    }
    return slots;
}

Vec2 LineSize(const LayoutBox& parent, const std::vector<Vec2>& slots) {
    const int main = MainAxis(parent);
    Vec2 size;
    for (const Vec2 slot : slots) {
        size[main] += slot[main] + parent.gap[main];
        size[1 - main] = std::max(size[1 - main], slot[1 - main]);
    }
    if (!slots.empty()) size[main] -= parent.gap[main];
    return size;
}

// The last row may be partly empty: 7 children in 3 columns make 3 rows. At least one row is
// counted, since CellSize divides by the result.
Vec2 CellCounts(const LayoutBox& parent) {
    const auto count = static_cast<float>(std::ranges::distance(LinedUp(parent)));
    const auto columns = static_cast<float>(parent.columns);
    return {columns, std::max(1.0f, std::ceil(count / columns))};
}

/// The cells are as large as the largest child, which may ask for an even share of `room`.
Vec2 CellSize(const LayoutBox& parent, Vec2 room) {
    // With 320 of room, a gap of 10 and 3 columns, a share is 330 / 3 - 10 = 100.
    const Vec2 share = (room + parent.gap) / CellCounts(parent) - parent.gap;
    Vec2 cell;
    for (const LayoutBox& child : LinedUp(parent)) {
        cell = Vec2::Max(cell, SizeIn(child, share, true) + child.margin.Total());
    }
    return cell;
}

Vec2 ContentSize(const LayoutBox& box, Vec2 known) {
    const Vec2 room = Vec2::Max(known - box.padding.Total(), {});
    if (box.flow == Flow::Cells) return (CellSize(box, room) + box.gap) * CellCounts(box) - box.gap;
    return LineSize(box, LineSlots(box, room));
}

/// The size along the axes that the template leaves open.
Vec2 NaturalSize(const LayoutBox& box, Vec2 known, Vec2 room, bool isInLine) {
    if (box.flow != Flow::None) return ContentSize(box, known) + box.padding.Total();
    // The width is infinite here if it is still open; otherwise the height is measured for that
    // width.
    if (box.measure) return box.measure(known.x);
    if (isInLine) {
        Vec2 largest;
        for (const LayoutBox& child : box.children) largest = Vec2::Max(largest, SizeIn(child, known, true));
        return largest + box.padding.Total();
    }
    const bool isPoint = box.anchor || box.offset || box.fixedPosition;
    return isPoint ? Vec2{} : Vec2::Max(room - box.margin.Total(), {});
}

Vec2 SizeIn(const LayoutBox& box, Vec2 room, bool isInLine) {
    Vec2 size{kUnknown, kUnknown};
    for (const int axis : {0, 1}) {
        const Length length = box.size[axis];
        if (length.kind == Kind::Units) size[axis] = length.value;
        if (length.kind == Kind::Fraction && room[axis] != kUnknown) size[axis] = room[axis] * length.value;
        // In unknown room this stays infinite, so the side falls back to its natural size below.
        if (length.kind == Kind::Share) size[axis] = std::max(0.0f, room[axis] - box.margin.Total()[axis]);
    }
    if (size.x != kUnknown && size.y != kUnknown) return size;
    const Vec2 natural = NaturalSize(box, size, room, isInLine);
    return {size.x == kUnknown ? natural.x : size.x, size.y == kUnknown ? natural.y : size.y};
}

void PlaceChildren(LayoutBox& parent);

/// Puts a box of `size` at the point `at` (a fraction) of `slot`.
void Put(LayoutBox& box, Vec2 size, Rect slot, Vec2 at) {
    const Vec2 corner = slot.Min() + box.margin.Min() + (slot.Size() - box.margin.Total() - size) * at;
    // The size must be stored before PlaceChildren, which reads it through Area(). A fixed
    // position overrides the slot, the pivot and the offset alike.
    box.extent = size;
    box.position = box.fixedPosition.value_or(corner + size * PivotFraction(box.pivot) + box.offset.value_or(Vec2{}));
    PlaceChildren(box);
}

void PlaceLine(LayoutBox& parent, Rect inner) {
    const int main = MainAxis(parent);
    const std::vector<Vec2> slots = LineSlots(parent, inner.Size());
    const float spare = inner.Size()[main] - LineSize(parent, slots)[main];
    const bool spreads = parent.justify == Justify::Spread && slots.size() > 1;
    // Spare room of 60 between 4 children adds 20 to each gap. A single child has no gap to widen
    // and stays at the start.
    const float gap = parent.gap[main] + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);
    const float across = Fraction(parent.items);

    float along = spare * Fraction(parent.justify);
    auto slot = slots.begin();
    for (LayoutBox& child : LinedUp(parent)) {
        const Rect place = main == 0 ? Rect{inner.x + along, inner.y, slot->x, inner.height}
                                     : Rect{inner.x, inner.YMax() - along - slot->y, inner.width, slot->y};
        // Along the line the slot fits exactly, so the fraction matters only across it. Start
        // means left in a column but top in a row, hence 1 - across for y.
        Put(child, *slot - child.margin.Total(), place, {across, 1 - across});
        along += (*slot++)[main] + gap;
    }
}

void PlaceCells(LayoutBox& parent, Rect inner) {
    const Vec2 cell = CellSize(parent, inner.Size());
    const Vec2 pitch = cell + parent.gap;
    const float left =
        inner.x + (inner.width + parent.gap.x - pitch.x * CellCounts(parent).x) * Fraction(parent.justify);
    int index = 0;
    for (LayoutBox& child : LinedUp(parent)) {
        // In 3 columns, index 4 gives the step (1, -1): second column, second row down.
        const Vec2 step{static_cast<float>(index % parent.columns), static_cast<float>(-(index / parent.columns))};
        const Rect place{Vec2{left, inner.YMax() - cell.y} + step * pitch, cell};
        Put(child, SizeIn(child, cell, true), place, {0.5f, 0.5f});
        ++index;
    }
}

void PlaceChildren(LayoutBox& parent) {
    const Rect inner = parent.padding.Shrink(parent.Area());
    if (parent.flow == Flow::Cells) PlaceCells(parent, inner);
    if (parent.flow == Flow::Row || parent.flow == Flow::Column) PlaceLine(parent, inner);
    for (LayoutBox& child : parent.children) {
        // Boxes outside the line are placed against the whole inner area, whatever the flow; one
        // that fills ignores the padding too.
        if (parent.flow == Flow::None || StaysOutOfLine(child)) child.PlaceIn(child.fills ? parent.Area() : inner);
    }
}

}  // namespace

void LayoutBox::PlaceIn(Rect area) {
    Put(*this, SizeIn(*this, area.Size(), false), area, PivotFraction(anchor.value_or(Pivot::Center)));
}

}  // namespace ui
