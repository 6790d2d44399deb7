#pragma once

#include "platform/scene/Node.h"

namespace ui {

/// Numbers the panels at and below a node, hidden ones too, from `firstDepth` up without changing their order.
/// Gives the last depth used; one less than `firstDepth` when there is no panel.
int RestackPanels(Ref<Node> root, int firstDepth);

}  // namespace ui
