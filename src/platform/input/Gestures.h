#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Input.h"

namespace engine {

/// A finger that touched and left again quickly, without travelling.
struct Tap {
    Vec2 position;  ///< Window pixels, origin bottom left, where the finger left.
    int fingerId = 0;
    bool fromMouse = false;
};

/// Reads taps, drags, pinches and twists out of a run of frames of fingers. `Gestures` keeps one for the player's
/// fingers; a test feeds its own.
class GestureTracker {
public:
    /// Longest press and furthest travel (pixels) that still make a tap.
    static constexpr double kTapSeconds = 0.5;
    static constexpr float kTapTravel = 16;
    /// Degrees of twist for a pixel of sideways travel with the right mouse button held.
    static constexpr float kMouseTwistPerPixel = 0.5f;

    /// Takes one frame's fingers at time `now` (seconds). `rightDrag` is the pointer's travel while the right mouse
    /// button is held, which twists as two fingers would.
    void Step(std::span<const Touch> touches, double now, Vec2 rightDrag = {});

    std::span<const Tap> Taps() const { return m_Taps; }
    /// Mean travel of the fingers on the screen (wheel fingers aside), pixels.
    Vec2 Drag() const { return m_Drag; }
    /// The gap between two fingers now over the gap a frame earlier; 1 when fewer than two fingers stayed down.
    float PinchScale() const { return m_PinchScale; }
    /// The change of that gap, pixels: positive as the fingers spread.
    float PinchDelta() const { return m_PinchDelta; }
    /// How far the line between two fingers turned, degrees, counter-clockwise positive.
    float Twist() const { return m_Twist; }
    /// Fingers down in this frame, wheel fingers included.
    int FingerCount() const { return m_Fingers; }

private:
    struct Press {
        double began = 0;
        Vec2 start;
        float travel = 0;
        bool crowded = false;  ///< Another finger was down meanwhile: part of a pinch, not a tap.
    };
    void Track(const Touch& touch, double now, bool crowded);
    void Measure(std::span<const Touch> touches);

    std::unordered_map<int, Press> m_Presses;
    std::vector<Tap> m_Taps;
    Vec2 m_Drag;
    float m_PinchScale = 1;
    float m_PinchDelta = 0;
    float m_Twist = 0;
    int m_Fingers = 0;
};

/// The player's gestures in this frame, from touches, the mouse (a finger; the right button twists) and the wheel
/// (a pinch). Worked out once a frame, after the input is latched and before the components' frame.
class Gestures {
public:
    static std::span<const Tap> Taps();
    static Vec2 Drag();
    static float PinchScale();
    static float PinchDelta();
    static float Twist();
    static int FingerCount();
};

}  // namespace engine
