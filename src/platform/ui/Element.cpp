/*
 * Holds the rectangle, alpha and depth that widgets and panels share. The setters return early
 * when nothing changes; otherwise they store the value first and then tell the change tracker, the
 * subclass or the stage, so that those see the new state. The geometry queries all start from
 * LocalRect, which is built from the size and pivot, and carry it through the node's transforms.
 */
#include "platform/ui/Element.h"

#include "platform/scene/BranchChanges.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/Stage.h"

namespace ui {
namespace {

// NaN becomes 0 as well; left in, it would never equal itself and every SetSize would count as a
// change.
float SaneLength(float length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

}  // namespace

REGISTER_COMPONENT(Element);

Vec2 Element::Size() const {
    RefreshExtent();
    return m_Extent;
}

void Element::SetSize(Vec2 size) {
    size = {SaneLength(size.x), SaneLength(size.y)};
    if (size == m_Extent) return;
    m_Extent = size;
    if (const Node* node = GetNode().Get()) engine::BranchChanges::Changed(*node);
    OnReshaped();
}

void Element::SetPivot(ui::Pivot pivot) {
    const Ref<Node> node = GetNode();
    const Vec2 shift = Size() * (PivotFraction(pivot) - PivotFraction(m_Origin));
    // The shift is in the node's own space, so it is scaled and then rotated into the parent's.
    // The element must be on a node. An unchanged pivot gives a zero shift.
    node->SetLocalPosition(node->LocalPosition() + node->LocalRotation() * (Vec3(shift) * node->LocalScale()));
    SetPivotOnly(pivot);
}

void Element::SetPivotOnly(ui::Pivot pivot) {
    if (pivot == m_Origin) return;
    m_Origin = pivot;
    if (const Node* node = GetNode().Get()) engine::BranchChanges::Changed(*node);
    OnReshaped();
}

Rect Element::LocalRect() const {
    const Vec2 size = Size();
    // A 100 by 100 element with a pivot fraction of one half starts at (-50, -50).
    return {-size * PivotFraction(m_Origin), size};
}

std::array<Vec3, 4> Element::WorldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [this](Vec2 corner) { return GetNode()->ToWorld(Vec3(corner)); });
    return corners;
}

Rect Element::RectIn(const Ref<Node>& space) const {
    return Transformed(LocalRect(), SpaceChange(*GetNode(), space.Get()));
}

Rect Element::ScreenRect() const {
    return ToScreen(*GetNode(), LocalRect());
}

void Element::SetAlpha(float alpha) {
    // Written so that NaN fails the comparison and gives 0; 1.5 gives 1.
    alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0;
    if (alpha == m_Alpha) return;
    m_Alpha = alpha;
    if (const Node* node = GetNode().Get()) engine::BranchChanges::Changed(*node);
    if (IsRunning()) Stage::Fade(*this);
}

float Element::FinalAlpha() const {
    float alpha = 1;
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        for (const Ref<Element>& element : node->GetComponents<Element>()) {
            if (element->IsEnabled()) alpha *= element->m_Alpha;
        }
    }
    return alpha;
}

// Panels inherit from panels and widgets from widgets. A widget's search ends at the nearest node
// with a panel, after looking at a widget on that same node.
int Element::Depth() const {
    if (m_Depth) return *m_Depth;
    if (IsPanel()) {
        const Ref<Panel> above = ParentPanel();
        return above ? above->Depth() : 0;
    }
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<Element> widget = node->GetComponent<Widget>();
        if (widget && widget->m_Depth) return *widget->m_Depth;
        if (node->GetComponent<Panel>()) break;
    }
    return 0;
}

void Element::SetDepth(int depth) {
    // An unset depth differs from an explicit 0, which stops inheritance, so setting 0 on a fresh
    // element still counts as a change.
    if (m_Depth == Maybe<int>(depth)) return;
    m_Depth = depth;
    // The depth of a member that does not run still passes down to those below it.
    Stage::Invalidate(*this);
}

Ref<ui::Anchors> Element::Anchors() {
    return GetOrAddComponent<ui::Anchors>();
}

void Element::UpdateAnchors() {
    // Looks the component up rather than calling Anchors(), which would add one.
    if (const Ref<ui::Anchors> anchors = GetComponent<ui::Anchors>()) anchors->Update();
}

}  // namespace ui
