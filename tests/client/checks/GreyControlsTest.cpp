#include <gmock/gmock.h>

#include <functional>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/ui/Events.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A control that shows itself grey may not act: one whose tap sends the core a request that changes the world (a chat
// line) fails by its name, and so does one whose tap has the core's ledger note a reward; lit, the same controls act
// as they may, and a grey one that does nothing, or only reads, passes.
TEST(GreyControls, AGreyControlThatActsFailsByItsName) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    ASSERT_EQ(ui::Events::HitAt(ScreenRectOf(greyed)->Center()), greyed);
    const struct {
        const char* what;
        std::function<void()> act;
        bool acts;
    } cases[] = {
        {"a chat line sent", [] { SyspluginChat::Chat_Send(0, "hello"); }, true},
        {"a reward noted", [&] { driver.Core("Upset", {"ledger"}); }, true},
        {"nothing", [] {}, false},
    };
    driver.Core("Give", {"10", "5000"});
    // The reward that no price was told of is this test's own: the world's audit would log it.
    driver.Core("Audit", {"none"});
    for (const auto& tried : cases) {
        ui::Listen(greyed).click = {greyed->GetComponent<ui::Widget>().Get(), [&](Ref<Node>) { tried.act(); }};
        for (const bool grey : {false, true}) {
            greyed->GetComponent<ui::Widget>()->SetGrey(grey);
            driver.Wait(3);
            driver.HoldTaps(true);
            driver.ExpectTapAnswered();
            driver.TapAt(ScreenRectOf(greyed)->Center());
            if (grey && tried.acts) {
                EXPECT_THAT(
                    [&] { driver.ExpectTapAnswered(); },
                    ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Greyed, which shows itself grey")))
                    << tried.what;
            } else if (grey) {
                EXPECT_NO_THROW(driver.ExpectTapAnswered()) << tried.what;
            } else {
                // A lit control is held to the rule of live controls instead, which a tap that changes nothing on the
                // screen breaks.
                try {
                    driver.ExpectTapAnswered();
                } catch (const JourneyFailure& failure) {
                    EXPECT_THAT(failure.what(), Not(HasSubstr("shows itself grey"))) << tried.what;
                }
            }
            driver.HoldTaps(false);
        }
    }
}

// A grey control tapped while the connection is down, as the game signs in again, is held to nothing: what goes out
// then fails at once and changes nothing, and the sign-in's requests are not the tap's. The same control, tapped once
// the game is back, fails.
TEST(GreyControls, ATapWhileTheConnectionIsDownIsHeldToNothing) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    greyed->GetComponent<ui::Widget>()->SetGrey(true);
    ui::Listen(greyed).click = {greyed->GetComponent<ui::Widget>().Get(),
                                [](Ref<Node>) { SyspluginChat::Chat_Send(0, "hello"); }};
    driver.HoldTaps(true);
    driver.Core("DropConnection");
    driver.TapAt(ScreenRectOf(greyed)->Center());
    EXPECT_NO_THROW(driver.ExpectTapAnswered());
    driver.HoldTaps(false);
    driver.Wait(10);
    ASSERT_TRUE(Driver::Connected());
    driver.HoldTaps(true);
    driver.TapAt(ScreenRectOf(greyed)->Center());
    EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Greyed, which shows itself grey")));
}

// A grey control whose tap asks the player to confirm a payment fails by its name, though nothing is sent until they
// agree; one that tells the player their credits are short, and offers the store, passes.
TEST(GreyControls, AGreyControlThatAsksAPaymentFails) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Core("Give", {"10", "5000"});
    driver.Core("Audit", {"none"});
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    greyed->GetComponent<ui::Widget>()->SetGrey(true);
    for (const int price : {1, 100000000}) {
        ui::Listen(greyed).click = {greyed->GetComponent<ui::Widget>().Get(), [price](Ref<Node>) {
                                        CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, price, {});
                                    }};
        driver.Wait(3);
        driver.HoldTaps(true);
        driver.TapAt(ScreenRectOf(greyed)->Center());
        if (price == 1) {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("Greyed, which shows itself grey, asked a payment")));
        } else {
            EXPECT_NO_THROW(driver.ExpectTapAnswered()) << "the credits are short";
        }
        driver.HoldTaps(false);
        driver.Wait(1);
        if (CreditConfirmWindow::Instance()) CreditConfirmWindow::Instance()->CloseUI();
        driver.Wait(1);
    }
}

/// The driver of the test below, for what the game does by itself as a finger lifts, and whether the page sends.
Driver* g_Driver = nullptr;
bool g_PageSends = true;

/// Has the ledger note a reward in the frame in which a finger lifts, after the touch has been routed, and with
/// `g_PageSends` sends a chat line first: a page that opens or refreshes in that frame, or a window's timed check,
/// sends its own request, whose answer may bring a reward; without, the reward is the world clock's, as a hunt's.
void SendAsAFingerLifts() {
    if (std::ranges::any_of(engine::Input::Touches(), [](const engine::Touch& touch) { return touch.IsOver(); })) {
        if (g_PageSends) SyspluginChat::Chat_Send(0, "hello");
        g_Driver->Core("Upset", {"ledger"});
    }
}

// Only what the tap's own touch and click do is the tap's: a grey control whose click sends nothing passes while the
// game sends a request of its own in the very frame of the click and the ledger notes a reward then, or while the
// world's clock brings one; one whose click sends a request fails all the same.
TEST(GreyControls, OnlyWhatTheClickDoesIsTheTaps) {
    Driver driver;
    g_Driver = &driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    // The rewards that no price was told of are this test's own: the world's audit would log them.
    driver.Core("Audit", {"none"});
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    greyed->GetComponent<ui::Widget>()->SetGrey(true);
    engine::World::On(engine::Phase::Layout) += &SendAsAFingerLifts;
    const struct {
        bool pageSends, clickSends;
    } cases[] = {{true, false}, {false, false}, {true, true}};
    for (const auto& tried : cases) {
        g_PageSends = tried.pageSends;
        ui::Listen(greyed).click = {greyed->GetComponent<ui::Widget>().Get(), [sends = tried.clickSends](Ref<Node>) {
                                        if (sends) SyspluginChat::Chat_Send(0, "hello");
                                    }};
        driver.Wait(3);
        driver.HoldTaps(true);
        const std::int64_t changes = Driver::ChangesAsked();
        driver.TapAt(ScreenRectOf(greyed)->Center());
        EXPECT_EQ(Driver::ChangesAsked() - changes, int{tried.pageSends} + int{tried.clickSends})
            << "the requests were not sent";
        if (tried.clickSends) {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Greyed, which shows itself grey")));
        } else {
            EXPECT_NO_THROW(driver.ExpectTapAnswered()) << "the page sends: " << tried.pageSends;
        }
        driver.HoldTaps(false);
    }
    engine::World::On(engine::Phase::Layout) -= &SendAsAFingerLifts;
    g_Driver = nullptr;
}

// What the world's clock brings in the frames of a tap on a grey control is not the tap's: a day on the clock finishes
// the command centre's upgrade, and the quests that it completes pay their rewards by themselves.
TEST(GreyControls, WhatTheClockBringsIsNotTheTaps) {
    Driver driver;
    driver.Play(
        "until HeliumPlant\ntap Admin_Touch1\ntap \"BuildingMenu > Btn02\"\ntap \"InfoPage > Upgrade\"\n"
        "expect \"Work has begun on Command Centre Lv.2.\"\nwait 3");
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    greyed->GetComponent<ui::Widget>()->SetGrey(true);
    ui::Listen(greyed).click = {greyed->GetComponent<ui::Widget>().Get(),
                                [&](Ref<Node>) { driver.Core("Skip", {"86400"}); }};
    driver.HoldTaps(true);
    driver.TapAt(ScreenRectOf(greyed)->Center());
    EXPECT_NO_THROW(driver.ExpectTapAnswered());
    driver.HoldTaps(false);
}

/// Greys its control while the core holds an answer, as a button whose request waits.
class GreyWhileHeld : public engine::Component {
public:
    bool follows = true;

    void OnFrame() override {
        if (follows) GetNode()->GetComponent<ui::Widget>()->SetGrey(Driver::AnswerHeld());
    }
};

// A finger that came down on a control while it showed grey, its request's answer held, and rests there until the
// answer lights it, may not order again as it lifts: a control that sends its request again fails by its name, one
// that drops a click whose touch came down grey passes, and so does either in a journey's press on it while it is lit.
// A journey's press that lands on it grey is held to the same.
TEST(GreyControls, AFingerRestingOnAGreyControlTakesNoOrderFromItsLift) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Show("tests/client/checks/Controls.xml");
    driver.Frames(2);
    const Ref<Node> greyed = Node::FindInWorld("Greyed");
    const Ref<ui::Widget> widget = greyed->GetComponent<ui::Widget>();
    bool pressedGrey = false;
    ui::Listen(greyed).press = {widget.Get(), [&](Ref<Node>, bool pressed) {
                                    if (pressed) pressedGrey = widget->IsGrey();
                                }};
    for (const bool sound : {false, true}) {
        ui::Listen(greyed).click = {widget.Get(), [&, sound](Ref<Node>) {
                                        if (!sound || !pressedGrey) SyspluginChat::Chat_Send(0, "hello");
                                    }};
        greyed->GetOrAddComponent<GreyWhileHeld>()->follows = true;
        driver.Wait(3);
        EXPECT_THROW(driver.PressHeld("Greyed"), JourneyFailure) << "no answer is held";
        driver.Play("core DelayNext 6\npress Greyed 0.2");
        ASSERT_TRUE(Driver::AnswerHeld());
        ASSERT_TRUE(widget->IsGrey());
        const std::int64_t changes = Driver::ChangesAsked();
        if (sound) {
            EXPECT_NO_THROW(driver.PressHeld("Greyed"));
        } else {
            EXPECT_THAT([&] { driver.PressHeld("Greyed"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Greyed, which shows itself grey")));
        }
        EXPECT_FALSE(widget->IsGrey()) << "the answer has lit it";
        EXPECT_EQ(Driver::ChangesAsked() - changes, sound ? 0 : 1) << "sound: " << sound;
        greyed->GetComponent<GreyWhileHeld>()->follows = false;
        driver.Wait(3);
        widget->SetGrey(true);
        if (sound) {
            EXPECT_NO_THROW(driver.Play("press Greyed 0.5"));
        } else {
            EXPECT_THAT([&] { driver.Play("press Greyed 0.5"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Greyed, which shows itself grey")));
        }
        widget->SetGrey(false);
        driver.Wait(3);
    }
}

}  // namespace
