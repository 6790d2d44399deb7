#include <gmock/gmock.h>

#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The check lets the state stand for `holds` seconds and fails with those words once it has stood for `fails`.
void StandsThenFails(Driver& driver, double holds, double fails, const std::string& words) {
    driver.ExpectInterface();
    driver.Wait(holds);
    driver.ExpectInterface();
    driver.Wait(fails - holds);
    EXPECT_THAT([&] { driver.ExpectInterface(); }, ThrowsMessage<JourneyFailure>(HasSubstr(words)));
}

// A base with its buildings to touch and nothing of the interface over it (no HUD, no window, no tutorial step) is a
// dead end, which the check that something can be touched took for a way on.
TEST(DeadScreen, ABaseWithoutItsHudFailsOnceItStaysSoForAFewSeconds) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    driver.ExpectInterface();
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Frames(2);
    // A few seconds bare are a sign-in's or a scene's change.
    StandsThenFails(driver, 10, 21, "no HUD, window or tutorial step could be touched");
    // The HUD back, the clock starts again.
    MainUIMgr::instance->ShowMainUI(true, false);
    driver.Frames(2);
    driver.ExpectInterface();
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Wait(10);
    driver.ExpectInterface();
}

// The monkey's moves go on while the check waits, dozens of them before it fails: it names the move after which it
// first saw the screen bare, where the failure's own move was long past what left it so.
TEST(DeadScreen, AFailureNamesTheMoveAfterWhichTheStateWasFirstSeen) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    driver.NoteMove(6);
    driver.ExpectInterface();
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Frames(2);
    for (int move = 7; move < 10; ++move) {
        driver.NoteMove(move);
        driver.ExpectInterface();
        driver.Wait(7);
    }
    driver.NoteMove(10);
    EXPECT_THAT([&] { driver.ExpectInterface(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("s (first seen after move 7) no HUD, window")));
}

// A map whose set-up was cut short shows its ground and may show the HUD, and has no camera, none of its objects and
// no ear for the core: random play fails on it within seconds, where it went on for dozens of moves until a ghost
// placed on it found no page.
TEST(DeadScreen, AMapWhoseSetUpWasCutShortFailsOnceItStaysUnreadyForLongerThanASetUpTakes) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    for (int frame = 0; frame < 600 && !GalaxyMain::instance; ++frame) driver.Frames(1);
    ASSERT_TRUE(GalaxyMain::instance) << "the map did not open";
    GalaxyMain::instance->StopAllTasks();
    StandsThenFails(driver, 9, 11, "the galaxy map is open and not ready");
}

/// The base's ghost on the map, beside its page.
void PlaceTheBase(Driver& driver) {
    driver.Play(
        "until HeliumPlant\n wait 2\n tap BufManager\n tap \"Base Teleport ~ Go\"\n wait 3\n"
        "expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    driver.ExpectInterface();
}

/// The page shut and held so, as for a purchase whose answer never comes.
void HoldThePageShut(Driver& driver) {
    DragObjModeManager::Instance().HoldPageForAnswer(true);
    GalaxyMain::instance->ShowPopUpTool(false);
    driver.Frames(2);
}

// While the base is placed its page stands in for the HUD, and a ghost left without it is as dead an end.
TEST(DeadScreen, AGhostPlacedWithoutItsPageFailsOnceItStaysSoForLongerThanAnAnswerTakes) {
    Driver driver;
    PlaceTheBase(driver);
    driver.NoteMove(3);
    HoldThePageShut(driver);
    StandsThenFails(driver, 9, 11, "s (first seen after move 3) a ghost is placed on the map with neither its page");
    // The answer in, the page is back beside the ghost.
    DragObjModeManager::Instance().HoldPageForAnswer(false);
    driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    driver.ExpectInterface();
}

// Beside a ghost the page stands in for the HUD: a HUD that came back with it let a player go on elsewhere with the
// ghost left on the map, and the troop list or a window opened from it hid the page. A layout that shows the HUD
// stands in here for what brought it back.
TEST(DeadScreen, TheHudBesideAPlacedGhostFailsOnceItStaysLongerThanAFade) {
    Driver driver;
    PlaceTheBase(driver);
    driver.Wait(5);
    driver.ExpectInterface();
    MainUIMgr::instance->SceneMainUISet(MainUIMgr::kHomeFlow);
    driver.Frames(2);
    StandsThenFails(driver, 0.2, 0.5, "can be touched beside a ghost placed on the map");
}

// The map's tools stay loaded with nothing shown once one of their pop-ups has closed. They are no page over the map:
// a ghost without its page beside them fails as soon, where the check took them for one and left the ghost to the
// bare screen's longer wait.
TEST(DeadScreen, AGhostWithoutItsPageFailsAsSoonWhileTheMapsToolsStayLoadedWithNothingShown) {
    Driver driver;
    PlaceTheBase(driver);
    GalaxyMain::instance->PosSearch();
    driver.Play("until \"Go to Coordinates\"");
    GalaxyMain::instance->CloseGalaxyUITool();
    HoldThePageShut(driver);
    ASSERT_EQ(FlowMgr::GetCurrUIIdx(), Scene::GalaxyTools);
    StandsThenFails(driver, 9, 11, "a ghost is placed on the map with neither its page");
}

}  // namespace
