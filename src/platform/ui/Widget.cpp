/*
 * Tracks when a widget must be drawn again and offers helpers that measure, stack and clone
 * branches. A change of looks or shape goes through `Remesh`, which marks the mesh stale and asks
 * for a redraw; a mere move only redraws. `BoundsOf` walks the nodes recursively, carrying one
 * matrix into the target space.
 */
#include "platform/ui/Widget.h"

#include "platform/render/Material.h"
#include "platform/scene/BranchChanges.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/drawing/Stage.h"
#include "platform/ui/drawing/WidgetMesh.h"

namespace ui {
namespace {

// `toSpace` takes this node's space to the target's. `bounds` stays empty until the first
// rectangle is met, so that the origin is not drawn in by mistake.
void GatherBounds(const Node& node, const engine::Mat4& toSpace, bool isTop, bool includeHidden, Maybe<Rect>& bounds) {
    for (const engine::Component* component : node.AllComponents()) {
        const auto* element = dynamic_cast<const Element*>(component);
        if (!element || !element->IsEnabled()) continue;
        const auto* panel = dynamic_cast<const Panel*>(element);
        // A panel that does not clip has no extent of its own here, and the clip of the branch's
        // top node is ignored; in both cases the contents are measured instead.
        if (panel && (isTop || !panel->Clips())) continue;
        const Rect rect = Transformed(element->LocalRect(), toSpace);
        bounds = Enclosing(bounds.Or(rect), rect);
        // Nothing below shows outside the clip, so the children need no visit.
        if (panel) return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.ChildAt(i);
        // Skips the whole branch below a hidden child. The top node itself is not tested.
        if (!child.IsActive() && !includeHidden) continue;
        const auto toParent = engine::Mat4::TRS(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        GatherBounds(child, toSpace * toParent, false, includeHidden, bounds);
    }
}

}  // namespace

REGISTER_COMPONENT(Widget);

Gradient Gradient::Parse(std::string_view text) {
    const auto colors = engine::ParseAs<std::vector<Color>>(text);
    if (colors.size() != 2) engine::ThrowNotA(text, "pair of colours");
    return {colors[0], colors[1]};
}

Widget::Widget() : Element(Kind::Widget) {}
Widget::~Widget() = default;

void Widget::SetGrey(bool grey) {
    if (grey == m_Grey) return;
    m_Grey = grey;
    // Grey also affects the widgets below, so the stage is told; this widget's mesh stays as it
    // is.
    if (IsRunning()) Stage::Invalidate(*this);
}

bool Widget::IsVisible() const {
    if (!IsRunning() || FinalAlpha() <= 0) return false;
    const Ref<Panel> panel = ParentPanel();
    return panel && panel->Shows(const_cast<Widget*>(this));
}

void Widget::Remesh() {
    m_MeshIsStale = true;
    // There may be no node yet, as when a field is set before the widget is attached.
    if (const Node* node = GetNode().Get()) engine::BranchChanges::Changed(*node);
    Redraw();
}

Rect BoundsOf(const Ref<Node>& branch, const Ref<Node>& space, bool includeHidden) {
    Maybe<Rect> bounds;
    GatherBounds(*branch, SpaceChange(*branch, space ? space.Get() : branch.Get()), true, includeHidden, bounds);
    return bounds.Or({});
}

int NextDepth(const Ref<Node>& branch) {
    // Zero is the floor: a branch without widgets gives 0, and so does one whose greatest depth is
    // -5.
    int next = 0;
    for (const Ref<Widget>& widget : branch->FindAllInChildren<Widget>(true))
        next = std::max(next, widget->Depth() + 1);
    return next;
}

Ref<Node> AddChild(const Ref<Node>& parent, const Ref<Node>& source) {
    const int layer = parent->Layer();
    const Ref<Node> child = source->Clone(parent);
    // The clone brings the source's own transform along, which would offset it in the new parent.
    child->ResetTransform();
    if (child->Layer() != layer) child->SetLayerRecursively(layer);
    return child;
}

}  // namespace ui
