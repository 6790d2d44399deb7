/*
 * Drives the universe page through a test driver and checks what its taps do to the 3D universe,
 * the camera, the world rows and the enter button. Each test calls Open first, since the fixture's
 * helpers dereference the page instance that Open waits for. A tap on a world changes the chosen
 * index and the current galaxy at once, while the camera flight goes on and further taps are
 * dropped. Tests that tap a second world therefore wait for IsTweening to turn false in between.
 */
#include <gmock/gmock.h>

#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/map_events/universe/UniverseRows.h"
#include "client/galaxy/map_events/universe/Universe_Dummy.h"
#include "client/galaxy/map_events/universe/Universe_Manager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/ScreenReport.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// The universe browser with its 3D universe, as the HUD opens it from the home base.
class UniverseView : public WindowTest {
protected:
    void Open() {
        MainUIMgr::instance->EnterGalaxyMap();
        // The instance is tested first because Universe() dereferences it; the wait ends only when
        // both the page and its universe exist.
        driver.WaitFor("the browser", [] { return UI_Universe_Page::Instance && Universe(); });
        driver.Wait(0.5);
    }
    static UI_Universe_Page& Page() { return *UI_Universe_Page::Instance; }
    static Ref<Universe_Manager> Universe() { return UI_Universe_Page::Instance->Universe3D(); }
    // Indices count from zero and node names from one, padded to three digits: index 1 finds
    // "Dummy002".
    static Ref<Node> Anchor(int index) { return Universe()->GetNode()->Find(fmt::format("Dummy{:03}", index + 1)); }
    static Vec3 Rig() { return Universe()->cam_tween->GetNode()->Position(); }
};

TEST_F(UniverseView, AnotherWorldFliesTheCameraToItsGalaxyAndTakesTapsAgainOnArrival) {
    Open();
    ASSERT_TRUE(Universe()->CurrentGalaxy());
    EXPECT_EQ(Universe()->CurrentGalaxy()->Parent(), Anchor(0)) << "the own world's galaxy where the camera starts";
    // Kept from before the tap so that the later check can see this very node destroyed: the
    // reference was set here and must test false after the flight.
    const Ref<Node> first = Universe()->CurrentGalaxy();

    Page().WorldClick(1);
    EXPECT_TRUE(Page().IsTweening());
    EXPECT_EQ(Page().CurrentWorldIndex(), 1);
    EXPECT_EQ(Universe()->CurrentGalaxy()->Parent(), Anchor(1));
    EXPECT_EQ(Universe()->CurrentGalaxy()->Name(), "world_02(Clone)") << "the galaxy that the world's model names";
    Page().WorldClick(0);
    EXPECT_EQ(Page().CurrentWorldIndex(), 1) << "a tap during the flight is ignored";

    driver.WaitFor("the arrival", [] { return !Page().IsTweening(); }, 5);
    EXPECT_LT((Rig() - Anchor(1)->Position()).Length(), 0.01f);
    EXPECT_FALSE(first) << "the galaxy left behind goes";
    EXPECT_TRUE(Anchor(0)->Find("Icon")->IsActive()) << "the world left behind shows its marker again";
    Page().WorldClick(0);
    EXPECT_EQ(Page().CurrentWorldIndex(), 0) << "taps are taken again";
}

TEST_F(UniverseView, AnArmWithNoOpenGalaxyNamesItselfAndDimsGoUntilAnOpenArmIsChosen) {
    Open();
    const Ref<SingleLineButton> go = Page().Find<SingleLineButton>("Btn_Enter/SingleLineButton");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetButtonStatus(), ButtonEnum::BLACK);
    Page().WorldClick(1);
    // Checked without waiting for the arrival, so the name and the button's state have to follow
    // the tap itself.
    driver.ExpectText("Server_Info > Server_Num", "The Near Arm");
    EXPECT_EQ(go->GetButtonStatus(), ButtonEnum::GRAY);
    // Without this wait the next tap would fall into the flight and be ignored, leaving world 1
    // chosen.
    driver.WaitFor("the arrival", [] { return !Page().IsTweening(); }, 5);
    Page().WorldClick(0);
    driver.ExpectText("Server_Info > Server_Num", "#1 Orion Reach");
    EXPECT_EQ(go->GetButtonStatus(), ButtonEnum::BLACK);
}

TEST_F(UniverseView, TheAuthorsHelpersGiveEveryAnchorItsIconAndNameAndTakeThemAway) {
    Open();
    // Clearing first proves that the icon and component found further down were made by SetChild.
    Universe()->ClearChild();
    EXPECT_FALSE(Anchor(1)->Find("Icon"));
    EXPECT_FALSE(Anchor(1)->GetComponent<Universe_Dummy>());
    Universe()->SetChild();
    const Ref<Universe_Dummy> anchor = Anchor(1)->GetComponent<Universe_Dummy>();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->icon, Anchor(1)->Find("Icon"));
    EXPECT_EQ(anchor->Cam, Universe()->Universe_Cam);
    EXPECT_EQ(Anchor(1)->Find("Icon/Text")->LocalPosition().y, Universe()->TextMeshOffset.y);
}

TEST_F(UniverseView, AMapsHintOnTheKindsOfGalaxyStaysWholeOnTheScreen) {
    Open();
    driver.Play("tap \"Perseus Drift\"\nwait 1\ntap \"AreaPage > Server_Info > Hint\"\nwait 0.5");
    driver.Expect(
        "A protected galaxy takes only young bases, a public one takes every base, and a private one is closed "
        "to moves.");
    // Only a problem that mentions this hint fails the test; text problems elsewhere on the screen
    // are let through.
    for (const std::string& problem : FindTextProblems())
        EXPECT_THAT(problem, testing::Not(testing::HasSubstr("A protected galaxy")));
}

// The world rows stand on a dark card: their labels and icon are light whether the world is open or shut, where the
// open world's name and icon were black on it.
TEST_F(UniverseView, AWorldRowReadsLightOnItsDarkCardOpenOrShut) {
    Open();
    // Weighted brightness, with the weights adding up to 1: white gives 1 and black 0, pure green
    // passes at 0.7152 and pure red fails at 0.2126. Alpha is not counted.
    const auto light = [](Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.5f; };
    const auto expectLight = [&](const char* state) {
        for (const Ref<Server_Row>& row : Page().GetNode()->FindAllInChildren<Server_Row>()) {
            for (const char* part : {"Server_Num", "Server_Name"}) {
                EXPECT_TRUE(light(row->Find<ui::Label>(part)->GetColor())) << state << " " << part;
            }
            EXPECT_TRUE(light(row->Find<ui::Sprite>("Icon")->GetColor())) << state << " icon";
        }
    };
    // With no rows the loop in expectLight would pass without checking anything, and two are
    // needed to have one world chosen beside another that is not.
    ASSERT_TRUE(Page().GetNode()->FindAllInChildren<Server_Row>().size() >= 2);
    expectLight("the own world open");
    Page().WorldClick(1);
    driver.WaitFor("the arrival", [] { return !Page().IsTweening(); }, 5);
    expectLight("the other world open");
}

}  // namespace
