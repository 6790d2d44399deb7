/*
 * Tests the mini map and the lite mode offer on a gallery page, apart from the HUD, and ends with
 * one test in the running game. The fixture gives the mini map a galaxy of 12000 by 12000 on an
 * area of 204 by 134, and the expected positions follow from that scale with the origin at the
 * centre. Marker tests add points and look at the map's newest child; the lite mode test taps the
 * controls and records the choices reported.
 */
#include <vector>

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/hud/galaxy/UIMiniMap.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/render/effects/VectorLine.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Widget.h"

namespace {

class GalaxyParts : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/hud/GalaxyParts.xml");
        page = Node::FindInWorld("GalaxyPartsGallery/Page");
        map = page->Child<UIMiniMap>("MiniMap");
        map->SetUp(12000, 12000);
        map->SetSize({204, 134});
        lite = page->Child<UILiteModeController>("LiteMode");
        lite->SetUp();
    }

    // Relies on a new marker being added as the last child, so call it right after AddPoint,
    // before anything else such as the outline joins the map. The map must have at least one
    // child.
    Ref<Node> LastMarker() const { return map->GetNode()->Children().back(); }

    Ref<Node> page;
    Ref<UIMiniMap> map;
    Ref<UILiteModeController> lite;
};

TEST_F(GalaxyParts, MarkersStayInsideTheMapAndAreReused) {
    // 51 of 204 units is a quarter of the width, 3000, counted from the centre at 6000.
    EXPECT_EQ(map->ToCoordinate({51, 0}), (Vec2{9000, 6000}));
    map->AddPoint(UIMiniMap::PLAYER, {0, 0}, 18);
    const Ref<Node> marker = LastMarker();
    // The galaxy's corner would fall on (-102, -67), the very edge; the marker is held 2 units
    // inside it.
    EXPECT_EQ(marker->LocalPosition(), (Vec3{-100, -65, 0}));
    EXPECT_TRUE(marker->GetComponent<ui::HitBox>()->IsEnabled());

    map->Reset();
    EXPECT_FALSE(marker->IsActive());
    map->AddPoint(UIMiniMap::MEMBER, {6000, 6000}, 18);
    // The same node is taken again for another kind of point, so its hit box must be set anew: on
    // for PLAYER, off for MEMBER.
    EXPECT_EQ(LastMarker(), marker);
    EXPECT_EQ(marker->LocalPosition(), Vec3{});
    EXPECT_FALSE(marker->GetComponent<ui::HitBox>()->IsEnabled());
}

TEST_F(GalaxyParts, TheOutlineIsClosedAndCutOffAtTheEdge) {
    map->AddPoint(UIMiniMap::PLAYER, {8000, 6000}, 18);
    map->AddPoint(UIMiniMap::LEADER, {3000, 8000}, 18);
    map->DrawOutline({{{7000, 4000}, {6000, 9000}, {15000, 9000}, {11000, 4000}}});
    const std::vector<Vec3> points = map->Child<engine::VectorLine>("Viewport")->points;
    // Eight points fit four edges with two ends each. The second edge runs to 15000, which is x
    // 153, and is cut at 102, half the width; its end is points[3]. Asserted because the next
    // checks index into the list.
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points.front(), points.back());
    EXPECT_EQ(points[3].x, 102);

    lite->ShowConfirmWindow();
    driver.Wait(0.5);
    EXPECT_THAT(driver.Shot("hud-galaxy-parts"), testing::IsEmpty());
    map->ClearLine();
    EXPECT_FALSE(map->Find("Viewport"));
}

TEST_F(GalaxyParts, TheOfferOfLiteModeGivesWayToAToggle) {
    std::vector<bool> choices;
    // Records each choice in order: confirming the offer reports true, and the tap on the toggle,
    // which then stands on, reports false.
    lite->m_OnClickToggle = Action<bool>::Ownerless([&choices](bool on) { choices.push_back(on); });
    lite->ShowConfirmWindow();
    driver.Tap("ConfirmBtn/UniversalButton");
    // Gives the window time to fade out before its alpha is read.
    driver.Wait(0.5);
    EXPECT_EQ(lite->Child<ui::Widget>("ConfirmWindow")->Alpha(), 0);
    EXPECT_TRUE(lite->Child("ConfirmToggle/Toggle/CheckIcon")->IsActiveInHierarchy());
    EXPECT_THAT(driver.Shot("hud-lite-toggle"), testing::IsEmpty());

    driver.Tap("ConfirmToggle/Toggle");
    EXPECT_FALSE(lite->Child("ConfirmToggle/Toggle/CheckIcon")->IsActive());
    EXPECT_THAT(choices, testing::ElementsAre(true, false));

    // The answered offer is gone: the next back asks whether to quit, and answers nothing again.
    EXPECT_FALSE(lite->Child("ConfirmWindow")->IsActive());
    driver.Back();
    driver.Play(R"(until "Do you want to leave the game?")");
    EXPECT_THAT(choices, testing::ElementsAre(true, false));
}

// As after a lost connection, when the map signs in again and its view is not yet known.
TEST(GalaxyMiniMap, ATapWhileTheViewIsUnknownMovesNothing) {
    Driver driver;
    driver.Play(
        "until HeliumPlant\n tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 2\n wheel @568,320 -12\n wait 2");
    ASSERT_TRUE(GalaxyMain::instance);
    // An empty position stands for the unknown view. The tap has to cope with it and must not fill
    // it in.
    GalaxyMain::instance->currViewPos = {};
    driver.Tap("MiniMap > Background");
    EXPECT_FALSE(GalaxyMain::instance->currViewPos);
}

}  // namespace
