#include <cmath>

#include "app/Game.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using engine::InputFeed;

/// Long enough for a tap's effects to begin, and for the next tap not to be taken for a bounce.
constexpr int kFramesAfterTouch = 12;
/// A hasty double tap lands its second touch this soon after the first lets go, well within a phone's double tap.
constexpr int kFramesBetweenTaps = 10;
constexpr int kRestFrames = 12;
constexpr double kReachSeconds = 3;

/// Where to look as the next finger lands, and what lay there.
Maybe<Vec2> g_LookAsAFingerLands;
Maybe<Driver::UnderFinger> g_UnderTheLandingFinger;

/// Looks in the frame's routing of touches, where the game takes a finger that lands: what lay there then, before the
/// rest of the frame lays out or shows anything more.
void LookAsAFingerLands() {
    if (g_LookAsAFingerLands) g_UnderTheLandingFinger = Driver::LookUnder(*std::exchange(g_LookAsAFingerLands, {}));
}

const engine::PhaseWork kLookAsAFingerLands{engine::Phase::Events, &LookAsAFingerLands};

/// The first that can be touched, or else why the first cannot.
Aim BestAim(std::string_view target, Maybe<Vec2> within = {}) {
    const std::vector<Ref<Node>> nodes = FindTargets(target);
    for (const Ref<Node>& node : nodes) {
        if (const Aim aim = AimAt(node, within); aim.obstacle.empty()) return aim;
    }
    if (nodes.empty()) return {{}, "nothing of that name or text shows"};
    return {{}, nodes.front()->Path() + ": " + AimAt(nodes.front(), within).obstacle};
}

Vec2 FlipY(Vec2 offset) {
    return {offset.x, -offset.y};
}

}  // namespace

Vec2 Driver::Reach(std::string_view target, Maybe<Vec2> within) {
    constexpr int kLooksAtMover = 15;
    if (const Maybe<Vec2> point = PointTarget(target)) return *point;
    // "@NAME": where the target shows, whatever lies over it, as a player aims at what they see.
    if (target.starts_with('@')) return AimAt(Expect(target.substr(1), kReachSeconds)).point;
    Aim aim{{}, "not looked at yet"};
    int looks = 0;
    const auto isSteady = [&] {
        const Aim before = std::exchange(aim, BestAim(target, within));
        if (!aim.obstacle.empty() || !before.obstacle.empty()) return false;
        return Vec2::Near(aim.point, before.point, 0.5f) || ++looks > kLooksAtMover;
    };
    if (!RunUntil(isSteady, kReachSeconds) && !aim.obstacle.empty()) {
        Fail(fmt::format("cannot touch \"{}\": {}", target, aim.obstacle));
    }
    return aim.point;
}

void Driver::Stroke(Vec2 from, Vec2 to, double seconds, int restFrames) {
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / Time::kVirtualFrame)));
    InputFeed::FingerDown(0, from);
    Frames();
    for (int step = 1; step <= steps; ++step) {
        InputFeed::FingerMove(0, Vec2::Lerp(from, to, static_cast<float>(step) / steps));
        Frames();
    }
    Frames(restFrames);
    InputFeed::FingerUp(0, to);
    Frames();
    ExpectTapKept();
}

void Driver::TapWithin(std::string_view target, Vec2 within) {
    const Vec2 point = Reach(target, within);
    Stroke(point, point, 0, 0);
    Frames(kFramesAfterTouch);
}

void Driver::Press(std::string_view target, double seconds) {
    const Vec2 point = Reach(target);
    ExpectGreyStill();
    NoteGreyTapAt(point);
    Stroke(point, point, seconds, 0);
    Frames(kFramesAfterTouch);
    ExpectGreyStill();
}

bool Driver::PressWhileHeld(Vec2 point) {
    // Random play holds an answer for up to 8 s; what it lights shows in the frames after it lands.
    constexpr double kLongestAwaited = 12;
    constexpr int kFramesLit = 12;
    if (!AnswerHeld()) return false;
    if (!HeldOnceTheNoticeHasGone()) return true;
    ExpectGreyStill();
    NoteGreyTapAt(point);
    InputFeed::FingerDown(0, point);
    Frames();
    RunUntil([] { return !AnswerHeld(); }, kLongestAwaited);
    Frames(kFramesLit);
    InputFeed::FingerUp(0, point);
    Frames();
    ExpectTapKept();
    Frames(kFramesAfterTouch);
    ExpectGreyStill();
    return true;
}

void Driver::PressHeld(std::string_view target) {
    if (!AnswerHeld()) Fail(fmt::format("press-held {}: the core holds no answer", target));
    // The wait notice covers the screen until it goes.
    if (HeldOnceTheNoticeHasGone()) PressWhileHeld(Reach(target));
}

void Driver::DoubleTap(std::string_view target) {
    DoubleTapAt(Reach(target));
}

void Driver::DoubleTapAt(Vec2 point) {
    TapTwice(point, point, [point] { return point; }, kFramesBetweenTaps, "a double tap");
}

void Driver::TapThen(std::string_view first, std::string_view second) {
    const Vec2 point = Reach(first);
    // Where the other shows as the first lands; nothing of the interface lay at its place then where it comes after.
    Maybe<Vec2> early = PointTarget(second);
    if (early) {
    } else if (second.starts_with('@')) {
        if (const std::vector<Ref<Node>> nodes = FindTargets(second.substr(1)); !nodes.empty())
            early = AimAt(nodes.front()).point;
    } else if (const Aim aim = BestAim(second); aim.obstacle.empty()) {
        early = aim.point;
    }
    TapTwice(point, early, [&] { return Reach(second); }, 0, "tap-then");
}

void Driver::TapThenAt(Vec2 first, Vec2 second) {
    TapTwice(first, second, [second] { return second; }, 0, "tap-then");
}

void Driver::TapTwice(Vec2 first, Maybe<Vec2> secondAt, const std::function<Vec2()>& second, int restFrames,
                      std::string_view what) {
    // What lies where the second will land, as the game takes the first: what an answer delivered in that frame before
    // the touch came, as a sign-in again that takes the HUD away, is what the first landed on; what the frame lays out
    // after it, as the HUD's layout for a scene that has just come, the player has not seen yet.
    g_LookAsAFingerLands = secondAt;
    g_UnderTheLandingFinger.Reset();
    InputFeed::FingerDown(0, first);
    Frames();
    g_LookAsAFingerLands.Reset();
    const UnderFinger then = std::exchange(g_UnderTheLandingFinger, {}).Or(UnderFinger{});
    // A first touch that the game let go, as the second of a tap just before, leaves the second to be a tap of its own
    // on what that tap left; one that pressed nothing leaves nothing for the second to be about otherwise.
    const bool firstLetGo = ui::Events::LastPressWasLetGo();
    const bool firstPressed = ui::Events::LastPressed() && !firstLetGo;
    NoteTappedAmounts(first);
    InputFeed::FingerMove(0, first);
    Frames();
    InputFeed::FingerUp(0, first);
    Frames();
    // The game takes a touch for the second of a tap only within a short while after the tap lets go, by its own
    // clock. Where that clock follows the wall, as while a page loads, frames may run slow: the hasty player's second
    // touch comes within that while all the same, after fewer of them.
    const double released = Time::UnscaledNow();
    for (int rest = 0; rest < restFrames; ++rest) {
        if (Time::UnscaledNow() + 2 * Time::UnscaledDelta() - released >= ui::Events::kSecondTapSeconds) break;
        Frames();
    }
    const Vec2 point = second();
    InputFeed::FingerDown(0, point);
    Frames();
    // One that a frame stalled past that while is a tap of its own, on what the first has left.
    const bool asSecond = Time::UnscaledNow() - released <= ui::Events::kSecondTapSeconds;
    const bool samePlace = (point - first).Length() <= ui::Events::kSecondTapReach * ui::Root::PixelsPerUnit();
    const Maybe<std::string> wrong =
        firstLetGo || !asSecond ? Maybe<std::string>() : SecondTouchWrong(then, samePlace && firstPressed, what);
    NoteTappedAmounts(point);
    InputFeed::FingerMove(0, point);
    Frames();
    InputFeed::FingerUp(0, point);
    Frames();
    if (wrong) Fail(*wrong);
    ExpectTapKept();
    Frames(kFramesAfterTouch);
}

void Driver::Drag(std::string_view target, Vec2 by, double seconds) {
    const Vec2 from = Reach(target);
    Stroke(from, from + FlipY(CarriedDistance(by)), seconds, kRestFrames);
    Frames(kFramesAfterTouch);
}

void Driver::DragTo(std::string_view target, std::string_view destination) {
    const Vec2 from = Reach(target);
    const Maybe<Vec2> point = PointTarget(destination);
    const Vec2 to = point ? *point : AimAt(Expect(destination)).point;
    constexpr double kSeconds = 0.4;
    Stroke(from, to, kSeconds, kRestFrames);
    Frames(kFramesAfterTouch);
}

void Driver::Fling(std::string_view target, Vec2 by) {
    constexpr double kSeconds = 0.1;
    const Vec2 from = Reach(target);
    Stroke(from, from + FlipY(CarriedDistance(by)), kSeconds, 0);
}

void Driver::Pinch(float pixels) {
    pixels = CarriedDistance({pixels, 0}).x;
    constexpr float kStep = 16, kLeastGap = 80;
    const int steps = std::max(1, engine::math::CeilToInt(std::abs(pixels) / kStep));
    const Vec2 middle = engine::Screen::Size() / 2;
    const auto place = [&](void (*push)(int, Vec2), int step) {
        const Vec2 half{(kLeastGap - std::min(pixels, 0.0f) + pixels * step / steps) / 2, 0};
        push(0, middle - half);
        push(1, middle + half);
        Frames();
    };
    place(&InputFeed::FingerDown, 0);
    for (int step = 1; step <= steps; ++step) place(&InputFeed::FingerMove, step);
    place(&InputFeed::FingerUp, steps);
    Frames(kFramesAfterTouch);
}

void Driver::Wheel(std::string_view target, float notches) {
    InputFeed::MouseMove(Reach(target));
    InputFeed::Wheel(notches);
    Wait(0.75);
}

void Driver::Reveal(std::string_view target) {
    constexpr int kMostDrags = 60;
    const auto isReachable = [&] { return BestAim(target).obstacle.empty(); };
    if (RunUntil(isReachable, 0.5)) return;
    for (const Ref<Node>& node : ActiveNodes()) {
        const Ref<ui::ScrollView> view = node ? node->GetComponent<ui::ScrollView>() : nullptr;
        if (!view || !view->IsEnabled() || !IsShown(node) || !AimAt(node).obstacle.empty()) continue;
        const Vec2 size = ScreenRectOf(node)->Size();
        const Vec2 onward = (view->MovesAlong(1) ? Vec2{0, size.y} : Vec2{-size.x, 0}) / 2;
        for (const Vec2 stroke : {onward, -onward}) {
            for (int i = 0; i < kMostDrags && view && view->CanScroll(); ++i) {
                const Vec2 from = AimAt(node).point, before = node->LocalPosition().XY();
                Stroke(from, from + stroke, 0.25, kRestFrames);
                Wait(0.5);
                if (isReachable()) return;
                if (!node || Vec2::Near(node->LocalPosition().XY(), before, 1)) break;
            }
        }
    }
    Fail(fmt::format("no list scrolls to \"{}\": {}", target, BestAim(target).obstacle));
}

void Driver::Type(std::string_view text) {
    if (!ui::TextInput::Focused()) Fail("no input has the focus; tap one first");
    InputFeed::Text(std::string(text));
    Frames(2);
    NoteTyped(text);
}

void Driver::Mouse(engine::MouseButton button, std::string_view target, Vec2 by, bool twice, std::string_view keys) {
    std::vector<engine::Key> held;
    for (const std::string& name : engine::Split(keys, '+', engine::EmptyParts::Drop)) {
        const std::optional<engine::Key> key = engine::KeyNamed(name);
        if (!key) throw JourneyFailure("there is no key " + name);
        held.push_back(*key);
    }
    const Vec2 from = Reach(target);
    const Vec2 to = from + FlipY(CarriedDistance(by));
    std::ranges::for_each(held, &InputFeed::KeyDown);
    InputFeed::MouseMove(from);
    Frames();
    if (twice) {
        InputFeed::MouseDown(button, from);
        Frames();
        InputFeed::MouseUp(button, from);
        Frames();
    }
    InputFeed::MouseDown(button, from);
    Frames();
    constexpr int kSteps = 12;
    if (from != to) {
        for (int step = 1; step <= kSteps; ++step) {
            InputFeed::MouseMove(Vec2::Lerp(from, to, static_cast<float>(step) / kSteps));
            Frames();
        }
    }
    InputFeed::MouseUp(button, to);
    Frames();
    std::ranges::for_each(held, &InputFeed::KeyUp);
    Frames(kFramesAfterTouch);
    // A key may edit the input that has the focus, as a paste or a deletion does.
    NoteEdited();
}

void Driver::Key(std::string_view keys) {
    std::vector<engine::Key> held;
    for (const std::string& name : engine::Split(keys, '+')) {
        const std::optional<engine::Key> key = engine::KeyNamed(name);
        if (!key) throw JourneyFailure("there is no key " + name);
        held.push_back(*key);
    }
    std::ranges::for_each(held, &InputFeed::KeyDown);
    Frames();
    std::ranges::for_each(held, &InputFeed::KeyUp);
    Frames(kFramesAfterTouch);
    // A key may edit the input that has the focus, as a paste or a deletion does.
    NoteEdited();
}
