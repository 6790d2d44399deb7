#include <gmock/gmock.h>

#include "client/startup/system/SystemDialog.h"
#include "driver/Driver.h"

namespace {

// A back key that the game held while an answer was awaited may ask to quit seconds later, after the monkey's own
// back keys (a place's way there begins with one): such a question, standing as a move begins, is answered no, as
// one that a move asked is, also over a window, so that the move's random tap does not take the OK and quit the game.
TEST(MonkeyQuitQuestion, AQuestionStandingAsAMoveBeginsIsAnsweredNo) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SystemDialog::AskToQuit();
        driver.Frames(30);
        ASSERT_TRUE(SystemDialog::AsksToQuit());
        EXPECT_NO_THROW(driver.Monkey(seed, 1, false)) << "seed " << seed;
    }
}

}  // namespace
