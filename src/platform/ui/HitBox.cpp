/*
 * Works out the rectangle in which a node takes touches. Size and centre each come from the box's
 * own value if set, or else from the node's Element.
 */
#include "platform/ui/HitBox.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

namespace ui {

REGISTER_COMPONENT(HitBox);

Rect HitBox::LocalRect() const {
    const Ref<Element> element = GetComponent<Element>();
    // Without an element an own size of 10 by 4 lies round the origin, from (-5, -2).
    const Rect followed = element ? element->LocalRect() : Rect{};
    const Vec2 size = m_OwnSize.Or(followed.Size());
    return {m_OwnCenter.Or(followed.Center()) - size / 2, size};
}

void HitBox::SetSize(Vec2 size) {
    m_OwnSize = size;
}

void HitBox::SetCenter(Vec2 center) {
    m_OwnCenter = center;
}

void HitBox::SetFollowsWidget(bool follows) {
    if (follows) {
        m_OwnSize.Reset();
        m_OwnCenter.Reset();
    } else {
        const Rect rect = LocalRect();
        m_OwnSize = rect.Size();
        m_OwnCenter = rect.Center();
    }
}

Rect HitBox::ScreenRect() const {
    return ToScreen(*GetNode(), LocalRect());
}

}  // namespace ui
