/*
 * Keeps the right column clear of the settings gear, first by choosing one or two table columns
 * and then by shrinking what is still too long. SetUp stores the starting positions, and Fit works
 * from those and not from current ones, so repeated runs do not add up.
 */
#include "client/hud/RightColumnFit.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(RightColumnFit);

namespace {

/// Between the column's last entry and the settings gear under it.
constexpr float kGearClearance = 6;

}  // namespace

void RightColumnFit::SetUp(const Ref<ui::Table>& table, const Ref<Node>& gear, const std::vector<Ref<Node>>& beside) {
    m_Table = table;
    m_Gear = gear;
    m_TablePlace = table->GetNode()->LocalPosition();
    m_Beside.clear();
    for (const Ref<Node>& part : beside) {
        if (part) m_Beside.emplace_back(part, part->LocalPosition());
    }
}

void RightColumnFit::Fit() {
    if (!m_Table || !m_Gear) return;
    const Ref<Node> column = m_Table->GetNode();
    const Ref<Node> holder = column->Parent();
    const Ref<ui::Element> gear = m_Gear->GetComponent<ui::Element>();
    if (!holder || !gear) return;
    const float room = std::max(m_TablePlace.y - gear->RectIn(holder).YMax() - kGearClearance, 0.0f);
    // How long and how wide the entries are in one column.
    float length = 0, width = 0;
    for (const Ref<Node>& entry : column->Children()) {
        if (!entry->IsActive()) continue;
        const Rect bounds = m_Table->cell ? Rect::MinMax({}, *m_Table->cell) : ui::BoundsOf(entry, column);
        length += bounds.height;
        width = std::max(width, bounds.width);
    }
    // A second column is used only if shrinking to kLeastScale would still leave one column too
    // long.
    const int columns = length * kLeastScale > room ? 2 : 1;
    if (columns != m_Table->columns) {
        m_Table->columns = columns;
        const float out = static_cast<float>(columns - 1) * width;
        column->SetLocalPosition(m_TablePlace - Vec3{out / 2, 0, 0});
        for (const auto& [part, place] : m_Beside) {
            if (part) part->SetLocalPosition(place - Vec3{out, 0, 0});
        }
        // The new layout can bring Fit back, but columns then matches and this branch is skipped.
        m_Table->RepositionLater();
    }
    const float depth = -ui::BoundsOf(column).y;
    // With room 400 and depth 500 the scale is 0.8; a column that fits returns to full size.
    column->SetLocalScale(depth > room && depth > 0 ? room / depth : 1.0f);
}
