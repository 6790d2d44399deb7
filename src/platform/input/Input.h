#pragma once

#include "platform/base/Math.h"
#include "platform/input/Key.h"

#include <span>
#include <string>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. Every finger is listed as `Began` for one frame and as `Ended` or `Cancelled` for one
/// later frame, however briefly it touched.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;           ///< Window pixels, origin bottom left.
    Vec2 delta;              ///< Movement since the last frame.
    bool fromWheel = false;  ///< One of the two fingers that play a wheel turn as a pinch. Widgets ignore them.
    bool fromMouse = false;  ///< The left mouse button, played as a finger.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A piece of typed text or, when `text` is empty, a key press (auto-repeats included).
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// What the player does in this frame. The left mouse button is a finger, the wheel a pinch, Escape the back key.
class Input {
public:
    /// The fingers on the screen, oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws when there is no such finger.
    static const Touch& TouchAt(int index);
    /// Where the first finger is, else the mouse; stays where a finger left the screen.
    static Vec2 Pointer();

    /// `Pressed` and `Released` hold for one frame. A first finger counts as the left button.
    static bool Held(MouseButton button);
    static bool Pressed(MouseButton button);
    static bool Released(MouseButton button);
    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);
    /// Not while text is being typed: Escape then only ends that.
    static bool BackPressed();

    /// Notches turned in this frame, positive away from the player.
    static float Wheel();
    /// Says that this frame's wheel turn was used (to scroll a list, say), so that it does not become a pinch.
    static void ClaimWheel();
    /// Takes a finger away from whatever reads the fingers after this, the world behind the interface among them: it
    /// is listed no more, from now until it has lifted. The interface lets go so a finger that must reach nothing.
    static void ClaimTouch(int id);

    /// This frame's typing, in order.
    static std::span<const Keystroke> Keystrokes();
    /// The text that an input method is still composing.
    static const std::string& Composition();
    /// Asks the window for text, with the input method's candidates near `area` (window pixels).
    static void BeginTextEntry(Rect area);
    static void EndTextEntry();
};

}  // namespace engine
