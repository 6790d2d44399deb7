/*
 * Plays finger gestures on a small test page and checks what the drag lists and tab motions
 * answer. Listen hooks both callbacks of a list and writes each call as a line of text into one
 * shared log, so a test can compare the whole order of drag starts and drops at once. SetUp
 * empties that log, loads the page and hooks the item list; the module list is set up and hooked
 * by the one test that needs it.
 */
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "client/fleet/units/DragList.h"
#include "client/fleet/units/ItemDrag.h"
#include "client/fleet/units/ModuleDrag.h"
#include "client/fleet/units/TabMotion_A.h"
#include "driver/Driver.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

using testing::ElementsAre;

class DragLists : public testing::Test {
protected:
    void SetUp() override {
        events.clear();
        driver.Show("tests/client/fleet/DragLists.xml");
        driver.Frames(2);
        page = driver.Expect("Page");
        Listen(*page->GetComponent<ItemDrag>());
    }

    static void Listen(DragList& list) {
        list._SetEventCallBack([](int slot, int row) { events.push_back(fmt::format("drop {} {}", slot, row)); });
        // A row of -1 stands for no row: moving row 2 onto slot 1 logs "drag 2", "drop 1 2", "drag
        // -1".
        list._SetDragStartCallBack([](int row) { events.push_back(fmt::format("drag {}", row)); });
    }

    // Static because the callbacks capture nothing and so can reach no fixture object; it outlives
    // each test, which is why SetUp clears it.
    static inline std::vector<std::string> events;
    Driver driver{Driver::Bare()};
    Ref<Node> page;
};

TEST_F(DragLists, ARowMovedUpwardsIsDroppedOnTheSlotUnderTheFinger) {
    driver.DragTo("Row2/Btn", "Slot1/Btn");
    EXPECT_THAT(events, ElementsAre("drag 2", "drop 1 2", "drag -1"));
    driver.Wait(0.3);
    EXPECT_EQ(page->Child("Slots/Slot1")->LocalScale(), Vec3::One());
    EXPECT_FALSE(driver.Sees("Clone"));
}

TEST_F(DragLists, ASidewaysMoveScrollsEvenAfterADrag) {
    const Vec3 before = page->Child("List")->LocalPosition();
    driver.Drag("Row2/Btn", {-60, -120});
    EXPECT_EQ(page->Child("List")->LocalPosition(), before);
    driver.Drag("Row2/Btn", {-60, 0});
    EXPECT_NE(page->Child("List")->LocalPosition(), before);
    EXPECT_THAT(events, ElementsAre("drag 2", "drag -1", "drag -1"));
}

TEST_F(DragLists, ARefusedDragDropsNothing) {
    const auto list = page->GetComponent<ItemDrag>();
    // This replaces the start callback set by Listen, so drag starts are no longer logged. The
    // drop callback still is, and an empty log therefore proves that nothing was dropped.
    list->_SetDragStartCallBack({list, &ItemDrag::CloseItemClone});
    driver.DragTo("Row2/Btn", "Slot1/Btn");
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(DragLists, ASlotIsEmptiedOnceByATapOrByDraggingOut) {
    driver.Tap("Slot0/Btn");
    driver.Drag("Slot1/Btn", {200, 0});
    EXPECT_THAT(events, ElementsAre("drop 0 -1", "drop 1 -1"));
}

TEST_F(DragLists, AModuleListDrawsItsSlotsAndLowersTheRowAgain) {
    ModuleDrag::_instance->_InitSet();
    Listen(*ModuleDrag::_instance);
    driver.DragTo("Row2/Btn", "Slot0/Btn");
    driver.Wait(0.3);
    EXPECT_EQ(driver.Expect("Slot0/Icon_Item")->GetComponent<ui::Sprite>()->SpriteName(), "star");
    EXPECT_EQ(page->Child("List/Rows/Row2")->LocalPosition().y, 0);
    driver.Tap("Slot0/Btn");
    driver.Absent("Slot0/Icon_Item");
    // No "drag -1" stands in this log, unlike after the item list's drop in the first test.
    EXPECT_THAT(events, ElementsAre("drag 2", "drop 0 2", "drag 0", "drop 0 -1"));
}

TEST_F(DragLists, ASelectedTabSlidesOutAndShowsItsCaption) {
    // A side tab slides out to the left; a tab in a row only lifts, clear of its neighbours.
    for (const auto& [name, out] : {std::pair{"Tab", Vec2{-43, 0}}, std::pair{"RowTab", Vec2{0, 4}}}) {
        const Ref<Node> tab = driver.Expect(name);
        const auto expectLook = [&](Vec2 at, float alpha, float captionOffset) {
            // The second's wait lets the motion end, so the exact comparisons below read a resting
            // position.
            driver.Wait(1);
            EXPECT_EQ(tab->Child("Face")->LocalPosition().x, at.x) << name;
            EXPECT_EQ(tab->Child("Face")->LocalPosition().y, at.y) << name;
            EXPECT_EQ(tab->Child<ui::Sprite>("Face")->Alpha(), alpha);
            EXPECT_EQ(tab->Child<ui::Panel>("Caption")->ClipOffset().x, captionOffset);
        };
        expectLook({}, 0.5f, 100);
        tab->GetComponent<TabMotion_A>()->PlayMotion(true);
        expectLook(out, 1, 0);
        tab->GetComponent<TabMotion_A>()->PlayMotion(false);
        expectLook({}, 0.5f, 100);
    }
}

}  // namespace
