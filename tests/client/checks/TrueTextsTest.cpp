#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TrueTexts : public testing::Test {
protected:
    void SetUp() override { driver.Show("tests/client/checks/Texts.xml"); }

    void Say(std::string_view label, std::string_view text) {
        Node::FindInWorld(label)->GetComponent<ui::Label>()->SetText(text);
        driver.Frames(1);
    }

    Driver driver{Driver::Bare()};
};

TEST_F(TrueTexts, AnUnfilledPlaceholderAnEmptyFieldOrABareTextIdFails) {
    driver.ExpectTrueTexts();
    for (const std::string_view wrong : {"Spend {0} Credits?", "Guild gift from NULL", "You received %d gems",
                                         "988000150", "Sender: (null)", "{name} joined"}) {
        Say("Said", wrong);
        EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr(wrong))) << wrong;
    }
    // Numbers, braces of the game's own markup and the word null inside another are what they seem.
    for (const std::string_view right : {"Spend 500 Credits?", "Power: 123,456,789", "NULLIFIER online"}) {
        Say("Said", right);
        EXPECT_NO_THROW(driver.ExpectTrueTexts()) << right;
    }
}

TEST_F(TrueTexts, WhatThePlayerTypedIsShownAsTyped) {
    driver.Tap("Name");
    driver.Type("{0}%s");
    Say("Said", "Fleet {0}%s has set out");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Say("Said", "Fleet {0} has set out");
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("Fleet {0} has")));
}

TEST_F(TrueTexts, ACountdownThatWentDownMayNotStandStill) {
    // A time that never moved is a duration, as a march's on its button.
    driver.ExpectTrueTexts();
    driver.Wait(20);
    driver.ExpectTrueTexts();
    Say("Timer", "00:00:59");
    driver.ExpectTrueTexts();
    driver.Wait(10);
    driver.ExpectTrueTexts();
    driver.Wait(5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has stood at \"00:00:59\"")));
    // Going on, and done at zero, it is right again.
    Say("Timer", "00:00:44");
    driver.ExpectTrueTexts();
    Say("Timer", "00:00:00");
    driver.ExpectTrueTexts();
    driver.Wait(20);
    driver.ExpectTrueTexts();
}

}  // namespace
