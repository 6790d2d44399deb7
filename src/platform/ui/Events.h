#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

namespace ui {

/// One finger, as the toolkit follows it. Positions are window pixels.
struct TouchState {
    int id = 0;
    Vec2 position;
    Vec2 delta;       ///< Since the last frame.
    Vec2 totalDelta;  ///< Since the press.
    Ref<Node> pressed;
    Ref<Node> over;  ///< What is under it now.
    bool dragging = false;
    /// The frame in which it pressed, routed before any component's `OnFrame` of that frame.
    int pressedInFrame = 0;
};

/// Routes the fingers and the wheel to the controls under them, once a frame before any component's `OnFrame`.
/// A release clicks what the finger pressed only while that is still the top part under it, so that a window opened
/// over a button between the press and the release takes the release.
///
/// A tap acts only on what was under the finger as it began. A finger that lands soon after a tap has let go, as the
/// second of a double tap, is let go itself where it would reach something else: at the tap's own place anything but
/// the control that the tap clicked, and that one too unless it takes a second tap (`Control::TakesSecondTap`);
/// elsewhere anything that did not lie there as the tap began. It then presses nothing, and the world behind the
/// interface does not take it either.
///
/// A finger that `Input::ClaimTouch` takes away after it landed ends here as a cancelled touch, in the next routing.
class Events {
public:
    /// How far, in interface units, a finger must move before it drags instead of clicking.
    static constexpr float kDragThreshold = 10;
    /// How soon after a tap lets go a finger that lands counts as its second, as in a phone's double tap.
    static constexpr double kSecondTapSeconds = 0.2;
    /// How near to a tap, in interface units, its second lands at the same place.
    static constexpr float kSecondTapReach = 2 * kDragThreshold;

    /// The node of the topmost hit box at a point of the window, if any.
    /// With `fromMouse`, the widgets of a camera that does not take the mouse are passed by.
    static Ref<Node> HitAt(Vec2 screenPoint, bool fromMouse = false);
    static bool IsOverUi(Vec2 screenPoint);
    /// Whether the touch being routed, or else any finger or the mouse, began on or lies over a hit box.
    static bool IsPointerOverUi();

    /// The touch whose event is being delivered; nothing at any other time.
    static Maybe<TouchState> CurrentTouch();
    /// Where the last touch that was routed is, or ended.
    static Vec2 LastPosition();
    static bool IsDragging();
    /// Keeps the current touch from ending in a click.
    static void CancelClick();
    /// Forgets what the fingers lie over, so that none of them ends in a click or a drop; with `gone`, only the fingers
    /// that pressed or lie over a part of it: a finger elsewhere still lies on what it pressed.
    static void ForgetHovered(const Ref<Node>& gone = nullptr);
    /// Forgets the last tap and click, so that the next touch is neither a second tap nor a double click.
    static void ForgetTaps();
    /// What the last touch to lift pressed, when the fingers were forgotten while it was down, so that it took no tap,
    /// and it still lay on top under the finger as it lifted; none once another touch lands
    /// or lifts otherwise.
    static Ref<Node> LastTapForgottenOnTop();

    /// What was last pressed, for as long as it is shown. A press beside the interface selects nothing.
    static Ref<Node> Selected();
    static void Select(const Ref<Node>& node);

    /// The node that the last press of a finger or the mouse reached, for as long as it lives; none after a press
    /// beside the interface or one that was let go.
    static Ref<Node> LastPressed();
    /// Whether the last press was let go as the second of a tap.
    static bool LastPressWasLetGo();
    /// Whether a window came over what the last touch pressed while it was down, so that it took the touch's tap as
    /// it lifted; false once another touch lands.
    static bool LastTapTakenByAWindowOver();

    /// Hears every press and release before its node does; the node is empty beside the interface.
    static Action<Ref<Node>, bool>& PressHook();
    /// Hears the start (true) and the end (false) of each touch's routing: what the controls do as it presses, drags,
    /// lifts and clicks them, and whatever that runs at once, comes between. What they leave to a later frame does not.
    static Action<bool>& RouteHook();
    /// Clicks a node as a finger would, whatever covers it.
    static void SendClick(const Ref<Node>& node);
};

}  // namespace ui
