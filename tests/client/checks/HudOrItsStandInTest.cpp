#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "client/checks/HudPlaces.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/scene/Scene.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using hud_places::kAtHome;
using hud_places::kOnTheMap;

void LookFor(Driver& driver, double seconds) {
    hud_places::LookFor(driver, seconds, &Driver::ExpectHudOrItsStandIn);
}

// The HUD gone from the base or the map with nothing in its place fails within a moment, where the dead screen's check
// waits 20 s: the failure names the move after which it was first seen, and the scene.
TEST(HudOrItsStandIn, ABaseOrAMapLeftWithoutItsHudFailsNamingTheMoveAndTheScene) {
    struct Case {
        const char* way;
        const char* scene;
    };
    for (const auto& [way, scene] : {Case{kAtHome, "the base shows"}, Case{kOnTheMap, "the galaxy map shows"}}) {
        Driver driver;
        driver.Play(way);
        driver.NoteMove(6);
        LookFor(driver, 1);
        driver.NoteMove(7);
        MainUIMgr::instance->ShowMainUI(false, true);
        LookFor(driver, 1.5);
        driver.NoteMove(8);
        EXPECT_THAT([&] { LookFor(driver, 0.5); },
                    ThrowsMessage<JourneyFailure>(AllOf(HasSubstr(scene), HasSubstr("with neither its HUD"),
                                                        HasSubstr("no page is open, since move 7"))))
            << scene;
    }
}

// A page that hides the HUD stands in for it while it shows; left open with nothing of it shown, it is named.
TEST(HudOrItsStandIn, APageThatHidesTheHudStandsInForItOnlyWhileItShows) {
    Driver driver;
    driver.Play(fmt::format("{}\n tap Mail\n wait 1\n expect \"Top04 > Label_Title\" Mail", kAtHome));
    ASSERT_FALSE(MainUIMgr::instance->GetNode()->IsActiveInHierarchy()) << "the mail hides the HUD";
    LookFor(driver, 3);
    driver.NoteMove(4);
    for (const Ref<Node>& root : FlowMgr::instance->GetScene(Scene::Mail_Main)->Roots()) root->SetActive(false);
    EXPECT_THAT([&] { LookFor(driver, 2); },
                ThrowsMessage<JourneyFailure>(HasSubstr(
                    "open with nothing shown: UI/Scenes/Mail/Mail_Main (which hides the HUD), since move 4")));
}

// Where the HUD is rightly away: the way from the base to the map and back, under a page and after it, under the veil
// over an awaited answer, beside a ghost placed with its page, and over a scene loaded alone in the base's place.
TEST(HudOrItsStandIn, NoAlarmWhereTheHudIsRightlyAway) {
    struct Case {
        const char* what;
        std::function<void(Driver&)> play;
    };
    const std::vector<Case> cases = {
        {"the way to the map and back",
         [](Driver& driver) {
             driver.Play(kAtHome);
             MainUIMgr::instance->BtnClick_Galaxy(nullptr);
             LookFor(driver, 8);
             MainUIMgr::instance->BtnClick_Home(nullptr);
             LookFor(driver, 8);
             ASSERT_EQ(FlowMgr::GetCurrSceneIdx(), Scene::Home);
             ASSERT_TRUE(MainUIMgr::instance->GetNode()->IsActiveInHierarchy());
         }},
        {"a page that hides the HUD, opened and closed",
         [](Driver& driver) {
             driver.Play(kAtHome);
             MainUIMgr::instance->BtnClick_Mail(nullptr);
             LookFor(driver, 3);
             driver.Back();
             LookFor(driver, 3);
         }},
        {"the veil over an answer",
         [](Driver& driver) {
             driver.Play(kAtHome);
             MainUIMgr::instance->ShowMainUI(false, true);
             TimeoutManager::Waits answer;
             answer.Start(4, true);
             LookFor(driver, 3.5);
             MainUIMgr::instance->ShowMainUI(true, true);
             LookFor(driver, 1);
         }},
        {"a ghost placed",
         [](Driver& driver) {
             driver.Play(fmt::format("{}\n tap BufManager\n tap \"Base Teleport ~ Go\"\n wait 1", kAtHome));
             driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
             LookFor(driver, 3);
         }},
        {"a scene loaded alone",
         [](Driver& driver) {
             driver.Play(kAtHome);
             driver.LoadScene("Scenes/DiyShipStage");
             LookFor(driver, 3);
         }},
    };
    for (const Case& test : cases) {
        Driver driver;
        EXPECT_NO_THROW(test.play(driver)) << test.what;
    }
}

}  // namespace
