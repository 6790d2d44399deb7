/*
 * Turns each frame's touches into taps, drag, pinch and twist. The tracker follows each press from
 * its beginning to judge taps, but measures the other gestures from the positions and deltas of
 * the present frame alone. One shared tracker is stepped in Phase::Events, and the `Gestures`
 * getters read its last result.
 */
#include "platform/input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// With a smaller gap, in pixels, the ratio and the angle would mean little, and a gap of 0 would
// divide by zero.
constexpr float kLeastGap = 1;

/// The angle of `to` from `from`, degrees in -180..180.
float TurnBetween(Vec2 from, Vec2 to) {
    return std::atan2(Vec2::Cross(from, to), Vec2::Dot(from, to)) * kDegreesPerRadian;
}

}  // namespace

void GestureTracker::Step(std::span<const Touch> touches, double now, Vec2 rightDrag) {
    m_Taps.clear();
    // Fingers that lift in this frame still count, so two that lift together are both crowded.
    const auto down = std::ranges::count_if(touches, [](const Touch& touch) { return !touch.fromWheel; });
    for (const Touch& touch : touches) Track(touch, now, down > 1);
    Measure(touches);
    // Must follow `Measure`, which resets the twist. A drag of 10 pixels adds 5 degrees.
    m_Twist += rightDrag.x * kMouseTwistPerPixel;
}

void GestureTracker::Track(const Touch& touch, double now, bool crowded) {
    if (touch.fromWheel) return;
    if (touch.phase == TouchPhase::Began) m_Presses[touch.id] = {now, touch.position};
    const auto press = m_Presses.find(touch.id);
    // A finger whose beginning was not seen, such as one claimed at first, makes no tap.
    if (press == m_Presses.end()) return;
    // Keeps the furthest distance from the start, so a finger that wanders 40 pixels and returns
    // is no tap.
    press->second.travel = std::max(press->second.travel, Vec2::Distance(press->second.start, touch.position));
    press->second.crowded |= crowded;
    if (!touch.IsOver()) return;
    if (touch.phase == TouchPhase::Ended && !press->second.crowded && press->second.travel <= kTapTravel &&
        now - press->second.began <= kTapSeconds)
        m_Taps.push_back({touch.position, touch.id, touch.fromMouse});
    m_Presses.erase(press);
}

void GestureTracker::Measure(std::span<const Touch> touches) {
    m_Drag = {};
    m_PinchScale = 1;
    m_PinchDelta = 0;
    m_Twist = 0;
    m_Fingers = 0;
    int dragging = 0;
    // The first two fingers that were down in the last frame too make the pinch and the twist.
    const Touch* pair[2] = {nullptr, nullptr};
    for (const Touch& touch : touches) {
        if (touch.IsOver()) continue;
        ++m_Fingers;
        // A new finger counts as down but has no earlier position to measure from.
        if (touch.phase == TouchPhase::Began) continue;
        if (!touch.fromWheel) {
            m_Drag += touch.delta;
            ++dragging;
        }
        if (!pair[0])
            pair[0] = &touch;
        else if (!pair[1])
            pair[1] = &touch;
    }
    if (dragging > 0) m_Drag /= static_cast<float>(dragging);
    if (!pair[1]) return;
    const Vec2 now = pair[1]->position - pair[0]->position;
    // Subtracting the deltas gives the gap of the frame before. If it was 100 pixels and is now
    // 120, the delta is 20 and the scale 1.2.
    const Vec2 before = (pair[1]->position - pair[1]->delta) - (pair[0]->position - pair[0]->delta);
    if (before.Length() < kLeastGap || now.Length() < kLeastGap) return;
    m_PinchDelta = now.Length() - before.Length();
    m_PinchScale = now.Length() / before.Length();
    m_Twist = TurnBetween(before, now);
}

namespace {

struct PlayerGestures {
    GestureTracker tracker;
    Vec2 lastPointer;
    bool twisting = false;

    void Step() {
        const Vec2 pointer = Input::Pointer();
        const bool twisting_now = Input::Held(MouseButton::Right);
        // The first frame of the hold gives no travel, so the way the pointer came before the
        // press does not twist.
        const Vec2 rightDrag = twisting && twisting_now ? pointer - lastPointer : Vec2{};
        twisting = twisting_now;
        lastPointer = pointer;
        tracker.Step(Input::Touches(), Time::UnscaledNow(), rightDrag);
    }
} g;

void StepPlayerGestures() {
    g.Step();
}

const PhaseWork kRead{Phase::Events, &StepPlayerGestures};

}  // namespace

std::span<const Tap> Gestures::Taps() {
    return g.tracker.Taps();
}
Vec2 Gestures::Drag() {
    return g.tracker.Drag();
}
float Gestures::PinchScale() {
    return g.tracker.PinchScale();
}
float Gestures::PinchDelta() {
    return g.tracker.PinchDelta();
}
float Gestures::Twist() {
    return g.tracker.Twist();
}
int Gestures::FingerCount() {
    return g.tracker.FingerCount();
}

}  // namespace engine
