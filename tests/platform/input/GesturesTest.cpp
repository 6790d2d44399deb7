/*
 * Checks the taps, drags, pinches and twists that are read out of touches. Most tests step a
 * GestureTracker of their own with hand-made touches and times, while the last sends mouse events
 * through InputFeed, runs frames and reads the shared Gestures. Results belong to the latest step,
 * so they are read before the next one.
 */
#include "platform/input/Gestures.h"

#include <gmock/gmock.h>

#include "harness/Frames.h"
#include "platform/input/InputFeed.h"

using namespace engine;
using enum TouchPhase;

namespace {

Touch Finger(int id, TouchPhase phase, Vec2 position, Vec2 delta = {}) {
    return {.id = id, .phase = phase, .position = position, .delta = delta};
}

}  // namespace

TEST(Gestures, AShortStillPressIsATapAndALongOrTravellingOneIsNot) {
    struct Case {
        const char* what;
        double held;
        Vec2 travel;
        TouchPhase end;
        bool tap;
    };
    // The limits thus lie between 0.2 and 0.8 for the time held, and between about 11 and 40 for
    // the distance travelled.
    const Case cases[] = {
        {"quick and still", 0.1, {}, Ended, true}, {"a little wobble", 0.2, {10, 5}, Ended, true},
        {"held too long", 0.8, {}, Ended, false},  {"dragged away", 0.2, {40, 0}, Ended, false},
        {"cancelled", 0.1, {}, Cancelled, false},
    };
    for (const Case& c : cases) {
        GestureTracker tracker;
        tracker.Step(std::array{Finger(1, Began, {100, 100})}, 1.0);
        tracker.Step(std::array{Finger(1, Moved, Vec2{100, 100} + c.travel, c.travel)}, 1.0 + c.held / 2);
        // The finger lifts where it landed even in the dragged case, so the travel on the way has
        // to count, not just the two ends.
        tracker.Step(std::array{Finger(1, c.end, {100, 100})}, 1.0 + c.held);
        EXPECT_EQ(tracker.Taps().size(), c.tap ? 1u : 0u) << c.what;
        if (c.tap) EXPECT_EQ(tracker.Taps()[0].position, Vec2(100, 100)) << c.what;
    }
}

TEST(Gestures, TwoFingersPinchAndTwistWhileOneDrags) {
    GestureTracker tracker;
    tracker.Step(std::array{Finger(1, Began, {0, 0}), Finger(2, Began, {100, 0})}, 0);
    EXPECT_FLOAT_EQ(tracker.PinchScale(), 1) << "no gap is known before both fingers have been down a frame";

    // The second finger swings from (100, 0) to (0, 200): the gap doubles and turns a quarter counter-clockwise.
    tracker.Step(std::array{Finger(1, Stationary, {0, 0}), Finger(2, Moved, {0, 200}, {-100, 200})}, 0.1);
    EXPECT_FLOAT_EQ(tracker.PinchScale(), 2);
    EXPECT_FLOAT_EQ(tracker.PinchDelta(), 100);
    EXPECT_NEAR(tracker.Twist(), 90, 0.01);
    EXPECT_EQ(tracker.FingerCount(), 2);
    // The drag is the mean of both fingers' deltas: (0, 0) and (-100, 200) give (-50, 100).
    EXPECT_EQ(tracker.Drag(), Vec2(-50, 100));

    // With one finger lifted, scale and twist return to neutral at once and the drag is that of
    // the remaining finger alone.
    tracker.Step(std::array{Finger(1, Ended, {0, 0}), Finger(2, Moved, {10, 200}, {10, 0})}, 0.2);
    EXPECT_FLOAT_EQ(tracker.PinchScale(), 1);
    EXPECT_FLOAT_EQ(tracker.Twist(), 0);
    EXPECT_EQ(tracker.Drag(), Vec2(10, 0));
    EXPECT_TRUE(tracker.Taps().empty()) << "a finger that was part of a pinch is no tap, however still";
}

TEST(Gestures, TheRightMouseButtonTwists) {
    GestureTracker tracker;
    // Without touches, only the sideways 30 of the mouse movement twists; the 8 has no part in it.
    tracker.Step({}, 0, {30, 8});
    EXPECT_FLOAT_EQ(tracker.Twist(), 30 * GestureTracker::kMouseTwistPerPixel);
}

TEST(Gestures, ThePlayersMouseTapsAndWheelPinches) {
    InputFeed::MouseDown(MouseButton::Left, {40, 50});
    RunFrames();
    InputFeed::MouseUp(MouseButton::Left, {41, 50});
    RunFrames();
    ASSERT_EQ(Gestures::Taps().size(), 1u);
    EXPECT_TRUE(Gestures::Taps()[0].fromMouse);
    RunFrames();
    EXPECT_TRUE(Gestures::Taps().empty()) << "a tap is told in one frame only";

    InputFeed::Wheel(1);
    // PinchScale tells the change of one frame, so the whole spread is the product over the
    // frames.
    float spread = 1;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        spread *= Gestures::PinchScale();
        EXPECT_TRUE(Gestures::Taps().empty());
    }
    EXPECT_GT(spread, 1.05f) << "turning the wheel away spreads the pinch";
}
