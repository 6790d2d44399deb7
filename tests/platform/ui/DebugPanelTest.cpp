/*
 * Checks the debug panel by adding drawing callbacks, running frames and reading back the scene
 * nodes that result. Items are looked up by name, and the number in a name counts labels and
 * buttons together, from 0, in the order a pass draws them. In a Drawer's pass "Cam" is therefore
 * "Label 0", the two buttons beside it are 1 and 2, and the ship buttons start at 3. Taps go the
 * other way: a finger goes down and up on an item, and Button returns true in a later pass. Each
 * callback is removed, or loses its owner, before its test ends.
 */
#include "platform/ui/DebugPanel.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

using engine::InputFeed;

namespace {

/// A drawer with a row of two buttons and a label, and a second row whose length the test sets.
class Drawer {
public:
    void Draw() {
        ++passes;
        ui::DebugPanel::Label("Cam");
        if (ui::DebugPanel::Button("1")) taps += "1";
        if (ui::DebugPanel::Button("2")) taps += "2";
        ui::DebugPanel::NewRow();
        for (int i = 0; i < shipButtons; ++i) {
            if (ui::DebugPanel::Button("Ship " + std::to_string(i + 1))) taps += "s" + std::to_string(i + 1);
        }
    }

    // Declared before the action, whose initialiser reads it: members are built in the order of
    // their declaration.
    Ref<engine::Node> owner = engine::Node::Create("Owner");
    // The lambda holds the address of this drawer, so a copied Drawer would still draw and count
    // into the first one.
    Action<> action{owner, [this] { Draw(); }};
    int passes = 0;
    int shipButtons = 2;
    std::string taps;
};

Ref<engine::Node> Item(std::string_view name) {
    return ui::DebugPanel::RootNode()->Child("Items")->Find(name);
}

// The spot is measured once, before the press, so both events land on the same point. A frame runs
// between them so that the finger is seen down before it is lifted.
void Tap(std::string_view name) {
    const Vec2 at = Item(name)->GetComponent<ui::Element>()->ScreenRect().Center();
    InputFeed::FingerDown(0, at);
    RunFrames();
    InputFeed::FingerUp(0, at);
    RunFrames(2);
}

}  // namespace

TEST(DebugPanel, DrawsItsRowsEachFrameAndAnswersATapInTheNextPass) {
    Drawer drawer;
    ui::DebugPanel::Add(drawer.action);
    RunFrames(2);
    ASSERT_TRUE(ui::DebugPanel::RootNode());
    EXPECT_GE(drawer.passes, 2);
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->Text(), "Cam");
    // Left to right, then the next row below.
    const Rect cam = Item("Label 0")->GetComponent<ui::Element>()->ScreenRect();
    const Rect one = Item("Button 1")->GetComponent<ui::Element>()->ScreenRect();
    const Rect ship = Item("Button 3")->GetComponent<ui::Element>()->ScreenRect();
    EXPECT_GT(one.x, cam.x + cam.width - 1);
    // Screen y grows upwards, so the lower row must have its top edge under the bottom of the
    // first; one unit of slack allows for rounding.
    EXPECT_LT(ship.y + ship.height, one.y + 1);

    Tap("Button 2");
    Tap("Button 4");
    EXPECT_EQ(drawer.taps, "2s2");
    // Outside a pass nothing is drawn and no button is tapped.
    EXPECT_FALSE(ui::DebugPanel::Button("2"));

    ui::DebugPanel::Remove(drawer.action);
    RunFrames();
    EXPECT_FALSE(ui::DebugPanel::RootNode());
}

TEST(DebugPanel, HidesWhatAPassNoLongerDrawsAndGoesWithItsLastDrawer) {
    Drawer drawer;
    drawer.shipButtons = 3;
    ui::DebugPanel::Add(drawer.action);
    RunFrames(2);
    EXPECT_TRUE(Item("Button 5")->IsActive());
    drawer.shipButtons = 1;
    RunFrames();
    // Three ship buttons are numbered 3, 4 and 5; with one left the count stops at 3. The nodes of
    // 4 and 5 can still be found, but are inactive.
    EXPECT_FALSE(Item("Button 5")->IsActive());
    EXPECT_FALSE(Item("Button 4")->IsActive());
    EXPECT_TRUE(Item("Button 3")->IsActive());

    // A drawer whose owner dies is dropped with it.
    drawer.owner->Destroy();
    RunFrames(2);
    EXPECT_FALSE(ui::DebugPanel::RootNode());
}

TEST(DebugPanel, ALabelTakesTheColourOfEachPass) {
    const Ref<engine::Node> owner = engine::Node::Create("Owner");
    Color colour{0, 1, 0};
    // The colour is captured by reference, so assigning to the local changes the next pass without
    // adding the action again.
    const Action<> action{owner, [&colour] {
                              ui::DebugPanel::Label("Memory", colour);
                              ui::DebugPanel::Label("Plain");
                          }};
    ui::DebugPanel::Add(action);
    RunFrames(2);
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->GetColor().g, 1);
    colour = {1, 0, 0};
    RunFrames();
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->GetColor().r, 1);
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->GetColor().g, 0);
    EXPECT_EQ(Item("Label 1")->GetComponent<ui::Label>()->GetColor().b, 1) << "a plain label is white";
    ui::DebugPanel::Remove(action);
    RunFrames();
}

TEST(DebugPanel, ItemsFromARightOrBottomCornerRunLeftwardsAndTheirRowsRise) {
    const Ref<engine::Node> owner = engine::Node::Create("Owner");
    const Action<> action{owner, [] {
                              ui::DebugPanel::Label("32", {1, 1, 1}, 60);
                              ui::DebugPanel::NewRow();
                              ui::DebugPanel::Label("Small");
                              ui::DebugPanel::From(ui::DebugPanel::Corner::BottomRight);
                              ui::DebugPanel::Button("Reset");
                              ui::DebugPanel::Button("Go");
                              ui::DebugPanel::NewRow();
                              ui::DebugPanel::Button("Export");
                          }};
    ui::DebugPanel::Add(action);
    RunFrames(2);
    const auto rect = [](std::string_view name) { return Item(name)->GetComponent<ui::Element>()->ScreenRect(); };
    const Rect big = rect("Label 0"), small = rect("Label 1");
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->FontSize(), 60);
    // 60 against the plain 16 is 3.75 times the font size, so twice the height leaves room for
    // padding.
    EXPECT_GT(big.height, 2 * small.height);
    EXPECT_LE(small.YMax(), big.y) << "the row under a large label lies below it";

    // The count runs on past From: the two labels took 0 and 1, so the corner's buttons are 2, 3
    // and 4.
    const Rect reset = rect("Button 2"), go = rect("Button 3"), exported = rect("Button 4");
    const Vec2 screen = engine::Screen::Size();
    EXPECT_GT(reset.XMax(), screen.x * 0.97f) << "the first item stands in the corner";
    EXPECT_LT(reset.y, screen.y * 0.03f);
    EXPECT_LE(go.XMax(), reset.x) << "the next stands left of it";
    EXPECT_NEAR(go.y, reset.y, 1);
    EXPECT_GE(exported.y, reset.YMax()) << "the next row stands above";
    EXPECT_NEAR(exported.XMax(), reset.XMax(), 1);

    // A pass begins at the top left again, with the plain size.
    ui::DebugPanel::Remove(action);
    const Action<> plain{owner, [] { ui::DebugPanel::Label("Plain"); }};
    ui::DebugPanel::Add(plain);
    RunFrames(2);
    EXPECT_EQ(Item("Label 0")->GetComponent<ui::Label>()->FontSize(), 16);
    EXPECT_LT(rect("Label 0").x, screen.x * 0.03f);
    ui::DebugPanel::Remove(plain);
    RunFrames();
}
