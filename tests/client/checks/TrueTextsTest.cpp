#include <gmock/gmock.h>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/ScreenReport.h"
#include "driver/Target.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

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
    for (const std::string_view wrong :
         {"Spend {0} Credits?", "Guild gift from NULL", "You received %d gems", "988000150", "Sender: (null)",
          "{name} joined", "The ships could not be built (46)."}) {
        Say("Said", wrong);
        EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr(wrong))) << wrong;
    }
    // Numbers, braces of the game's own markup and the word null inside another are what they seem.
    for (const std::string_view right :
         {"Spend 500 Credits?", "Power: 123,456,789", "NULLIFIER online", "46", "Invitations (4)"}) {
        Say("Said", right);
        EXPECT_NO_THROW(driver.ExpectTrueTexts()) << right;
    }
}

// A label whose letters reach out of its frame fails after a moment; one in a list that clips it shows nothing beyond
// the list's edge, though the list reach a little past the frame.
TEST_F(TrueTexts, ALabelThatRunsOutOfItsFrameFailsButNotOneThatItsListClips) {
    const Ref<Node> listing = Node::FindInWorld("UI Root")->Child("Listing");
    listing->SetActive(true);
    driver.Frames(1);
    const Maybe<Rect> row = ScreenRectOf(listing->Child("List/Row"));
    const Rect frame = listing->GetComponent<ui::Sprite>()->ScreenRect();
    ASSERT_TRUE(row && row->y < frame.y - 2 && row->YMax() > frame.y)
        << "the row straddles the frame's edge: " << row->y << ".." << row->YMax() << " against " << frame.y;
    for (int look = 0; look < 3; ++look) {
        driver.ExpectTrueTexts();
        driver.Wait(1.5);
    }
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    listing->Child("Spill")->SetActive(true);
    driver.Frames(1);
    driver.ExpectTrueTexts();
    driver.Wait(2.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("\"Class 5\" runs out of its frame")));
}

// A caption that a list which scrolls up and down cuts at its left side is cut wherever the list is scrolled, and
// fails as a label out of its frame does; a shot lists it at once.
TEST_F(TrueTexts, ALabelThatItsListCutsAtASideThatDoesNotScrollFails) {
    const Ref<Node> listing = Node::FindInWorld("UI Root")->Child("Listing");
    listing->SetActive(true);
    listing->Child("List/Kind")->SetActive(true);
    driver.Frames(1);
    EXPECT_THAT(FindTextProblems(),
                testing::Contains(HasSubstr("runs out of its frame: UI Root/Listing/List/Kind \"Herausforderung\"")));
    driver.ExpectTrueTexts();
    driver.Wait(2.5);
    EXPECT_THAT(
        [&] { driver.ExpectTrueTexts(); },
        ThrowsMessage<JourneyFailure>(HasSubstr("\"Herausforderung\" runs out of its frame UI Root/Listing/List")));
}

// A date with its year is written as the game writes one in the player's language, the default "MM/dd/yyyy" form of a
// date in no language: German writes the day first with dots, English the year first.
TEST(TrueTextsOfDates, ADateWithItsYearWrittenOtherwiseThanThePlayersLanguageFails) {
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.Wait(3);
    const struct {
        const char* language;
        std::vector<const char*> wrong, right;
    } cases[] = {
        {"DE",
         {"Du bist bis 01/05/2026 13:00:05 UTC stummgeschaltet.", "Gesendet am 5/13/2026",
          "13.05.2026 oder 05.13.2026"},
         {"Du bist bis 05.01.2026 13:00 UTC stummgeschaltet.", "UTC 2026/01/05 - 2026/01/12", "Stufe 12.5 von 2026"}},
        {"EN", {"Muted until 01/05/2026 13:00:05 UTC.", "Sent 13/05/2026"}, {"Muted until 2026/01/05 13:00 UTC."}},
        {"FR", {"Envoyé le 05.01.2026", "Envoyé le 01/13/2026"}, {"Envoyé le 13/01/2026"}},
    };
    for (const auto& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        for (const char* wrong : c.wrong) {
            Msg::Show(wrong);
            driver.Wait(0.5);
            EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("otherwise than the player's language")))
                << c.language << ": " << wrong;
            driver.Wait(5);
        }
        for (const char* right : c.right) {
            Msg::Show(right);
            driver.Wait(0.5);
            EXPECT_NO_THROW(driver.ExpectTrueTexts()) << c.language << ": " << right;
            driver.Wait(5);
        }
    }
    SysPlugin::Sys_SetLanguage("EN");
}

// A count on its own is a count; a message that is only a number tells a result by its code.
TEST(TrueTextsOfMessages, AMessageThatIsOnlyANumberFails) {
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.ExpectTrueTexts();
    Msg::Show("Research started: 46 Helium");
    driver.Wait(0.5);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Msg::Show("46");
    driver.Wait(0.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("by its number: \"46\"")));
    // So does a plain refusal's code filled into a message, where the refusal has words of its own.
    Msg::Show("The ships could not be built (52).");
    driver.Wait(0.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("(52)")));
}

TEST(TrueTextsOfMessages, AMessageThatIsOnlyTheNameOfACodeFails) {
    Driver driver;
    driver.Play("until HeliumPlant");
    Msg::Show("VIP_3 REWARDS");
    driver.Wait(0.5);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Msg::Show("BASIC_FAIL");
    driver.Wait(0.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("by its name in the program: \"BASIC_FAIL\"")));
}

// A developer's line, the name of a code in the program with its number, tells a result by its code; the game's own
// words with a colon and a number, or a word in capitals, do not.
TEST(TrueTextsOfMessages, AMessageThatNamesACodeWithItsNumberFails) {
    Driver driver;
    driver.Play("until HeliumPlant");
    struct Case {
        std::string_view shown;
        bool raw;
    };
    for (const auto& [shown, raw] : std::initializer_list<Case>{{"RankUp_FailResult: 12", true},
                                                                {"AddExp_SuccessResult: 53", true},
                                                                {"CreateTroopCB Result: 204", true},
                                                                {"GetItemCallback acid is:3,result is:52", true},
                                                                {"Research started: 46 Helium", false},
                                                                {"Error code:17", false},
                                                                {"ATK: 1,200", false},
                                                                {"McKenzie: 3 ships lost", false},
                                                                {"VIP_3 REWARDS", false},
                                                                {"Resets in 00:59:58", false}}) {
        Msg::Show(std::string(shown));
        driver.Wait(0.5);
        if (raw) {
            EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr(shown))) << shown;
        } else {
            EXPECT_NO_THROW(driver.ExpectTrueTexts()) << shown;
        }
        driver.Wait(5);
    }
}

// What the player typed may show whole, cut short where a field ends or shortened with an ellipsis, and the input's
// text is the player's though no one typing held it; the game's own words beside it are held to their placeholders.
TEST_F(TrueTexts, WhatThePlayerTypedIsShownAsTyped) {
    driver.Tap("Name");
    driver.Type("{0");
    driver.Type("}%s");
    struct Case {
        std::string_view shown;
        bool typed;
    };
    for (const auto& [shown, typed] : std::initializer_list<Case>{{"Fleet {0}%s has set out", true},
                                                                  {"[Guild] Fleet {0}%", true},
                                                                  {"Re: {0}%...", true},
                                                                  {"Fleet {0} has set out", false},
                                                                  {"{0}% set out", false},
                                                                  {"Fleet {0}%s: Bought {0} x3.", false}}) {
        Say("Said", shown);
        if (typed) {
            EXPECT_NO_THROW(driver.ExpectTrueTexts()) << shown;
        } else {
            EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr(shown))) << shown;
        }
    }
}

// The chat's input, opened from the base.
constexpr std::string_view kChatInput = R"(until HeliumPlant
                   wait 3
                   tap OpenChatBtn
                   until "Mako Drake"
                   tap Bottom/MoveObj/Input)";

// A chat line that the player typed, then selected in part and typed over, is the player's as the input held it, and
// its colour code shows as it was typed; a toast of the game's own with a placeholder left in it still fails.
TEST(TrueTextsOfTyping, AChatLineEditedInTheInputShowsAsItWasSentAndTheGamesOwnTextsAreStillRead) {
    Driver driver;
    driver.Play(std::string(kChatInput) + R"(
                   type "[FF0000]{0}%s-1"
                   key shift+left
                   key shift+left
                   key shift+left
                   key shift+left
                   type "Nova Prime"
                   tap Btn_Enter
                   expect "MineMsgPage > Label_Description" "[FF0000]{0}Nova Prime"
                   wait 1)");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Msg::Show("Sent {0}.");
    driver.Wait(0.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("reads \"Sent {0}.\"")));
}

// A date that the player typed, in the input and in the chat line it became, is the player's to write as it likes;
// the game's own dates are still held to the language.
TEST(TrueTextsOfTyping, ADateThePlayerTypedIsNotTheGamesDate) {
    Driver driver;
    driver.Play(std::string(kChatInput) + R"(
                   type "1-1-1000")");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    driver.Play(R"(tap Btn_Enter
                   expect "MineMsgPage > Label_Description" "1-1-1000"
                   wait 1)");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    driver.Play("back");
    Msg::Show("Sent 1-1-2026.");
    driver.Wait(0.5);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("otherwise than the player's language")));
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

/// A text on the HUD that says it counts down, as a window's would.
class Countdowns : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        label = Node::Create("Countdown", MainUIMgr::instance->Child("Main"))->AddComponent<ui::Label>();
        label->GetNode()->SetLocalPosition({0, 0, 0});
    }
    void Say(std::string_view time) {
        label->SetText(Format::Text(kResetsIn, time));
        label->GetNode()->SetActive(true);
        driver.Frames(1);
    }
    void Hide() {
        label->GetNode()->SetActive(false);
        driver.Frames(1);
        driver.ExpectTrueTexts();
    }

    static constexpr TextId kResetsIn{100000023};
    Ref<ui::Label> label;
};

TEST_F(Countdowns, ATimeThatSaysItCountsDownMayNotStandStillFromTheFirstLook) {
    Say("00:42:00");
    driver.ExpectTrueTexts();
    driver.Wait(10);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    driver.Wait(3);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); }, ThrowsMessage<JourneyFailure>(HasSubstr("has stood at")));
    // Done at zero, it stands.
    Say("00:00:00");
    driver.ExpectTrueTexts();
    driver.Wait(20);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

TEST_F(Countdowns, ATimeThatSaysItCountsDownGoesOnWhileItsWindowIsClosed) {
    Say("00:42:00");
    driver.ExpectTrueTexts();
    Hide();
    driver.Play("wait 2m");
    // Shown again two minutes later, it has gone on by two minutes.
    Say("00:40:00");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Hide();
    driver.Play("wait 2m");
    Say("00:40:00");
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("began again at \"Resets in 00:40:00\"")));
    Hide();
    // Once it has run out, the next round begins afresh.
    driver.Play("wait 45m");
    Say("00:59:59");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// A toast tells the time left at the moment of a tap, and the next toast, made at the same place, may speak of
// another thing: an event's later day opens later than the day before it.
TEST_F(Countdowns, AToastsTimeIsOfItsMomentAndCountsNothingDown) {
    constexpr TextId kOpensIn{211020011};
    const auto toast = [&](std::string_view time) {
        Msg::Show(Format::Text(kOpensIn, time));
        driver.Frames(1);
        driver.ExpectTrueTexts();
    };
    // Tapped again and again, the same words keep the toast up.
    for (int tap = 0; tap < 8; ++tap) {
        toast("2d 11:56:36");
        driver.Wait(2);
    }
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    driver.Play("wait 10m");
    driver.ExpectTrueTexts();
    EXPECT_NO_THROW(toast("3d 11:47:10"));
}

// A confirmation asks of what was tapped when it opened: a boost that the player replaced meanwhile, or another one,
// has more time left than the last question told, and each question counts down from its own.
TEST_F(Countdowns, AConfirmationCountsDownWhatItAsksOf) {
    constexpr TextId kReplaceBuff{200040012}, kTimeLeft{100000014};
    const auto ask = [&](int secondsLeft) {
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, "Please Confirm", {""});
        PopWindowManager::instance->ShowCountDownString(
            Format::Text(kReplaceBuff, "Signal Jammer (24 h)", "Signal Jammer (24 h)") + "\n" +
                Format::GetTextData(kTimeLeft),
            static_cast<int>(SysPlugin::GetServerTime()) + secondsLeft);
        driver.Play("wait 1\n expect \"*Time left*\"");
        driver.ExpectTrueTexts();
    };
    ask(8 * 3600);
    driver.Wait(2);
    driver.ExpectTrueTexts();
    driver.Play("tap Cancel\n wait 1");
    driver.ExpectTrueTexts();
    driver.Play("wait 3m");
    EXPECT_NO_THROW(ask(24 * 3600));
    // While it is open, its time goes down.
    driver.Wait(13);
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// A countdown shown again is held to what it read only when it is the same one, and while nothing that could have begun
// it again was used or bought.
TEST_F(Countdowns, ACountdownShownAgainIsHeldOnlyToItselfWhileNothingWasUsed) {
    constexpr int kCrate = 2021;
    const auto showAgain = [&](std::string_view time) {
        Hide();
        driver.Play("wait 2m");
        Say(time);
        driver.ExpectTrueTexts();
    };
    driver.Core("SetAmount", {std::to_string(kCrate), "5"});
    Say("00:42:00");
    driver.ExpectTrueTexts();
    // A store's weekly reset shown where another's daily one stood.
    EXPECT_NO_THROW(showAgain("6d 00:42:00"));
    // A thing used meanwhile, as a boost used over the running one begins its time again.
    Hide();
    driver.Core("SetAmount", {std::to_string(kCrate), "4"});
    driver.Play("wait 2m");
    Say("6d 00:42:00");
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    // With nothing used, the same countdown may not begin again.
    EXPECT_THAT([&] { showAgain("6d 00:42:00"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("began again at \"Resets in 6d 00:42:00\"")));
}

// The Hunt page counts down to the hour, also while it is closed.
TEST_F(Countdowns, TheHuntPageGoesOnCountingBetweenOpenings) {
    const auto open = [&] {
        FlowMgr::instance->ShowHunterInfoScene();
        driver.WaitFor("the Hunt page", [] { return static_cast<bool>(UIHunterInfoMain::Instance); });
        driver.Play("expect MainPage/Info/TimeLeftLabel \"Resets in *\"");
        driver.ExpectTrueTexts();
        driver.Wait(2);
        driver.ExpectTrueTexts();
    };
    open();
    FlowMgr::instance->CloseAllUI();
    driver.Wait(1);
    driver.ExpectTrueTexts();
    driver.Play("wait 10m");
    EXPECT_NO_THROW(open());
}

}  // namespace
