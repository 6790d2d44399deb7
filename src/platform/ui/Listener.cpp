/*
 * Forwards each touch event on a node to the handlers set for it, putting the node first. Clicks
 * alone are filtered, by a short deaf time after each accepted one. Listen finds or adds the
 * listener.
 */
#include "platform/ui/Listener.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Widget.h"

namespace ui {

REGISTER_COMPONENT(Listener);

void Listener::OnPress(bool pressed) {
    press(GetNode(), pressed);
}

bool Listener::IsDeaf() const {
    return bBlockMultiClick && Time::UnscaledNow() < m_DeafUntil;
}

void Listener::OnClick() {
    if (IsDeaf()) return;
    // Set before the handlers run, so a click sent from inside one is already dropped. After a
    // click at 10.00 one at 10.10 is ignored without prolonging the wait, and one at 10.20 counts.
    // Unscaled time keeps this independent of the game's speed.
    m_DeafUntil = Time::UnscaledNow() + kRepeatGuard;
    click(GetNode());
}

void Listener::OnDoubleClick() {
    doubleClick(GetNode());
}

void Listener::OnDragStart() {
    dragStart(GetNode());
}

void Listener::OnDrag(Vec2 delta) {
    drag(GetNode(), delta);
}

void Listener::OnDragEnd() {
    dragEnd(GetNode());
}

void Listener::OnDragOver(Ref<Node>) {
    dragOver(GetNode());
}

void Listener::OnDragOut(Ref<Node>) {
    dragOut(GetNode());
}

void Listener::OnDrop(Ref<Node> dragged) {
    drop(GetNode(), dragged);
}

void Listener::OnSelect(bool selected) {
    select(GetNode(), selected);
}

void Listener::OnScroll(float notches) {
    scroll(GetNode(), notches);
}

void Listener::OnHover(bool over) {
    hover(GetNode(), over);
}

Listener& Listen(const Ref<Node>& node) {
    if (node->GetComponent<Widget>()) node->GetOrAddComponent<HitBox>();
    return *node->GetOrAddComponent<Listener>();
}

Listener& Listen(const Ref<engine::Component>& component) {
    return Listen(component->GetNode());
}

}  // namespace ui
