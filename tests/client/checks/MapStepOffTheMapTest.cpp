#include <gmock/gmock.h>

#include "client/startup/login/StartGame.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MapStepOffTheMap : public testing::Test {
protected:
    /// Set before the game starts.
    bool playsTutorials = (Driver::playsTutorials = true);
    Driver driver;

public:
    ~MapStepOffTheMap() override { Driver::playsTutorials = false; }
};

// The pirate's step of the opening leads on to the attack on the map; once the base has come up in the map's place, as
// a sign-in brings it, a step of the map's part that begins there fails.
TEST_F(MapStepOffTheMap, AStepOfTheMapsPartThatBeginsOverTheBaseFails) {
    driver.Play(
        "include tutorial/to_galaxy.steps\n"
        "until TipLabel \"Tap the galaxy button*\"\n wait 0.5\n tap MaskTrigger\n"
        "until Lbl_Content \"The frigates are launched*\"\n tap NextBtn\n tap NextBtn\n"
        "until TipLabel \"Tap Search*\"\n wait 0.5\n tap MaskTrigger\n"
        "until TipLabel \"Tap Search.\"\n wait 1.5\n tap MaskTrigger\n"
        "until TipLabel \"Tap the pirate fleet.\"\n wait 0.5");
    driver.ExpectInterface();
    driver.Play("tap MaskTrigger\n until TipLabel \"Tap Attack.\"");
    driver.ExpectInterface();
    StartGame::instance->LoadScene_NoTutorial();
    driver.Play("until HeliumPlant");
    driver.ExpectInterface();
    driver.Play("tap MaskTrigger");
    EXPECT_THAT(
        [&] { driver.ExpectInterface(); },
        ThrowsMessage<JourneyFailure>(HasSubstr("step 45, of the galaxy map's part, began and shows without the map")));
}

}  // namespace
