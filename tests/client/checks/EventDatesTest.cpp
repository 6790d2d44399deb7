#include <gmock/gmock.h>

#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using EventDates = WindowTest;

// Each event's page, as it shows, agrees with its countdown; one whose last date stands a day after the day it stops
// counting, as the weekly events once read, fails the look and names both ends.
TEST_F(EventDates, AnEventsCountdownEndsAsTheLastDayOfItsDatesEnds) {
    driver.Play("tap Activity/Btn\n until Lbl_ActivityName\n tap \"Rising Power\"\n wait 1");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    for (const char* event : {"Frontier Week", "Weekly Check-in", "Galactic Conquest"}) {
        driver.Play(std::string("tap \"") + event + "\"\n wait 1");
        EXPECT_NO_THROW(driver.ExpectTrueTexts()) << event;
    }
    driver.Play("tap \"Rising Power\"\n wait 1");
    const std::vector<Ref<Node>> periods = FindTargets("Obj_ActivityType03 > Lbl_ActivityPeriod");
    ASSERT_EQ(periods.size(), 1u);
    const Ref<ui::Label> period = periods.front()->GetComponent<ui::Label>();
    ASSERT_EQ(period->Text(), "UTC 2026/01/05 - 2026/01/10");
    period->SetText("UTC 2026/01/05 - 2026/01/11");
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("it counts until 2026/01/11 00:00 UTC, where its dates say "
                                                        "until 2026/01/12 00:00 UTC")));
    driver.Play("leave");
}

}  // namespace
