#pragma once

#include <utility>
#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class UI_ItemIcon_Old;
namespace ui {
class Arranger;
class ScrollSpring;
class ScrollView;
}  // namespace ui

/// What the stage and race pages share: their text panels, which spring back when the text fits, and their
/// reward rows, whose icons are kept and only hidden when fewer rewards follow.
namespace pve_parts {

/// A scroll view whose content springs back to where it started when it fits the view, and stays inside otherwise.
struct SpringScroll {
    Ref<ui::ScrollView> view;
    Ref<ui::ScrollSpring> spring;
    Vec2 origin;

    /// Once; the drag's end runs `onDragFinished`, which calls `Settle`.
    void Bind(const Ref<ui::ScrollView>& scrollView, Action<> onDragFinished);
    void Settle();
    void ResetToStart();
};

/// The items of a drop group that have an item row, each with the count at its place (0 when the counts end first).
std::vector<std::pair<ItemData, int>> Rewards(int dropGroup);

/// Shows the rewards of a drop group under `grid`, growing `pool` as needed and hiding the icons it does not use.
/// They nearly fill the grid's cells, so that their amounts can be read.
void ShowRewards(const Ref<ui::Arranger>& grid, std::vector<Ref<UI_ItemIcon_Old>>& pool, int dropGroup);

}  // namespace pve_parts
