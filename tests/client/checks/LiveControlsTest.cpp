#include <gmock/gmock.h>

#include <functional>

#include "client/battle/regional/MainBattle.h"
#include "client/home/MyHome.h"
#include "client/hud/galaxy/UIMiniMap.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A clock that goes on by itself, and a counter that does too, as a screen's countdowns and the HUD's resources do.
class Ticking : public engine::Component {
public:
    /// Runs at every frame after the clock.
    std::function<void()> then;

    void OnFrame() override {
        ++m_Frames;
        if (then) then();
        GetNode()->GetComponent<ui::Label>()->SetText(fmt::format("00:00:{:02}", m_Frames % 60));
    }

private:
    int m_Frames = 0;
};

class LiveControls : public testing::Test {
protected:
    void SetUp() override {
        driver.Show("tests/client/checks/Controls.xml");
        ui::Listen(Node::FindInWorld("Opens")).click = [](Ref<Node>) {
            Node::FindInWorld("UI Root")->Child("Page")->SetActive(true);
        };
        Node::FindInWorld("Clock")->AddComponent<Ticking>();
        driver.Frames(1);
    }

    Driver driver{Driver::Bare()};
};

// A button that looks as live as any, and does nothing when tapped, fails by its name, though a clock beside it goes
// on; one that opens a page passes, and so do a greyed button, a switched-off one and a backdrop with no control.
TEST_F(LiveControls, ALiveControlThatChangesNothingFailsByItsName) {
    EXPECT_THAT(
        [&] { driver.TapAnswered("Dead"); },
        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live, changed nothing")));
    EXPECT_NO_THROW(driver.TapAnswered("Opens"));
    EXPECT_TRUE(Node::FindInWorld("UI Root")->Child("Page")->IsActive());
    Node::FindInWorld("Greyed")->GetComponent<ui::Widget>()->SetGrey(true);
    EXPECT_NO_THROW(driver.TapAnswered("Greyed"));
    Node::FindInWorld("Dead")->GetComponent<ui::Button>()->SetInteractable(false);
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    EXPECT_NO_THROW(driver.TapAnswered("Backdrop"));
}

// A journey's tap-answered may land at a point of the target's box, as a map's place, and holds the control there to
// the same rule.
TEST_F(LiveControls, ATapAnsweredAtAPointOfTheBoxIsHeldToTheRule) {
    EXPECT_THAT(
        [&] { driver.Play("tap-answered Dead 0.9 0.1"); },
        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live, changed nothing")));
    EXPECT_NO_THROW(driver.Play("tap-answered Opens 0.1 0.9"));
    EXPECT_TRUE(Node::FindInWorld("UI Root")->Child("Page")->IsActive());
}

// A round control whose art is drawn in the grey material shows itself off, as the captains' medal exchange draws its
// + at the most; lit, it fails when it does nothing.
TEST_F(LiveControls, AControlDrawnGreyIsNoLiveControl) {
    const Ref<Node> round = Node::FindInWorld("Round");
    ui::Listen(round).click = [](Ref<Node>) {};
    const Ref<SpriteGrayScale> look = round->Child("Bg")->AddComponent<SpriteGrayScale>();
    look->m_IsActive = true;
    look->RefreshGrayScale();
    EXPECT_NO_THROW(driver.TapAnswered("Round"));
    look->m_IsActive = false;
    look->RefreshGrayScale();
    EXPECT_THAT([&] { driver.TapAnswered("Round"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Round, which shows itself live")));
}

// A count's step, which takes every quick tap and repeats while it is held, answers a tap too, and fails when that
// does nothing; a control that answers while held instead, as an ⓘ that shows its hint under the finger, is let be.
TEST_F(LiveControls, AStepThatRepeatsWhileHeldIsHeldToItsTap) {
    const Ref<Node> step = Node::FindInWorld("Step");
    ui::Listener& listener = ui::Listen(step);
    listener.press = [](Ref<Node>, bool) {};
    EXPECT_NO_THROW(driver.TapAnswered("Step"));
    listener.bBlockMultiClick = false;
    EXPECT_THAT([&] { driver.TapAnswered("Step"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Step, which shows itself live")));
}

// A tap that sets something going in its scene's world, as a ship's weapon demonstration fires its missiles, answers
// the tap, though nothing of the interface changes.
TEST_F(LiveControls, AnObjectThatTheTapFiresInTheWorldAnswersIt) {
    Node::FindInWorld("Spark")->GetComponent<engine::Drawable>()->SetEnabled(false);
    ui::Listen(Node::FindInWorld("Dead")).click = [](Ref<Node>) {
        Node::FindInWorld("Spark")->GetComponent<engine::Drawable>()->SetEnabled(true);
    };
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
}

// A tap that moves a camera answers it, though the camera still sees what it saw, as the regional battle's Home brings
// its camera back from where the player dragged it, under a HUD of another scene.
TEST_F(LiveControls, ACameraThatTheTapMovesAnswersIt) {
    ui::Listen(Node::FindInWorld("Dead")).click = [](Ref<Node>) {
        const Ref<Node> camera = Node::FindInWorld("Camera");
        camera->SetPosition(camera->Position() + Vec3{0.5f, 0, 0});
    };
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    ui::Listen(Node::FindInWorld("Dead")).click = [](Ref<Node>) {
        const Ref<Node> camera = Node::FindInWorld("Camera");
        camera->SetPosition(camera->Position());
    };
    EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
}

// A switch that slides across and back at each tap answers the second of two quick taps, though it was still sliding
// from the first as the look before it was taken; a part that its tween keeps moving as the tap lands answers nothing.
TEST_F(LiveControls, ASwitchSlidBackAfterItsSlideAnswersTheTap) {
    const Ref<Node> knob = Node::FindInWorld("Opens");
    ui::Listen(Node::FindInWorld("Dead")).click = [](Ref<Node>) {
        const Ref<Node> knob = Node::FindInWorld("Opens");
        ui::TweenTo<ui::TweenPosition>(knob, {knob->LocalPosition().x < 30 ? 60.f : 0.f, 0, 0}, 0.15f);
    };
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    ui::Listen(Node::FindInWorld("Dead")).click = [](Ref<Node>) {};
    const Ref<ui::TweenPosition> sway = ui::TweenTo<ui::TweenPosition>(knob, {0, 30, 0}, 0.4f);
    sway->repeat = ui::Tweener::Repeat::PingPong;
    EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
}

// What answers a tap may come a moment later, as an awaited answer does: a page that shows, a part that moves or turns
// another colour within two seconds answers it; one later than that does not.
TEST_F(LiveControls, AChangeWithinTwoSecondsAnswersTheTap) {
    const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
    const struct {
        const char* what;
        std::function<void()> change;
        double after;
        bool answers;
    } cases[] = {
        {"a page", [&] { page->SetActive(true); }, 1.5, true},
        {"a move", [&] { Node::FindInWorld("Opens")->SetLocalPosition({0, 40, 0}); }, 0.5, true},
        {"a colour", [&] { Node::FindInWorld("Greyed")->GetComponent<ui::Widget>()->SetColor(Color::Red()); }, 0, true},
        {"too late", [&] { page->SetActive(false); }, 2.5, false},
    };
    for (const auto& tried : cases) {
        Maybe<double> due;
        const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
        ui::Listen(Node::FindInWorld("Dead")).click = {clock.Get(),
                                                       [&](Ref<Node>) { due = Time::Real() + tried.after; }};
        clock->then = [&] {
            if (due && Time::Real() >= *due) {
                due.Reset();
                tried.change();
            }
        };
        if (tried.answers) {
            EXPECT_NO_THROW(driver.TapAnswered("Dead")) << tried.what;
        } else {
            EXPECT_THROW(driver.TapAnswered("Dead"), JourneyFailure) << tried.what;
        }
        driver.Wait(1);
    }
}

// A part that something else changes while the finger is down, as a chat line that turns the chat strip to its
// channel, answers the tap that changes it again as the finger lets go, though it then shows as before; the look of the
// control under the finger, which the touch itself changes and takes back, answers nothing.
TEST_F(LiveControls, APartThatCameWhileTheFingerWasDownAndTheTapChangesAgainAnswersIt) {
    const Ref<Node> dead = Node::FindInWorld("Dead");
    const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    for (const bool onTheControl : {false, true}) {
        SCOPED_TRACE(onTheControl);
        const Ref<ui::Widget> look = dead->GetComponent<ui::Widget>();
        const Color color = look->GetColor();
        const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
        const auto show = [&](bool changed) {
            if (onTheControl)
                look->SetColor(changed ? Color{1, 1, 1, 1} : color);
            else
                page->SetActive(changed);
        };
        bool came = false;
        clock->then = [&] {
            if (!came && engine::Input::TouchCount() > 0) show(true);
            came = came || engine::Input::TouchCount() > 0;
        };
        ui::Listen(dead).click = {clock.Get(), [&](Ref<Node>) { show(false); }};
        if (onTheControl) {
            EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        } else {
            EXPECT_NO_THROW(driver.TapAnswered("Dead"));
        }
        clock->then = nullptr;
        show(false);
        driver.Wait(1);
    }
}

// A touch that lands on a control just after a tap on it is let go as the second of a double tap, and is held to
// nothing; the same touch a second later is a tap of its own, and fails on a control that does nothing.
TEST_F(LiveControls, ATouchLetGoAsTheSecondOfATapIsNoTap) {
    const Vec2 dead = ScreenRectOf(Node::FindInWorld("Dead"))->Center();
    driver.HoldTaps(true);
    for (const double rest : {0.0, 1.0}) {
        driver.Wait(1);
        driver.ExpectTapAnswered();
        driver.TapAt(dead);
        driver.Wait(rest);
        driver.TapAt(dead);
        if (rest == 0) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
    }
}

// A control that the player cannot see, as a page laid out unseen before it shows, shows itself to nobody: a tap on it
// is held to nothing, though it does nothing; once it shows, the same tap fails.
TEST_F(LiveControls, AControlNotYetSeenIsNoLiveControl) {
    const Ref<Node> dead = Node::FindInWorld("Dead");
    const Vec2 point = ScreenRectOf(dead)->Center();
    driver.HoldTaps(true);
    for (const float alpha : {0.01f, 1.0f}) {
        dead->GetComponent<ui::Widget>()->SetAlpha(alpha);
        driver.Wait(1);
        driver.ExpectTapAnswered();
        driver.TapAt(point);
        if (alpha < 1) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
    }
}

// A tap on a window's dim as the window comes in closes it: its parts came just before the tap, and that they go is no
// change of theirs, but the window that leaves the stack answers the tap; a dim that closes nothing fails.
TEST_F(LiveControls, AWindowClosedInItsEntranceAnswersTheTap) {
    const Ref<Node> window = Node::FindInWorld("UI Root")->Child("Window");
    const Ref<Ticking> owner = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    bool closes = true;
    ui::Listen(window->Child("Dim")).click = {owner.Get(), [&](Ref<Node>) {
                                                  if (closes) window->SetActive(false);
                                              }};
    driver.HoldTaps(true);
    for (const bool closing : {true, false}) {
        closes = closing;
        driver.Wait(1);
        driver.ExpectTapAnswered();
        window->SetActive(true);
        UIManager::Instance().AddUI(window, {owner.Get(), [window] { window->SetActive(false); }});
        driver.Frames(1);
        driver.TapAt(ScreenRectOf(window->Child("Dim"))->Center());
        if (closing) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Window/Dim, which shows itself")));
        }
        UIManager::Instance().RemoveUI(window, false);
        window->SetActive(false);
    }
}

// A check box whose mark shows is already checked, and a tap on it rightly leaves it so; without its mark, the same
// box that a tap leaves unchecked fails.
TEST_F(LiveControls, ACheckBoxAlreadyCheckedIsLetGo) {
    const Ref<Node> box = Node::FindInWorld("CheckBox");
    ui::Listen(box).click = [](Ref<Node>) {};
    box->Child("Icon")->SetActive(true);
    EXPECT_NO_THROW(driver.TapAnswered("CheckBox"));
    box->Child("Icon")->SetActive(false);
    EXPECT_THAT([&] { driver.TapAnswered("CheckBox"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/CheckBox, which shows itself live")));
}

// A tab already chosen, with the underline of its row standing under it, is let go; its neighbour, which the line
// does not mark, fails when it changes nothing.
TEST_F(LiveControls, ATabMarkedByItsRowsUnderlineIsLetGo) {
    const Ref<Node> line = Node::FindInWorld("Kinds")->Child("Img_Point");
    EXPECT_NO_THROW(driver.TapAnswered("Kind1"));
    EXPECT_THAT([&] { driver.TapAnswered("Kind2"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Kinds/Kind2, which shows itself live")));
    line->SetActive(false);
    EXPECT_THAT([&] { driver.TapAnswered("Kind1"); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Kinds/Kind1, which shows itself live")));
}

// A window's dim takes a tap in the moment after the window shows for the second of a double tap on what opened it,
// and closes nothing: it is let go then. Later, a dim that closes nothing fails.
TEST_F(LiveControls, AWindowsDimJustShownIsLetGo) {
    const Ref<Node> pop = Node::FindInWorld("UI Root")->Child("Pop");
    pop->SetActive(true);
    const Ref<TweenWindow> window = pop->AddComponent<TweenWindow>();
    window->BaseTweenBackground = pop->Child("Dim");
    window->SetUp();
    const Vec2 dim = ScreenRectOf(pop->Child("Dim"))->Center();
    driver.HoldTaps(true);
    for (const double after : {0.0, 1.0}) {
        driver.Wait(1);
        driver.ExpectTapAnswered();
        window->PlayTweenWindow();
        driver.Wait(after);
        driver.TapAt(dim);
        if (after == 0) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Pop/Dim, which shows itself live")));
        }
    }
    UIManager::Instance().RemoveUI(pop, false);
}

// A click at once after a click on the same control, at another end of it, is taken for a bounce of the finger and
// dropped: it is held to nothing, where the same tap a moment later fails on a control that does nothing.
TEST_F(LiveControls, AClickTakenForABounceIsNoTap) {
    const Ref<Node> plain = Node::FindInWorld("Plain");
    const Rect box = *ScreenRectOf(plain);
    const Vec2 first{box.x + 4, box.Center().y}, point{box.XMax() - 4, box.Center().y};
    const Ref<Ticking> owner = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    ui::Listen(plain).click = {owner.Get(), [](Ref<Node>) {}};
    for (const double rest : {0.0, 1.0}) {
        driver.Wait(1);
        driver.HoldTaps(false);
        driver.TapAt(first);
        driver.Wait(rest);
        driver.HoldTaps(true);
        driver.ExpectTapAnswered();
        driver.TapAt(point);
        if (rest == 0) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Plain, which shows itself live")));
        }
    }
}

// A tap on a control whose answer, a hint, was still coming in begins that answer again: the hint goes and comes back,
// which answers the tap; a hint that goes for good after the tap, as one that fades out, answers nothing.
TEST_F(LiveControls, AnAnswerBegunAgainWhileItCameInAnswersTheTap) {
    const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
    const Vec2 dead = ScreenRectOf(Node::FindInWorld("Dead"))->Center();
    const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    driver.HoldTaps(true);
    for (const bool comesBack : {true, false}) {
        int hidden = -1;
        ui::Listen(Node::FindInWorld("Dead")).click = {clock.Get(), [&](Ref<Node>) {
                                                           page->SetActive(false);
                                                           hidden = comesBack ? 0 : -1;
                                                       }};
        clock->then = [&] {
            if (hidden >= 0 && ++hidden == 3) page->SetActive(true);
        };
        page->SetActive(false);
        driver.Wait(1);
        driver.ExpectTapAnswered();
        page->SetActive(true);
        driver.Frames(2);
        driver.TapAt(dead);
        if (comesBack) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
    }
}

// A tap that shows an answer already up again from nothing, as an item's hint tapped a second time, answers it though
// the answer is back within the few frames that random play leaves out after a move; one that changes nothing there
// still fails.
TEST_F(LiveControls, AnAnswerShownAgainWithinTheFramesLeftOutAnswersTheTap) {
    const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
    const Vec2 dead = ScreenRectOf(Node::FindInWorld("Dead"))->Center();
    const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    constexpr int kFramesLeftOut = 8;
    driver.HoldTaps(true);
    page->SetActive(true);
    for (const bool showsAgain : {true, false}) {
        int hidden = -1;
        ui::Listen(Node::FindInWorld("Dead")).click = {clock.Get(), [&](Ref<Node>) {
                                                           if (!showsAgain) return;
                                                           page->SetActive(false);
                                                           hidden = 0;
                                                       }};
        clock->then = [&] {
            if (hidden >= 0 && ++hidden == 3) page->SetActive(true);
        };
        driver.Wait(1);
        driver.ExpectTapAnswered();
        driver.TapAt(dead);
        driver.Frames(kFramesLeftOut);
        ASSERT_TRUE(page->IsActive());
        if (showsAgain) {
            EXPECT_NO_THROW(driver.ExpectTapAnswered());
        } else {
            EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
    }
}

// A switch below a list's edge, whose box is taller than its art, takes a tap on the strip of its box that the list
// shows, while the list clips its art away: the player sees no control there, and nothing to answer. With art as
// tall as its box, which the list shows in part, it is held to the tap.
TEST_F(LiveControls, AControlWhoseArtItsListClipsAwayIsNoLiveControl) {
    const Ref<Node> edge = Node::FindInWorld("Edge");
    ui::Listen(edge).click = [](Ref<Node>) {};
    driver.HoldTaps(true);
    const Rect strip = VisiblePart(*ScreenRectOf(edge), edge);
    ASSERT_GT(strip.height, 0);
    driver.TapAt(strip.Center());
    EXPECT_NO_THROW(driver.ExpectTapAnswered());
    edge->Child("Art")->GetComponent<ui::Widget>()->SetHeight(44);
    driver.Wait(1);
    driver.ExpectTapAnswered();
    driver.TapAt(VisiblePart(*ScreenRectOf(edge), edge).Center());
    EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Strip/Edge, which shows itself live")));
}

// A fold's arrow that a tap turns over answers it, though its box stays where it was; so does one mirrored. A turn of
// a full circle shows nothing new.
TEST_F(LiveControls, APartThatTheTapTurnsAnswersIt) {
    const Ref<Node> dead = Node::FindInWorld("Dead");
    ui::Listen(dead).click = [](Ref<Node> node) { node->Rotate({0, 0, 180}); };
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    driver.Wait(1);
    ui::Listen(dead).click = [](Ref<Node> node) {
        Vec3 scale = node->LocalScale();
        scale.x = -scale.x;
        node->SetLocalScale(scale);
    };
    EXPECT_NO_THROW(driver.TapAnswered("Dead"));
    driver.Wait(1);
    ui::Listen(dead).click = [](Ref<Node> node) { node->Rotate({0, 0, 360}); };
    EXPECT_THAT(
        [&] { driver.TapAnswered("Dead"); },
        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live, changed nothing")));
}

// A tap that begins again a fade that takes a part away a while after it shows, as the security centre's sections'
// figures, shows the part in full again: it answers the tap whether the fade has just taken the part away or is taking
// it. A tap that leaves the part faded still fails.
TEST_F(LiveControls, AFadeBegunAgainAnswersTheTap) {
    const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
    page->SetActive(true);
    const Ref<ui::TweenAlpha> fade = page->AddComponent<ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->delay = 1;
    bool begins = true;
    ui::Listen(Node::FindInWorld("Dead")).click = {fade.Get(), [&](Ref<Node>) {
                                                       if (begins) fade->Replay();
                                                   }};
    struct Case {
        const char* what;
        float duration;
        double waited;
        bool begins;
    };
    for (const auto& [what, duration, waited, answers] :
         {Case{"just faded out", 0.2f, 1, true}, Case{"fading", 2, 1.5, true},
          Case{"just faded out, left so", 0.2f, 1, false}}) {
        SCOPED_TRACE(what);
        fade->duration = duration;
        begins = answers;
        fade->Replay();
        driver.Wait(waited);
        if (answers) {
            EXPECT_NO_THROW(driver.TapAnswered("Dead"));
        } else {
            EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
    }
}

// A tap that brings back a panel that has just gone from the screen, as the force field's captain list that slid away
// a moment before, answers it, though the panel changed since the last look; a tap that leaves it gone still fails.
TEST_F(LiveControls, APanelThatJustWentAndTheTapBringsBackAnswersIt) {
    const Ref<Node> page = Node::FindInWorld("UI Root")->Child("Page");
    const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    for (const bool bringsBack : {true, false}) {
        SCOPED_TRACE(bringsBack ? "brought back" : "left gone");
        page->SetActive(true);
        driver.Frames(2);
        int frames = 0;
        clock->then = [&] {
            if (++frames == 10) page->SetActive(false);
        };
        ui::Listen(Node::FindInWorld("Dead")).click = {clock.Get(), [&, bringsBack](Ref<Node>) {
                                                           if (bringsBack) page->SetActive(true);
                                                       }};
        if (bringsBack) {
            EXPECT_NO_THROW(driver.TapAnswered("Dead"));
            EXPECT_TRUE(page->IsActive());
        } else {
            EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
        clock->then = {};
        driver.Wait(1);
    }
}

// A tap that changes more than the place of a part that was moving, as a list's row that lights up as it is chosen
// while the list's spring pulls it back, answers it; a tap that leaves the moving part as it was still fails, and so
// does one on a part whose colour was already changing by itself.
TEST_F(LiveControls, APartThatMovesAndTheTapRecoloursAnswersIt) {
    const Ref<Node> part = Node::FindInWorld("Backdrop");
    const Ref<ui::Widget> widget = part->GetComponent<ui::Widget>();
    const Ref<Ticking> clock = Node::FindInWorld("Clock")->GetComponent<Ticking>();
    const Vec3 at = part->LocalPosition();
    struct Case {
        const char* what;
        bool moves;
        bool recolours;
        bool answers;
    };
    for (const auto& [what, moves, recolours, answers] :
         {Case{"moving, recoloured", true, true, true}, Case{"moving, left so", true, false, false},
          Case{"changing colour by itself", false, true, false}}) {
        SCOPED_TRACE(what);
        int frames = 0;
        clock->then = [&, moves] {
            ++frames;
            if (moves) {
                part->SetLocalPosition(part->LocalPosition() + Vec3{0, 1, 0});
            } else {
                widget->SetColor(Color::Bytes(frames % 200, 0, 0, 255));
            }
        };
        ui::Listen(Node::FindInWorld("Dead")).click = {clock.Get(), [&, recolours](Ref<Node>) {
                                                           if (recolours)
                                                               widget->SetColor(Color::Bytes(255, 174, 0, 255));
                                                       }};
        if (answers) {
            EXPECT_NO_THROW(driver.TapAnswered("Dead"));
        } else {
            EXPECT_THAT([&] { driver.TapAnswered("Dead"); },
                        ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/Dead, which shows itself live")));
        }
        clock->then = {};
        part->SetLocalPosition(at);
        widget->SetColor(Color::Bytes(0, 0, 0, 255));
        driver.Wait(1);
    }
}

// A touch on a list that glides after a fling stops the list under the finger and clicks none of its rows: it is no
// tap on the row, which fails once the list has come to rest.
TEST_F(LiveControls, ATouchThatStopsAGlidingListIsNoTapOnItsRow) {
    const Vec2 middle = ScreenRectOf(Node::FindInWorld("List"))->Center();
    driver.HoldTaps(true);
    driver.Fling("List > Row", {0, -400});
    driver.ExpectTapAnswered();
    driver.TapAt(middle);
    EXPECT_NO_THROW(driver.ExpectTapAnswered());
    driver.Wait(2);
    driver.ExpectTapAnswered();
    driver.TapAt(middle);
    EXPECT_THAT([&] { driver.ExpectTapAnswered(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("a tap on UI Root/List/")));
}

// The galaxy's mini map is let go where a tap would leave the view where it stands, round which its outline is drawn:
// the place just tapped, or the player's mark once the view is on the base; not a place away from the view, nor the
// place tapped before once the view has gone to the base (journey.mini_map_view_there taps it so).
TEST(LiveControlsOfTheMap, TheMiniMapIsLetGoOnlyWhereTheViewStands) {
    Driver driver;
    driver.Play("until HeliumPlant\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\npinch -300\nwait 2");
    const Ref<Node> map = driver.Expect("Corner/MiniMap/Map");
    const Ref<UIMiniMap> miniMap = map->FindInParents<UIMiniMap>();
    const Rect drawn = *ScreenRectOf(map);
    const Vec2 spot = drawn.Center() + Vec2{-0.25f * drawn.width, 0.25f * drawn.height};
    const Vec2 besideIt = spot + Vec2{3, 0};
    EXPECT_FALSE(miniMap->ViewStandsAt(map, spot));
    driver.TapAt(spot);
    driver.Wait(3);
    EXPECT_TRUE(miniMap->ViewStandsAt(map, spot));
    EXPECT_FALSE(miniMap->ViewStandsAt(map, besideIt));
    EXPECT_FALSE(miniMap->ViewStandsAt(map, drawn.Center()));
    const Ref<Node> mark = driver.Expect("MiniMap > PLAYER_*");
    EXPECT_FALSE(miniMap->ViewStandsAt(mark, {}));
    driver.Play("tap \"MiniMap > PLAYER_*\"\nwait 3");
    EXPECT_TRUE(miniMap->ViewStandsAt(mark, {}));
    EXPECT_FALSE(miniMap->ViewStandsAt(map, spot));
}

// The regional battle's Home brings the camera back where the battle began once the player has dragged it away, and
// is let go while the camera stands there, where it has nowhere to bring it.
TEST(LiveControlsOfTheBattle, HomeBringsTheCameraBackAndIsLetGoWhereItBegan) {
    Driver driver;
    driver.Play(R"(until HeliumPlant
                   wait 3
                   tap OpenChatBtn
                   until Panel_Main/Top04
                   tap Bottom/MoveObj/Input
                   type !monsterbattle
                   tap Btn_Enter
                   until Main/PowerInfo
                   wait 3)");
    ASSERT_TRUE(MainBattle::instance);
    EXPECT_TRUE(MainBattle::instance->CameraAtStart());
    driver.Play("drag @700,300 -300 -100 0.3\nwait 1");
    EXPECT_FALSE(MainBattle::instance->CameraAtStart());
    driver.Play("tap-answered Main/World/HomeButton");
    EXPECT_TRUE(MainBattle::instance->CameraAtStart());
}

// A second tap on a control while the core holds the answer to its first, once the wait notice has gone, is answered
// only by what comes before that answer: the Transport window's Transport, grey while a transport waits, passes; lit
// again, it fails, also when the held answer comes within the two seconds and closes the window, which the first tap
// began.
TEST(LiveControlsWhileHeld, ASecondTapIsNotAnsweredByWhatTheHeldAnswerBrings) {
    constexpr const char* kToTheMate =
        "until HeliumPlant\nwait 3\ncore NeighbourLife 0\ncore SetBuilding 111 5\ntap Bottom/Galaxy/Btn\n"
        "until Galaxy_Camera\nwait 3\ndrag @600,300 420 -260\nwait 3\n";
    constexpr const char* kFreight =
        "tap \"Cell 254,295 > GalaxyCollider\"\ntap \"Btns > Transport\"\nexpect TitleBg01/TitleLabel Transport\n"
        "wait 1\ntap Row1/Number02\ntype 1000\nkey enter\n";
    constexpr const char* kTransport = "TransportButton > UniversalButton";
    const auto sendHeld = [&](Driver& driver, int seconds) {
        driver.Play(std::string(kFreight) + fmt::format("core DelayNext {}\ntap \"{}\"", seconds, kTransport));
    };
    Driver driver;
    driver.Play(kToTheMate);
    driver.Play(kFreight);
    EXPECT_THROW(driver.TapHeld(kTransport), JourneyFailure);
    driver.Play("core DelayNext 10\n" + std::string("tap \"") + kTransport + "\"");
    EXPECT_NO_THROW(driver.TapHeld(kTransport));
    driver.Play("absent TitleBg01/TitleLabel 10\nwait 2m");
    for (const int held : {10, 5}) {
        sendHeld(driver, held);
        driver.Expect(kTransport)->GetComponent<UniversalButton>()->SetStatus(ButtonEnum::BLUE);
        EXPECT_THAT(
            [&] { driver.TapHeld(kTransport); },
            ThrowsMessage<JourneyFailure>(HasSubstr("TransportButton/UniversalButton, which shows itself live")))
            << held;
        driver.Play("absent TitleBg01/TitleLabel 10\nwait 2m");
    }
}

// A tap on a control over which a notice comes while the finger is down, as the held answer that brings it comes, is
// taken by the notice as it lifts: it is no tap on the control. The older mall's credits, tapped as the cash shop's
// refused list comes, leave the mall's page as it was under "Purchases are not possible at the moment."
TEST(LiveControlsWhileHeld, ATapThatANoticeComesOverWhileDownIsNoTap) {
    constexpr const char* kMallOverHeldList =
        "until HeliumPlant\nwait 1\ntap ShopInfo/Btn\nexpect \"Top04 > Label_Title\" Shop\nwait 1\n"
        "core DelayNext 8\ncore RefuseNext\ntap \"TabRightScrollView > Special Offers\"\ntap-held MallBtn\n"
        "expect \"Tabs > Daily Offers\"";
    // The frames until the held answer comes, the same at every play of the same steps.
    int untilTheAnswer = 0;
    {
        Driver driver;
        driver.Play(kMallOverHeldList);
        for (; Driver::AnswerHeld(); ++untilTheAnswer) driver.Frames(1);
    }
    // The held tap looks at the screen for 12 frames before the finger lands, which lifts two frames later; the answer
    // comes in the last of those.
    constexpr int kFramesBeforeTheAnswer = 16;
    Driver driver;
    driver.Play(kMallOverHeldList);
    driver.Frames(untilTheAnswer - kFramesBeforeTheAnswer);
    ASSERT_TRUE(Driver::AnswerHeld());
    EXPECT_NO_THROW(driver.TapHeld("Resources > Gems > Btn"));
    ASSERT_TRUE(ui::Events::LastTapTakenByAWindowOver());
    driver.Play(
        "expect \"Purchases are not possible at the moment.\"\nexpect \"Tabs > Daily Offers\"\n"
        "absent \"Gems > Title\"");
}

// A tap that begins loading a scene is answered by that load, though the screen shows the scene only once it is in:
// the HUD's Battle, tapped while an upgrade's answer is held, once its wait notice has run out, begins the battle's
// replay; the upgrade's answer that comes while the replay loads takes nothing from it.
TEST(LiveControlsWhileHeld, ALoadThatTheTapBeganAnswersItThoughTheHeldAnswerComesFirst) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    MyHome::OpenUpgradeWindow(1, 1);
    driver.Play("until InfoPage\nwait 0.5\ncore DelayNext 11\ntap UpgradeBtn/UniversalButton\nabsent InfoPage");
    driver.Play("wait 10.5");
    ASSERT_FALSE(TimeoutManager::Instance().isCountdown);
    EXPECT_NO_THROW(driver.TapHeld("Grid/Battle/Btn"));
    driver.Play("until Skip\nexpect \"Work has begun on Command Centre Lv.2.\"\nabsent Grid/Battle/Btn");
}

}  // namespace
