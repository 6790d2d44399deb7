#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pivot.h"

namespace ui {

class ScrollBar;
class ScrollSpring;

/// Lets the player drag, fling and wheel the content of its node's clipping panel. It scrolls by moving its node one
/// way and the panel's clip offset the other. Lengths are interface units, y up.
class ScrollView : public Control {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };

    Movement movement = Movement::Vertical;
    /// For `Custom`: how much of a drag each axis follows.
    Vec2 customMovement{1, 0};
    /// Where the content starts, and where content smaller than the view rests.
    Pivot contentPivot = Pivot::TopLeft;
    /// Content that was pulled past an end comes back by itself.
    bool keepInside = true;
    /// Content can be pulled past its ends, against resistance.
    bool elastic = true;
    bool dragIfFits = true;
    /// Shown only while there is something to scroll along their axis.
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;

    /// A turn of the wheel counts as a short drag. Listeners of the finish may change `keepInside` or start a spring.
    Event<> onDragStarted;
    Event<> onDragFinished;
    /// The content has come to rest after a drag.
    Event<> onStopped;

    Ref<Panel> GetPanel() const;
    /// The visible part and the rectangle round all shown widgets, both in the node's own space.
    Rect ViewRect() const;
    Rect ContentRect() const;
    bool MovesAlong(int axis) const;
    /// The content is larger than the view along an axis that moves.
    bool CanScroll() const;
    /// The move that would bring the content back inside: positive y when it was pulled down past its top.
    Vec2 OffsetToFit() const;

    bool IsDragging() const { return m_Dragging; }
    /// The content's speed in units a second, during a drag and after it.
    Vec2 Momentum() const { return m_Momentum; }
    /// Whether a press now would catch the gliding content, which then stops under the finger and clicks nothing:
    /// content flung, or carried by its spring, faster than a finger can follow a control on it.
    bool CatchesAPress() const;
    /// Ends the momentum and the spring.
    void Stop();

    void MoveBy(Vec2 offset);
    /// Puts the node at a local position, leaving the view where it is on the screen.
    void MoveTo(Vec2 position);
    /// (0, 0) is the top left end of the content and (1, 1) the bottom right.
    Vec2 Fraction() const;
    void SetFraction(Vec2 fraction);
    /// Stops, and shows the content from its pivot.
    void ResetPosition();
    /// Brings the content back inside, at once or by spring.
    void FitInside(bool instantly = true);
    /// Scrolls as little as will show all of a node.
    void Reveal(const Ref<Node>& item, bool instantly = true);
    void UpdateScrollBars();

    /// Its spring, added at rest on first use.
    Ref<ScrollSpring> Spring();
    /// Glides the node to a local position.
    void SpringTo(Vec2 position, float strength = 10, Action<> finished = nullptr);

    DragRole RoleInDrags() const override { return DragRole::Gathers; }
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnScroll(float notches) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void Glide(float seconds);
    void PullBack(Vec2 back, float seconds);
    void EndWheelTurn();
    void FollowBars();
    void Shift(Vec2 offset, bool instantly);
    Vec2 Axes() const;
    Vec2 OffsetToFit(Rect content) const;
    Vec2 FractionOf(Rect content) const;
    /// What is left of a move that pulls the content past an end.
    Vec2 Resisted(Vec2 offset) const;

    Vec2 m_Momentum;
    float m_SinceBarUpdate = 0;
    bool m_Dragging = false;
    bool m_DraggedThisFrame = false;
    bool m_Gliding = false;
    bool m_Wheeling = false;
    bool m_Caught = false;
    /// A finger holds the content that its spring carried, which glides on when the finger lifts.
    bool m_SpringHeld = false;
    bool m_UpdatingBars = false;
    FIELDS(movement, customMovement, contentPivot, keepInside, elastic, dragIfFits, horizontalBar, verticalBar);
};
ENUM_NAMES(ScrollView::Movement, Horizontal, Vertical, Unrestricted, Custom);

}  // namespace ui
