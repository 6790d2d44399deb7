#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "client/checks/HudPlaces.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using hud_places::kAtHome;
using hud_places::kOnTheMap;

void LookFor(Driver& driver, double seconds) {
    hud_places::LookFor(driver, seconds, &Driver::ExpectHudLayoutOfTheScene);
}

// The map's layout over the base (its Home button and Search, where the base's Galaxy button belongs), or the base's
// over the map, fails within a moment, naming what shows and the move since which it stood.
TEST(HudLayout, TheOtherScenesLayoutFailsNamingWhatShowsAndTheMove) {
    struct Case {
        const char* way;
        MainUIMgr::Flow layout;
        const char* says;
    };
    for (const auto& [way, layout, says] :
         {Case{kAtHome, MainUIMgr::kGalaxyFlow, "the galaxy map's layout over the base: its Home button"},
          Case{kOnTheMap, MainUIMgr::kHomeFlow, "the base's layout over the galaxy map: its Galaxy button"}}) {
        Driver driver;
        driver.Play(way);
        driver.NoteMove(6);
        LookFor(driver, 1);
        driver.NoteMove(7);
        MainUIMgr::instance->SceneMainUISet(layout);
        LookFor(driver, 1);
        driver.NoteMove(8);
        EXPECT_THAT([&] { LookFor(driver, 0.5); },
                    ThrowsMessage<JourneyFailure>(AllOf(HasSubstr(says), HasSubstr("since move 7"))))
            << says;
    }
}

// Where the layout rightly changes or is the scene's own: the way to the map and back, the map's mini map, a ghost
// placed, and a window's layout, which shows neither scene's buttons.
TEST(HudLayout, NoAlarmWhileTheLayoutIsTheScenesOwnOrOnItsWay) {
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
         }},
        {"the map's mini map",
         [](Driver& driver) {
             driver.Play(kOnTheMap);
             MainUIMgr::instance->SceneMainUISet(MainUIMgr::kMiniMapFlow);
             LookFor(driver, 2);
         }},
        {"a ghost placed",
         [](Driver& driver) {
             driver.Play(fmt::format("{}\n tap BufManager\n tap \"Base Teleport ~ Go\"\n wait 1", kAtHome));
             LookFor(driver, 3);
         }},
        {"the mail's layout over the base",
         [](Driver& driver) {
             driver.Play(fmt::format("{}\n tap Mail\n wait 1", kAtHome));
             LookFor(driver, 2);
             driver.Back();
             LookFor(driver, 2);
         }},
    };
    for (const Case& test : cases) {
        Driver driver;
        EXPECT_NO_THROW(test.play(driver)) << test.what;
    }
}

}  // namespace
