#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Control.h"

namespace ui {

/// The handlers of one kind of touch on one node: `=` replaces them and `+=` adds one.
template <class... Args>
class Handlers : public Event<Ref<Node>, Args...> {
public:
    Handlers() = default;
    void operator=(Action<Ref<Node>, Args...> handler) { this->Set(std::move(handler)); }
};

/// Passes the touches on its node to handlers. Each takes the node and then what `Control` describes, or nothing.
class Listener : public Control {
public:
    /// Seconds after a click in which another is taken for a bounce of the finger.
    static constexpr float kRepeatGuard = 0.15f;

    Handlers<> click;
    Handlers<> doubleClick;
    Handlers<bool> press;
    Handlers<bool> select;
    Handlers<bool> hover;
    Handlers<float> scroll;
    Handlers<> dragStart;
    Handlers<Vec2> drag;
    Handlers<> dragEnd;
    Handlers<> dragOver;
    Handlers<> dragOut;
    Handlers<Ref<Node>> drop;
    /// Switch it off where every quick tap counts, as on a keypad: it then takes the second tap of a double tap too.
    bool bBlockMultiClick = true;

    bool TakesSecondTap() const override { return !bBlockMultiClick || doubleClick; }
    /// Whether a click now would be taken for a bounce of the finger after the last one, and dropped.
    bool IsDeaf() const;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnDragOver(Ref<Node> dragged) override;
    void OnDragOut(Ref<Node> dragged) override;
    void OnDrop(Ref<Node> dragged) override;
    void OnSelect(bool selected) override;
    void OnScroll(float notches) override;
    void OnHover(bool over) override;

private:
    double m_DeafUntil = 0;
};

/// The node's listener, added on first use: `ui::Listen(button).click = {this, &Window::OnTap};`
/// A node with a widget also gets a hit box if it has none. Clones do not inherit the handlers.
Listener& Listen(const Ref<Node>& node);
/// The listener of the component's node.
Listener& Listen(const Ref<engine::Component>& component);

}  // namespace ui
