/*
 * Collects input events as they arrive and turns them into a snapshot that stays the same through
 * a frame, except where a claim takes a touch away. The `InputFeed` calls fill the pending half of
 * the shared state `g`, and `InputFeed::BeginFrame`, run in Phase::Input, moves it into the half
 * that `Input` reads. The left mouse button is fed as a finger, and the first finger in turn
 * drives the pointer and the left button. Wheel turns that nobody claims are played as a
 * two-finger pinch.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

// Fingers are matched by id alone, so ids pushed through `FingerDown` must differ from these
// three.
constexpr int kMouseFinger = -1;
constexpr int kLeftPinchFinger = -2;
constexpr int kRightPinchFinger = -3;

/// Keys or buttons: what was pushed since the last frame, and what this frame shows.
template <class Id>
class Switches {
public:
    void Down(Id id) {
        // Only the change from up to down is a press, so key repeat adds none. A key that goes
        // down and up between two frames leaves both pressed and released set with held clear, so
        // the quick tap is still seen.
        if (!m_Next.held[Bit(id)]) m_Next.pressed.set(Bit(id));
        m_Next.held.set(Bit(id));
    }
    void Up(Id id) {
        if (m_Next.held[Bit(id)]) m_Next.released.set(Bit(id));
        m_Next.held.reset(Bit(id));
    }
    /// Takes back a press that is not one after all: it is neither held nor pressed from now on, and never released.
    void Withdraw(Id id) {
        for (Bits* bits : {&m_Now, &m_Next}) {
            bits->held.reset(Bit(id));
            bits->pressed.reset(Bit(id));
        }
    }
    void ReleaseAll() {
        m_Next.released |= m_Next.held;
        m_Next.held.reset();
    }
    void BeginFrame() {
        // Held carries over into the next frame; the pressed and released marks last for one.
        m_Now = m_Next;
        m_Next.pressed.reset();
        m_Next.released.reset();
    }

    bool HeldInFeed(Id id) const { return m_Next.held[Bit(id)]; }
    bool Held(Id id) const { return m_Now.held[Bit(id)]; }
    bool Pressed(Id id) const { return m_Now.pressed[Bit(id)]; }
    bool Released(Id id) const { return m_Now.released[Bit(id)]; }

private:
    struct Bits {
        std::bitset<static_cast<std::size_t>(Id::Count)> held, pressed, released;
    };
    static std::size_t Bit(Id id) { return static_cast<std::size_t>(id); }

    Bits m_Next;
    Bits m_Now;
};

/// Turns pushed finger events into one phase per finger and frame.
class Fingers {
public:
    void Down(int id, Vec2 position) {
        // A finger already down under this id is cancelled first, so that `FindDown` has at most
        // one match.
        Lift(id, TouchPhase::Cancelled);
        m_Fingers.push_back({.touch = {.id = id, .position = position, .delta = {}, .fromMouse = id == kMouseFinger},
                             .latest = position,
                             .end = {}});
    }
    void Move(int id, Vec2 position) {
        // Only the latest position is kept, so several moves between two frames become one delta.
        if (Finger* finger = FindDown(id)) finger->latest = position;
    }
    void Lift(int id, TouchPhase end) {
        if (Finger* finger = FindDown(id)) finger->end = end;
    }
    void CancelAll() {
        // A finger that has already lifted but was not yet shown so keeps its own ending.
        for (Finger& finger : m_Fingers) finger.end = finger.end.value_or(TouchPhase::Cancelled);
    }

    void BeginFrame(std::vector<Touch>& touches) {
        // Fingers shown as over in the last frame go first, which makes room for a waiting one
        // with the same id. Down, up, down between two frames plays as: the first begins, the
        // first ends, the second begins.
        std::erase_if(m_Fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
        for (Finger& finger : m_Fingers) {
            // A second tap within one frame waits until the first has been seen to end.
            if (std::ranges::find(touches, finger.touch.id, &Touch::id) != touches.end()) continue;
            Advance(finger);
            touches.push_back(finger.touch);
        }
    }

private:
    struct Finger {
        Touch touch;
        Vec2 latest;
        std::optional<TouchPhase> end;
        bool announced = false;
    };

    static void Advance(Finger& finger) {
        // The first frame shows the touch as `Down` made it, even if it has moved or lifted since;
        // that follows a frame later.
        if (!std::exchange(finger.announced, true)) return;
        Touch& touch = finger.touch;
        touch.delta = finger.latest - touch.position;
        touch.position = finger.latest;
        const bool moved = touch.delta.x != 0 || touch.delta.y != 0;
        touch.phase = finger.end.value_or(moved ? TouchPhase::Moved : TouchPhase::Stationary);
    }

    Finger* FindDown(int id) {
        // Skips fingers with an ending, so later events cannot change them. The pointer holds only
        // until `m_Fingers` next grows or shrinks.
        const auto found = std::ranges::find_if(m_Fingers, [id](Finger& f) { return f.touch.id == id && !f.end; });
        return found == m_Fingers.end() ? nullptr : &*found;
    }

    std::vector<Finger> m_Fingers;
};

/// Plays wheel turns as two fingers that spread or close around the mouse.
class WheelPinch {
public:
    // Fast turning is capped at 8 notches of backlog, or 384 pixels, so the pinch does not run on
    // long after the wheel stops.
    void Turn(float notches) { m_Remaining = std::clamp(m_Remaining + notches * kPerNotch, -kBacklog, kBacklog); }

    void BeginFrame(Vec2 mouse, std::vector<Touch>& touches) {
        const bool wanted = std::abs(m_Remaining) >= kStep / 2;
        if (!touches.empty()) {
            // A real finger has come: the pinch vanishes, as it does for a hand that is laid flat.
            m_Remaining = 0;
            m_Active = false;
        } else if (m_Active) {
            const float step = std::copysign(kStep, m_Remaining);
            // One notch is 48 pixels: a frame that begins at a gap of 480, three that move it to
            // 496, 512 and 528, then one that ends it. A closing pinch that would go below 32 ends
            // early, and what remains starts a new one at 480.
            m_Active = wanted && m_Gap + step >= kSmallestGap;
            if (m_Active) m_Remaining -= step;
            Show(m_Active ? TouchPhase::Moved : TouchPhase::Ended, m_Active ? step : 0, touches);
        } else if (wanted) {
            m_Active = true;
            m_Centre = mouse;
            m_Gap = kFirstGap;
            Show(TouchPhase::Began, 0, touches);
        }
    }

private:
    static constexpr float kStep = 16;  // Pixels a frame: well above what cameras take for a trembling hand.
    static constexpr float kPerNotch = 3 * kStep;
    static constexpr float kBacklog = 8 * kPerNotch;
    static constexpr float kFirstGap = 480;
    static constexpr float kSmallestGap = 32;

    void Show(TouchPhase phase, float step, std::vector<Touch>& touches) {
        // The gap grows before the fingers are placed, so position minus delta gives the place of
        // the frame before: at 496 the left finger is 248 from the centre with a delta of -8, and
        // so came from 240.
        m_Gap += step;
        touches.push_back({kLeftPinchFinger, phase, m_Centre - Vec2{m_Gap / 2, 0}, Vec2{-step / 2, 0}, true});
        touches.push_back({kRightPinchFinger, phase, m_Centre + Vec2{m_Gap / 2, 0}, Vec2{step / 2, 0}, true});
    }

    Vec2 m_Centre;
    float m_Gap = 0;
    float m_Remaining = 0;
    bool m_Active = false;
};

struct State {
    Fingers fingers;
    WheelPinch pinch;
    Switches<Key> keys;
    Switches<MouseButton> buttons;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes, nextKeystrokes;
    std::string composition, nextComposition;
    std::optional<Rect> textArea;
    std::optional<Vec2> nextMouse;
    Vec2 pointer;
    float wheel = 0, nextWheel = 0;
    bool wheelClaimed = false;
    bool typing = false;
    /// The fingers taken away by `ClaimTouch` that have not yet lifted.
    std::vector<int> claimed;
} g;

/// Leaves out the fingers that were taken away, and forgets those that have lifted.
void LeaveOutClaimed() {
    if (g.claimed.empty()) return;
    std::vector<int> lifted;
    for (const int id : g.claimed) {
        const auto touch = std::ranges::find(g.touches, id, &Touch::id);
        // Noted before the touches are erased, since afterwards every claimed finger would seem to
        // be gone. The lifting frame itself is still hidden.
        if (touch == g.touches.end() || touch->IsOver()) lifted.push_back(id);
    }
    std::erase_if(g.touches,
                  [](const Touch& touch) { return std::ranges::find(g.claimed, touch.id) != g.claimed.end(); });
    std::erase_if(g.claimed, [&](int id) { return std::ranges::find(lifted, id) != lifted.end(); });
}

const PhaseWork kLatch{Phase::Input, &InputFeed::BeginFrame};

void FollowFirstFinger() {
    if (g.touches.empty()) {
        // Without fingers the pointer follows the mouse, or stays where it was if the mouse has
        // not moved.
        g.pointer = std::exchange(g.nextMouse, std::nullopt).value_or(g.pointer);
        return;
    }
    g.pointer = g.touches.front().position;
    // Repeating `Down` in each frame is harmless, as only the first makes a press.
    if (std::ranges::all_of(g.touches, &Touch::IsOver))
        g.buttons.Up(MouseButton::Left);
    else
        g.buttons.Down(MouseButton::Left);
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return g.touches;
}
int Input::TouchCount() {
    return static_cast<int>(g.touches.size());
}
const Touch& Input::TouchAt(int index) {
    return g.touches.at(index);
}
Vec2 Input::Pointer() {
    return g.pointer;
}
bool Input::Held(MouseButton button) {
    return g.buttons.Held(button);
}
bool Input::Pressed(MouseButton button) {
    return g.buttons.Pressed(button);
}
bool Input::Released(MouseButton button) {
    return g.buttons.Released(button);
}
bool Input::Held(Key key) {
    return g.keys.Held(key);
}
bool Input::Pressed(Key key) {
    return g.keys.Pressed(key);
}
bool Input::Released(Key key) {
    return g.keys.Released(key);
}
bool Input::BackPressed() {
    // `typing` is latched at the start of the frame, so an Escape that closes a text field does
    // not also go back in that frame.
    return Pressed(Key::Escape) && !g.typing;
}
float Input::Wheel() {
    return g.wheel;
}
void Input::ClaimWheel() {
    // Keeps this frame's wheel from becoming a pinch; `Wheel` still returns it.
    g.wheelClaimed = true;
}
void Input::ClaimTouch(int id) {
    if (std::ranges::find(g.claimed, id) == g.claimed.end()) g.claimed.push_back(id);
    // Gone from the present frame at once; `LeaveOutClaimed` hides the finger in the frames after.
    std::erase_if(g.touches, [id](const Touch& touch) { return touch.id == id; });
    // What reads the left button, as a model turned by a drag does, sees no press of a finger taken away either.
    if (std::ranges::all_of(g.touches, &Touch::IsOver)) g.buttons.Withdraw(MouseButton::Left);
}
std::span<const Keystroke> Input::Keystrokes() {
    return g.keystrokes;
}
const std::string& Input::Composition() {
    return g.composition;
}
void Input::BeginTextEntry(Rect area) {
    g.textArea = area;
}

void Input::EndTextEntry() {
    g.textArea.reset();
    g.nextComposition.clear();
}

void InputFeed::FingerDown(int id, Vec2 position) {
    g.fingers.Down(id, position);
}
void InputFeed::FingerMove(int id, Vec2 position) {
    g.fingers.Move(id, position);
}

void InputFeed::FingerUp(int id, Vec2 position) {
    // Moved before it is lifted, because a lifted finger no longer takes a position.
    g.fingers.Move(id, position);
    g.fingers.Lift(id, TouchPhase::Ended);
}

void InputFeed::MouseMove(Vec2 position) {
    g.nextMouse = position;
    g.fingers.Move(kMouseFinger, position);
}

void InputFeed::MouseDown(MouseButton button, Vec2 position) {
    g.nextMouse = position;
    // The left button is not set here: `FollowFirstFinger` derives it from the finger.
    if (button == MouseButton::Left)
        g.fingers.Down(kMouseFinger, position);
    else
        g.buttons.Down(button);
}

void InputFeed::MouseUp(MouseButton button, Vec2 position) {
    MouseMove(position);
    if (button == MouseButton::Left)
        g.fingers.Lift(kMouseFinger, TouchPhase::Ended);
    else
        g.buttons.Up(button);
}

void InputFeed::Wheel(float notches) {
    // A NaN would stay in every later sum, including the pinch's remainder.
    if (std::isfinite(notches)) g.nextWheel += notches;
}

void InputFeed::KeyDown(Key key) {
    if (key == Key::None) return;
    g.keys.Down(key);
    // Read at the moment of the key and not at the frame, so Shift released before the frame still
    // counts for this keystroke. Key repeat adds a keystroke each time.
    const bool shift = g.keys.HeldInFeed(Key::LeftShift) || g.keys.HeldInFeed(Key::RightShift);
    const bool control = g.keys.HeldInFeed(Key::LeftControl) || g.keys.HeldInFeed(Key::RightControl);
    g.nextKeystrokes.push_back({"", key, shift, control});
}

void InputFeed::KeyUp(Key key) {
    g.keys.Up(key);
}

void InputFeed::Text(std::string utf8) {
    // Arriving text ends the composition it came from, even when it is empty.
    g.nextComposition.clear();
    if (!utf8.empty()) g.nextKeystrokes.push_back({.text = std::move(utf8)});
}

void InputFeed::Composition(std::string utf8) {
    g.nextComposition = std::move(utf8);
}

void InputFeed::CancelAll() {
    g.fingers.CancelAll();
    g.keys.ReleaseAll();
    // The left button is missing here because the cancelled fingers release it in the next frame.
    g.buttons.Up(MouseButton::Right);
    g.buttons.Up(MouseButton::Middle);
}

std::optional<Rect> InputFeed::TextEntryArea() {
    return g.textArea;
}

void InputFeed::BeginFrame() {
    g.touches.clear();
    g.fingers.BeginFrame(g.touches);
    LeaveOutClaimed();
    // Must run before `g.buttons.BeginFrame`, so that the left button changes in the same frame as
    // its finger, and before the pinch adds its fingers, which must not move the pointer or press
    // the button.
    FollowFirstFinger();

    // The widgets have had one frame to claim the wheel.
    if (!std::exchange(g.wheelClaimed, false)) g.pinch.Turn(g.wheel);
    // `Turn` above took the wheel of the frame just past, so a pinch starts one frame after the
    // wheel is reported.
    g.wheel = std::exchange(g.nextWheel, 0.f);
    g.pinch.BeginFrame(g.pointer, g.touches);

    g.keys.BeginFrame();
    g.buttons.BeginFrame();
    g.keystrokes.clear();
    g.keystrokes.swap(g.nextKeystrokes);
    // Copied and not moved, since a composition stays until the feed changes it.
    g.composition = g.nextComposition;
    g.typing = g.textArea.has_value();
}

}  // namespace engine
