#include <gmock/gmock.h>

#include <sstream>

#include "client/research/window/UIProcess.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PagesTrue : public WindowTest {
protected:
    void Look(int looks = 1) {
        for (int i = 0; i < looks; ++i) {
            driver.Frames(3);
            driver.ExpectTrueTexts();
        }
    }
    /// Plays the steps one by one, looking after each.
    void PlayLooking(std::string_view steps) {
        std::istringstream lines{std::string(steps)};
        for (std::string step; std::getline(lines, step);) {
            driver.Play(step);
            ASSERT_NO_THROW(Look()) << step;
        }
    }
};

constexpr std::string_view kResearchOpen = R"(core BuildAll 20
    core SetTech 1 5
    core Give 1 1000000 2 1000000 3 1000000 4 1000000
    tap Admin_Touch4
    tap "BuildingMenu > Btn03"
    tap "Modular Construction"
    tap "ResearchButtonModule > Research"
    tap Admin_Touch4
    tap "BuildingMenu > Btn03"
    tap "Modular Construction"
    expect "UIProcess > Label_Time" "13:*")";

// The guild's helps take minutes off a research while its window is open: the row follows them, and the window goes
// once they have finished it.
TEST_F(PagesTrue, AResearchRowFollowsTheHelpsThatFinishIt) {
    PlayLooking(kResearchOpen);
    for (int i = 0; i < 10; ++i) PlayLooking("wait 12");
    driver.Play("absent ResearchWindow/Content");
}

// A row that reads another time than the queue's, or stands for a research that the queue no longer runs, fails
// within a couple of looks.
TEST_F(PagesTrue, AResearchRowThatTellsOtherwiseThanTheQueueFails) {
    PlayLooking(kResearchOpen);
    const Ref<UIProcess> row = driver.Expect("UIProcess")->GetComponent<UIProcess>();
    // The row counts down from 50 minutes, as if the queue had not moved its end.
    row->PopUp(row->QueueType(), row->JobId(), 3000, 3600);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("with 49:5")));
    row->PopUp(row->QueueType(), row->JobId() + 1000, 600, 900);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr("the queue runs no such job")));
}

constexpr std::string_view kStarPage = R"(core SetBuilding 111 5
    tap Bottom/Galaxy/Btn
    until Galaxy_Camera
    wait 3
    tap Label_Location
    tap X/Input
    key ctrl+a
    type 280
    tap Y/Input
    key ctrl+a
    type 318
    tap BtnSearch
    wait 2
    tap "Cell 280,318 > GalaxyCollider"
    tap Details
    wait 1)";

// A star's Battlefield page lists its guard; one that says that no fleet defends it, beside the guard that an attack
// would meet, fails.
TEST_F(PagesTrue, AStarPageThatSaysNoFleetDefendsItBesideItsGuardFails) {
    PlayLooking(kStarPage);
    EXPECT_NO_THROW(Look(3));
    driver.Play(R"(expect "Panel/List_Def > Label_PlayerName" "Dwarf Star")");
    // The page's "No fleet defends this star." shows beside the guard's row.
    const Ref<Node> panel = driver.Expect("Panel/List_Def")->Parent();
    panel->Child("DefBox/None")->SetActive(true);
    Look(2);
    EXPECT_THAT([&] { Look(); }, ThrowsMessage<JourneyFailure>(HasSubstr(
                                     "reads \"No fleet defends this star.\", and 820 ships of its guard and 0")));
}

}  // namespace
