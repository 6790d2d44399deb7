/*
 * Turns a step of a journey into a call on the driver. A table pairs usage lines with functions,
 * and CommandFor picks the first line whose name and argument count fit the step. The usage line
 * is thus grammar as well as help: its words decide how many arguments a function can rely on, and
 * several lines may share a name if their counts differ. Wrong steps end in a JourneyFailure.
 */
#include "driver/Commands.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "driver/Driver.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"

namespace {

using Step = const JourneyStep&;

// The command stands in the table so that the step is recognised and listed with the others;
// running it through the table only leads to this failure.
void Restart(Driver&, Step) {
    throw JourneyFailure("only a journey file can restart: the game needs a new process");
}

/// mouse left|right TARGET [DX DY] [double] [KEYS]: a press of a raw mouse button, as the designers' tools read it.
void Mouse(Driver& d, Step s) {
    // The usage "mouse BUTTON TARGET ..." lets no step through with fewer than two arguments, so
    // the first two can be read without a check.
    const std::string& name = s.arguments[0];
    if (name != "left" && name != "right") throw JourneyFailure("mouse takes left or right first");
    const engine::MouseButton button = name == "left" ? engine::MouseButton::Left : engine::MouseButton::Right;
    // Index of the first argument after the button and the target; it moves to 4 when a movement
    // takes up two more.
    size_t next = 2;
    Vec2 by;
    // A movement needs two arguments, the first of which reads as a number. "left Map 10 20 ctrl"
    // moves by (10, 20) with the key ctrl, while "left Map 1" has too few arguments for a movement
    // and takes 1 as a key.
    if (s.arguments.size() >= 4 && engine::TryParse<float>(s.arguments[2])) {
        by = {s.Number(2), s.Number(3)};
        next = 4;
    }
    bool twice = false;
    std::string keys;
    // The rest may come in any order: "double" sets the flag wherever it stands, and other words
    // are joined, so "ctrl shift" becomes "ctrl+shift".
    for (; next < s.arguments.size(); ++next) {
        if (s.arguments[next] == "double") {
            twice = true;
        } else {
            keys += (keys.empty() ? "" : "+") + s.arguments[next];
        }
    }
    d.Mouse(button, s.arguments[1], by, twice, keys);
}

/// kept note|expect: notes what the player has set, in the data folder, which a restart keeps; then, after one, holds
/// it to what the game shows (Driver::ExpectKept).
void Kept(Driver& d, Step s) {
    // Both forms use the same file, which is how facts noted before a restart reach the process
    // that checks them.
    const engine::Path file = engine::DataFolder() / "kept-facts.txt";
    if (s.arguments[0] == "note") {
        // There is nothing to note while answers are outstanding, since the facts could still
        // change; a journey has to wait for them first.
        const Maybe<std::string> facts = d.NoteKept();
        if (!facts) throw JourneyFailure("kept note: the core's answers are still awaited");
        // Returning here keeps a note from running into the check for "expect" below.
        return engine::WriteFile(file, *facts);
    }
    if (s.arguments[0] != "expect") throw JourneyFailure("kept takes note or expect");
    d.ExpectKept(engine::ReadTextFile(file));
}

/// draw smoothed|software|compared: how the game is drawn for shots from here on (Driver::Looks).
void Draw(Driver& d, Step s) {
    constexpr std::pair<std::string_view, Driver::Looks> kLooks[] = {{"smoothed", Driver::Looks::Smoothed},
                                                                     {"software", Driver::Looks::Software},
                                                                     {"compared", Driver::Looks::Compared}};
    // The search compares the first member of each pair, the word, and gives a pointer to the
    // whole pair.
    const auto* found =
        std::ranges::find(kLooks, std::string_view(s.arguments[0]), &std::pair<std::string_view, Driver::Looks>::first);
    // Has to come before the pointer is followed, as the end of the array holds no pair.
    if (found == std::end(kLooks)) throw JourneyFailure("draw takes smoothed, software or compared");
    d.DrawAs(found->second);
}

// clang-format off
constexpr Command kCommands[] = {
    {"tap TARGET", [](Driver& d, Step s) { d.Tap(s.arguments[0]); }},
    {"tap TARGET FX FY", [](Driver& d, Step s) { d.TapWithin(s.arguments[0], {s.Number(1), s.Number(2)}); }},
    {"tap-if TARGET [OTHER]", [](Driver& d, Step s) { if (d.Sees(s.arguments[0])) d.Tap(s.TextOr(1, s.arguments[0])); }},
    {"tap-unless TARGET SHOWN", [](Driver& d, Step s) { if (!d.Sees(s.arguments[1])) d.Tap(s.arguments[0]); }},
    {"tap-answered TARGET", [](Driver& d, Step s) { d.TapAnswered(s.arguments[0]); }},
    {"tap-answered TARGET FX FY",
     [](Driver& d, Step s) { d.TapAnswered(s.arguments[0], Vec2{s.Number(1), s.Number(2)}); }},
    {"tap-held TARGET", [](Driver& d, Step s) { d.TapHeld(s.arguments[0]); }},
    {"press-held TARGET", [](Driver& d, Step s) { d.PressHeld(s.arguments[0]); }},
    {"double-tap TARGET", [](Driver& d, Step s) { d.DoubleTap(s.arguments[0]); }},
    {"tap-then TARGET OTHER", [](Driver& d, Step s) { d.TapThen(s.arguments[0], s.arguments[1]); }},
    {"press TARGET [SECONDS]", [](Driver& d, Step s) { d.Press(s.arguments[0], s.SecondsOr(1, 1)); }},
    {"drag TARGET DESTINATION", [](Driver& d, Step s) { d.DragTo(s.arguments[0], s.arguments[1]); }},
    {"drag TARGET DX DY [SECONDS]",
     [](Driver& d, Step s) { d.Drag(s.arguments[0], {s.Number(1), s.Number(2)}, s.SecondsOr(3, 0.4)); }},
    {"fling TARGET DX DY", [](Driver& d, Step s) { d.Fling(s.arguments[0], {s.Number(1), s.Number(2)}); }},
    {"pinch PIXELS", [](Driver& d, Step s) { d.Pinch(s.Number(0)); }},
    {"wheel TARGET NOTCHES", [](Driver& d, Step s) { d.Wheel(s.arguments[0], s.Number(1)); }},
    {"reveal TARGET", [](Driver& d, Step s) { d.Reveal(s.arguments[0]); }},
    {"type TEXT", [](Driver& d, Step s) { d.Type(s.arguments[0]); }},
    {"key KEY", [](Driver& d, Step s) { d.Key(s.arguments[0]); }},
    {"mouse BUTTON TARGET ...", &Mouse},
    {"back", [](Driver& d, Step) { d.Back(); }},
    {"leave", [](Driver& d, Step) { d.LeaveByBack(); }},
    {"place NAME", [](Driver& d, Step s) { d.GoTo(s.arguments[0]); }},
    {"monkey SEED COUNT [faults]",
     [](Driver& d, Step s) {
         // Matching looks only at the number of arguments, so a third word of any spelling gets
         // this far and has to be checked here.
         if (s.arguments.size() > 2 && s.arguments[2] != "faults") throw JourneyFailure("monkey takes only \"faults\"");
         // Numbers in a step may carry a fraction, while the seed and the count are whole, hence
         // the rounding. The third argument can only be "faults" by now, so its presence is
         // enough.
         d.Monkey(engine::math::RoundToInt(s.Number(0)), engine::math::RoundToInt(s.Number(1)), s.arguments.size() > 2);
     }},

    {"wait SECONDS", [](Driver& d, Step s) { d.Wait(s.Seconds(0)); }},
    {"until TARGET", [](Driver& d, Step s) { d.Expect(s.arguments[0], Driver::kUntilSeconds); }},
    {"until TARGET TEXT", [](Driver& d, Step s) { d.ExpectText(s.arguments[0], s.arguments[1], Driver::kUntilSeconds); }},
    {"expect TARGET", [](Driver& d, Step s) { d.Expect(s.arguments[0]); }},
    {"expect TARGET TEXT", [](Driver& d, Step s) { d.ExpectText(s.arguments[0], s.arguments[1]); }},
    {"absent TARGET [SECONDS]", [](Driver& d, Step s) { d.Absent(s.arguments[0], s.SecondsOr(1, 2)); }},
    {"apart TARGET OTHER [PIXELS]",
     [](Driver& d, Step s) { d.ExpectApart(s.arguments[0], s.arguments[1], s.NumberOr(2, 0)); }},
    {"fits TARGET", [](Driver& d, Step s) { d.ExpectFits(s.arguments[0]); }},
    {"unshrunk TARGET", [](Driver& d, Step s) { d.ExpectUnshrunk(s.arguments[0]); }},
    {"allow TEXT", [](Driver& d, Step s) { d.Allow(s.arguments[0]); }},
    {"logged TEXT [SECONDS]", [](Driver& d, Step s) { d.Logged(s.arguments[0], s.SecondsOr(1, 2)); }},
    {"unlogged TEXT", [](Driver& d, Step s) { d.Unlogged(s.arguments[0]); }},

    {"unvisited [PREFIX]",
     [](Driver& d, Step s) {
         // Without a prefix the empty text is passed on. Each name goes on a line of its own
         // behind the word "unvisited", which makes the lines easy to pick out of the output.
         for (const std::string& name : d.Visited().Unvisited(s.TextOr(0, ""))) fmt::print("unvisited {}\n", name);
     }},
    {"visited NAME ...", [](Driver& d, Step s) { d.ExpectVisited(s.arguments); }},
    {"visits", [](Driver& d, Step) { fmt::print("{}\n", d.Visited().Summary()); }},
    {"lookups", [](Driver& d, Step) { d.ExpectNoMissedLookups(); }},
    {"veil-kept", [](Driver&, Step) { Driver::WatchVeil(true); }},
    {"veil-awaits", [](Driver&, Step) { Driver::WatchIdleVeil(true); }},
    {"purchase-awaits", [](Driver&, Step) { Driver::WatchPurchases(true); }},

    {"shot NAME", [](Driver& d, Step s) { d.Shot(s.arguments[0]); }},
    {"draw smoothed|software|compared", &Draw},
    {"tree [TARGET]", [](Driver& d, Step s) { fmt::print("{}", d.Tree(s.TextOr(0, ""))); }},
    {"size WIDTH HEIGHT",
     [](Driver& d, Step s) { d.Size(engine::math::RoundToInt(s.Number(0)), engine::math::RoundToInt(s.Number(1))); }},
    {"show TEMPLATE", [](Driver& d, Step s) { d.Show(s.arguments[0]); }},
    {"scene PATH", [](Driver& d, Step s) { d.LoadScene(s.arguments[0]); }},
    {"core NAME ...",
     [](Driver& d, Step s) { d.Core(s.arguments[0], {s.arguments.begin() + 1, s.arguments.end()}); d.Frames(2); }},
    // A designer feature switch, open (1) or shut (0) until the game starts again.
    {"flag ID OPEN",
     [](Driver& d, Step s) { DataTableManager::SetLevelFlag(static_cast<uint32_t>(s.Number(0)), s.Number(1) != 0); d.Frames(1); }},
    {"restart [SECONDS]", &Restart},
    {"kept note|expect", &Kept},
    // Read before the game starts: the whole journey plays a debug build.
    {"tester", [](Driver&, Step) {}},
    {"tutorial", [](Driver&, Step) {}},
    // Read before the game starts, as the player's choice in the settings; where it stands, the game speaks it.
    {"language CODE", [](Driver& d, Step s) { d.ExpectLanguage(s.arguments[0]); }},
};
// clang-format on

bool Accepts(const std::vector<std::string>& usage, size_t count) {
    // Only a last word of "..." lifts the upper limit, so it has to stand at the end of a usage
    // line.
    const bool endless = usage.back() == "...";
    // Takes off the command's name and, where present, the "...". For "visited NAME ..." that
    // leaves 1.
    const size_t most = usage.size() - 1 - endless;
    // Counts words that open with a bracket. The line was split at spaces, so an optional argument
    // needs a bracket of its own: "[DX DY]" would count as two words of which one is optional.
    const size_t optional = std::ranges::count_if(usage, [](const std::string& word) { return word[0] == '['; });
    // "drag TARGET DX DY [SECONDS]" has at most four arguments and one optional, so it takes three
    // or four, while "drag TARGET DESTINATION" takes exactly two. "visited NAME ..." takes one or
    // more, and "back" takes none.
    return count >= most - optional && (endless || count <= most);
}

}  // namespace

// The result refers to an entry of the constant table and so stays valid for the whole run. The
// first fit wins, so of two lines with the same name and overlapping counts the later one would
// not be reached for the counts they share.
const Command& CommandFor(const JourneyStep& step) {
    // Both lists serve the failure message alone: all collects the usage lines passed on the way,
    // named those that have the right name but the wrong count.
    std::vector<std::string> all, named;
    for (const Command& command : kCommands) {
        const std::vector<std::string> usage = engine::Split(command.usage, ' ');
        all.emplace_back(command.usage);
        // Names have to match in full and in case; "tap-if" is no form of "tap".
        if (usage[0] != step.command) continue;
        if (Accepts(usage, step.arguments.size())) return command;
        named.emplace_back(command.usage);
    }
    // "tap" with two arguments fits neither one nor three, so the message shows the two forms of
    // tap. An unknown name leaves named empty and brings up the whole table. The step's origin
    // comes first, so that the reader can find the step.
    throw JourneyFailure(step.origin + "\n  usage: " + engine::Join(named.empty() ? all : named, "\n         "));
}
