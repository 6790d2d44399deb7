/*
 * Plays a finger on a row of three modules without real input: Hold presses a module, and Track
 * takes the elapsed seconds, the pointer position and whether the finger is still down. A test
 * holds first and moves afterwards, since a press must last before it turns into a drag. The
 * outcome is read from the row's mode and from the number pairs that the callback collects.
 */
#include <gmock/gmock.h>

#include "client/fleet/units/SwitchItem.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/ui/Sprite.h"

namespace {

using Mode = SwitchItem::DRAGMODE;

class SwitchItems : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("tests/client/fleet/SwitchItems.xml");
        row = driver.Expect("Row", 0)->GetComponent<SwitchItem>();
        row->SetSwitchCallBack({row, [this](int from, int to) { switches.emplace_back(from, to); }});
    }

    Vec2 CentreOf(int number) {
        return driver.Expect(engine::Concat("Module_", number, "/Btn/Item/Icon"), 0)
            ->GetComponent<ui::Sprite>()
            ->ScreenRect()
            .Center();
    }

    // One Track call carries the whole hold with the pointer at rest, so time alone decides: 0.25
    // s stays a press, 0.35 s becomes a drag.
    void Hold(int number, float seconds) {
        row->OnPressItem(driver.Expect(engine::Concat("Module_", number), 0));
        row->Track(seconds, CentreOf(number), true);
    }

    Driver driver{Driver::Bare()};
    Ref<SwitchItem> row;
    std::vector<std::pair<int, int>> switches;
};

TEST_F(SwitchItems, AShortHoldPicksNothingUp) {
    EXPECT_EQ(row->ItemCount(), 3);
    Hold(2, 0.25f);
    EXPECT_EQ(row->Mode(), Mode::MODE_PRESS);
    row->OnReleaseItem();
    Hold(2, 0.25f);
    EXPECT_EQ(row->Mode(), Mode::MODE_PRESS) << "a new press counts again from 0";
}

TEST_F(SwitchItems, SlidingOntoANeighbourReportsTheSwitch) {
    // Measured before the drag, because CentreOf reads where the icon stands at the moment of the
    // call.
    const Vec2 third = CentreOf(3);
    Hold(2, 0.35f);
    ASSERT_EQ(row->Mode(), Mode::MODE_DRAG);
    row->Track(0.01f, third, true);
    EXPECT_EQ(row->Mode(), Mode::MODE_MOVING_NEXT);
    EXPECT_THAT(switches, testing::ElementsAre(std::pair{2, 3}));
    // The end of the slide and the pause after it are called by hand, in this order, so no time
    // has to pass.
    row->TweenFinish();
    row->DelayFun();
    EXPECT_EQ(row->Mode(), Mode::MODE_DRAG) << "the slide ends, and after a pause it can switch again";
    row->Track(0.01f, third, true);
    EXPECT_EQ(row->Mode(), Mode::MODE_DRAG) << "the picture now rests on the last item";
    row->Track(0.01f, third, false);
    EXPECT_EQ(row->Mode(), Mode::MODE_NONE) << "letting go ends the drag";
}

TEST_F(SwitchItems, TheEndsSwitchOnlyInward) {
    const Vec2 first = CentreOf(1), second = CentreOf(2);
    Hold(1, 0.35f);
    // Nothing lies to the left of module 1, so no pair is recorded here; the single pair expected
    // at the end proves it.
    row->Track(0.01f, first - Vec2{120, 0}, true);
    EXPECT_EQ(row->Mode(), Mode::MODE_DRAG);
    row->OnReleaseItem();
    Hold(3, 0.35f);
    row->Track(0.01f, second, true);
    EXPECT_THAT(switches, testing::ElementsAre(std::pair{3, 2}));
}

}  // namespace
