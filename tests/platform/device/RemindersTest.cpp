/*
 * Checks the shared list of pending reminders, which holds one entry for each id and is emptied
 * before and after.
 */
#include "platform/device/Reminders.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Reminder = Reminders::Reminder;

TEST(Reminders, ASecondUnderOneIdReplacesTheFirstAPastOneIsDroppedAndCancelAllEmptiesTheList) {
    Reminders::CancelAll();
    Reminders::Schedule({1, 60, "built"});
    Reminders::Schedule({2, 120, "researched"});
    Reminders::Schedule({1, 90, "built later"});
    // Zero counts as past just as -5 does, so neither id 3 nor id 4 is listed.
    Reminders::Schedule({3, 0, "already done"});
    Reminders::Schedule({4, -5, "long done"});
    EXPECT_THAT(Reminders::Scheduled(), ElementsAre(Reminder{1, 90, "built later"}, Reminder{2, 120, "researched"}));
    Reminders::CancelAll();
    EXPECT_TRUE(Reminders::Scheduled().empty());
}

}  // namespace
}  // namespace engine
