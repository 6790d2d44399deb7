#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameOptions.h"
#include "driver/Journey.h"
#include "driver/Visits.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/base/Log.h"
#include "platform/base/Maybe.h"
#include "platform/base/Random.h"
#include "platform/input/Key.h"
#include "platform/scene/Node.h"
#include "platform/ui/tweeners/Tweener.h"

class Game;

namespace engine {
class RenderTexture;
}

/// The places that the monkey went on from, and those it could not reach, with why; and how far it played the opening
/// tutorial.
struct MonkeyPlaces {
    std::set<std::string> reached;
    std::map<std::string, std::string> missed;
    int furthestOpeningStep = 0;
    bool openingEnded = false;
};

/// Boots the game off-screen on the virtual clock and plays it as a person would; docs/journeys.md describes targets
/// and what each step does. Whatever goes wrong, a logged error included, throws JourneyFailure. One to a process.
///
///     Driver driver;
///     driver.Play("tap Upgrade\n expect TitleLabel \"Command Centre*\"");
///     driver.Tap("Close");
class Driver {
public:
    /// Monday, 5 January 2026, at noon UTC.
    static constexpr std::int64_t kStartTime = 1'767'614'400;
    static constexpr double kUntilSeconds = 60;

    /// Without a data folder it makes a fresh one.
    explicit Driver(GameOptions options = {});
    ~Driver();
    /// For a driver that shows templates, without the client's start-up.
    static GameOptions Bare();
    /// New players play the tutorials only where a test asks for them (a journey's `tutorial` line); elsewhere every
    /// player has played them, so that no overlay covers the screens under test.
    static inline bool playsTutorials = false;
    /// Unless the player plays the tutorials, writes into the data folder's preferences that the welcome gifts have
    /// shown today, as the tutorials' end shows them, so that they cover no screen under test on the first day; on a
    /// later day they open by themselves, as for any player. Before the game is made.
    static void SawTodaysWelcome(const engine::Path& dataDir);
    /// Writes `code` into the data folder's preferences as the language that the player chose in the settings, so that
    /// the game speaks it from its start, its first tutorial's words included. Before the game is made.
    static void ChooseLanguage(const engine::Path& dataDir, std::string_view code);
    /// Fails unless the game speaks `code` and the language picker offers it, once the game has loaded its tables.
    void ExpectLanguage(std::string_view code);

    /// Plays journey text, whose includes are looked for in tests/journeys.
    void Play(std::string_view script);
    void Play(const JourneyStep& step);

    void Tap(std::string_view target) { Press(target, 0); }
    /// Two taps at the target's place, the second as soon as the first's effects have begun, whatever has come up
    /// there meanwhile: a hasty player's double tap, in the same place at every window size.
    void DoubleTap(std::string_view target);
    /// A tap on the one and, in the frame after it has let go, on the other: a hasty player's second tap elsewhere,
    /// which lands while what the first began is still on its way, as the HUD fading out after a scene has loaded.
    void TapThen(std::string_view first, std::string_view second);
    /// At the point of those fractions of its box on the screen, from its top left: a planet's upper part, say.
    void TapWithin(std::string_view target, Vec2 within);
    /// A touch that rests that long, held as a tap is to ExpectGreyStill: one that came down on a control that showed
    /// itself grey may not act as it lifts, though what lit the control came meanwhile.
    void Press(std::string_view target, double seconds);
    /// `by` is in screenshot pixels, y down. A drag rests before it lets go; a fling does not.
    void Drag(std::string_view target, Vec2 by, double seconds = 0.4);
    void DragTo(std::string_view target, std::string_view destination);
    void Fling(std::string_view target, Vec2 by);
    /// Spreads two fingers by that many pixels, or closes them.
    void Pinch(float pixels);
    void Wheel(std::string_view target, float notches);
    /// Scrolls the list that a target is in until that shows.
    void Reveal(std::string_view target);
    void Type(std::string_view text);
    /// A mouse button pressed at the target, dragged by `by` (screenshot pixels, y down) and let go; `twice` clicks
    /// first, so that the press is the second of a double click; `keys` are held throughout ("shift", "ctrl").
    void Mouse(engine::MouseButton button, std::string_view target, Vec2 by, bool twice, std::string_view keys);
    /// One key, or several held together: "ctrl+a".
    void Key(std::string_view keys);
    void Back() { Key("escape"); }
    /// With `faults`, requests are also refused and delayed at random, and the connection now and then drops.
    void Monkey(std::uint64_t seed, int count, bool faults = false);
    /// The monkey's move just made, which the checks that wait for a state to stand name as the one after which they
    /// first saw it: a screen left bare, or a ghost without its page, fails seconds and many moves later.
    void NoteMove(int move) { m_Move = move; }
    /// Goes where one of the monkey's places says (tests/journeys/monkey/places.steps), as a journey would.
    void GoTo(std::string_view place);
    /// Notes whether some part of the interface (the HUD, a window, a pop-up, a tutorial step) can be touched, and
    /// fails once none could for more than a few seconds of the game's clock, at the looks before and since; and while
    /// a ghost is placed on the map, fails once neither its page nor a window over it has shown for a few seconds, as
    /// its page stands in for the HUD, or once a control of the HUD besides the page could be touched for a second;
    /// fails on a step of the opening's galaxy map part begun since the last look that shows without the map; and fails
    /// once the galaxy map has stood open for more than a few seconds without being ready, its set-up cut short.
    /// The monkey asks after every move.
    void ExpectInterface();
    /// Fails once the base or the map has shown for more than a moment with neither the HUD nor anything in its place
    /// (a page, a window, a pop-up, the veil over an awaited answer, a loading screen, a tutorial's layer, a ghost's
    /// page), naming the move after which it was first seen, the scene, and what stayed open with nothing shown. The
    /// HUD is rightly away over a scene loaded alone, a battle's replay, and while a scene changes. The monkey asks
    /// after every move.
    void ExpectHudOrItsStandIn();
    /// Fails once the HUD has shown a part of the other scene's layout for more than a moment over the base or the
    /// map (the map's Home button or Search over the base, the base's Galaxy button over the map), naming it and the
    /// move since which it stood. The monkey asks after every move.
    void ExpectHudLayoutOfTheScene();
    /// Fails once the HUD over the base or the map has stood for more than a moment laid out for a page (a page's
    /// layout, or every group hidden) with no page open, none loading and no tutorial step holding the screen, naming
    /// the layout and the last page seen to close. The monkey asks after every move.
    void ExpectHudLaidOutForTheScene();
    /// Fails once the troop strip (the march queue's count and its troops' captains) has stood hidden for more than a
    /// moment over the base or the map while a troop of the player's is out as the core holds it, with the HUD laid out
    /// for the scene and no page, window or troop list open, nor a tutorial under way, naming the troop, the last page
    /// seen to close and the move since which it stood. The monkey asks after every move.
    void ExpectTroopStrip();
    /// Fails once a running job of the core's building, research, ship yard or repair queues has stood for more than a
    /// few seconds with no bar on the base's layer of bars, or a bar there for a job that the core no longer has, while
    /// the base is in view with no page over it and no scene on its way, naming the job and the move since which it
    /// stood. The monkey asks after every move.
    void ExpectBarsOfTheQueues();
    /// Fails, naming each, on the look-ups by path since the game began that found nothing and were not marked
    /// optional: the node each began at, the path, and that node's scene file. The monkey asks every round.
    void ExpectNoMissedLookups() const;
    /// Fails on a text on screen that holds a placeholder (`{0}`, `%s`), `NULL` or the bare id of a text, other than
    /// in a run of what was typed, on a countdown that was seen to go down, or whose text says that it counts down
    /// ("Resets in 00:59:58"), and has stood still for more than a few seconds since the looks before, on such a text
    /// that shows again reading more than the clock has left it since it was last seen, on the title of a dialog's
    /// frame or a page's bar that has been empty on screen for as long, on a red point whose count differs from what
    /// the window that opens behind it offers to claim, and on a message that something was bought, sent, saved or
    /// handed over that is not then so, and on a date with its year written in another order or with other signs than
    /// the player's language writes one. The monkey asks after every move.
    void ExpectTrueTexts();
    /// The texts on screen that write a date with its year otherwise than the game writes one in the player's
    /// language: "01/05/2026" in German, which writes "05.01.2026", or in English, which writes "2026/01/05".
    std::vector<std::string> MisdatedTexts() const;
    /// A tap at a point of the screen (origin bottom left) as random play makes one, down for a frame and up for a
    /// frame, which notes the amounts that the hit box touched and its parts show, such as the price on a button: a
    /// page may come up under the finger after the last look, and its price was on screen as it was tapped.
    void TapAt(Vec2 point);
    /// Taps the target where random play would and fails, as random play does, when the control there shows itself live
    /// and the tap changes nothing within a couple of seconds (ExpectTapAnswered); with `within`, at the point of those
    /// fractions of its box, as TapWithin.
    void TapAnswered(std::string_view target, Maybe<Vec2> within = {});
    /// The held answer's case of the same rule: once the wait notice over an answer that the core holds has gone, and
    /// while the answer is still held, taps the point as random play does and fails when the control there shows
    /// itself live and nothing answers the tap before the held answer comes, as a second tap on Send that a window
    /// drops while its first waits. What the held answer then brings is the first tap's, not this one's. False when no
    /// answer is held; an answer that comes before the notice goes leaves nothing to tap.
    bool TapWhileHeld(Vec2 point);
    /// Whether the core holds the answer to a request, and how many requests it has had.
    static bool AnswerHeld();
    static std::int64_t RequestsSent();
    /// Of those, the requests that may change the world.
    static std::int64_t ChangesAsked();
    /// Whether the client is connected to the core.
    static bool Connected();
    /// `TapWhileHeld` on the target, as `tap-held` does; fails when no answer is held for it.
    void TapHeld(std::string_view target);
    /// The resting finger's case of the grey controls' rule: once the wait notice over an answer that the core holds
    /// has gone, lays a finger on the point, rests it there until the answer has come and lit what it greyed, and lifts
    /// it; fails as ExpectGreyStill does when the control there showed itself grey as the finger came down and the
    /// touch acted all the same. False when no answer is held.
    bool PressWhileHeld(Vec2 point);
    /// `PressWhileHeld` on the target, as `press-held` does; fails when no answer is held for it.
    void PressHeld(std::string_view target);
    /// Holds the taps made by TapAt to be answered, as random play does, or lets them be.
    void HoldTaps(bool held) { m_HoldsTaps = held; }
    /// Fails, naming it, when the control that the last tap landed on shows itself live (neither greyed nor switched
    /// off) and nothing on the screen has changed within two seconds of the tap, a message told again included, nor,
    /// when it sent a request to the core, within two seconds of its answer. The controls that may rightly do nothing,
    /// for a reason that the player sees, are let pass. Plays the frames until an answer comes, or the time has gone.
    /// The monkey asks after every tap.
    void ExpectTapAnswered();
    /// Two taps at a point of the screen (origin bottom left), the second as quickly as a hasty player's double tap;
    /// fails, naming both, when the second acts on a control that did not lie there as the first landed.
    void DoubleTapAt(Vec2 point);
    /// A tap at one point and, in the frame after it lets go, at another; fails in the same way.
    void TapThenAt(Vec2 first, Vec2 second);
    /// What lies under a point of the window: the part that a touch there would reach, and what the window that holds
    /// it reads.
    struct UnderFinger {
        Ref<Node> part;
        std::string path;
        std::string reads;
    };
    static UnderFinger LookUnder(Vec2 point);
    /// What is wrong with what the second touch of two, just landed, has reached, if anything. `samePlace`: it landed
    /// where the first pressed something.
    static Maybe<std::string> SecondTouchWrong(const UnderFinger& then, bool samePlace, std::string_view what);
    /// Fails when the touch that has just lifted took no tap, its click dropped as the fingers down were forgotten,
    /// while what it pressed still lay on top under it: nothing closed under the finger nor came over it.
    void ExpectTapKept() const;
    /// Has the check below watch the network-wait veil's waits from here on, or no longer (as `veil-kept` asks).
    static void WatchVeil(bool watched);
    /// Fails when, in the frame just played, the network-wait veil closed while the answer to a request that may change
    /// the world, sent in a frame in which one of its waits began, was still on its way, and names the part that ended
    /// the wait; the countdown that runs out ends it rightly.
    void ExpectVeilKept();
    /// Has the check below watch the network-wait veil from here on, or no longer (as `veil-awaits` asks).
    static void WatchIdleVeil(bool watched);
    /// Fails when the network-wait veil has stood, taking the player's touches, for more than a moment while no request
    /// nor answer was on its way, held back by the faults or not, and names the parts whose waits stand: a wait that
    /// its answer never ended keeps the player out until the countdown runs out and blames the connection.
    void ExpectVeilAwaitsAnswer();
    /// Has the check below watch the shop's purchases from here on, or no longer (as `purchase-awaits` asks).
    static void WatchPurchases(bool watched);
    /// Fails when the shop has held a real-money purchase as under way for more than a moment while no order, payment
    /// nor delivery of it was on its way: the request, or its answer, with the core (held back by the faults or not),
    /// or the store asking the player or taking the payment. Every store price then refuses, with "Purchases are not
    /// possible at the moment.", a purchase that nothing can end.
    void ExpectPurchaseOnItsWay();
    /// Fails when a window that the last release of the window stack let go without its close still shows, off the
    /// stack, a few seconds after the release: the sign-in again left it with no back key to leave it.
    void ExpectNoWindowLetGo() const;
    /// Presses the back key while a tutorial runs, which rests it, and fails when it closes the window on top or asks
    /// to quit, unless the tutorial moved on meanwhile.
    void ExpectBackRested(const std::string& quitQuestion);
    /// Fails on a countdown over a building on the screen that has stood for more than a moment where it cannot be
    /// read (faded out, under the HUD or over the window's edge), and on a toast that has lain as long over the HUD's
    /// resources, its bottom bar or a window's title. ExpectTrueTexts asks it.
    void ExpectReadable();
    /// Fails when a window or page below the window on top of the window stack draws anything, anywhere on the screen,
    /// at or above the lowest depth at which the window on top draws, for more than a moment. ExpectTrueTexts asks it.
    void ExpectStackDrawnInOrder();
    /// Fails on an event's page whose countdown of the time left ends elsewhere than at the end of the last day of the
    /// period it shows, or that counts down before its first day. ExpectTrueTexts asks it.
    void ExpectEventDates();
    /// Fails when a tap on the middle of what a map object's model draws would miss the object's tap sphere.
    /// ExpectTrueTexts asks it.
    void ExpectMapTappedWhereDrawn();
    /// Fails when a window that announces a gain of combat power (a level-up's "Combat power +300") is not followed,
    /// within a couple of looks, by as great a rise of the player's power in the core (the ships' left out) since
    /// shortly before it showed, all such announcements of those moments together. ExpectTrueTexts asks it.
    void ExpectAnnouncedTrue();
    /// How long before an announcement shows the gain that it tells of may have come, 10 minutes unless a test that
    /// cannot wait that long shortens it.
    void SetAnnouncedLookBack(double seconds) { m_Announced.lookBack = seconds; }
    /// Fails when a fight that the core records as won by the player, against a target whose card on the map promised
    /// its spoils (a pirate fleet, a monster, a pirate base, with spoils that are sure), is not followed within a
    /// couple of looks by the ledger's gains of each thing promised, as many as the card read. ExpectTrueTexts asks it.
    void ExpectSpoilsPromised();
    /// Fails when a page goes on telling of the world otherwise than the core holds it for more than a couple of
    /// looks: a research window's row "in progress" of a job that the queue no longer runs, or with another time left.
    /// ExpectTrueTexts asks it.
    void ExpectPagesTrue();
    /// How many looks in a row each page's part has told otherwise than the core holds, by the part.
    std::map<const void*, int> m_PagesUntrue;
    /// Presses the back key until no window is stacked, and fails when it cannot get there. What the looks timed as it
    /// stood is timed afresh at the next look, as the monkey's round goes on from there.
    void LeaveByBack();
    /// Presses the back key until the window on top is gone, and fails when it stays.
    void LeaveTopByBack();
    /// Says no to the question whether to quit, when it is asked, with the back key as a player who did not mean it
    /// would, until it has gone; fails when it stays.
    void SayNoToQuitting();

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` completes "waited for".
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = kUntilSeconds);
    /// These three give the game `seconds` to get there.
    Ref<Node> Expect(std::string_view target, double seconds = 2);
    void ExpectText(std::string_view target, std::string_view text, double seconds = 2);
    void Absent(std::string_view target, double seconds = 2);
    /// Both show, within 2 s, and what each covers of the window leaves the other clear.
    /// With a gap, the parts must stand at least that many pixels apart, as a caption and its figure.
    void ExpectApart(std::string_view target, std::string_view other, float gap = 0);
    /// It shows, within 2 s, and its text is none of those that a shot lists: cut short, over another, off the screen,
    /// out of its frame or cut off by its list's side, broken inside a word or with a character that no font draws.
    void ExpectFits(std::string_view target);
    /// It shows, within 2 s, and no label in it has letters shrunk below nine tenths of their size to fit its room.
    void ExpectUnshrunk(std::string_view target);
    bool Sees(std::string_view target) const;
    /// A line of the game's log, at any level, holds the text: one written since the start, or within `seconds`.
    void Logged(std::string_view text, double seconds = 2);
    /// No line written since the start holds the text.
    void Unlogged(std::string_view text) const;
    /// From here on those two look only at lines written later. The driver keeps every line until then, which a run of
    /// hours, such as a soak, must not let grow.
    void ForgetLogged() { m_Heard.clear(); }
    /// Errors that contain the text no longer fail.
    void Allow(std::string text) { m_Allowed.push_back(std::move(text)); }

    /// Writes NAME.png into the shot folder, build/shots/ unless told; prints and gives what is wrong with its texts.
    std::vector<std::string> Shot(std::string_view name);
    /// How the game is drawn for shots. Smoothed, as the driver always has: edges smoothed, and a frame is drawn only
    /// for a shot. Software, as a player's game draws on a software renderer: edges not smoothed, so that models far
    /// out are shown through kept pictures of themselves, and every frame is drawn, so that those pictures age as the
    /// player sees them. Compared: the same, and each shot also writes NAME-drawn.png, the same frame with those models
    /// drawn anew.
    enum class Looks { Smoothed, Software, Compared };
    void DrawAs(Looks looks);
    /// A folder of the repository.
    void ShootInto(engine::Path folder) { m_ShotFolder = std::move(folder); }
    /// Of the whole screen when there is no target.
    std::string Tree(std::string_view target = {});
    void Size(int width, int height);
    /// Shows a template or a scene in place of the one shown before. A path ending in ".xml" is a file of the
    /// repository instead of an asset.
    void Show(std::string_view path);
    /// Loads a scene alone, as the game's `--scene` does; after the start-up the game's lasting objects stay with it.
    void LoadScene(std::string_view path);
    /// The checkout, for the driver's own files.
    static engine::Path Repository();
    /// What the player has set that a restart must keep, one fact a line ("Music volume: 0"): the music and sound
    /// switches, the portrait and name on the HUD, the lord's level, the buildings' levels, and the content of each
    /// map that the designers' editor has shown or saved.
    std::string KeptFacts();
    /// Fails, naming each, when a fact of `before` (KeptFacts of the last run) is not what the game shows within
    /// `seconds` of starting again: a building may have risen since, nothing else may differ. A map that the editor
    /// has not saved is as the tables give it. The notes of the editor's maps carry on from `before`.
    void ExpectKept(const std::string& before, double seconds = 10);
    /// KeptFacts once the core has answered what was asked of it, as a player who quits sees what they did come true
    /// first: a portrait chosen a moment before is the HUD's once its answer is in. Nothing while answers are still
    /// awaited after `seconds`.
    Maybe<std::string> NoteKept(double seconds = 15);
    /// Notes the content of the map that the designers' editor shows, and of each map that it has saved since the
    /// last look: what a save wrote of a map shown, as it was shown, so that a save of another map under its id,
    /// which would empty it, is not taken for what the designers meant. The monkey asks after every move.
    void NoteEditorMaps();
    /// Random play in a journey file may quit and start the game again, as a journey's `restart` does: the monkey then
    /// throws this, with the move it has made and what the player had set, and the next run goes on after that move.
    struct MonkeyRestart {
        int move = 0;
        std::string kept;
    };
    /// Whether the monkey may throw MonkeyRestart: only a journey file can start the game again.
    static inline bool monkeyMayRestart = false;
    /// The next monkey goes on after `move` of a run that quit to start again, and first holds `kept` to what the game
    /// shows now.
    void ResumeMonkey(int move, std::string kept) { m_Resume = MonkeyRestart{move, std::move(kept)}; }

    /// Calls the core's test entry "Offline_" + name.
    void Core(std::string_view name, const std::vector<std::string>& arguments = {});
    /// The scenes and windows that this journey has opened, noted after every frame.
    Visits& Visited() { return m_Visits; }
    /// What the player has typed, one text a line, and the same from an earlier run of the game: what was typed before
    /// a restart is still the player's own where the game shows it again (a letter's subject in its reply).
    std::string TypedTexts() const;
    void RememberTyped(std::string_view lines);
    /// Fails naming those of the scenes (ids, paths or file names) and windows that have not opened.
    void ExpectVisited(const std::vector<std::string>& names);

private:
    /// Notes, as a frame begins, what the veil's check needs of it.
    static void NoteFrameForVeil();
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Fails for what the game did, which no journey expects: see GameFault.
    [[noreturn]] void Fault(std::string_view reason) const;
    /// Goes to one of the monkey's places, or gives why it could not, after leaving what the way there opened.
    Maybe<std::string> Visit(std::string_view place);
    /// The scenes and windows that a monkey's run reached, and its places.
    void PrintReached(std::uint64_t seed, int moves, const MonkeyPlaces& places);
    /// Fails unless something on screen can be touched within a few seconds.
    void ExpectSomethingToTouch();
    /// With nothing stacked, fails unless something on screen can be touched within a few seconds, and unless the
    /// pages that back should have closed are gone.
    void ExpectWayOut();
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Waits for the target to stand still where a finger can reach it.
    Vec2 Reach(std::string_view target, Maybe<Vec2> within = {});
    void Stroke(Vec2 from, Vec2 to, double seconds, int restFrames);
    /// A tap at `first`, then, `restFrames` after it lets go, one at the point that `second` finds then; fails, naming
    /// both, when the second acts on a control other than the one that lay at `secondAt`, where it was to land, as
    /// the first landed (none, when it showed nowhere then), or, at the first's place, on that control once the first
    /// has changed what it is about, unless it takes a second tap.
    void TapTwice(Vec2 first, Maybe<Vec2> secondAt, const std::function<Vec2()>& second, int restFrames,
                  std::string_view what);
    /// Notes the amounts that the hit box at the point and its parts show: see `TapAt`.
    void NoteTappedAmounts(Vec2 point);
    /// Now and then has the core refuse or delay the next request, or drop the connection.
    void DisturbLink(engine::Random& random, int move);
    bool Hear(engine::LogLevel level, std::string_view line);
    /// Takes the id of a map that the designers' editor says it has saved.
    void NoteEditorSave(std::string_view line);
    /// Draws the frame just played, as the game would on screen, when the looks ask for every frame.
    void DrawPlayedFrame();

    engine::Path m_ShotFolder = "build/shots";
    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Heard;
    int m_ErrorCount = engine::Log::ErrorCount();
    engine::LogListener m_Listener;
    std::unique_ptr<TemporaryDataFolder> m_Scratch;
    std::unique_ptr<Game> m_Game;
    std::vector<Ref<Node>> m_Shown;
    Visits m_Visits;
    struct Countdown {
        int seconds = 0;
        /// Since when it has read `seconds`.
        double since = 0;
        /// Seen going down.
        bool ticked = false;
        /// Its text says that it counts down ("Resets in 00:59:58").
        bool worded = false;
        /// When it was last on screen.
        double last = 0;
        /// Its text without the figures, which tells one countdown at a place from another shown there.
        std::string words;
        /// What the player held when it was last on screen, by id: once it has gone.
        std::map<int, std::int64_t> held;
    };
    /// Fails when the core's ledger took of the credits or another currency that the player spends, since the last
    /// look, an amount that no text on screen showed in the last few looks or seconds, as a confirmation or a price on
    /// a button would, naming what it took and gave and why: what it gave in the same answers leaves the spend as it
    /// is, and a fall that it did not note counts as spent. Then keeps `shownNow`, the amounts on screen at this look.
    void ExpectSpendsShown(std::set<std::int64_t> shownNow);
    /// Takes the changes that the core's ledger noted since the last look into `m_Arrivals`.
    void ReadLedger();
    /// What the player held of each of those at the last look, by its id.
    std::map<int, std::int64_t> m_HeldOfSpent;
    /// The account that the checks' figures belong to.
    Maybe<std::int64_t> m_Player;
    /// The amounts that the hit box touched by the last tap showed, until the next look.
    std::set<std::int64_t> m_TappedAmounts;
    /// The amounts on screen at each of the last looks, with the time of the look.
    std::deque<std::pair<double, std::set<std::int64_t>>> m_ShownAmounts;
    /// The amounts that a credit confirmation has shown since the monkey began.
    std::set<std::int64_t> m_AgreedAmounts;
    /// Fails when a window opens while the red point of the HUD that leads to it, at the look before, counted other
    /// than what the window offers: the quest tip's and the quest window's rewards to collect, the mail's and the
    /// unread mail, the items' and the new kinds in the bag, the season pass's and its rewards waiting, the events' and
    /// the rewards that the events window's pages offer to collect; and when a tab of the events window, as it opens,
    /// marks other than what its event's page offers to collect. The events' red point counts only when the core's
    /// list of them comes again, so one that differs as its window opens has until a slow answer has come to agree.
    void ExpectBadgesTrue();
    /// What each kind of red point read at the last look, what its window offered then, and whether it was open; and,
    /// while a red point that differed as its window opened may still be waiting for its answer, what it read then,
    /// what the window offered and until when it may wait.
    struct BadgeSeen {
        Maybe<int> count{};
        Maybe<int> offered{};
        bool open = false;
        Maybe<int> readAtOpening{};
        int offeredAtOpening = 0;
        double waitsUntil = 0;
    };
    std::vector<BadgeSeen> m_Badges;
    /// Whether the tabs of the events window have been looked at since it opened, each of whose red points must then
    /// say what its event's page offers to collect.
    bool m_EventTabsLooked = false;
    /// Fails when a message that says something was bought is not followed, within a couple of looks, by as many
    /// more of it in the bag as it says.
    void ExpectToldDone(const std::vector<std::string>& texts);
    struct Told {
        std::string text, what;
        int amount = 0;
        std::map<int, std::int64_t> before;
        int looks = 0;
    };
    std::vector<Told> m_Told;

public:
    /// What a window is about to make so, and how to tell that it is so.
    struct Deed {
        /// The message that will say it was done.
        std::string message{};
        std::string what{};
        std::function<bool()> done{};
        /// Whether the window may still be typed on while its answer is awaited, so that what it was about to do at
        /// an earlier look, since the message last showed, may be what was done.
        bool typedOn = false;
        int looks = 0;
        /// Whether a look counts towards the deed's time to come: what the HUD must show waits for the HUD.
        std::function<bool()> counts{};
    };

private:
    /// Fails when a message that says something was done ("Your mail has been sent.", "Bookmark saved.") is not
    /// followed, within a couple of looks, by what the window that sent it was about to do: a guild mail with its
    /// title in the guild's mailbox, the bookmark listed at its place.
    void ExpectSaidDone(const std::vector<std::string>& texts);
    /// What a message that tells of a change made or failed ("X is now a chief.", "Your lord has changed.", "Upload
    /// failed") says the core and the HUD now hold, if it tells of one.
    std::optional<Deed> ChangeSaid(const std::string& message);
    /// The portrait that the player wore at the last look.
    std::optional<int> m_PortraitWorn;
    /// What the windows open at the last looks were about to do, with the time of each look, by the message that
    /// tells it done: the last look's alone for a window that is not typed on.
    std::map<std::string, std::deque<std::pair<double, Deed>>> m_Intended;
    std::vector<Deed> m_Said;
    std::set<std::string> m_Messages;
    std::set<std::string> m_Toasts;
    /// What the player held of each item and resource at the last look, by id.
    std::map<int, std::int64_t> m_Held;
    /// Fails when a message or a window that says what arrived (a thing used, received or won, a reward window's
    /// items, the gems that the hunting ground's board counts) names more than the core's ledger gave or took in the
    /// looks around it: the ledger notes each change of what the player holds, a mail's attachments too.
    void ExpectArrivalsTold(const std::vector<std::string>& texts, Maybe<std::int64_t> boardGems);
    struct Arrival {
        int id = 0;
        std::int64_t amount = 0;
        std::int64_t left = 0;  ///< Of the amount, what no claim of a named thing has yet answered for.
        int cause = 0;
        double at = 0;
        int look = 0;  ///< The look that read it from the ledger.
    };
    struct Claim {
        std::string said, what;
        int id = 0;  ///< The item or resource named by id, or 0 when by name; neither: any gain will do.
        std::int64_t amount = 0;
        bool used = false;
        double at = 0;
        int looks = 0;
        int look = 0;  ///< The look that made it.
    };
    struct Arrivals {
        bool started = false;
        int looks = 0;  ///< The looks that have read the ledger.
        std::deque<Arrival> arrived;
        std::vector<Claim> claims;
        std::set<std::string> texts;
        int reveals = 0;
        int lists = 0;
        Maybe<std::int64_t> boardGems;
        /// When the draw's reveal that is open opened, and at which look.
        struct Since {
            double at = 0;
            int look = 0;
        };
        Maybe<Since> revealFrom;
        /// The first look that read the board's count as it stands.
        Since boardFrom;
    };
    Arrivals m_Arrivals;
    /// What a tap on a live control must change: what the screen showed before it, less what was changing anyway; and
    /// the count of requests sent to the core before it.
    struct TapAwaited {
        std::string control;
        std::map<std::string, std::string> before;
        std::set<std::string> restless;
        /// The windows on the window stack as it landed: one that opens or closes answers it, though it came in
        /// just before, as a tap on a window's dim in its entrance closes it.
        std::vector<std::string> windows;
        /// The restless parts that went just after the tap: one that comes back was begun again by it.
        std::set<std::string> vanished;
        std::int64_t requests = 0;
        double at = 0;
        /// The scene of the control, whose 3D objects the tap may set going.
        Ref<engine::Scene> world;
        bool answered = false;
        /// It sent a request, whose answer the screen may wait for.
        bool asked = false;
        /// The finger has let go: from here each frame is watched, for a moment, for a part that goes.
        bool released = false;
        /// It landed while the core held the answer to an earlier request: what that answer brings answers nothing.
        bool held = false;
        /// The timed changes under way on the parts shown as it landed, each with how far it had gone.
        std::vector<std::pair<Ref<ui::Tweener>, float>> timed = {};
        /// The scene loads under way as it landed.
        int loads = 0;
        /// The screen in the last frame before the finger let go.
        std::map<std::string, std::string> down = {};
        /// The restless parts that only moved as it landed: what else changes on them answers it.
        std::set<std::string> moving = {};
    };
    /// Plays the frames until the wait notice over a held answer has gone: whether the answer is still held then.
    bool HeldOnceTheNoticeHasGone();
    /// Notes what a tap at the point lands on before it is made.
    void NoteTapAt(Vec2 point);
    /// Whether the tap awaited has been answered, by what is on the screen now.
    bool TapWasAnswered();
    /// The scene loads begun and not yet in.
    static int ScenesLoading();
    /// Whether the tap awaited began to load a scene that is not yet in.
    static bool BeganALoad(const TapAwaited& tap);
    /// Marks the tap awaited answered when, in the frames just after it let go, a part that stood still before it goes:
    /// what goes for a few frames and comes back, as a hint shown again from nothing, is gone by the first look; or
    /// when it changes again a part that something besides the touch changed while the finger was down.
    void WatchTap();
    Maybe<TapAwaited> m_TapAwaited;
    /// Notes a tap about to land on a control that shows itself grey, for ExpectGreyStill.
    void NoteGreyTapAt(Vec2 point);
    /// Fails, naming the control, when the tap just made on a control that shows itself grey sent the core a request
    /// that may change the world as the game took its touch and its click, or, while no answer was on its way, had the
    /// core's ledger note a price paid, a purchase, a reward, a refund or a use as it took them. ExpectTapAnswered asks
    /// it.
    void ExpectGreyStill();
    /// What stood before a tap on a grey control: the requests that may change the world sent so far as touches were
    /// taken, the ledger's count of each cause noted meanwhile, and whether an answer was on its way, whose changes the
    /// ledger may then note.
    struct GreyTap {
        std::string control;
        std::int64_t changes = 0;
        std::int64_t payments = 0;
        std::vector<std::int64_t> noted;
        bool awaited = false;
    };
    Maybe<GreyTap> m_GreyTap;
    /// Whether the taps made are held to be answered: in `tap-answered`, and in random play.
    bool m_HoldsTaps = false;
    /// What the screen showed at the end of the last move, by part, from which the parts that changed by themselves
    /// before a tap are told.
    std::map<std::string, std::string> m_LastLook;
    struct Announced {
        /// The player's power besides the ships' at the recent looks, with their time.
        std::deque<std::pair<double, std::int64_t>> power;
        struct Claim {
            const void* row = nullptr;
            std::int64_t amount = 0;
            double at = 0;
            int looks = 0;
            bool held = false;
        };
        std::vector<Claim> claims;
        /// The first and the last look of the opening tutorial's latest stretch.
        double openingFrom = 0;
        double openingTo = -1;
        /// A level-up's window waits its turn behind the others, and a new player's behind the welcome gifts.
        double lookBack = 600;
    };
    Announced m_Announced;
    /// Remembers what the map's card shows open of its target's spoils, when they are a promise.
    void ReadSpoilsPromised();
    struct Spoils {
        struct Promise {
            std::string card, where;
            int row = 0;
            std::vector<std::pair<int, std::int64_t>> spoils;
            double at = 0;
        };
        /// The latest card read of each target, by its id on the map.
        std::map<std::int64_t, Promise> promised;
        /// The promises of the fights won, until their spoils have come.
        struct Due {
            Promise promise;
            double at = 0;
            int look = 0;
            int looks = 0;
        };
        std::vector<Due> due;
    };
    Spoils m_Spoils;
    /// What the player typed, and what the input that was typed on held after each typing or key, are the player's
    /// own texts, shown as they were typed: an input's text may have been typed in pieces, or in part over a selection.
    void NoteTyped(std::string_view text);
    void NoteEdited();
    std::set<std::string, std::less<>> m_Typed;
    /// The countdowns on screen at ExpectTrueTexts' last look, by the label's path.
    std::map<std::string, Countdown> m_Countdowns;
    /// The countdowns that said so and have left the screen since, as they read when last seen.
    std::map<std::string, Countdown> m_GoneCountdowns;
    /// Since when each title on screen at the last look has been empty, by the title's path.
    std::map<std::string, double> m_Untitled;
    /// The labels whose letters reach out of their frame, and since when.
    std::map<std::string, double> m_OutOfFrame;
    /// Since when each countdown and toast that ExpectReadable found out of reach at the last look has been so, by its
    /// path and what it lay under or over.
    std::map<std::string, double> m_Unreadable;
    /// Since when each window below the top of the window stack that ExpectStackDrawnInOrder found drawn over the top
    /// at the last look has been so, by the two windows' paths.
    std::map<std::string, double> m_OutOfOrder;
    /// Since when a state that a check waits on has stood, and the move after which it was first seen (0: none).
    struct Standing {
        double since = 0;
        int move = 0;
    };
    /// The states that ExpectInterface fails on once they have stood too long, each while it stands: nothing of the
    /// interface to touch, a ghost placed with neither its page nor a window over it, a control of the HUD to touch
    /// beside a ghost placed with nothing over it, and the galaxy map open and not yet ready; and, for
    /// ExpectHudOrItsStandIn, the base or the map with nothing of the interface over it; and, for
    /// ExpectHudLayoutOfTheScene, the HUD with a part of the other scene's layout; and, for
    /// ExpectHudLaidOutForTheScene, the HUD laid out for a page with none open; and, for ExpectTroopStrip, the troop
    /// strip hidden while a troop is out.
    struct Standings {
        Maybe<Standing> bare, pageless, hudBesideGhost, mapUnready, hudless, otherLayout, pagesLayout, stripHidden;
    };
    /// Notes since when `standing` has held while it `holds` (and forgets it once it does not); once it has stood
    /// longer than `longest` seconds, what a failure adds to the state's words: the move since which it stood, and for
    /// how long.
    Maybe<std::string> StoodLongerThan(Maybe<Standing>& standing, bool holds, double longest);
    /// The page on top of the open pages at ExpectHudLaidOutForTheScene's last look with one open (-1: none yet).
    int m_LastPageOpen = -1;
    /// Since when each job with no bar, or bar with no job, that ExpectBarsOfTheQueues found at its last look has been
    /// so.
    std::map<std::string, Standing> m_BarsAmiss;
    Standings m_Standing;
    /// The monkey's move just made (NoteMove).
    int m_Move = 0;
    /// What NoteEditorMaps noted: each map's content as last shown, and as the designers last saved it or first saw
    /// it, by the map's id; and the ids of the maps saved since the last look.
    std::map<int, std::string> m_ShownMaps, m_KeptMaps;
    std::vector<int> m_SavedMaps;
    Maybe<MonkeyRestart> m_Resume;
    /// The tutorial's step at ExpectInterface's last look.
    int m_TutorialStep = 0;
    Looks m_Looks = Looks::Smoothed;
    std::unique_ptr<engine::RenderTexture> m_Screen;
};
