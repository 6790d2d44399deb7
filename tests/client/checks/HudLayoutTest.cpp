#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "client/checks/HudPlaces.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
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

void LookForPagesLayout(Driver& driver, double seconds) {
    hud_places::LookFor(driver, seconds, &Driver::ExpectHudLaidOutForTheScene);
}

/// A letter's composer opened with no page under it, as a player's name in the chat opens it, and its back.
void ComposeAloneAndBack(Driver& driver) {
    MailManager::Instance().OpenSendMailScene("Ada Vale", 2001);
    driver.Play(" wait 2");
    LookForPagesLayout(driver, 1);
    driver.Back();
    LookForPagesLayout(driver, 2);
}

// The HUD left laid out for the mail once the composer, the last page, has gone fails within a moment, naming the
// mail's layout, the composer as the last page to close and the move since which it stood; as it does, every group
// hidden under the base's own layout.
TEST(HudLaidOutForThePage, TheMailsLayoutWithNothingOpenFailsNamingItAndTheLastPage) {
    struct Case {
        const char* what;
        std::function<void()> leave;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"the mail's layout", [] { MainUIMgr::instance->SceneMainUISet(Scene::Mail_Main); },
         "the HUD is laid out for the page UI/Scenes/Mail/Mail_Main (1023) over the base with no page open"},
        {"every group hidden",
         [] {
             for (const char* group : {"Main/Player", "Main/Resources", "Main/Bottom", "Main/Left", "Main/Right"}) {
                 MainUIMgr::instance->Child(group)->SetActive(false);
             }
         },
         "every group of the HUD is hidden under its layout 1 over the base"},
    };
    for (const Case& test : cases) {
        Driver driver;
        driver.Play(kAtHome);
        driver.NoteMove(6);
        ComposeAloneAndBack(driver);
        driver.NoteMove(7);
        test.leave();
        LookForPagesLayout(driver, 1);
        driver.NoteMove(8);
        EXPECT_THAT([&] { LookForPagesLayout(driver, 0.5); },
                    ThrowsMessage<JourneyFailure>(
                        AllOf(HasSubstr(test.says), HasSubstr("the last page to close was UI/Scenes/Mail/Mail_Main"),
                              HasSubstr("since move 7"))))
            << test.what;
    }
}

// A HUD seen fading at a look before the round's back keys and its place, and again at the first look after them, a
// few seconds on, stood only while it was looked at: it is timed afresh from there, and fails only once it has stood a
// second since.
TEST(HudLaidOutForThePage, WhatStoodBeforeTheRoundsBackKeysIsTimedAfreshAfterThem) {
    Driver driver;
    driver.Play(kAtHome);
    const auto hideEveryGroup = [] {
        for (const char* group : {"Main/Player", "Main/Resources", "Main/Bottom", "Main/Left", "Main/Right"}) {
            MainUIMgr::instance->Child(group)->SetActive(false);
        }
    };
    const auto showEveryGroup = [] { MainUIMgr::instance->SceneMainUISet(MainUIMgr::kHomeFlow); };
    driver.NoteMove(7);
    hideEveryGroup();
    LookForPagesLayout(driver, 0.5);
    driver.LeaveByBack();
    showEveryGroup();
    driver.Play(" wait 3");
    hideEveryGroup();
    driver.NoteMove(8);
    EXPECT_NO_THROW(LookForPagesLayout(driver, 0.5));
    EXPECT_THAT([&] { LookForPagesLayout(driver, 1); },
                ThrowsMessage<JourneyFailure>(AllOf(HasSubstr("every group of the HUD is hidden under its layout 1"),
                                                    HasSubstr("since move 8"))));
}

// The sound HUD: a page's layout while its page is open, the scene's once the last page has gone (the composer opened
// alone too), the map's, its mini map's, a ghost's placement, which leaves every group of the HUD hidden, and the
// troop panel's while its troops to choose from stand over the map.
TEST(HudLaidOutForThePage, NoAlarmWhileAPageIsOpenOrTheLayoutIsTheScenes) {
    struct Case {
        const char* what;
        std::function<void(Driver&)> play;
    };
    const std::vector<Case> cases = {
        {"the composer alone and its back",
         [](Driver& driver) {
             driver.Play(kAtHome);
             ComposeAloneAndBack(driver);
         }},
        {"the mail over the base and back",
         [](Driver& driver) {
             driver.Play(fmt::format("{}\n tap Mail\n wait 1", kAtHome));
             LookForPagesLayout(driver, 2);
             driver.Back();
             LookForPagesLayout(driver, 2);
         }},
        {"the map and its mini map",
         [](Driver& driver) {
             driver.Play(kOnTheMap);
             LookForPagesLayout(driver, 2);
             MainUIMgr::instance->SceneMainUISet(MainUIMgr::kMiniMapFlow);
             LookForPagesLayout(driver, 2);
         }},
        {"a ghost placed",
         [](Driver& driver) {
             driver.Play(fmt::format("{}\n tap BufManager\n tap \"Base Teleport ~ Go\"\n wait 1", kAtHome));
             LookForPagesLayout(driver, 3);
         }},
        {"the troops to choose from for a rally",
         [](Driver& driver) {
             driver.Play(
                 fmt::format("{}\n core NeighbourLife 0\n tap \"Cell 268,300 > GalaxyCollider\"\n wait 1\n "
                             "tap Rally\n until TroopInfoTroopList\n wait 1",
                             kOnTheMap));
             LookForPagesLayout(driver, 2);
         }},
    };
    for (const Case& test : cases) {
        Driver driver;
        EXPECT_NO_THROW(test.play(driver)) << test.what;
    }
}

}  // namespace
