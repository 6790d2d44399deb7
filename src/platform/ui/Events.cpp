#include "platform/ui/Events.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Control.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Root.h"
#include "platform/ui/drawing/Stage.h"

namespace ui {
namespace {

using engine::Input;
using engine::TouchPhase;

constexpr double kDoubleClickSeconds = 0.35;

template <class... Params, class... Args>
void Tell(const Ref<Control>& control, void (Control::*hook)(Params...), const Args&... args) {
    if (!control || !control->IsRunning()) return;
    engine::Guard("a touch handler", control.Get(), [&] { (control.Get()->*hook)(args...); });
}

template <class... Params, class... Args>
void Send(const Ref<Node>& node, void (Control::*hook)(Params...), const Args&... args) {
    if (!node) return;
    for (const Ref<Control>& control : node->GetComponents<Control>()) Tell(control, hook, args...);
}

/// The control above `node` that also gets its presses, drags and wheel turns, if any.
Ref<Control> GathererAbove(const Ref<Node>& node) {
    for (Ref<Node> step = node; step; step = step->Parent()) {
        for (const Ref<Control>& control : step->GetComponents<Control>()) {
            if (!control->IsRunning() || control->RoleInDrags() == Control::DragRole::Watches) continue;
            if (step == node) return nullptr;
            if (control->RoleInDrags() == Control::DragRole::Gathers) return control;
        }
    }
    return nullptr;
}

/// What a touch anywhere would reach: each hit box's node, topmost first, with its rectangle of the window.
using Touchables = std::vector<std::pair<Ref<Node>, Rect>>;

Touchables TouchablesNow() {
    Touchables found;
    for (const auto& [box, rect] : Stage::Get().Touchables()) found.emplace_back(box->GetNode(), rect);
    return found;
}

/// Whether a control of the node takes the second tap of a double tap.
bool TakesSecondTap(const Ref<Node>& node) {
    return std::ranges::any_of(node->GetComponents<Control>(), [](const Ref<Control>& control) {
        return control->IsRunning() && control->TakesSecondTap();
    });
}

struct Finger : TouchState {
    Vec2 start;
    bool fromMouse = false;
    Ref<Control> gatherer;
    bool mayClick = true;
    /// Kept from clicking as the fingers were forgotten.
    bool forgotten = false;
    /// Landed as the second of a tap where it would reach what was not under it as that tap began.
    bool letGo = false;
    /// What lay under every point of the window as it landed.
    Touchables landing;

    template <class... Params, class... Args>
    void SendAndRelay(void (Control::*hook)(Params...), const Args&... args) const {
        Send(pressed, hook, args...);
        Tell(gatherer, hook, args...);
    }
};

class Router {
public:
    void Step() {
        EndTakenAway();
        for (const engine::Touch& touch : Input::Touches()) {
            if (touch.fromWheel) continue;
            routeHook(true);
            Route(touch);
            routeHook(false);
        }
        // A finger let go reaches nothing from now on, neither here nor in the world behind.
        for (const Finger& finger : fingers) {
            if (finger.letGo) Input::ClaimTouch(finger.id);
        }
        std::erase_if(fingers, &Finger::letGo);
        if (selected && !selected->IsActiveInHierarchy()) selected = nullptr;
        RouteHover();
        RouteWheel();
    }

    /// Forgets the last tap and click, so that the next touch is a first one.
    void ForgetTaps() {
        m_Tap.Reset();
        m_Clicked = nullptr;
        m_ClickTime = 0;
    }

    std::vector<Finger> fingers;
    Finger* current = nullptr;
    Vec2 lastPosition;
    /// A tap that closes a window must not, later in its frame, count as a tap on what was behind.
    int releasedOverUiIn = -1;
    Ref<Node> selected;
    Ref<Node> lastPressed;
    bool lastLetGo = false;
    bool lastTakenByAWindowOver = false;
    Ref<Node> forgottenOnTop;
    Action<Ref<Node>, bool> pressHook;
    Action<bool> routeHook;

private:
    /// Ends, as cancelled, each finger that Input no longer lists since it was routed: one taken away by
    /// `Input::ClaimTouch` moves and lifts no more for anyone, and would otherwise stay pressed here.
    void EndTakenAway() {
        const auto listed = [](const Finger& finger) {
            return std::ranges::find(Input::Touches(), finger.id, &engine::Touch::id) != Input::Touches().end();
        };
        for (auto finger = fingers.begin(); finger != fingers.end();) {
            if (listed(*finger)) {
                ++finger;
                continue;
            }
            routeHook(true);
            current = &*finger;
            Release(*finger, true);
            current = nullptr;
            routeHook(false);
            finger = fingers.erase(finger);
        }
    }

    void Route(const engine::Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            std::erase_if(fingers, [&](const Finger& old) { return old.id == touch.id; });
            Finger& finger = fingers.emplace_back();
            finger.id = touch.id;
            finger.fromMouse = touch.fromMouse;
            finger.position = finger.start = touch.position;
        }
        const auto finger = std::ranges::find(fingers, touch.id, &Finger::id);
        if (finger == fingers.end()) return;
        finger->delta = touch.position - finger->position;
        finger->position = lastPosition = touch.position;
        finger->totalDelta = touch.position - finger->start;

        current = &*finger;
        touch.phase == TouchPhase::Began ? Press(*finger) : Move(*finger);
        if (touch.IsOver()) Release(*finger, touch.phase == TouchPhase::Cancelled);
        current = nullptr;
        if (touch.IsOver()) fingers.erase(finger);
    }

    void Press(Finger& finger) {
        forgottenOnTop = nullptr;
        finger.over = Events::HitAt(finger.position, finger.fromMouse);
        if (!finger.fromMouse) finger.landing = TouchablesNow();
        finger.letGo = IsSecondOfATap(finger);
        lastLetGo = finger.letGo;
        lastTakenByAWindowOver = false;
        finger.pressed = finger.letGo ? nullptr : finger.over;
        finger.pressedInFrame = Time::FrameCount();
        lastPressed = finger.pressed;
        if (finger.letGo) {
            finger.mayClick = false;
            return;
        }
        finger.gatherer = GathererAbove(finger.pressed);
        pressHook(finger.pressed, true);
        Events::Select(finger.pressed);
        finger.SendAndRelay(&Control::OnPress, true);
    }

    void Move(Finger& finger) {
        if (finger.delta == Vec2{}) return;
        const Ref<Node> before = std::exchange(finger.over, Events::HitAt(finger.position, finger.fromMouse));
        if (!finger.pressed.WasSet()) return;
        if (!finger.dragging) {
            if (finger.totalDelta.Length() <= Events::kDragThreshold * Root::PixelsPerUnit()) return;
            finger.dragging = true;
            finger.mayClick = false;
            finger.delta = finger.totalDelta;
            finger.SendAndRelay(&Control::OnDragStart);
            Send(finger.over, &Control::OnDragOver, finger.pressed);
        } else if (before != finger.over) {
            Send(before, &Control::OnDragOut, finger.pressed);
            Send(finger.over, &Control::OnDragOver, finger.pressed);
        }
        finger.SendAndRelay(&Control::OnDrag, finger.delta);
    }

    void Release(Finger& finger, bool cancelled) {
        if (finger.pressed.WasSet()) releasedOverUiIn = Time::FrameCount();
        if (finger.dragging) {
            Send(finger.over, &Control::OnDragOut, finger.pressed);
            finger.SendAndRelay(&Control::OnDragEnd);
        }
        pressHook(finger.pressed, false);
        finger.SendAndRelay(&Control::OnPress, false);
        forgottenOnTop = nullptr;
        if (cancelled) return;
        if (finger.dragging && finger.over != finger.pressed) Send(finger.over, &Control::OnDrop, finger.pressed);
        // A tap on the world behind the interface, or one that something came over or that was kept from clicking
        // before it lifted, may have changed what lies there all the same.
        if (!finger.fromMouse && !finger.dragging) {
            m_Tap = Tap{finger.position, Time::UnscaledNow(), finger.pressed, finger.pressed.WasSet(), finger.landing};
        }
        const bool onTop = finger.pressed && IsOnTop(finger);
        lastTakenByAWindowOver = finger.mayClick && finger.pressed && !onTop;
        forgottenOnTop = finger.forgotten && !finger.dragging && onTop ? finger.pressed : nullptr;
        if (finger.mayClick && onTop) Click(finger.pressed);
    }

    /// The last tap of a finger, what it pressed (nothing on the world behind the interface), and what lay under
    /// every point as it began.
    struct Tap {
        Vec2 point;
        double releasedAt = 0;
        Ref<Node> pressed;
        /// Also when what it pressed has gone since, with the window that it closed.
        bool pressedSomething = false;
        Touchables landing;
    };

    /// Whether a finger that lands on a part of the interface is the second of a tap that has just let go, and would
    /// reach what was not under it as that tap began.
    bool IsSecondOfATap(const Finger& finger) const {
        if (finger.fromMouse || !m_Tap || Time::UnscaledNow() - m_Tap->releasedAt > Events::kSecondTapSeconds) {
            return false;
        }
        const Ref<Node>& reached = finger.over;
        const float reach = Events::kSecondTapReach * Root::PixelsPerUnit();
        if ((finger.position - m_Tap->point).Length() <= reach) {
            // A double tap on the world behind the interface is the world's.
            if (!reached && !m_Tap->pressedSomething) return false;
            const bool same = reached && m_Tap->pressed && reached->IsWithin(m_Tap->pressed);
            return !same || !(TakesSecondTap(reached) || TakesSecondTap(m_Tap->pressed));
        }
        // Elsewhere, what the finger reaches, the interface or the world behind it, must have lain there before.
        const auto there = std::ranges::find_if(
            m_Tap->landing, [&](const auto& found) { return found.second.Contains(finger.position); });
        return there == m_Tap->landing.end() ? reached.WasSet() : there->first != reached;
    }

    /// Whether what the finger pressed is still the top part under it, now that its press look is undone: a window
    /// that came over it since the press takes the release.
    static bool IsOnTop(const Finger& finger) {
        const Ref<Node> top = Events::HitAt(finger.position, finger.fromMouse);
        return top && top->IsWithin(finger.pressed);
    }

    void Click(const Ref<Node>& node) {
        const bool isSecond = node == m_Clicked && Time::UnscaledNow() - m_ClickTime <= kDoubleClickSeconds;
        m_Clicked = isSecond ? nullptr : node;
        m_ClickTime = Time::UnscaledNow();
        Send(node, &Control::OnClick);
        if (isSecond) Send(node, &Control::OnDoubleClick);
    }

    void RouteHover() {
        const bool moved = std::exchange(m_Pointer, Input::Pointer()) != Input::Pointer();
        if (!moved || Input::TouchCount() > 0) return;
        const Ref<Node> before = std::exchange(m_Hovered, Events::HitAt(m_Pointer, true));
        if (before == m_Hovered) return;
        Send(before, &Control::OnHover, false);
        Send(m_Hovered, &Control::OnHover, true);
    }

    static void RouteWheel() {
        const float notches = Input::Wheel();
        const Ref<Node> node = notches != 0 ? Events::HitAt(Input::Pointer(), true) : nullptr;
        if (!node) return;
        Input::ClaimWheel();
        const Ref<Control> gatherer = GathererAbove(node);
        Send(node, &Control::OnScroll, notches);
        Tell(gatherer, &Control::OnScroll, notches);
    }

    Ref<Node> m_Clicked;
    double m_ClickTime = 0;
    Maybe<Tap> m_Tap;
    Vec2 m_Pointer;
    Ref<Node> m_Hovered;
};

Router& TheRouter() {
    static Router router;
    return router;
}

const engine::PhaseWork kRouting{engine::Phase::Events, [] { TheRouter().Step(); }};

}  // namespace

Ref<Node> Events::HitAt(Vec2 screenPoint, bool fromMouse) {
    const HitBox* box = Stage::Get().HitAt(screenPoint, fromMouse);
    return box ? box->GetNode() : nullptr;
}

bool Events::IsOverUi(Vec2 screenPoint) {
    return Stage::Get().HitAt(screenPoint) != nullptr;
}

bool Events::IsPointerOverUi() {
    const Router& router = TheRouter();
    const auto isOver = [](const Finger& finger) { return finger.pressed.WasSet() || finger.over; };
    if (router.current) return isOver(*router.current);
    if (!router.fingers.empty()) return std::ranges::any_of(router.fingers, isOver);
    return router.releasedOverUiIn == Time::FrameCount() || IsOverUi(Input::Pointer());
}

Maybe<TouchState> Events::CurrentTouch() {
    if (!TheRouter().current) return {};
    return *TheRouter().current;
}

Vec2 Events::LastPosition() {
    return TheRouter().lastPosition;
}

bool Events::IsDragging() {
    return std::ranges::any_of(TheRouter().fingers, &Finger::dragging);
}

void Events::CancelClick() {
    if (TheRouter().current) TheRouter().current->mayClick = false;
}

void Events::ForgetTaps() {
    TheRouter().ForgetTaps();
}

void Events::ForgetHovered(const Ref<Node>& gone) {
    const auto isGone = [&gone](const Ref<Node>& node) { return node && node->IsWithin(gone); };
    for (Finger& finger : TheRouter().fingers) {
        if (gone && !isGone(finger.pressed) && !isGone(finger.over)) continue;
        finger.over = nullptr;
        finger.forgotten = finger.forgotten || finger.mayClick;
        finger.mayClick = false;
    }
}

Ref<Node> Events::LastTapForgottenOnTop() {
    return TheRouter().forgottenOnTop;
}

Ref<Node> Events::Selected() {
    const Ref<Node> selected = TheRouter().selected;
    return selected && selected->IsActiveInHierarchy() ? selected : nullptr;
}

void Events::Select(const Ref<Node>& node) {
    const Ref<Node> before = std::exchange(TheRouter().selected, node);
    if (before == node) return;
    Send(before, &Control::OnSelect, false);
    if (TheRouter().selected == node) Send(node, &Control::OnSelect, true);
}

Ref<Node> Events::LastPressed() {
    return TheRouter().lastPressed;
}

bool Events::LastPressWasLetGo() {
    return TheRouter().lastLetGo;
}

bool Events::LastTapTakenByAWindowOver() {
    return TheRouter().lastTakenByAWindowOver;
}

Action<Ref<Node>, bool>& Events::PressHook() {
    return TheRouter().pressHook;
}

Action<bool>& Events::RouteHook() {
    return TheRouter().routeHook;
}

void Events::SendClick(const Ref<Node>& node) {
    Send(node, &Control::OnClick);
}

}  // namespace ui
