/*
 * Checks what the HUD shows once it is switched to the galaxy's layout: the arrow towards home,
 * the buff row and the mini map. The fixture waits for the HUD to exist, switches the flow and
 * sets a search position, so each test starts on the map. Tests then switch flows or repeat the
 * map's calls and compare nodes before and after, with frames run in between where a fade or the
 * layout needs them.
 */
#include "client/hud/MainUIMgr.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/render/Screen.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

/// The HUD in the galaxy's layout.
class GalaxyHud : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        hud = MainUIMgr::instance;
        hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
        hud->Galaxy_SetSearchPos(1, 5240, 11870, false);
        arrow = hud->Child("Galaxy/HomePos");
    }

    /// As the map does.
    void AskForTheArrowEveryFrame(bool wanted) {
        // One call a frame for 30 frames is also long enough for a fade to finish: after a round
        // with wanted false the arrow is expected to be inactive.
        for (int frame = 0; frame < 30; ++frame) {
            hud->Galaxy_SetHomePosArrow({-3, 0, 0}, 1250, wanted);
            driver.Frames();
        }
    }

    Ref<MainUIMgr> hud;
    Ref<Node> arrow;
};

TEST_F(GalaxyHud, TheArrowPointsHomeAndFadesWhenTheBaseIsInView) {
    AskForTheArrowEveryFrame(true);
    EXPECT_EQ(arrow->Child<ui::Label>("Btn/Label_Number")->Text(), "1250");
    // The offset of -3 along x means home lies to the left, and 90 degrees about z is the turn
    // that takes up to left.
    EXPECT_NEAR(arrow->Child("Btn/Circle")->LocalEuler().z, 90, 0.01);
    EXPECT_GE(hud->CollisionAreas().size(), 5u);
    hud->Galaxy_GetLiteModeController()->ShowConfirmToggle(true);
    EXPECT_THAT(driver.Shot("hud-galaxy"), testing::IsEmpty());

    // Three frames only begin the fade. Asking again at this point must cancel it, or its end
    // would hide an arrow that is wanted.
    hud->Galaxy_SetHomePosArrow({}, 0, false);
    driver.Frames(3);
    AskForTheArrowEveryFrame(true);
    EXPECT_TRUE(arrow->IsActive()) << "wanted again during its fade";
    AskForTheArrowEveryFrame(false);
    EXPECT_FALSE(arrow->IsActive());

    AskForTheArrowEveryFrame(true);
    // No frame runs after the switch, so leaving the map has to hide the arrow at once and not by
    // a fade.
    hud->SceneMainUISet(MainUIMgr::kHomeFlow);
    EXPECT_FALSE(arrow->IsActive());
}

// On the map the buff row moves below the location bar, so that its scroll view does not take the search's taps.
TEST_F(GalaxyHud, TheBuffRowKeepsClearOfTheLocationBar) {
    const Ref<ui::Element> row = hud->Child<ui::Element>("Main/Player/All/Buff");
    const Ref<ui::Element> bar = hud->Child<ui::Element>("Main/Player/LocationSearch");
    driver.Frames(2);
    // Without both on screen, the check for overlap would prove nothing.
    ASSERT_TRUE(row->IsActiveInHierarchy() && bar->IsActiveInHierarchy());
    EXPECT_FALSE(row->ScreenRect().Overlaps(bar->ScreenRect()));
    const float onTheMap = row->GetNode()->LocalPosition().y;

    hud->SceneMainUISet(MainUIMgr::kHomeFlow);
    EXPECT_GT(row->GetNode()->LocalPosition().y, onTheMap) << "back under the figures at home";
    hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
    // Returning gives the same height again, so the shift must not add up over repeated switches.
    EXPECT_FLOAT_EQ(row->GetNode()->LocalPosition().y, onTheMap);
}

TEST_F(GalaxyHud, TheMiniMapTakesMarkersOnlyWhileItShows) {
    const Ref<Node> map = hud->Child("Galaxy/Corner/MiniMap");
    // Markers become children of the map node, so the child count shows whether one was made.
    const int parts = map->ChildCount();
    hud->MiniMapAddPlayer({6000, 6000});
    EXPECT_EQ(map->ChildCount(), parts);

    hud->SceneMainUISet(MainUIMgr::kMiniMapFlow);
    hud->SetMiniMapEnable(true);
    hud->MiniMapAddPlayer({6000, 6000});
    EXPECT_EQ(map->ChildCount(), parts + 1);
    EXPECT_THAT(driver.Shot("hud-mini-map"), testing::IsEmpty());

    // A wider screen at the same height; the background's right edge has to follow it, within 10
    // pixels.
    engine::Screen::SetSize(1422, 640);
    driver.Frames(3);
    EXPECT_NEAR(map->Child<ui::Sprite>("Background")->ScreenRect().XMax(), 1422, 10);
}

}  // namespace
