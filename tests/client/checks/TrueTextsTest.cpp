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
    // A subject that holds fewer letters keeps what fitted.
    Say("Said", "[Guild] Fleet {0}%");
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

TEST_F(TrueTexts, ADialogWhoseTitleStaysEmptyFails) {
    Node::FindInWorld("UI Root")->Child("Dialog")->SetActive(true);
    Say("WindowFrame/TitleLabel", "Confirm Payment");
    driver.ExpectTrueTexts();
    // A title may come with the answer that a window waits for, a moment after it opened.
    Say("WindowFrame/TitleLabel", "");
    driver.ExpectTrueTexts();
    driver.Wait(2);
    driver.ExpectTrueTexts();
    driver.Wait(2);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("has had no title")));
    // Titled again, or by a label of its own laid over the frame's, or hidden, it is right.
    Say("WindowFrame/TitleLabel", "Rename");
    driver.ExpectTrueTexts();
    Say("WindowFrame/TitleLabel", "");
    const Ref<Node> own = Node::FindInWorld("Dialog/OwnTitle");
    own->SetPosition(Node::FindInWorld("WindowFrame/TitleLabel")->Position());
    Say("Dialog/OwnTitle", "Technology");
    driver.Wait(5);
    driver.ExpectTrueTexts();
    Say("WindowFrame/TitleLabel", "");
    Node::FindInWorld("Dialog")->SetActive(false);
    driver.Wait(5);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

}  // namespace
