/*
 * Plays a game to its base and asks the driver's record of visits what has opened so far, before
 * and after one more window opens. The record is then saved, loaded into a second one and
 * compared.
 */
#include "driver/Visits.h"

#include <gmock/gmock.h>

#include "driver/Driver.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Visits, NoteTheScenesAndWindowsThatOpenedAndLastPastARestart) {
    Driver driver;
    driver.Play("until HeliumPlant");
    // Kept as a reference, so the later checks see the window that the next steps open.
    const Visits& visits = driver.Visited();
    const std::vector<std::string> names = {"1001",      "Scenes/home", "MainUI",      "DoubleCheckWindow",
                                            "GuildMain", "1069",        "NoSuchWindow"};
    // The answer keeps the order of the names asked for, and a name that no window has counts as
    // missing.
    EXPECT_THAT(visits.Missing(names), ElementsAre("DoubleCheckWindow", "GuildMain", "1069", "NoSuchWindow"));
    EXPECT_THAT(visits.Unvisited("Double"), ElementsAre("DoubleCheckWindow"));

    // With nothing stacked, the back key asks whether to quit; a second one says no.
    driver.Play("back\n expect DoubleCheckWindow\n back\n absent DoubleCheckWindow");
    EXPECT_THAT(visits.Missing(names), ElementsAre("GuildMain", "1069", "NoSuchWindow"));
    EXPECT_THAT(visits.Unvisited("Double"), testing::IsEmpty());
    EXPECT_THAT(visits.Unvisited("Guild_He"), ElementsAre("1017 UI/Scenes/Guild/Guild_Help"));
    EXPECT_THAT(visits.Summary(), HasSubstr("windows DoubleCheckWindow"));
    EXPECT_THAT([&] { driver.Play("visited MainUI GuildMain 1069"); },
                testing::ThrowsMessage<JourneyFailure>(HasSubstr("never opened: GuildMain, 1069")));

    Visits later;
    later.Load(visits.Save());
    // Noting after a load must add to the loaded visits, not replace them.
    later.Note();
    EXPECT_EQ(later.Missing(names), visits.Missing(names));
}
