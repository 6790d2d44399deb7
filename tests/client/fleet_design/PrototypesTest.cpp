/*
 * Runs the prototype controls in a bare driver on a small layout of their own: a slot grid, paged
 * item lists and a model turned by dragging. Each test finds its control by node name, calls its
 * methods or feeds it drags, and then reads the node tree or the model's angle. Several results
 * build up over frames or seconds, so the exact number of frames played is part of what is
 * checked.
 */
#include <gmock/gmock.h>

#include "client/fleet/design/common/TouchScrollObj.h"
#include "client/fleet/design/prototype/CreateItemList.h"
#include "client/fleet/design/prototype/Ship_Overhaul.h"
#include "driver/Driver.h"
#include "platform/ui/controls/Button.h"

namespace {

class Prototypes : public testing::Test {
protected:
    // The layout is loaded anew for each test, so marks, list entries and angles do not carry
    // over.
    void SetUp() override { driver.Show("tests/client/fleet_design/Prototypes.xml"); }

    // Counts direct children that are both active and named with the prefix, so entries still
    // hidden and a template with another name are left out.
    static int Shown(const Ref<Node>& parent, std::string_view prefix) {
        int count = 0;
        for (const Ref<Node>& child : parent->Children())
            count += child->IsActive() && child->Name().starts_with(prefix);
        return count;
    }

    Driver driver{Driver::Bare()};
};

TEST_F(Prototypes, SlotCellsAreNamedByRowAndColumnAndMarkedByTaps) {
    const Ref<EditSlot> slots = driver.Expect("Slots", 0)->GetComponent<EditSlot>();
    // Index 23 with ten columns is row 23 / 10 + 1 = 3 and column 23 % 10 + 1 = 4.
    EXPECT_EQ(EditSlot::CellName(23, 10), "3:4");
    const Ref<Node> grid = slots->GetNode()->Child("Grid");
    EXPECT_EQ(std::ssize(grid->Children()), EditSlot::kCells);
    grid->Child("3:4")->GetComponent<ui::Button>()->onClick();
    grid->Child("3:4")->GetComponent<ui::Button>()->onClick();
    EXPECT_TRUE(slots->_SlotList.empty()) << "two taps leave a cell unmarked";
    // Indices 0 and 11 are the cells "1:1" and "2:2" on the diagonal.
    slots->_ModifyList(0);
    slots->_ModifyList(11);
    slots->_OnClick_Switch();
    const Ref<Node> markers = slots->GetNode()->Child("Markers");
    EXPECT_FALSE(grid->IsActive());
    EXPECT_TRUE(markers->Find("1:1") && markers->Find("2:2"));
    EXPECT_EQ(markers->Find("2:2")->LocalPosition(), grid->Child("2:2")->LocalPosition());
    slots->_OnClick_Switch();
    EXPECT_TRUE(grid->IsActive());
    // Switching back removes the markers, so a later switch does not pile new ones onto old.
    EXPECT_EQ(std::ssize(markers->Children()), 1) << "the first child stays";
}

TEST_F(Prototypes, AnOverhaulPageFillsAFrameAnItemAndShowsThemTogether) {
    const Ref<Ship_Overhaul> overhaul = driver.Expect("Overhaul", 0)->GetComponent<Ship_Overhaul>();
    const Ref<Node> ships = overhaul->GetNode()->Child("Ships");
    const Ref<Node> weapons = overhaul->GetNode()->Child("Weapons");
    overhaul->SwitchPage1();
    driver.Frames(3);
    EXPECT_EQ(std::ssize(ships->Children()), 1) << "the ship page has no entries before the weapon page was opened";
    overhaul->SwitchPage2();
    // One entry is made per frame. After eight frames there are eight of them plus the child that
    // was there from the start, all still hidden.
    driver.Frames(8);
    EXPECT_EQ(std::ssize(weapons->Children()), 9);
    EXPECT_EQ(Shown(weapons, "Unit"), 0) << "hidden until the ninth";
    driver.Frames(1);
    EXPECT_EQ(Shown(weapons, "Unit"), 9);
    EXPECT_TRUE(weapons->Find("Unit_000") && weapons->Find("Unit_008"));
    overhaul->SwitchPage1();
    // Changing the page clears the weapon entries, and seven frames are enough for the six ships
    // to be made and shown.
    driver.Frames(7);
    EXPECT_EQ(std::ssize(weapons->Children()), 1);
    EXPECT_EQ(Shown(ships, "Unit"), 6);
}

TEST_F(Prototypes, DraggingTurnsTheModelAFifthOfADegreeAPixelAgainstTheDrag) {
    const Ref<TouchScrollObj> turner = driver.Expect("Turner", 0)->GetComponent<TouchScrollObj>();
    // 100 pixels times 0.2 is 20 degrees against the drag, and -20 reads as 340 in Euler angles.
    driver.Drag("Turner", {100, 0}, 0.5);
    EXPECT_NEAR(turner->Target->LocalEuler().y, 340, 0.5) << "100 pixels to the right turn it by -20 degrees";
}

TEST_F(Prototypes, ALetGoModelEndsItsTurnAtTheIdleSpeedAndSpinsOnOnlyWithAutoRotation) {
    const Ref<TouchScrollObj> still = driver.Expect("Turner", 0)->GetComponent<TouchScrollObj>();
    driver.Drag("Turner", {100, 0}, 0.5);
    driver.Wait(3);
    EXPECT_NEAR(still->Target->LocalEuler().y, 340, 0.5) << "without auto-rotation it stays where the drag left it";
    const Ref<TouchScrollObj> spinning = driver.Expect("Spinner", 0)->GetComponent<TouchScrollObj>();
    driver.Drag("Spinner", {100, 0}, 0.5);
    // Taken as the start of the free turn, because the exact angle at release depends on the
    // drag's timing.
    const float released = spinning->Target->LocalEuler().y;
    driver.Wait(1);
    EXPECT_NEAR(spinning->Target->LocalEuler().y, released + 360.0f / 50, 1) << "a turn every 50 s, towards 360";
    // The finishing turn ends at 360 after (360 - angle) / 360 of 50 s; the endless spin then starts again from 0.
    // Waits past 30 s leap the clocks instead of playing frames.
    const double rest = (360 - released) / 360 * 50 - 1 + 2;
    // With a release at 340 the rest is 20 / 360 * 50 - 1 + 2, about 3.8 s. Even from near 0 it is
    // about 51 s, so each half stays below 30 s and is played frame by frame.
    driver.Wait(rest / 2);
    driver.Wait(rest / 2);
    // Two seconds into the new spin the model stands at about 2 * 7.2 = 14.4 degrees; had it
    // stopped at the end of the first turn or gone on from elsewhere, the angle would differ.
    EXPECT_LT(spinning->Target->LocalEuler().y, 20) << "released at " << released;
}

// Hull types 1, 2 and 4 have lists 1, 2 and 3, and the other types tested fall back to list 0.
// Module kinds keep their own number up to 5, and 6 falls back to 0.
TEST(ItemLists, HullsAndModulesGoToTheListOfTheirKind) {
    const int hullLists[] = {0, 1, 2, 0, 3, 0};
    for (int type = 0; type < std::ssize(hullLists); ++type)
        EXPECT_EQ(CreateItemList::ListOfHull(type), hullLists[type]);
    EXPECT_EQ(CreateItemList::ListOfModule(5), 5);
    EXPECT_EQ(CreateItemList::ListOfModule(6), 0);
}

}  // namespace
