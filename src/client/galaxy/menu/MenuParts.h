#pragma once

#include <string_view>

#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Arranger.h"

// For the parts of the galaxy menu's frames that a template may leave out.

/// The label at a path; empty while `under` or the label is missing.
inline Ref<ui::Label> FindLabel(const Ref<Node>& under, std::string_view path) {
    return under ? under->Find<ui::Label>(path) : nullptr;
}

/// Places a grid's or a table's children again now; nothing while the node or its arranger is missing.
inline void RepositionIfPresent(const Ref<Node>& node) {
    if (!node) return;
    if (const Ref<ui::Arranger> arranger = node->GetComponent<ui::Arranger>()) arranger->Reposition();
}
