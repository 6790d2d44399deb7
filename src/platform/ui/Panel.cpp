/*
 * Places a panel's rectangle by adding two shifts to the one that `Element` gives: `SetBaseRect`
 * sets the first, scrolling moves the second. Clip tests and `OffsetToContain` work from the sum.
 * An enabled panel enlists with the stage, whose canvases `All` walks to list the panels.
 */
#include "platform/ui/Panel.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/PanelCanvas.h"
#include "platform/ui/drawing/Stage.h"

namespace ui {

REGISTER_COMPONENT(Panel);

Panel::Panel() : Element(Kind::Panel), m_Canvas(std::make_unique<PanelCanvas>(*this)) {}
Panel::~Panel() = default;

std::vector<Ref<Panel>> Panel::All() {
    std::vector<Ref<Panel>> panels;
    for (const PanelCanvas* canvas : Stage::Get().Canvases()) panels.emplace_back(&canvas->Owner());
    return panels;
}

Rect Panel::BaseRect() const {
    const Rect rect = Element::LocalRect();
    return {rect.Min() + m_RectShift, rect.Size()};
}

void Panel::SetBaseRect(Rect rect) {
    SetSize(rect.Size());
    // The new size must be in place first, as the shift is measured from the element's own
    // rectangle.
    m_RectShift = rect.Min() - Element::LocalRect().Min();
}

void Panel::SetClipOffset(Vec2 offset) {
    if (offset == m_ClipOffset) return;
    m_ClipOffset = offset;
    clipMoved();
}

Rect Panel::LocalRect() const {
    const Rect base = BaseRect();
    return {base.Min() + m_ClipOffset, base.Size()};
}

Vec2 Panel::ViewSize() const {
    return m_Clip ? Size() : Root::ScreenSize();
}

bool Panel::Shows(const Ref<Widget>& widget) const {
    return !m_Clip || LocalRect().Overlaps(widget->RectIn(GetNode()));
}

Vec2 Panel::OffsetToContain(Rect content) const {
    const Rect view = Grown(LocalRect(), -m_Softness);
    const Vec2 toNearEdge = view.Min() - content.Min();
    const Vec2 toFarEdge = view.Max() - content.Max();
    // Clamps zero between the two edge moves, on each axis. With a view of 0..100, content at
    // 20..220 gives -20 and -120, so it moves by -20; content at 10..40 gives -10 and 60 and
    // stays.
    return Vec2::Min(Vec2::Max({}, Vec2::Min(toNearEdge, toFarEdge)), Vec2::Max(toNearEdge, toFarEdge));
}

Ref<Root> Panel::GetRoot() const {
    return GetNode()->FindInParents<Root>();
}

void Panel::OnEnabled() {
    Element::OnEnabled();
    Stage::Get().Enlist(*this);
}

}  // namespace ui
