/*
 * Checks how fed events turn into touches, button states and keystrokes. Events go in through
 * InputFeed and show in Input once a frame has run, so the tests feed, run frames and read. That
 * state is shared, which is why they end with fingers and keys lifted or cancelled.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>

#include "harness/Frames.h"
#include "platform/input/InputFeed.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

// Gathers the phases of the touches in the order they are seen. A frame without touches adds
// nothing, so the list does not tell in which frame a phase came.
std::vector<TouchPhase> PhasesOver(int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
        RunFrames();
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    }
    return phases;
}

}  // namespace

TEST(Input, TheMouseIsAFinger) {
    InputFeed::MouseDown(MouseButton::Left, {10, 20});
    EXPECT_THAT(PhasesOver(1), ElementsAre(Began));
    EXPECT_TRUE(Input::Pressed(MouseButton::Left));
    InputFeed::MouseMove({12, 20});
    InputFeed::MouseMove({15, 21});
    EXPECT_THAT(PhasesOver(1), ElementsAre(Moved));
    // Both moves fall into one frame and count as one: from (10, 20) to (15, 21).
    EXPECT_EQ(Input::TouchAt(0).delta, Vec2(5, 1));
    EXPECT_THAT(PhasesOver(1), ElementsAre(Stationary));
    InputFeed::CancelAll();
    // Three frames run but the cancelled touch is told once and then gone, while the pointer stays
    // where it was.
    EXPECT_THAT(PhasesOver(3), ElementsAre(Cancelled));
    EXPECT_FALSE(Input::Held(MouseButton::Left));
    EXPECT_EQ(Input::Pointer(), Vec2(15, 21));
}

TEST(Input, TapsInsideOneSlowFrameAreNotLost) {
    // All four events arrive before a frame runs; six frames leave room for each phase to have one
    // of its own.
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::FingerDown(3, {1, 1});
        InputFeed::FingerUp(3, {1, 1});
    }
    EXPECT_THAT(PhasesOver(6), ElementsAre(Began, Ended, Began, Ended));
}

// A finger taken away as it lands is no press of the left button, in that frame or later, and lifts without a release.
TEST(Input, AClaimedFingerPressesNoButton) {
    InputFeed::FingerDown(4, {30, 40});
    EXPECT_THAT(PhasesOver(1), ElementsAre(Began));
    ASSERT_TRUE(Input::Pressed(MouseButton::Left));
    Input::ClaimTouch(4);
    EXPECT_FALSE(Input::Pressed(MouseButton::Left));
    EXPECT_FALSE(Input::Held(MouseButton::Left));
    InputFeed::FingerMove(4, {90, 40});
    EXPECT_THAT(PhasesOver(1), ElementsAre());
    EXPECT_FALSE(Input::Held(MouseButton::Left));
    InputFeed::FingerUp(4, {90, 40});
    EXPECT_THAT(PhasesOver(2), ElementsAre());
    EXPECT_FALSE(Input::Released(MouseButton::Left));
    EXPECT_FALSE(Input::Held(MouseButton::Left));
}

TEST(Input, TheWheelIsAPinchUnlessClaimed) {
    InputFeed::Wheel(1);
    RunFrames();
    // Claimed in the frame that brings the wheel's turn, the pinch never shows as touches.
    Input::ClaimWheel();
    EXPECT_THAT(PhasesOver(5), ElementsAre());

    InputFeed::Wheel(1);
    // By now the wheel's two made-up fingers are down, so the gap between them can be measured and
    // seen to widen.
    RunFrames(2);
    const auto gap = [] { return Vec2::Distance(Input::TouchAt(0).position, Input::TouchAt(1).position); };
    const float before = gap();
    RunFrames();
    EXPECT_GT(gap(), before + 5);
    EXPECT_FALSE(Input::Held(MouseButton::Left));
    // The pinch lets go by itself, with no further event fed.
    EXPECT_EQ(PhasesOver(20).back(), Ended);
}

TEST(Input, KeysAndTextKeepTheirOrder) {
    InputFeed::Text("a");
    InputFeed::KeyDown(Key::LeftControl);
    InputFeed::KeyDown(Key::Escape);
    RunFrames();
    ASSERT_EQ(Input::Keystrokes().size(), 3u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "a");
    // Control went down before Escape, so the Escape stroke carries it.
    EXPECT_TRUE(Input::Keystrokes()[2].control);
    EXPECT_TRUE(Input::BackPressed());
    InputFeed::KeyDown(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Input::BackPressed()) << "an auto-repeat is no new press";
    Input::BeginTextEntry({});
    // Lifted first, the key makes a fresh press, so only the open text entry keeps it from
    // counting as back.
    InputFeed::KeyUp(Key::Escape);
    InputFeed::KeyDown(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Input::BackPressed()) << "it only ends the typing";
    EXPECT_EQ(KeyNamed("F12"), Key::F12);
    EXPECT_EQ(KeyNamed("f13"), std::nullopt);
    // No typing and no key held is left to the next test, whose first Escape would be no new press.
    Input::EndTextEntry();
    InputFeed::CancelAll();
    RunFrames();
}
