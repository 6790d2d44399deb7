/*
 * Checks the tools that show ships outside a real march: a gallery that lays them out in rows,
 * turns them and exports their scales, a troop whose ships chase markers, and a formation slot
 * that shows one sprite ship. Each test builds its nodes by hand, sets the public fields and then
 * runs frames, in which the components make their units. The slot takes its ship's scale from the
 * gallery's list, so that test needs a gallery too. The gallery's buttons and heading are read
 * from the shared DebugPanel.
 */
#include <gtest/gtest.h>

#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/marches/FormationDataCreater.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "client/tools/galaxy/TestGalaxyMain.h"
#include "client/tools/galaxy/TestGalaxyTroop.h"
#include "harness/Frames.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/ui/DebugPanel.h"
#include "platform/ui/Label.h"

namespace {

// The "Center" node and the list of ships must be in place before the first frames run, because
// the units are made in them. Ids count up from 1000, each at scale 100. With 0 ships a test gets
// an empty gallery whose list it can fill itself.
Ref<TestGalaxyMain> Gallery(int ships) {
    const Ref<Node> node = Node::Create("Gallery");
    Node::Create("Center", node);
    const Ref<TestGalaxyMain> gallery = node->AddComponent<TestGalaxyMain>();
    gallery->m_Column = 3;
    gallery->m_Padding = {200, 150};
    for (int i = 0; i < ships; ++i) gallery->m_GenerateShips.push_back({1000 + i, 100});
    RunFrames(2);
    return gallery;
}

TEST(GalaxyGallery, LaysTheShipsOutInRowsOfItsColumns) {
    const Ref<TestGalaxyMain> gallery = Gallery(5);
    ASSERT_EQ(gallery->Units().size(), 5u);
    // Index 4 in rows of 3 is row 1, column 1, both counted from 0: one padding of 200 across and
    // one of 150 in depth.
    const Vec3 fifth = gallery->Units()[4]->GetNode()->LocalPosition();
    EXPECT_FLOAT_EQ(fifth.x, 200);
    EXPECT_FLOAT_EQ(fifth.y, 300);
    EXPECT_FLOAT_EQ(fifth.z, 150);
    EXPECT_EQ(TestGalaxyMain::m_Instance, gallery);
}

// Headings run from 1 to 32 and wrap at both ends: one step back from 1 gives 32, and 31 steps
// forward from 1 lead to 32, from where one more gives 1.
TEST(GalaxyGallery, TheArrowsStepTheHeadingRoundAndEveryShipShowsIt) {
    const Ref<TestGalaxyMain> gallery = Gallery(2);
    EXPECT_EQ(gallery->CurrentDirection(), 1);
    gallery->StepDirection(-1);
    EXPECT_EQ(gallery->CurrentDirection(), 32);
    EXPECT_EQ(gallery->Units()[1]->ShownDirection(), 32);
    gallery->StepDirection(+1);
    EXPECT_EQ(gallery->CurrentDirection(), 1);
    for (int i = 0; i < 31; ++i) gallery->StepDirection(+1);
    EXPECT_EQ(gallery->CurrentDirection(), 32);
    gallery->StepDirection(+1);
    EXPECT_EQ(gallery->Units()[0]->ShownDirection(), 1);
}

TEST(GalaxyGallery, ExportsTheScalesIntoTheDataFolder) {
    // Stands first, so the export below writes into this folder and not into the real one.
    const TemporaryDataFolder data;
    const Ref<TestGalaxyMain> gallery = Gallery(0);
    gallery->m_GenerateShips = {{1006, 85}, {1, 120}};
    EXPECT_EQ(gallery->ScaleOf(1006), 85);
    // An id that the list lacks has the scale 100. In the file each entry has its own line, with
    // the id padded to four digits, so 1 becomes 0001.
    EXPECT_EQ(gallery->ScaleOf(5), 100);
    ASSERT_TRUE(gallery->ExportScales());
    EXPECT_EQ(engine::ReadTextFile(engine::DataFolder() / "Test/ShipScale/Scale.txt"), "1006,85\n0001,120\n");
}

TEST(GalaxyGallery, ItsHeadingStandsLargeAtTheTopLeftAndItsButtonsInTheBottomRightCornerTheExportAbove) {
    Gallery(1);
    const auto item = [](std::string_view name) {
        const Ref<Node> found = ui::DebugPanel::RootNode()->Child("Items")->Find(name);
        return found->GetComponent<ui::Element>()->ScreenRect();
    };
    const Vec2 screen = engine::Screen::Size();
    const Ref<Node> heading = ui::DebugPanel::RootNode()->Child("Items/Label 0");
    EXPECT_EQ(heading->GetComponent<ui::Label>()->Text(), "1");
    EXPECT_EQ(heading->GetComponent<ui::Label>()->FontSize(), 60);
    // Screen rectangles count y from the bottom, so the top edge is near the full height and the
    // lower corner near 0.
    EXPECT_LT(item("Label 0").x, screen.x * 0.05f);
    EXPECT_GT(item("Label 0").YMax(), screen.y * 0.95f);
    const Rect reset = item("Button 1"), exported = item("Button 2");
    EXPECT_EQ(ui::DebugPanel::RootNode()->Child<ui::Label>("Items/Button 1/Text")->Text(), "重置");
    EXPECT_GT(reset.XMax(), screen.x * 0.95f);
    EXPECT_LT(reset.y, screen.y * 0.05f);
    // The export's lower edge is at or over the reset's upper edge, so the two do not overlap.
    EXPECT_GE(exported.y, reset.YMax());
    EXPECT_GT(exported.XMax(), screen.x * 0.95f);
}

}  // namespace

namespace {

TEST(GalaxyTroop, EachShipChasesItsMarkerAtItsSpeedWithoutPassingIt) {
    const Ref<Node> troop = Node::Create("Troop");
    const Ref<Node> carrier = Node::Create("Carrier", troop);
    const Ref<TestShipInfo> fast = Node::Create("Fast", carrier)->AddComponent<TestShipInfo>();
    const Ref<TestShipInfo> still = Node::Create("Still", carrier)->AddComponent<TestShipInfo>();
    fast->speed = 10;
    still->speed = 0;
    const Ref<TestGalaxyTroop> test = troop->AddComponent<TestGalaxyTroop>();
    RunFrames(2);
    ASSERT_EQ(test->Ships().size(), 2u);
    // The markers move only after the ships have been made, so the ships start from where the
    // markers first stood, at the origin.
    fast->GetNode()->SetPosition({30, 0, 40});
    still->GetNode()->SetPosition({5, 0, 0});
    // The marker is 50 away (30, 0, 40). Speed 10 for 1 second covers a fifth of that, which gives
    // (6, 0, 8). The later call with 100 seconds would cover 1000, and the ship has to stop at the
    // marker.
    test->MoveShips(1);
    const Vec3 moved = test->Ships()[0]->GetNode()->Position();
    EXPECT_NEAR(moved.x, 6, 1e-3);
    EXPECT_NEAR(moved.z, 8, 1e-3);
    EXPECT_EQ(test->Ships()[1]->GetNode()->Position().x, 0) << "a marker of speed 0 keeps its ship where it was made";
    test->MoveShips(100);
    EXPECT_NEAR(test->Ships()[0]->GetNode()->Position().z, 40, 1e-3);
}

}  // namespace

namespace {

TEST(FormationMarker, ASpriteShipOfItsSetStandsInTheSlotAtTheGalleryScaleAndTurnsWithTheFormation) {
    const Ref<TestGalaxyMain> gallery = Gallery(0);
    // Set 203 is listed twice; the first entry wins, so its scale is 50 / 100 = 0.5 and not 0.8.
    gallery->m_GenerateShips = {{203, 50}, {203, 80}, {301, 120}};
    const Ref<Node> formation = Node::Create("Formation");
    formation->SetLocalRotation(Quat::Euler(0, 90, 0));
    const Ref<Node> group = Node::Create("Group", formation);
    const Ref<Node> slotNode = Node::Create("Slot", group);
    slotNode->SetLocalPosition({10, 0, 0});
    const Ref<FormationSlotData> slot = slotNode->AddComponent<FormationSlotData>();
    slot->m_UnitPrefab =
        ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxySpriteUnitContorller");
    slot->m_TestShip = 203;
    RunSeconds(0.3);
    ASSERT_TRUE(slot->m_UnitCtrl);
    EXPECT_EQ(slot->m_UnitCtrl->UnitID(), 203);
    // A quarter turn out of 32 headings is 8.
    EXPECT_EQ(slot->m_UnitCtrl->ShownDirection(), 8) << "it takes the formation's heading";
    // The slot at x = 10, turned by 90 degrees about y, comes to z = -10.
    EXPECT_NEAR(slot->m_UnitObj->Position().z, -10, 1e-3) << "in the slot, turned with the formation";
    EXPECT_FLOAT_EQ(slot->m_UnitObj->LocalScale().x, 0.5f) << "the gallery's first entry of the set";

    slot->m_TestShip = 301;
    slotNode->SetLocalPosition({20, 0, 0});
    // A changed id or place is followed within one frame, on the slot's existing controller.
    RunFrames(1);
    EXPECT_EQ(slot->m_UnitCtrl->UnitID(), 301);
    EXPECT_NEAR(slot->m_UnitObj->Position().z, -20, 1e-3);
    EXPECT_FLOAT_EQ(slot->m_UnitObj->LocalScale().x, 1.2f);

    slot->m_TestShip = 501;
    RunFrames(1);
    EXPECT_FLOAT_EQ(slot->m_UnitObj->LocalScale().x, 1.2f) << "a set the gallery lacks keeps its scale";
}

}  // namespace
