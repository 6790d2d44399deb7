/*
 * Turns a value into the place of a bar and a thumb, and a point of the window back into a value.
 * A new value is clamped, snapped to a step and then drawn by ShowValue, which subclasses can
 * override. Both directions rest on Track, the rectangle that the full bar takes up within the
 * node.
 */
#include "platform/ui/controls/ProgressBar.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/ArtWidget.h"
#include "platform/ui/Root.h"

namespace ui {
namespace {

/// Moves a node so that its position is a point of another node's space.
void PlaceAt(const Ref<Node>& node, const Ref<Node>& space, Vec2 point) {
    // By local positions alone: a window that is scaling in from nothing has no usable world space.
    for (Ref<Node> between = node->Parent(); between && between != space; between = between->Parent()) {
        // From the outer space into the parent's: a point at 100 under a parent at 30 becomes 70.
        point -= between->LocalPosition().XY();
    }
    node->SetLocalPosition(Vec3(point, node->LocalPosition().z));
}

Rect PlaceOf(const Ref<Widget>& widget, const Ref<Node>& space) {
    Vec2 corner = widget->LocalRect().Min();
    for (Ref<Node> node = widget->GetNode(); node && node != space; node = node->Parent()) {
        corner += node->LocalPosition().XY();
    }
    return {corner, widget->Size()};
}

}  // namespace

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    const float before = m_Value;
    SetValueQuietly(value);
    // Compared after clamping and snapping, so a drag within one step raises no event.
    if (m_Value != before) onChange(m_Value);
}

void ProgressBar::SetValueQuietly(float value) {
    m_Value = value > 0 ? std::min(value, 1.0f) : 0;
    // With 5 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    if (steps > 1) m_Value = std::round(m_Value * (steps - 1)) / (steps - 1);
    ShowValue();
}

void ProgressBar::OnCreated() {
    SetValueQuietly(m_Value);
}

void ProgressBar::OnLateFrame() {
    // Track records the size it worked with; a different one means that the layout has changed
    // since.
    if (m_Own && m_Own->Size() != m_ShownFor) ShowValue();
}

void ProgressBar::ShowValue() {
    if (const Ref<ArtWidget> art = bar.As<ArtWidget>(); art && art->Type() == ArtType::Filled) {
        // Called for what it records: the inset and the size that OnLateFrame compares.
        Track();
        art->SetFillAmount(m_Value);
    } else {
        PlaceBar(0, m_Value);
    }
    if (thumb) PlaceAt(thumb, GetNode(), Stretch(m_Value, m_Value).Center());
}

void ProgressBar::PlaceBar(float from, float to) {
    // Must come before the bar is resized, since the first call to Track measures the bar at its
    // full length.
    const Rect rect = Stretch(from, to);
    if (!bar) return;
    bar->SetSize(rect.Size());
    PlaceAt(bar->GetNode(), GetNode(), rect.Min() + rect.Size() * PivotFraction(bar->Pivot()));
}

Rect ProgressBar::Track() {
    if (!m_Own) m_Own = GetComponent<Widget>();
    const Rect own = m_Own ? m_Own->LocalRect() : Rect{};
    m_ShownFor = own.Size();
    // Measured once. In a node 200 wide, a bar from 10 to 190 gives insets of 10, so at a width of
    // 300 the track runs from 10 to 290.
    if (!m_TrackInset) {
        const Rect full = bar ? PlaceOf(bar, GetNode()) : own;
        m_TrackInset = Insets{full.x - own.x, own.YMax() - full.YMax(), own.XMax() - full.XMax(), full.y - own.y};
    }
    return m_TrackInset->Shrink(own);
}

Rect ProgressBar::Stretch(float from, float to) {
    const Rect track = Track();
    const int axis = Axis();
    Vec2 corner = track.Min(), size = track.Size();
    // Reversed, 0.2 to 0.5 on a track of 100 starts at 50 and is 30 long.
    corner[axis] += size[axis] * (IsReversed() ? 1 - to : from);
    size[axis] *= to - from;
    return {corner, size};
}

float ProgressBar::ValueAt(Vec2 screenPoint) {
    const Rect track = Track();
    const Vec2 point = GetNode()->ToLocal(Root::ScreenToWorld(screenPoint)).XY();
    // The floor of 1 avoids dividing by zero on a track without length.
    const float place = (point - track.Min())[Axis()] / std::max(track.Size()[Axis()], 1.0f);
    return IsReversed() ? 1 - place : place;
}

}  // namespace ui
