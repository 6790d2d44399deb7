#pragma once

#include "platform/base/Math.h"
#include "platform/input/Key.h"

#include <optional>
#include <string>

namespace engine {

/// Where the window and the test driver push what happens; `Input` shows it from the next frame on. Positions are
/// window pixels with the origin at the bottom left.
class InputFeed {
public:
    /// `id` tells fingers apart while they are down; any number but a negative one will do.
    static void FingerDown(int id, Vec2 position);
    static void FingerMove(int id, Vec2 position);
    static void FingerUp(int id, Vec2 position);

    static void MouseMove(Vec2 position);
    static void MouseDown(MouseButton button, Vec2 position);
    static void MouseUp(MouseButton button, Vec2 position);
    static void Wheel(float notches);

    /// A `KeyDown` of a key that is held is an auto-repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string utf8);
    static void Composition(std::string utf8);

    /// The window lost the focus: cancels every finger and lets go of every key and button.
    static void CancelAll();

    /// Where text is being typed, if anywhere. The window starts and stops its input method by this.
    static std::optional<Rect> TextEntryArea();

    /// Makes what was pushed the state of a new frame. The frame loop calls it before anything else runs.
    static void BeginFrame();
};

}  // namespace engine
