#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "app/Game.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/SystemDialog.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "offline_core/frame/Core.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/controls/TextInput.h"

namespace {

/// Every so often, and at the end, each window that the moves opened must close again with the back key; then the
/// monkey may go on from one of its places.
constexpr int kMovesInRound = 150;
constexpr float kPlaceChance = 0.8f;
/// Random taps land on a tutorial's ring often enough that a step still holding the screen after so many rounds has
/// stopped leading on.
constexpr int kRoundsOneStepMayHold = 4;
/// A new player who means to learn the game leaves the tutorial's skip alone for so many moves, so that random play
/// goes through the tutorial's steps; then it may take it, as a player who has had enough.
constexpr int kMovesSparingSkip = 1500;
/// At the end of a round, random play in a journey file now and then quits and starts the game again.
constexpr float kRestartChance = 0.15f;
/// Of the rolls of a move, out of 100, those below this aim at a control; of them, those from the first here on make
/// a hasty double tap, and those from the second on a tap and, in the next frame, another elsewhere.
constexpr int kAimedRolls = 72;
constexpr int kDoubleTapRolls = 64, kTapThenRolls = 68;

/// Where a round of random moves may begin, and the steps that take a player there from the home base or the map.
struct Place {
    std::string name;
    /// The place whose steps come first, or empty.
    std::string from;
    std::vector<JourneyStep> steps;
};

/// `place NAME [FROM]` lines divide the file; the steps below each are a journey's.
std::vector<Place> ReadPlaces(const engine::Path& file) {
    std::vector<Place> places;
    for (const JourneyStep& step : ParseJourney(engine::ReadTextFile(file), file)) {
        if (step.command == "place") {
            if (step.arguments.empty() || step.arguments.size() > 2) {
                throw JourneyFailure(step.origin + "\n  usage: place NAME [FROM]");
            }
            places.push_back({step.arguments[0], step.TextOr(1, ""), {}});
        } else if (places.empty()) {
            throw JourneyFailure(step.origin + "\n  a step before the first place");
        } else {
            CommandFor(step);
            places.back().steps.push_back(step);
        }
    }
    for (const Place& place : places) {
        if (!place.from.empty() && std::ranges::none_of(places, [&](const Place& p) { return p.name == place.from; })) {
            throw JourneyFailure("the monkey's place " + place.name + " comes from " + place.from + ", which is none");
        }
    }
    return places;
}

/// The steps from the home base or the map, with those of the places it comes from.
std::vector<JourneyStep> WayTo(const std::vector<Place>& places, const Place& place) {
    std::vector<JourneyStep> steps;
    if (!place.from.empty()) steps = WayTo(places, *std::ranges::find(places, place.from, &Place::name));
    steps.insert(steps.end(), place.steps.begin(), place.steps.end());
    return steps;
}

const std::vector<Place>& Places() {
    static const std::vector<Place> places = ReadPlaces(Driver::Repository() / "tests/journeys/monkey/places.steps");
    return places;
}

/// Of a failure: the step, the reason and the scenes that were open, without the rest of the description of the screen.
std::string FirstLines(const std::string& text, int count) {
    size_t end = text.find('\n');
    while (--count > 0 && end != text.npos) end = text.find('\n', end + 1);
    return text.substr(0, end);
}

Vec2 RandomPoint(engine::Random& random) {
    return engine::Screen::Size() * Vec2{random.Value(), random.Value()};
}

bool IsTouchable(const Ref<Node>& node) {
    return TakesTouches(node);
}

/// Something of the interface can be touched: the HUD, a window, a pop-up or a tutorial's overlay. A base or a map
/// with nothing over it but its own buildings and objects leaves a player no way on.
bool InterfaceCanBeTouched() {
    return std::ranges::any_of(ActiveNodes(), [](const Ref<Node>& node) {
        return node->GetComponent<ui::HitBox>() && ScreenRectOf(node) && IsShown(node) && AimAt(node).obstacle.empty();
    });
}

/// A ghost of the base or of a guild building is placed on the map, and no window stands over it.
bool GhostPlacedWithNoWindowOver() {
    const Shared<GameTouch::GalaxyTouch>& touch = GameTouch::GalaxyTouch::instance;
    return touch && touch->CheckInDragObjectMode() && UIManager::Instance().Count() == 0;
}

/// The scenes in which something shows that can be touched.
std::set<const engine::Scene*> ScenesShowingControls() {
    std::set<const engine::Scene*> showing;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (IsTouchable(node) && IsShown(node)) showing.insert(node->GetScene().Get());
    }
    return showing;
}

/// The flow's current UI scene shows something, or is still on its way. The map's tools stay loaded with nothing shown
/// between their pop-ups.
bool UiSceneShows() {
    const int open = FlowMgr::GetCurrUIIdx();
    if (open < 0) return false;
    const FlowMgr::SceneNameHolder* entry = FlowMgr::instance ? FlowMgr::instance->GetSceneData(open) : nullptr;
    return !entry || !entry->scene || ScenesShowingControls().contains(entry->scene.Get());
}

/// Such a ghost with no page over it either, and the page beside it, which stands in for the HUD meanwhile, does not
/// show.
bool PlacementPageIsMissing() {
    if (!GhostPlacedWithNoWindowOver() || UiSceneShows()) return false;
    const Ref<GalaxyUISpacePopUp> page = GalaxyUISpacePopUp::Instance();
    return !page || !page->GetNode()->IsActiveInHierarchy();
}

/// The opening shows a step of its galaxy map part, from the search's pop-up to the second pirate's fleet sent, and the
/// map is not there: over the base such a step points at what the base lacks. The steps either side of these change
/// the scene themselves, and a sign-in that takes the player back to the base gives up the step shown, which then shows
/// nothing, until it shows the map part's first.
bool IsMapStepOffTheMap(int step) {
    constexpr int kFirstMapStep = 42, kLastMapStep = 50;
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    if (!TutorialFlowMgr::Instance().IsInStartTutorial() || step < kFirstMapStep || step > kLastMapStep ||
        GalaxyMain::instance || !overlay)
        return false;
    return std::ranges::any_of(std::array{"MaskWindow/Mask", "MaskWindow/NPC_Hint", "MaskWindow/Dialogue"},
                               [&](const char* part) {
                                   const Ref<Node> shown = engine::FindOptional(overlay, part);
                                   return shown && IsShown(shown);
                               });
}

Vec2 RandomControl(engine::Random& random) {
    constexpr int kTries = 30;
    // Buttons, toggles and inputs are what a player mostly aims at; a bare hit box is often a backdrop.
    constexpr float kControlChance = 0.75f;
    std::vector<Ref<Node>> nodes = ActiveNodes();
    std::erase_if(nodes, [](const Ref<Node>& node) { return !IsTouchable(node); });
    std::vector<Ref<Node>> controls;
    std::ranges::copy_if(nodes, std::back_inserter(controls),
                         [](const Ref<Node>& node) { return static_cast<bool>(node->GetComponent<ui::Control>()); });
    for (int i = 0; i < kTries && !nodes.empty(); ++i) {
        const Ref<Node> node = random.Pick(!controls.empty() && random.Chance(kControlChance) ? controls : nodes);
        if (const Aim aim = AimAt(node); aim.obstacle.empty() && IsShown(node)) return aim.point;
    }
    return RandomPoint(random);
}

/// A tutorial runs: the game rests the back key until it is done, and its steps' masks take every tap and replay the
/// control they ring. While a step that could not show has closed the overlay, the back key works: the opening tutorial
/// tries that step again a little later, and a window's short tutorial has ended.
bool TutorialHolds() {
    return TutorialFlowMgr::Instance().RestsBackKey();
}

bool Within(Ref<Node> node, const Ref<Node>& ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// A control of the HUD that a finger reaches while a ghost is placed on the map with no window over it, nor a page
/// that hides the HUD, or none; the map's own part of the HUD, which holds the ghost's page and the map's lite mode,
/// stays. The page stands in for the rest of the HUD meanwhile: what the HUD opens goes on beside the ghost, and a
/// troop list or a window that it opens may hide the page.
Ref<Node> HudControlBesideGhost() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud || !GhostPlacedWithNoWindowOver() || TutorialHolds()) return nullptr;
    const int open = FlowMgr::GetCurrUIIdx();
    const FlowMgr::SceneNameHolder* entry =
        open >= 0 && FlowMgr::instance ? FlowMgr::instance->GetSceneData(open) : nullptr;
    if (entry && entry->bCloseMainUI) return nullptr;
    const Ref<Node> map = hud->GetNode()->Find("Galaxy");
    for (const Ref<Node>& node : ActiveNodes()) {
        if (node->GetComponent<ui::HitBox>() && Within(node, hud->GetNode()) && !(map && Within(node, map)) &&
            IsShown(node) && AimAt(node).obstacle.empty())
            return node;
    }
    return nullptr;
}

/// A step has handed over to a script of the map or to an answer of the core, and the overlay holds every touch
/// meanwhile: what is open may close by itself at any frame, as a fleet that sets out closes its formation.
bool TutorialAwaitsItsScript() {
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    const Ref<Node> hold = overlay ? overlay->Find("Static/TouchHold") : nullptr;
    return hold && hold->IsActiveInHierarchy();
}

/// Where a tutorial that has begun stands, for a failure's first line; empty for none.
std::string TutorialState() {
    const TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    using enum TutorialFlowMgr::Section;
    if (flow.currTutorialSection == NULL_ || flow.currTutorialSection == DONE) return "";
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    return fmt::format(" (the tutorial's section {} at step {}, its overlay {})",
                       static_cast<int>(flow.currTutorialSection), flow.currID,
                       !overlay                         ? "not made"
                       : overlay->IsActiveInHierarchy() ? "shown"
                                                        : "closed");
}

void NoteOpening(MonkeyPlaces& places) {
    const TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    if (flow.IsInStartTutorial()) {
        places.furthestOpeningStep = std::max(places.furthestOpeningStep, flow.currID);
    } else if (places.furthestOpeningStep > 0) {
        places.openingEnded = true;
    }
}

/// Whether a touch that begins at the point takes the tutorial's skip.
bool TakesSkip(Vec2 point) {
    return std::ranges::any_of(FindTargets("Skip/SkipWidget/SkipBtn"), [&](const Ref<Node>& skip) {
        const Maybe<Rect> rect = ScreenRectOf(skip);
        return rect && rect->Contains(point);
    });
}

/// A point for a random move, aimed at a live control more often than not; one that would take the tutorial's skip is
/// aimed again while it is spared.
Vec2 RandomMovePoint(engine::Random& random, int roll, bool sparingSkip) {
    constexpr int kTries = 10;
    Vec2 point = roll < kAimedRolls ? RandomControl(random) : RandomPoint(random);
    for (int i = 0; i < kTries && sparingSkip && TakesSkip(point); ++i) point = RandomPoint(random);
    return point;
}

/// A point as a journey names it: screenshot pixels, y down.
std::string JourneyPoint(Vec2 point) {
    return fmt::format("@{:.0f},{:.0f}", point.x, engine::Screen::Height() - point.y);
}

/// Each move is printed as the journey line that plays it again, after the move's number, so that the moves before a
/// failure can be cut into a journey. The few frames after each move are left out.
void PrintMove(int move, std::string_view line) {
    fmt::print("move {}: {}\n", move, line);
}

/// A page of the flow's table that shows something to touch while nothing is stacked, or null. Some pages, such as
/// the map's tools, stay loaded with nothing shown between their pop-ups.
const FlowMgr::SceneNameHolder* StrandedPage() {
    constexpr int kIdsBelow = 4000;
    if (!FlowMgr::instance || UIManager::Instance().Count() > 0) return nullptr;
    const std::set<const engine::Scene*> showing = ScenesShowingControls();
    for (int id = 0; id < kIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(id);
        if (entry && entry->kind == FlowMgr::SceneNameHolder::Kind::Page &&
            entry->status == FlowMgr::Status::Complete && entry->scene && showing.contains(entry->scene.Get())) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

void Driver::Monkey(std::uint64_t seed, int count, bool faults) {
    static const std::vector<std::string> kTexts = {"a",           "Nova Prime",    "0",    "-1",
                                                    "99999999999", "[FF0000]{0}%s", "星 é", " "};
    // A run that goes on after a restart draws its own moves, the same for the same seed and move.
    const Maybe<MonkeyRestart> resumed = std::exchange(m_Resume, {});
    engine::Random random(resumed ? seed * 7919 + static_cast<std::uint64_t>(resumed->move) : seed);
    // Drawn apart from the moves, so that a seed plays the same moves up to its first restart.
    engine::Random restarts((seed ^ 0x9e3779b97f4a7c15ULL) + static_cast<std::uint64_t>(resumed ? resumed->move : 0));
    MonkeyPlaces reached;
    const std::string quitQuestion = SysPlugin::GetLocalTextData(UIManager::kQuitQuestion);
    static const std::set<std::string, std::less<>> kRestartingWindows = {"LanguageWindow", "AccountWindow"};
    int move = resumed ? resumed->move + 1 : 1;
    int heldStep = 0, roundsHeld = 0;
    m_Move = 0;
    m_Standing = {};
    m_TutorialStep = TutorialFlowMgr::Instance().currID;
    m_Countdowns.clear();
    m_GoneCountdowns.clear();
    m_Intended.clear();
    m_Said.clear();
    m_Messages.clear();
    m_Untitled.clear();
    m_HeldOfSpent.clear();
    m_Badges.clear();
    m_Told.clear();
    m_Toasts.clear();
    m_Arrivals = {};
    m_Held.clear();
    m_ShownAmounts.clear();
    m_AgreedAmounts.clear();
    m_TapAwaited.Reset();
    m_GreyTap.Reset();
    m_HoldsTaps = true;
    WatchVeil(true);
    WatchIdleVeil(true);
    WatchPurchases(true);
    try {
        if (resumed) {
            WaitFor("the sign-in", [] { return SysPlugin::instance && SysPlugin::instance->IsDataComplete(); });
            ExpectKept(resumed->kept);
        }
        ExpectTapAnswered();
        bool lookAgain = true;
        for (; move <= count; ++move) {
            if (std::exchange(lookAgain, false)) {
                ExpectTrueTexts();
                // What a tap changes is told from what changes by itself on the screen that the round left, not on
                // the one before its back keys and its place.
                constexpr int kFramesWatched = 12;
                ExpectTapAnswered();
                Frames(kFramesWatched);
            }
            // A back key that the game held while an answer was awaited may ask to quit seconds after the monkey's
            // own back keys, a place's first among them: that question too is answered no before the move, with its
            // own cancel, since over a window the back key would close the window instead.
            if (!quitQuestion.empty() && Sees(quitQuestion)) {
                SystemDialog::TakeBackQuitQuestion();
                Frames(12);
            }
            if (faults) DisturbLink(random, move);
            const int roll = random.Range(0, 100);
            const Vec2 point = RandomMovePoint(random, roll, TutorialHolds() && move <= kMovesSparingSkip);
            if (ui::TextInput::Focused() && random.Chance(0.6f)) {
                const std::string& text = random.Pick(kTexts);
                PrintMove(move, fmt::format("type \"{}\"", text));
                Type(text);
            } else if (roll < 8 || (roll >= 80 && roll < 88)) {
                const Vec2 to = RandomPoint(random);
                const float seconds = random.Range(0.05f, 0.4f);
                PrintMove(move, fmt::format("drag {} {:.0f} {:.0f} {:.2f}", JourneyPoint(point), to.x - point.x,
                                            point.y - to.y, seconds));
                Stroke(point, to, seconds, 0);
            } else if (roll >= kDoubleTapRolls && roll < kTapThenRolls) {
                PrintMove(move, "double-tap " + JourneyPoint(point));
                DoubleTapAt(point);
            } else if (roll >= kTapThenRolls && roll < kAimedRolls) {
                const Vec2 next = RandomMovePoint(random, roll, TutorialHolds() && move <= kMovesSparingSkip);
                PrintMove(move, fmt::format("tap-then {} {}", JourneyPoint(point), JourneyPoint(next)));
                TapThenAt(point, next);
            } else if (roll < 80) {
                PrintMove(move, "tap " + JourneyPoint(point));
                const std::int64_t sent = RequestsSent();
                TapAt(point);
                // A request whose answer the link holds is tapped again once the wait notice has gone, as a player
                // who sees nothing happen would: the control takes no second order in silence.
                if (faults && RequestsSent() != sent && AnswerHeld()) {
                    ExpectTapAnswered();
                    if (AnswerHeld()) {
                        PrintMove(move, "tap-held " + JourneyPoint(point));
                        TapWhileHeld(point);
                    }
                    // Or rests the finger on it until the answer comes: what the answer lights under the finger takes
                    // no order from a touch that came down on it grey.
                    if (AnswerHeld()) {
                        PrintMove(move, "press-held " + JourneyPoint(point));
                        PressWhileHeld(point);
                    }
                }
            } else if (roll < 91) {
                const float pixels = random.Range(-200.0f, 200.0f);
                PrintMove(move, fmt::format("pinch {:.0f}", pixels));
                Pinch(pixels);
            } else if (roll < 97) {
                // With no window open, the back key offers to quit, and a random tap may take it.
                if (TutorialHolds()) {
                    PrintMove(move, "back");
                    ExpectBackRested(quitQuestion);
                } else if (UIManager::Instance().Count() > 0) {
                    PrintMove(move, "back");
                    LeaveTopByBack();
                }
            } else {
                PrintMove(move, "wait 3");
                Wait(3);
            }
            Frames(random.Range(0, 8));
            ExpectTapAnswered();
            // The back key offers to quit when a window closes itself as it is pressed. A player who did not mean
            // it says no, with the back key; a random tap on yes would leave the moves after it nothing to test.
            SayNoToQuitting();
            // A new language or another account starts the game again, which would leave the moves after it
            // nothing to test: the monkey leaves those windows as a player who did not mean it would.
            if (const int open = UIManager::Instance().Count(); open > 0) {
                const Ref<Node> top = UIManager::Instance().GetUI(open - 1);
                // While a tutorial rests the back key, such a player closes it as the key would have.
                if (top && kRestartingWindows.contains(top->Name())) {
                    TutorialHolds() ? UIManager::Instance().RemoveUI(top, true) : Back();
                }
            }
            if (m_Game->HasQuit()) Fault("the game has quit");
            NoteMove(move);
            NoteEditorMaps();
            ExpectInterface();
            ExpectHudOrItsStandIn();
            ExpectNoWindowLetGo();
            ExpectHudLayoutOfTheScene();
            ExpectHudLaidOutForTheScene();
            ExpectTroopStrip();
            ExpectBarsOfTheQueues();
            ExpectTrueTexts();
            NoteOpening(reached);
            if (move % kMovesInRound != 0 && move != count) continue;
            ExpectNoMissedLookups();
            // The round's back keys and a place's steps change the screen between two moves: the next move is made
            // on what they leave, as a player sees it.
            lookAgain = true;
            // A new player's tutorial leads on from what its step rings, and only there; one may begin as the back
            // key closes what covered its step.
            if (!TutorialHolds()) LeaveByBack();
            if (TutorialHolds()) {
                ExpectSomethingToTouch();
                const int step = TutorialFlowMgr::Instance().currID;
                roundsHeld = step == heldStep ? roundsHeld + 1 : 1;
                heldStep = step;
                if (roundsHeld > kRoundsOneStepMayHold) {
                    Fail(fmt::format("the tutorial's step {} has held the screen for {} moves", step,
                                     kRoundsOneStepMayHold * kMovesInRound));
                }
                continue;
            }
            heldStep = roundsHeld = 0;
            ExpectWayOut();
            if (move != count && monkeyMayRestart && restarts.Chance(kRestartChance)) {
                // Before quitting the player sees what was asked come true; with answers still awaited the game
                // goes on instead.
                if (const Maybe<std::string> kept = NoteKept()) {
                    PrintMove(move, "restart");
                    throw MonkeyRestart{move, *kept};
                }
            }
            if (move == count || !random.Chance(kPlaceChance)) continue;
            const Place& place = random.Pick(Places());
            PrintMove(move, "place " + place.name);
            if (const Maybe<std::string> missed = Visit(place.name)) {
                reached.missed.try_emplace(place.name, *missed);
            } else {
                reached.reached.insert(place.name);
            }
        }
    } catch (const JourneyFailure& failure) {
        PrintReached(seed, move, reached);
        throw JourneyFailure(fmt::format("at move {}{}: {}", move, TutorialState(), failure.what()));
    }
    // A journey's own taps after random play are held only by `tap-answered`.
    m_HoldsTaps = false;
    PrintReached(seed, count, reached);
}

void Driver::PrintReached(std::uint64_t seed, int moves, const MonkeyPlaces& places) {
    fmt::print("monkey {}: {} moves; {}\n", seed, moves, m_Visits.Summary());
    fmt::print("  unvisited: {}\n", engine::Join(m_Visits.Unvisited(), ", "));
    fmt::print("  places: {}\n", engine::Join({places.reached.begin(), places.reached.end()}, ", "));
    if (places.furthestOpeningStep > 0) {
        fmt::print("  tutorial: the opening played to step {}{}\n", places.furthestOpeningStep,
                   places.openingEnded ? ", and ended" : "");
    }
    // On one line, so that the summary of a long run keeps the reason with the place.
    for (const auto& [place, why] : places.missed) {
        std::string reason = why;
        std::ranges::replace(reason, '\n', ' ');
        fmt::print("  missed {}: {}\n", place, reason);
    }
}

void Driver::GoTo(std::string_view name) {
    const std::vector<Place>& places = Places();
    const auto place = std::ranges::find(places, name, &Place::name);
    if (place == places.end()) throw JourneyFailure(fmt::format("the monkey has no place {}", name));
    // With nothing stacked, the back key closes a light pop-up such as the map's action menu, or else asks whether
    // to quit, which the next says no to.
    if (UIManager::Instance().Count() == 0) {
        Back();
        SayNoToQuitting();
    }
    for (const JourneyStep& step : WayTo(places, *place)) Play(step);
}

Maybe<std::string> Driver::Visit(std::string_view place) {
    try {
        GoTo(place);
        return {};
    } catch (const GameFault&) {
        throw;
    } catch (const JourneyFailure& failure) {
        // The way there may be closed: a window of a building not yet built, or a request refused.
        LeaveByBack();
        return FirstLines(failure.what(), 3);
    }
}

void Driver::LeaveTopByBack() {
    // A request under way holds the back key; its answer comes within a few seconds, even when it was delayed.
    constexpr int kMostPresses = 40;
    UIManager& stack = UIManager::Instance();
    const Ref<Node> top = stack.GetUI(stack.Count() - 1);
    const auto left = [&] {
        const int open = stack.Count();
        return !top || open == 0 || stack.GetUI(open - 1) != top || TutorialHolds();
    };
    Back();
    for (int press = 0; press < kMostPresses && !left(); ++press) {
        Wait(0.5);
        if (!left()) Back();
    }
    if (!left()) Fail(fmt::format("the back key does not leave {}", top->Path()));
}

void Driver::SayNoToQuitting() {
    // A request under way holds the back key; its answer comes within a few seconds, even when it was delayed.
    constexpr int kMostPresses = 40;
    for (int press = 0; press < kMostPresses && SystemDialog::AsksToQuit(); ++press) {
        if (press > 0) Wait(0.5);
        if (SystemDialog::AsksToQuit()) Back();
    }
    if (SystemDialog::AsksToQuit()) Fail("the back key does not take back the question whether to quit");
}

void Driver::ExpectBackRested(const std::string& quitQuestion) {
    // Where a step leaves the game to touch, the last move may have begun to close a window, which goes meanwhile.
    constexpr double kSettle = 1;
    Wait(kSettle);
    if (!TutorialHolds()) return;
    UIManager& stack = UIManager::Instance();
    const int open = stack.Count();
    const Ref<Node> top = open > 0 ? stack.GetUI(open - 1) : nullptr;
    const std::string topPath = top ? top->Path() : std::string();
    const int step = TutorialFlowMgr::Instance().currID;
    const bool closesByItself = TutorialAwaitsItsScript();
    const std::size_t heard = m_Heard.size();
    Back();
    Frames(2);
    // An answer that the link held back may have come meanwhile, and what it brings may hide or close the window on
    // top, as a free draw's reveal takes the recruitment hall's place: that is the answer's doing, not the key's.
    const bool answered = std::ranges::any_of(m_Heard | std::views::drop(heard), [](const std::string& line) {
        return engine::Contains(line, offline::kHeldBackAnswered);
    });
    // The tutorial may have moved on by itself meanwhile, and its next step opens and closes what it needs. A step
    // that could not show may have closed the overlay as the key was pressed, which then asks to quit: the player says
    // no, as after any back key that was not meant.
    if (!TutorialHolds() || TutorialFlowMgr::Instance().currID != step) {
        Wait(kSettle);
        SayNoToQuitting();
        return;
    }
    if (!quitQuestion.empty() && Sees(quitQuestion)) Fail("the back key asks to quit while a tutorial rests it");
    const auto stacked = [&] {
        return std::ranges::any_of(std::views::iota(0, stack.Count()), [&](int i) { return stack.GetUI(i) == top; });
    };
    if (open > 0 && !closesByItself && !answered && (!top || !top->IsActiveInHierarchy() || !stacked())) {
        Fail(fmt::format("the back key closes {} while a tutorial rests it", topPath));
    }
}

void Driver::LeaveByBack() {
    constexpr int kMostPresses = 40;
    // The looks time a state only from one move to the next: the round's back keys and the place's steps that follow
    // change the screen unlooked at, so a state seen before them and again after them is a new one, timed afresh.
    m_Standing = {};
    // A place's way, or a window that the back key closed, may start a tutorial, which keeps what is open.
    for (int press = 0; press < kMostPresses && UIManager::Instance().Count() > 0 && !TutorialHolds(); ++press) {
        Back();
        Wait(0.5);
    }
    if (const int open = UIManager::Instance().Count(); open > 0 && !TutorialHolds()) {
        const Ref<Node> top = UIManager::Instance().GetUI(open - 1);
        Fail(fmt::format("the back key does not leave {}", top ? top->Path() : std::string("a window that is gone")));
    }
}

void Driver::ExpectSomethingToTouch() {
    // A tutorial that a login resumes after a lost connection shows its step only a few seconds after the base is back
    // (4 s, then a fade): with the reconnection before, its screen has nothing to touch for longer than the rest.
    const double seconds = TutorialHolds() ? 20 : 10;
    const auto canTouch = [] {
        return std::ranges::any_of(ActiveNodes(), [](const Ref<Node>& node) {
            return IsTouchable(node) && IsShown(node) && AimAt(node).obstacle.empty();
        });
    };
    if (RunUntil(canTouch, seconds)) return;
    // What lies over the controls says most of why.
    std::string cover;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!IsTouchable(node) || !IsShown(node) || !node->GetComponent<ui::Control>()) continue;
        cover = fmt::format("; {}: {}", node->Path(), AimAt(node).obstacle);
        break;
    }
    Fail("a dead screen: nothing can be touched" + cover);
}

void Driver::ExpectInterface() {
    // A sign-in after a dropped connection shows its loading screen and then the base for a few seconds before the
    // HUD or a resumed tutorial step is back.
    constexpr double kLongestBare = 20;
    // A purchase for the placement waits for its answer with neither, and answers come within 8 s.
    constexpr double kLongestPageless = 10;
    // The HUD goes as the ghost comes and comes back as it goes: a few frames of it beside the ghost are the most that
    // a fade may show, and a player needs no more to tap it.
    constexpr double kLongestHudBesideGhost = 0.25;
    constexpr double kLongestMapSetUp = 10;
    const Standing now{Time::Real(), m_Move};
    // How long a state has stood, from the look that first saw it, once that is longer than `longest`.
    const auto stoodTooLong = [&now](Maybe<Standing>& standing, bool holds, double longest) -> Maybe<double> {
        if (!holds) {
            standing.Reset();
            return {};
        }
        if (!standing) standing = now;
        const double stood = now.since - standing->since;
        return stood > longest ? Maybe<double>(stood) : Maybe<double>();
    };
    // Where the state began, as the monkey's moves name it: it stands seconds, often dozens of moves, before a failure.
    const auto firstSeen = [](const Maybe<Standing>& standing) {
        return standing->move > 0 ? fmt::format(" (first seen after move {})", standing->move) : std::string();
    };
    if (const Maybe<double> pageless = stoodTooLong(m_Standing.pageless, PlacementPageIsMissing(), kLongestPageless)) {
        Fail(fmt::format("for {:.0f} s{} a ghost is placed on the map with neither its page nor a window over it",
                         *pageless, firstSeen(m_Standing.pageless)));
    }
    const Ref<Node> control = HudControlBesideGhost();
    if (stoodTooLong(m_Standing.hudBesideGhost, static_cast<bool>(control), kLongestHudBesideGhost)) {
        Fail(fmt::format("the HUD's {} can be touched beside a ghost placed on the map{}", control->Path(),
                         firstSeen(m_Standing.hudBesideGhost)));
    }
    // The map sets itself up over a few frames and waits at most 3 s for what it opens on; one whose set-up was cut
    // short has no camera, none of its objects and no ear for the core, however its ground and the HUD look.
    const bool mapUnready = GalaxyMain::instance && !GalaxyMain::instance->IsInit();
    if (const Maybe<double> unready = stoodTooLong(m_Standing.mapUnready, mapUnready, kLongestMapSetUp)) {
        Fail(fmt::format("for {:.0f} s{} the galaxy map is open and not ready", *unready,
                         firstSeen(m_Standing.mapUnready)));
    }
    // The tutorial goes on only where its step's scene is.
    if (const int step = TutorialFlowMgr::Instance().currID;
        step != std::exchange(m_TutorialStep, step) && IsMapStepOffTheMap(step)) {
        Fail(fmt::format("the tutorial's step {}, of the galaxy map's part, began and shows without the map", step));
    }
    if (const Maybe<double> bare = stoodTooLong(m_Standing.bare, !InterfaceCanBeTouched(), kLongestBare)) {
        Fail(fmt::format("a dead screen: for {:.0f} s{} no HUD, window or tutorial step could be touched", *bare,
                         firstSeen(m_Standing.bare)));
    }
}

void Driver::ExpectWayOut() {
    // With nothing stacked the back key only offers to quit, so the screen itself must offer a way on.
    constexpr double kSeconds = 10;
    ExpectSomethingToTouch();
    // A page that hides the overlay and is not on the window stack leaves the player only the question to quit.
    const auto hidingPage = []() -> const FlowMgr::SceneNameHolder* {
        const int page = FlowMgr::GetCurrUIIdx();
        const FlowMgr::SceneNameHolder* entry =
            page > 0 && FlowMgr::instance ? FlowMgr::instance->GetSceneData(page) : nullptr;
        return entry && entry->bCloseMainUI && entry->status == FlowMgr::Status::Complete ? entry : nullptr;
    };
    if (!RunUntil([&] { return !hidingPage(); }, kSeconds)) {
        Fail(fmt::format("the back key does not leave the page {}", hidingPage()->path));
    }
    // A page stands on the window stack while it shows, so none may still show once back has emptied the stack. A
    // light pop-up, such as the map's coordinates search, goes with one more press (two while one of its inputs has
    // the keyboard); else a press asks to quit, which the next says no to. A tutorial may begin meanwhile, as the map's
    // own does a moment after the map opens: it keeps what is open, and rests the back key.
    constexpr int kMostPresses = 3;
    for (int press = 0; press < kMostPresses && StrandedPage() && !TutorialHolds(); ++press) {
        Back();
        Wait(0.5);
        if (SystemDialog::AsksToQuit()) {
            SayNoToQuitting();
            break;
        }
    }
    if (!RunUntil([] { return !StrandedPage() || TutorialHolds(); }, kSeconds)) {
        Fail(fmt::format("the back key does not leave the page {}, which is not on the window stack",
                         StrandedPage()->path));
    }
}

void Driver::DisturbLink(engine::Random& random, int move) {
    constexpr float kRefusals = 0.03f, kDelays = 0.03f, kDrops = 0.005f;
    constexpr int kLongestDelay = 8;
    const float roll = random.Value();
    if (roll < kRefusals) {
        PrintMove(move, "core RefuseNext");
        Core("RefuseNext");
    } else if (roll < kRefusals + kDelays) {
        const std::string seconds = std::to_string(random.Range(1, kLongestDelay));
        PrintMove(move, "core DelayNext " + seconds);
        Core("DelayNext", {seconds});
    } else if (roll < kRefusals + kDelays + kDrops) {
        PrintMove(move, "core DropConnection");
        try {
            Core("DropConnection");
        } catch (const JourneyFailure&) {
            // Already dropped, and not yet back.
        }
    }
}
