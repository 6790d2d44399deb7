#include <gmock/gmock.h>

#include "client/startup/flow/TimeoutManager.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Events.h"

namespace {

using engine::InputFeed;
using testing::AllOf;
using testing::HasSubstr;
using enum engine::TouchPhase;

// The check is held to what lay under the finger as the first touch landed: here the second touch comes a while after
// the first, once the game no longer takes it for the second of a double tap, and lands on what the first has left
// there.
class SecondTouch : public testing::Test {
protected:
    /// What the second touch at the point reaches, as the check reads it.
    Maybe<std::string> SecondAt(Vec2 point, const Driver::UnderFinger& then) {
        InputFeed::FingerDown(0, point);
        driver.Wait(Time::kVirtualFrame);
        Maybe<std::string> wrong = Driver::SecondTouchWrong(then, true, "a double tap");
        InputFeed::FingerUp(0, point);
        driver.Wait(1);
        return wrong;
    }

    Vec2 PointOf(std::string_view target) { return AimAt(driver.Expect(target)).point; }

    Driver driver;
};

// Each case: the scene, the control that the first touch lands on, what shows once it has acted, and what the
// check's failure must name of the second touch at the same point.
struct Case {
    const char* name;
    const char* scene;
    const char* target;
    const char* after;
    const char* names[2];
};

// Delete opens the next letter: its Delete, at the same place, now deletes a letter that the player has not read.
// Bound, Google Play's row moves up, and Facebook's Bind comes where Google Play's lay. The repair docks close as a
// repair begins, and the base's slot behind them takes the touch.
const Case kCases[] = {
    {"a control made about something else",
     R"(until HeliumPlant
                   core NeighbourLetter 0 "First letter" "Keep this one"
                   core NeighbourLetter 0 "Second letter" "Important too"
                   tap Mail
                   tap Personal
                   expect "personal > Title" "Second letter")",
     "Content > Delete",
     "expect \"personal > Title\" \"First letter\"",
     {"Content/Delete", "Second letter"}},
    {"another control under the finger",
     "until HeliumPlant\ntap Right/System\ntap Account",
     "Google Play ~ Bind",
     "until \"player100001@gmail.com\"",
     {"Obj_Facebook", "Obj_Google"}},
    {"the world behind a closed window",
     R"(until HeliumPlant
                   wait 3
                   core GiveShips 1001 4 6
                   wait 1
                   tap Military_Touch3
                   tap "BuildingMenu > 3/Btn03"
                   until List_To_Repair/Ton/Label_Ton
                   wait 1
                   tap Max/UniversalButton)",
     "Btn_Res/UniversalButton",
     "absent List_To_Repair/Ton/Label_Ton",
     {"the world behind", "Btn_Res"}},
};

class SecondTouchFails : public SecondTouch, public testing::WithParamInterface<Case> {};

TEST_P(SecondTouchFails, NamingBothWhatTheFingerFoundAndWhatItReached) {
    const Case& c = GetParam();
    driver.Play(c.scene);
    const Vec2 point = PointOf(c.target);
    const Driver::UnderFinger then = Driver::LookUnder(point);
    driver.Play(std::string("tap \"") + c.target + "\"\n" + c.after);
    const Maybe<std::string> wrong = SecondAt(point, then);
    ASSERT_TRUE(wrong) << c.name;
    EXPECT_THAT(*wrong, AllOf(HasSubstr(c.names[0]), HasSubstr(c.names[1]))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondTouchFails, testing::ValuesIn(kCases));

// A count's "+" takes each tap, and the count that it raises is no change of what it is about.
TEST_F(SecondTouch, AControlThatTakesASecondTapKeepsIt) {
    driver.Play(R"(until HeliumPlant
                   wait 3
                   core GiveShips 1001 4 6
                   wait 1
                   tap Military_Touch3
                   tap "BuildingMenu > 3/Btn03"
                   until List_To_Repair/Ton/Label_Ton
                   wait 1
                   tap "itemCollection000 > Btn_Scrap"
                   expect Pop/Ship_Ton/Label_ShipCnt 0/6)");
    const Vec2 point = PointOf("Btn_Plus");
    const Driver::UnderFinger then = Driver::LookUnder(point);
    driver.Play("double-tap Btn_Plus\nexpect Pop/Ship_Ton/Label_ShipCnt 2/6");
    EXPECT_FALSE(SecondAt(point, then));
}

// The VIP window's pages hold each page's list of boosts: a second touch that presses the pages, where the first found
// a page's list, lands on what lay under the finger, whichever of the two the press reaches once the pages have moved.
TEST_F(SecondTouch, AListThatHeldWhatLayThereIsWhatLayThere) {
    driver.Play(
        "until HeliumPlant\nwait 3\ntap \"Player/All/Vip/Btn\"\nexpect \"VipPage1 > Buffs/Title\" \"VIP 1 Boosts\"");
    const Driver::UnderFinger then = Driver::LookUnder(PointOf("VipPage1 > Buffs/Scroll"));
    ASSERT_THAT(then.path, testing::EndsWith("VipPage1/Buffs/Scroll"));
    // The pages themselves, beside the page's level.
    const Vec2 pages = PointOf("VipPage1 > Level") + Vec2{0, 40};
    InputFeed::FingerDown(0, pages);
    driver.Wait(Time::kVirtualFrame);
    ASSERT_THAT(ui::Events::LastPressed()->Path(), testing::EndsWith("Pages/Scroll"));
    EXPECT_FALSE(Driver::SecondTouchWrong(then, false, "tap-then"));
    InputFeed::FingerUp(0, pages);
    driver.Wait(1);
}

// What the second touch pressed may go before the check looks, as a row of a list that an answer empties: pressed where
// it lay as the first landed, it was no touch of the world behind; another part pressed that has gone is still another.
TEST_F(SecondTouch, WhatTheSecondPressedMayGoBeforeTheCheckLooks) {
    driver.Play("until HeliumPlant\nwait 3");
    const Vec2 point = PointOf("Right/System");
    const Driver::UnderFinger then = Driver::LookUnder(point);
    ASSERT_TRUE(then.part);
    Driver::UnderFinger other = then;
    other.part = driver.Expect("Main/Label_UTCTime");
    InputFeed::FingerDown(0, point);
    driver.Wait(Time::kVirtualFrame);
    ASSERT_EQ(ui::Events::LastPressed(), then.part);
    then.part->DestroyNow();
    EXPECT_FALSE(Driver::SecondTouchWrong(then, true, "tap-then"));
    const Maybe<std::string> wrong = Driver::SecondTouchWrong(other, true, "tap-then");
    ASSERT_TRUE(wrong);
    EXPECT_THAT(*wrong, HasSubstr("has gone since"));
    InputFeed::FingerUp(0, point);
    driver.Wait(1);
}

/// Makes every frame last, by the game's clock, as long as one on a busy machine, whatever the machine's own load.
class SlowFrames : public engine::Component {
    static constexpr double kFrameSeconds = 0.045;
    void OnFrame() override { Time::Skip(kFrameSeconds - Time::kVirtualFrame); }
};

// Frames may run slow, as while a page loads: a hasty double tap still lands its second touch within the while in which
// the game takes it for the second, and the game lets it go where the first's bind has moved Facebook's Bind under
// it. The frames are slow by the game's clock, which the while is counted on, so that a loaded machine's own slowness
// cannot stretch the gap between the touches past it.
TEST_F(SecondTouch, ADoubleTapOverSlowFramesIsStillASecondTap) {
    driver.Play("until HeliumPlant\ntap Right/System\ntap Account");
    Node::Create("SlowFrames")->AddComponent<SlowFrames>();
    EXPECT_NO_THROW(driver.Play("double-tap \"Google Play ~ Bind\"\nuntil \"player100001@gmail.com\""));
    EXPECT_NO_THROW(driver.Play("absent \"player.100001\""));
}

/// The settings' button, taken away in the frame in which a finger lands, before the touch is routed, as an answer
/// delivered then may take the HUD away.
Ref<Node> g_GoesAsAFingerLands;

void TakeAwayAsAFingerLands() {
    const bool landing =
        std::ranges::any_of(engine::Input::Touches(), [](const engine::Touch& touch) { return touch.phase == Began; });
    if (landing && g_GoesAsAFingerLands) std::exchange(g_GoesAsAFingerLands, {})->SetActive(false);
}

// The second touch is held to what lay under it as the game took the first, which it reaches.
TEST_F(SecondTouch, WhatGoesInTheFrameThatTheFirstLandsInWasNotUnderIt) {
    driver.Play("until HeliumPlant\nwait 3");
    g_GoesAsAFingerLands = driver.Expect("Right/System");
    engine::World::On(engine::Phase::Input) += &TakeAwayAsAFingerLands;
    EXPECT_NO_THROW(driver.Play("tap-then @760,150 @1094,518"));
    engine::World::On(engine::Phase::Input) -= &TakeAwayAsAFingerLands;
    EXPECT_FALSE(g_GoesAsAFingerLands) << "the finger landed with the button still there";
}

/// The settings' button, hidden, and shown in the frame in which a finger lands only once the touch has been routed, as
/// the HUD's layout that a scene's arrival sets in that frame; it goes again as the finger lifts, as the HUD goes under
/// the page that the tap opens.
Ref<Node> g_ComesAsAFingerLands;

void ShowOnlyWhileAFingerLands() {
    if (!g_ComesAsAFingerLands) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == Began) g_ComesAsAFingerLands->SetActive(true);
        if (touch.IsOver()) g_ComesAsAFingerLands->SetActive(false);
    }
}

// What comes in the frame that the first touch lands in, after the game has taken the touch, was not under the finger
// as it landed: the second touch that reaches the world behind it, where nothing of the interface lay, is the world's.
TEST_F(SecondTouch, WhatComesInTheFrameThatTheFirstLandsInWasNotUnderIt) {
    driver.Play("until HeliumPlant\nwait 3");
    g_ComesAsAFingerLands = driver.Expect("Right/System");
    g_ComesAsAFingerLands->SetActive(false);
    engine::World::On(engine::Phase::Layout) += &ShowOnlyWhileAFingerLands;
    EXPECT_NO_THROW(driver.Play("tap-then @760,150 @1094,518"));
    engine::World::On(engine::Phase::Layout) -= &ShowOnlyWhileAFingerLands;
    ASSERT_TRUE(g_ComesAsAFingerLands);
    EXPECT_FALSE(g_ComesAsAFingerLands->IsActive()) << "the button did not go as the finger lifted";
    std::exchange(g_ComesAsAFingerLands, {})->SetActive(true);
}

/// A wait notice that an answer delivered in the frame in which a finger lands pops, before the touch is routed: it
/// is still invisible as the game takes the touch, and it goes again in the next frame, as the next answer comes.
int g_VeilFrames = 0;
TimeoutManager::Waits g_VeilAnswer;

void VeilAsAFingerLands() {
    const bool landing =
        std::ranges::any_of(engine::Input::Touches(), [](const engine::Touch& touch) { return touch.phase == Began; });
    if (g_VeilFrames == 0 && landing) {
        g_VeilAnswer.Start(true);
        g_VeilFrames = 1;
    } else if (g_VeilFrames == 1) {
        g_VeilAnswer.End();
        g_VeilFrames = 2;
    }
}

// What was not yet to be seen as the first landed lay nowhere: the second touch that reaches the control under a wait
// notice that had only begun to fade in, and went before it, reaches what lay under the finger.
TEST_F(SecondTouch, AWaitNoticeStillInvisibleAsTheFirstLandedWasNotUnderIt) {
    driver.Play("until HeliumPlant\nwait 3");
    engine::World::On(engine::Phase::Input) += &VeilAsAFingerLands;
    EXPECT_NO_THROW(driver.Play("tap-then @760,150 @1094,518"));
    engine::World::On(engine::Phase::Input) -= &VeilAsAFingerLands;
    EXPECT_EQ(g_VeilFrames, 2) << "the wait notice came and went as the first landed";
    ASSERT_TRUE(ui::Events::LastPressed());
    EXPECT_THAT(ui::Events::LastPressed()->Path(), testing::HasSubstr("Right/System"));
}

}  // namespace
