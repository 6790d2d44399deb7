/*
 * Links a component to the panel that draws it: it finds the nearest panel, asks that panel's
 * canvas for a redraw, and tells Stage when the component is enabled, disabled or moved in the
 * hierarchy.
 */
#include "platform/ui/Layered.h"

#include "platform/ui/Panel.h"
#include "platform/ui/drawing/PanelCanvas.h"
#include "platform/ui/drawing/Stage.h"

namespace ui {

Ref<Panel> Layered::ParentPanel() const {
    // A panel starts at its parent, or it would find itself; one without a parent has no panel.
    const Ref<Node> start = IsPanel() ? GetNode()->Parent() : GetNode();
    return start ? start->FindInParents<Panel>() : nullptr;
}

void Layered::Redraw() const {
    if (const Panel* panel = m_DrawnBy.Get()) panel->m_Canvas->Invalidate();
}

void Layered::OnEnabled() {
    Redraw();
    Stage::Invalidate(*this);
}

void Layered::OnDisabled() {
    Stage::Invalidate(*this);
}

void Layered::OnHierarchyChanged() {
    Stage::Invalidate(*this);
}

}  // namespace ui
