/*
 * Sorts a branch's panels by the depth they have and numbers them afresh without gaps.
 */
#include "platform/ui/PanelOrder.h"

#include <algorithm>

#include "platform/ui/Panel.h"

namespace ui {

int RestackPanels(Ref<Node> root, int firstDepth) {
    std::vector<Ref<Panel>> panels = root->FindAllInChildren<Panel>(true);
    // Stable, so that panels of equal depth keep the order in which they were found.
    std::ranges::stable_sort(panels, {}, [](const Ref<Panel>& panel) { return panel->Depth(); });
    int depth = firstDepth - 1;
    for (const Ref<Panel>& panel : panels) panel->SetDepth(++depth);
    return depth;
}

}  // namespace ui
