#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {

/// A component that hears the touches on its node's hit box while it is enabled. `Events::CurrentTouch` has the
/// details of the touch. To attach a method of some other object, use `Listen`.
class Control : public engine::Component {
public:
    /// Which drags and wheel turns a control gets.
    enum class DragRole {
        Watches,  ///< Those on its own node, which still reach a `Gathers` control above.
        Keeps,    ///< Those on its own node, which go no further: a slider.
        Gathers,  ///< Also the presses, drags and wheel turns on any node below it: a scroll view.
    };

    virtual DragRole RoleInDrags() const { return DragRole::Watches; }
    /// Whether a second quick tap at the same place is meant for it, as on a count's "+" or a keypad's key: any other
    /// control hears only the first of a double tap.
    virtual bool TakesSecondTap() const { return false; }

    /// The release comes even when the finger has left the node.
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release of a touch that was not dragged.
    virtual void OnClick() {}
    /// After the second of two quick clicks.
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    /// `delta` is in window pixels.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Before the release.
    virtual void OnDragEnd() {}
    /// A drag that began on `dragged`, which may be this node, has come over this node or left it.
    virtual void OnDragOver(Ref<Node> /*dragged*/) {}
    virtual void OnDragOut(Ref<Node> /*dragged*/) {}
    /// A drag that began on another node has ended over this one.
    virtual void OnDrop(Ref<Node> /*dragged*/) {}
    /// A press selects its node and deselects the one before.
    virtual void OnSelect(bool /*selected*/) {}
    /// `notches` is positive away from the player.
    virtual void OnScroll(float /*notches*/) {}
    /// The mouse has come over the node or left it, with no button held.
    virtual void OnHover(bool /*over*/) {}
};

}  // namespace ui
