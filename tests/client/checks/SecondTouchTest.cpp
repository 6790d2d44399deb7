#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Time.h"

namespace {

using engine::InputFeed;
using testing::AllOf;
using testing::HasSubstr;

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

// Delete opens the next letter: its Delete, at the same place, now deletes a letter that the player has not read.
TEST_F(SecondTouch, AControlThatTheFirstTouchMadeAboutSomethingElseFailsNamingBoth) {
    driver.Play(R"(until HeliumPlant
                   core NeighbourLetter 0 "First letter" "Keep this one"
                   core NeighbourLetter 0 "Second letter" "Important too"
                   tap Mail
                   tap Personal
                   expect "personal > Title" "Second letter")");
    const Vec2 point = PointOf("Content > Delete");
    const Driver::UnderFinger then = Driver::LookUnder(point);
    driver.Play("tap \"Content > Delete\"\nexpect \"personal > Title\" \"First letter\"");
    const Maybe<std::string> wrong = SecondAt(point, then);
    ASSERT_TRUE(wrong);
    EXPECT_THAT(*wrong, AllOf(HasSubstr("Content/Delete"), HasSubstr("Second letter")));
}

// Bound, Google Play's row moves up, and Facebook's Bind comes where Google Play's lay.
TEST_F(SecondTouch, AnotherControlUnderTheFingerFailsNamingBoth) {
    driver.Play("until HeliumPlant\ntap Right/System\ntap Account");
    const Vec2 point = PointOf("Google Play ~ Bind");
    const Driver::UnderFinger then = Driver::LookUnder(point);
    driver.Play("tap \"Google Play ~ Bind\"\nuntil \"Google player 100001\"");
    const Maybe<std::string> wrong = SecondAt(point, then);
    ASSERT_TRUE(wrong);
    EXPECT_THAT(*wrong, AllOf(HasSubstr("Obj_Facebook"), HasSubstr("Obj_Google")));
}

// The repair docks close as a repair begins, and the base's slot behind them takes the touch.
TEST_F(SecondTouch, TheWorldBehindACloseWindowFails) {
    driver.Play(R"(until HeliumPlant
                   wait 3
                   core GiveShips 1001 4 6
                   wait 1
                   tap Military_Touch3
                   tap "BuildingMenu > 3/Btn03"
                   until List_To_Repair/Ton/Label_Ton
                   wait 1
                   tap Max/UniversalButton)");
    const Vec2 point = PointOf("Btn_Res/UniversalButton");
    const Driver::UnderFinger then = Driver::LookUnder(point);
    driver.Play("tap Btn_Res/UniversalButton\nabsent List_To_Repair/Ton/Label_Ton");
    const Maybe<std::string> wrong = SecondAt(point, then);
    ASSERT_TRUE(wrong);
    EXPECT_THAT(*wrong, AllOf(HasSubstr("the world behind"), HasSubstr("Btn_Res")));
}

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

}  // namespace
