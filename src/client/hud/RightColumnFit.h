#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Table;
}  // namespace ui

/// Keeps the HUD's right column above the settings gear under it, at a size that can be read and tapped. A column too
/// long for the room is drawn smaller, from its top; one that would have to shrink below `kLeastScale` takes a second
/// column to its left instead, and the buttons that stand beside it move out by as much.
class RightColumnFit : public engine::Component {
public:
    static constexpr float kLeastScale = 0.85f;

    /// `beside` are the buttons that stand to the column's left.
    void SetUp(const Ref<ui::Table>& table, const Ref<Node>& gear, const std::vector<Ref<Node>>& beside);
    /// Fits the column once its table has been laid out; a change of columns lays it out again later.
    void Fit();

private:
    Ref<ui::Table> m_Table;
    Ref<Node> m_Gear;
    /// Where the table and the buttons beside it stand with one column.
    Vec3 m_TablePlace;
    std::vector<std::pair<Ref<Node>, Vec3>> m_Beside;
};
