#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "client/checks/HudPlaces.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using hud_places::kAtHome;
using hud_places::kOnTheMap;

/// The map with a troop of the player's out gathering at the helium field beside the base.
const std::string kTroopOut = fmt::format(
    "{}\n tap \"Cell 263,301 > GalaxyCollider\"\n wait 1\n tap Collect\n wait 1\n tap \"Fleet Formation\"\n "
    "until March\n tap March\n until \"TroopInfoQueueList > IconTroop(Clone)\"\n wait 1",
    kOnTheMap);

void LookFor(Driver& driver, double seconds) {
    hud_places::LookFor(driver, seconds, &Driver::ExpectTroopStrip);
}

// A window that hides the troop panel, or the root it stands on, and leaves it so once nothing is open fails within a
// moment, naming the troop that is out and the move since which the strip stood hidden.
TEST(TroopStrip, HiddenWhileATroopIsOutFailsNamingTheTroopAndTheMove) {
    struct Case {
        const char* what;
        std::function<void()> hide;
    };
    const std::vector<Case> cases = {
        {"the troop panel hidden", [] { UITroopInfoMain::instance->ShowTroopInfoMain(false); }},
        {"the troop panel's root hidden", [] { UITroopInfoMain::instance->GetNode()->SetActive(false); }},
    };
    for (const Case& test : cases) {
        Driver driver;
        driver.Play(kTroopOut);
        driver.NoteMove(6);
        LookFor(driver, 1);
        driver.NoteMove(7);
        test.hide();
        LookFor(driver, 1.5);
        driver.NoteMove(8);
        EXPECT_THAT([&] { LookFor(driver, 1); },
                    ThrowsMessage<JourneyFailure>(
                        AllOf(HasSubstr("the troop strip is hidden over the galaxy map while troop 1 is out"),
                              HasSubstr("since move 7"))))
            << test.what;
    }
}

// Where the strip is rightly away or back in time: no troop out, the mail over the map and closed again, the way home
// and back to the map, and the troop list open for a new order.
TEST(TroopStrip, NoAlarmWhileNoTroopIsOutOrSomethingStandsInForTheStrip) {
    struct Case {
        const char* what;
        std::function<void(Driver&)> play;
    };
    const std::vector<Case> cases = {
        {"no troop out",
         [](Driver& driver) {
             driver.Play(kOnTheMap);
             LookFor(driver, 3);
         }},
        {"the mail opened and closed",
         [](Driver& driver) {
             driver.Play(kTroopOut + "\n tap Mail\n until Main/TabTop\n wait 2");
             LookFor(driver, 3);
             driver.Play(" leave");
             LookFor(driver, 3);
         }},
        {"home and back",
         [](Driver& driver) {
             driver.Play(kTroopOut + "\n tap Bottom/Home/Btn");
             LookFor(driver, 8);
             driver.Play(" tap Bottom/Galaxy/Btn");
             LookFor(driver, 8);
         }},
        {"the troop list for a new order",
         [](Driver& driver) {
             driver.Play(kTroopOut + "\n tap \"Cell 263,301 > GalaxyCollider\"\n wait 1\n tap Collect\n wait 1");
             LookFor(driver, 3);
         }},
    };
    for (const Case& test : cases) {
        Driver driver;
        EXPECT_NO_THROW(test.play(driver)) << test.what;
    }
}

}  // namespace
