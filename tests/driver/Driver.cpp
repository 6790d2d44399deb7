/*
 * Runs the game inside a test process on a virtual clock, plays journey steps against it and turns
 * what goes wrong into exceptions. Play hands each step to its command, which calls back into the
 * driver. The waits and expectations look at the screen or the log between frames, and Frames is
 * where the game steps and the standing checks run. The log listener fills m_Heard and m_Errors,
 * which Frames and the log checks read. The clock, the random numbers and the look-up records
 * outlive one driver, so the constructor puts them in order before it makes the game.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/events/SvActivityWindow.h"
#include "client/ui/widgets/text/WordReveal.h"
#include "core_api/Entry.h"
#include "driver/Commands.h"
#include "driver/ScreenReport.h"
#include "driver/Target.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/device/Pictures.h"
#include "platform/device/Preferences.h"
#include "platform/render/Graphics.h"
#include "platform/render/QuickPng.h"
#include "platform/render/Roster.h"
#include "platform/render/Texture.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "support/CoreSession.h"

namespace {

// The build passes the checkout's folder in as a macro, so sample pictures, journeys and shots are
// found whatever folder the test is started from.
const engine::Path kRepository = FARHOLD_SOURCE_DIR;

/// A title that is still being revealed shows random letters in place of the rest.
bool TextIsRevealing() {
    return std::ranges::any_of(ActiveNodes(), [](const Ref<Node>& node) {
        return std::ranges::any_of(node->GetComponents<WordReveal>(), [](const Ref<WordReveal>& reveal) {
            return reveal->IsRunning() && reveal->IsRevealing();
        });
    });
}

// Rounds to the nearest whole frame, so less than half a frame gives 0; Wait raises that to 1
// where it must move on.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Time::kVirtualFrame));
}

// Gathers every reading of every match, so one target can give several texts: a bar at 0.456 adds
// "46%", a sprite adds its name, and the labels inside add theirs. ExpectText passes when one of
// them matches.
std::vector<std::string> TextsAt(std::string_view target) {
    std::vector<std::string> texts;
    for (const Ref<Node>& found : FindTargets(target)) {
        // A bar reads as a player reads it: how full it is, in whole percent.
        if (const Ref<ui::ProgressBar> bar = found->GetComponent<ui::ProgressBar>())
            texts.push_back(fmt::format("{}%", std::lround(bar->Value() * 100)));
        // A picture reads as the name of what it shows, which tells a ships icon from a power icon.
        if (const Ref<ui::Sprite> picture = found->GetComponent<ui::Sprite>();
            picture && !picture->SpriteName().empty())
            texts.push_back(picture->SpriteName());
        for (const Ref<ui::Widget>& widget : found->FindAllInChildren<ui::Widget>()) {
            const Ref<Node> node = widget->GetNode();
            // The target's own text counts even when empty, so that an empty reading can be told
            // from a missing target; the parts inside it count only while they show and have text.
            if (node == found || (!TextOf(node).empty() && IsShown(node))) texts.push_back(TextOf(node));
        }
    }
    return texts;
}

// A path ending in ".xml" is read from the checkout and everything else from the game's assets. A
// missing repository file gives an empty result, which Show turns into a failure that names the
// path.
Maybe<engine::SourceFile> ReadTemplate(std::string_view path) {
    if (!path.ends_with(".xml")) return engine::Templates::Source().Read(path);
    if (!engine::FileExists(kRepository / path)) return {};
    return engine::SourceFile{std::string(path), engine::ReadTextFile(kRepository / path)};
}

/// A game in a test's data folder sees a pictures folder of its own, with the sample pictures in it, never the
/// player's.
void UseSamplePictures(const engine::Path& dataDir) {
    // A data folder that takes nothing is one a test wants left as it is: the game then sees no pictures.
    const engine::Path folder = dataDir / "Pictures";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) return;
    // Without options this copies the files directly in the folder, not those of subfolders, and
    // does not overwrite. A data folder used a second time therefore reports an error here, which
    // is ignored: the pictures are there already, and the folder must still be set.
    std::filesystem::copy(kRepository / "tests/journeys/pictures", folder, failed);
    engine::Pictures::SetFolder(folder.string());
}

}  // namespace

Driver::Driver(GameOptions options)
    : m_Listener([this](engine::LogLevel level, std::string_view line) { return Hear(level, line); }) {
    // m_Scratch is declared before m_Game and so destroyed after it: the temporary folder is still
    // there while the game shuts down. With a folder from the caller m_Scratch stays null, and the
    // welcome is not marked as seen below; such a caller calls SawTodaysWelcome itself if it wants
    // that.
    if (options.dataDir.empty()) options.dataDir = (m_Scratch = std::make_unique<TemporaryDataFolder>())->Path();
    UseSamplePictures(options.dataDir);
    // This comes before SawTodaysWelcome, which takes today's date from the virtual clock. A clock
    // that an earlier driver in the process made virtual is not set back.
    if (!Time::IsVirtual()) Time::UseVirtual(kStartTime);
    if (m_Scratch && options.startUp) SawTodaysWelcome(options.dataDir);
    // Starting each game from the same seed, before it is made, keeps its random choices
    // repeatable whatever ran earlier in the process.
    engine::Random::Global() = engine::Random(1);
    engine::Lookups::Forget();
    engine::Lookups::Watch(true);
    m_Game = std::make_unique<Game>(options);
    // Before its hub asks the core, as a game in a process of its own would find it.
    if (options.startUp) CoreSession::ForgetLanguage();
    // The offline core keeps these for the process: its clock at this game's calendar, its neighbours alive, the
    // testers' commands off.
    if (options.startUp && CoreLibrary::HasEntry("Offline_SetTime")) {
        // The core takes whole seconds, so the division drops the milliseconds: 1767614400999
        // becomes "1767614400". Core throws when an entry is missing, which is why the entries are
        // looked for first.
        Core("SetTime", {std::to_string(Time::UnixMilliseconds() / 1000)});
        Core("NeighbourLife", {"1"});
        Core("Developer", {"off"});
        // The core checks after every step of its clock that the world adds up; FARHOLD_AUDIT names other kinds
        // (all, none, or a list of them).
        const char* audit = std::getenv("FARHOLD_AUDIT");
        // Only an unset variable falls back to "all"; a value that is set is passed on as it
        // stands.
        if (CoreLibrary::HasEntry("Offline_Audit")) Core("Audit", {audit ? audit : "all"});
    }
    // Told either way: the core keeps it for the process, from a game before this one.
    if (options.startUp && CoreLibrary::HasEntry("Offline_TutorialsPlayed")) {
        // The entry asks whether the tutorials are already played, the reverse of playsTutorials:
        // "0" lets them run and "1" keeps them away.
        Core("TutorialsPlayed", {playsTutorials ? "0" : "1"});
    }
}

// The three watches are static and the drawing quality is global, so without this a later driver
// in the process would inherit the checks and looks that this one's journey asked for.
Driver::~Driver() {
    WatchVeil(false);
    WatchIdleVeil(false);
    WatchPurchases(false);
    engine::Lookups::Watch(false);
    if (m_Looks != Looks::Smoothed) engine::Graphics::Quality() = {};
}

void Driver::SawTodaysWelcome(const engine::Path& dataDir) {
    if (playsTutorials) return;
    engine::SetDataFolder(dataDir);
    // The preference holds the day of the month alone, 5 at kStartTime, so the clock must be
    // virtual by now or the real date would be written.
    const int today = engine::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).Day();
    engine::Preferences::SetInt(SvActivityWindow::STR_PLAYERPREF_LASTUTCDAY, today);
    engine::Preferences::Save();
}

void Driver::ChooseLanguage(const engine::Path& dataDir, std::string_view code) {
    engine::SetDataFolder(dataDir);
    engine::Preferences::SetString(GlobalConst::PLAYERPREFS_LANGUAGE, code);
    engine::Preferences::Save();
}

void Driver::ExpectLanguage(std::string_view code) {
    std::vector<std::string> offered;
    // WaitFor calls this again and again, so it starts the list afresh each time. An id without a
    // row in the tables is passed over, and the wait ends once at least one language has its row.
    const auto readOffered = [&] {
        int count = 0;
        std::vector<int> ids;
        SysPluginPlayer::GetAllLanguages(count, ids);
        offered.clear();
        for (const int id : ids) {
            if (const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(id))
                offered.push_back(row->m_ShortName.str());
        }
        return !offered.empty();
    };
    // At the journey's start the game has yet to load its tables.
    WaitFor("the game to load its languages", readOffered, kUntilSeconds);
    if (std::ranges::find(offered, code) == offered.end())
        Fail(fmt::format("the language picker offers no {}, only {}", code, engine::Join(offered, ", ")));
    if (const std::string spoken = SysPlugin::Sys_GetLanguage(); spoken != code)
        Fail(fmt::format("the game speaks {}, not {}", spoken, code));
}

GameOptions Driver::Bare() {
    GameOptions options;
    options.startUp = false;
    return options;
}

void Driver::Play(std::string_view script) {
    for (const JourneyStep& step : ParseJourney(script, kRepository / "tests/journeys/(script)")) Play(step);
}

// Looks the command up first, so an unknown one is reported as such even after the game has quit.
// Whatever the command throws is thrown again with the step's origin in front, which tells the
// reader which line of which journey failed.
void Driver::Play(const JourneyStep& step) {
    const Command& command = CommandFor(step);
    // A game that has quit shows nothing more: its window is gone, where the last frame would stand still as if the
    // game had ignored what closed it.
    constexpr std::string_view kWithoutTheGame[] = {"wait", "allow", "tester", "tutorial", "kept"};
    if (m_Game->HasQuit() && std::ranges::find(kWithoutTheGame, step.command) == std::end(kWithoutTheGame)) {
        throw JourneyFailure(step.origin + "\n  the game has quit, and only restart starts it again");
    }
    try {
        // A GameFault keeps its type on the way out, so that callers can still tell a fault of the
        // game from a step that failed; any other exception becomes a JourneyFailure.
        command.run(*this, step);
    } catch (const GameFault& fault) {
        throw GameFault(step.origin + "\n  " + fault.what());
    } catch (const std::exception& failure) {
        throw JourneyFailure(step.origin + "\n  " + failure.what());
    }
}

// Keeps every line for Logged and Unlogged, whatever its level. The answer true marks an error as
// expected, when it contains one of the allowed texts; other errors are also kept in m_Errors, so
// that Frames can quote the first.
bool Driver::Hear(engine::LogLevel level, std::string_view line) {
    m_Heard.emplace_back(line);
    NoteEditorSave(line);
    if (level != engine::LogLevel::Error) return false;
    if (std::ranges::any_of(m_Allowed, [&](const std::string& text) { return engine::Contains(line, text); }))
        return true;
    m_Errors.emplace_back(line);
    return false;
}

void Driver::Fail(std::string_view reason) const {
    throw JourneyFailure(fmt::format("{}\n{}", reason, DescribeScreen()));
}

void Driver::Fault(std::string_view reason) const {
    throw GameFault(fmt::format("{}\n{}", reason, DescribeScreen()));
}

engine::Path Driver::Repository() {
    return kRepository;
}

// The order within a frame matters: the veil's state is noted before the step, and the checks
// after it compare against that note. The frame in which the game quits is still checked to its
// end, and no further frame plays.
void Driver::Frames(int count) {
    for (int i = 0; i < count && !m_Game->HasQuit(); ++i) {
        NoteFrameForVeil();
        m_Game->Step();
        ExpectVeilKept();
        ExpectVeilAwaitsAnswer();
        ExpectPurchaseOnItsWay();
        DrawPlayedFrame();
        m_Visits.Note();
        if (m_TapAwaited) WatchTap();
        // The count leaves out the errors that a test expects.
        const std::vector<std::string> errors = std::exchange(m_Errors, {});
        // Compares the count with the one from the last look, so an error logged between two calls
        // is caught by the next frame played. The count can rise without a line in m_Errors, and
        // the message then points to the output above.
        if (std::exchange(m_ErrorCount, engine::Log::ErrorCount()) != engine::Log::ErrorCount()) {
            Fault("the game logged an error: " + (errors.empty() ? "see above" : errors.front()));
        }
    }
}

void Driver::Wait(double seconds) {
    constexpr double kLongestPlayed = 30, kPlayedAtEnd = 5;
    constexpr int kLeaps = 60;
    // Up to 30 s is played frame by frame. Longer waits are cut into 60 leaps that each skip most
    // of their share and play two frames, so that the game keeps reacting, and the last 5 s are
    // played in full. Wait(65) thus makes 60 leaps of 1 s, two frames of each played, and then
    // plays 5 s.
    if (seconds <= kLongestPlayed) return Frames(std::max(1, FramesIn(seconds)));
    for (int leap = 0; leap < kLeaps; ++leap) {
        Time::Skip((seconds - kPlayedAtEnd) / kLeaps - 2 * Time::kVirtualFrame);
        Frames(2);
    }
    Frames(FramesIn(kPlayedAtEnd));
}

// By the clock and not by frames, which race while the clock waits for a web request.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Looking costs more than a frame.
    constexpr int kFramesPerLook = 3;
    const double deadline = Time::Real() + seconds;
    // The condition is looked at before the deadline, so one that already holds plays no frame,
    // and a limit of 0 s means a single look. No frame plays between the last look and the return,
    // which the callers rely on.
    while (!condition()) {
        // Once the game has quit no frame plays and the clock stands still.
        if (m_Game->HasQuit()) Fault("the game has quit");
        if (Time::Real() >= deadline) return false;
        Frames(kFramesPerLook);
    }
    return true;
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!RunUntil(condition, seconds)) Fail(fmt::format("waited {} s for {}", seconds, what));
}

bool Driver::Sees(std::string_view target) const {
    return !FindTargets(target).empty();
}

Ref<Node> Driver::Expect(std::string_view target, double seconds) {
    WaitFor(fmt::format("\"{}\" to show", target), [&] { return Sees(target); }, seconds);
    // The wait ended on a look that found the target, and no frame has played since, so the list
    // cannot be empty here.
    return FindTargets(target).front();
}

void Driver::ExpectText(std::string_view target, std::string_view text, double seconds) {
    const auto matches = [&](const std::string& shown) { return MatchesPattern(shown, text); };
    if (RunUntil([&] { return std::ranges::any_of(TextsAt(target), matches); }, seconds)) return;
    // Fails with its own message when the target does not show at all, so that the failure below
    // is left for a target that shows but reads something else.
    Expect(target, 0);
    Fail(fmt::format("\"{}\" reads \"{}\", not \"{}\"", target, engine::Join(TextsAt(target), "\", \""), text));
}

void Driver::Logged(std::string_view text, double seconds) {
    const auto heard = [&] {
        return std::ranges::any_of(m_Heard, [&](const std::string& line) { return engine::Contains(line, text); });
    };
    if (!RunUntil(heard, seconds)) Fail(fmt::format("nothing logged \"{}\"", text));
}

void Driver::Unlogged(std::string_view text) const {
    const auto line =
        std::ranges::find_if(m_Heard, [&](const std::string& heard) { return engine::Contains(heard, text); });
    if (line != m_Heard.end()) Fail(fmt::format("the game logged \"{}\"", *line));
}

void Driver::Absent(std::string_view target, double seconds) {
    // A false result means that the last look still found the target, so there is a first match to
    // name.
    if (!RunUntil([&] { return !Sees(target); }, seconds)) Fail(FindTargets(target).front()->Path() + " still shows");
}

void Driver::ExpectApart(std::string_view target, std::string_view other, float gap) {
    const Ref<Node> one = Expect(target);
    const Ref<Node> two = Expect(other);
    // Both boxes are measured only after both parts have shown, as the second Expect may play
    // frames in which the first part moves.
    const Maybe<Rect> first = ScreenRectOf(one);
    const Maybe<Rect> second = ScreenRectOf(two);
    if (!first || !second) Fail(fmt::format("\"{}\" or \"{}\" is no part of the interface", target, other));
    Rect near = VisiblePart(*first, one);
    // Only one box grows, by the gap on each side, so the gap counts once. With a gap of 4, a part
    // from x 10 to 30 is taken as 6 to 34, and a neighbour that starts at 33 on the same height is
    // too close.
    near = {near.x - gap, near.y - gap, near.width + 2 * gap, near.height + 2 * gap};
    if (!near.Overlaps(VisiblePart(*second, two))) return;
    if (gap > 0) Fail(fmt::format("\"{}\" and \"{}\" stand less than {} pixels apart", target, other, gap));
    Fail(fmt::format("\"{}\" and \"{}\" overlap", target, other));
}

void Driver::ExpectFits(std::string_view target) {
    // The opening quote after the path keeps "Title" from matching "Title2", and the ": " or " and
    // " in front keeps it from matching the tail of a longer path. A problem between two texts is
    // found whichever of them is named first.
    const std::string name = Expect(target)->Path() + " \"";
    std::vector<std::string> problems;
    for (const std::string& problem : FindTextProblems()) {
        if (engine::Contains(problem, ": " + name) || engine::Contains(problem, " and " + name))
            problems.push_back(problem);
    }
    if (!problems.empty()) Fail(fmt::format("\"{}\" does not fit: {}", target, engine::Join(problems, "; ")));
}

void Driver::ExpectUnshrunk(std::string_view target) {
    Expect(target);
    // Letters shrunk well below those of the lines around them fit their room only as a smudge.
    constexpr float kLeastShrink = 0.9f;
    std::vector<std::string> problems;
    for (const Ref<Node>& found : FindTargets(target)) {
        for (const Ref<ui::Label>& label : found->FindAllInChildren<ui::Label>()) {
            const float shown = label->ShownFontSize();
            // At a font size of 20 the limit is 18: letters shown at 17 are reported as 85% of
            // their size, and letters at 19 pass.
            if (IsShown(label->GetNode()) && shown < label->FontSize() * kLeastShrink) {
                problems.push_back(fmt::format("{} \"{}\" at {}% of its size", label->GetNode()->Path(), label->Text(),
                                               std::lround(100 * shown / label->FontSize())));
            }
        }
    }
    if (!problems.empty()) Fail(fmt::format("\"{}\" is shrunk to fit: {}", target, engine::Join(problems, "; ")));
}

std::vector<std::string> Driver::Shot(std::string_view name) {
    // The name becomes part of a file path, so one that would lead out of the shot folder is
    // refused before anything is written.
    if (!engine::IsSafeRelativePath(name)) Fail("a shot's name must stay inside its folder");
    const engine::Path file = m_ShotFolder / (std::string(name) + ".png");
    // A picture waits for the texts that are being revealed, up to a limit: one may repeat for ever.
    constexpr double kRevealWait = 3;
    RunUntil([] { return !TextIsRevealing(); }, kRevealWait);
    Frames();
    engine::WriteFile(kRepository / file, engine::EncodeQuickPng(m_Game->Screenshot()), engine::Durability::Unsynced);
    // No frame plays between the two screenshots, so both pictures show the same moment and differ
    // only in how the far models are drawn.
    if (m_Looks == Looks::Compared) {
        // The models are listed before any is changed, so that only those that were shown through
        // kept pictures are set back to it afterwards.
        std::vector<engine::ModelView*> kept;
        for (engine::Drawable* drawable : engine::Roster<engine::Drawable>::All()) {
            auto* model = dynamic_cast<engine::ModelView*>(drawable);
            if (model && model->kept) kept.push_back(model);
        }
        for (engine::ModelView* model : kept) model->kept = false;
        const engine::Image drawn = m_Game->Screenshot();
        for (engine::ModelView* model : kept) model->kept = true;
        engine::WriteFile(kRepository / m_ShotFolder / (std::string(name) + "-drawn.png"),
                          engine::EncodeQuickPng(drawn), engine::Durability::Unsynced);
    }
    // Text problems are printed and returned but fail nothing here; the caller decides what they
    // mean.
    std::vector<std::string> problems = FindTextProblems();
    for (std::string& misdated : MisdatedTexts()) problems.push_back(std::move(misdated));
    fmt::print("shot {}\n", file.string());
    for (const std::string& problem : problems) fmt::print("  {}\n", problem);
    Frames();
    return problems;
}

std::string Driver::Tree(std::string_view target) {
    if (!target.empty()) return DescribeTree(Expect(target));
    std::string tree;
    for (const Ref<Node>& node : ActiveNodes()) {
        // Starts from the nodes without a parent, as describing every active node would repeat the
        // nested ones.
        if (!node->Parent()) tree += DescribeTree(node);
    }
    return tree;
}

void Driver::DrawAs(Looks looks) {
    m_Looks = looks;
    engine::Graphics::Quality().smoothEdges = looks == Looks::Smoothed;
    if (looks == Looks::Smoothed) m_Screen.reset();
}

void Driver::DrawPlayedFrame() {
    if (m_Looks == Looks::Smoothed || m_Game->HasQuit()) return;
    engine::Graphics::Start();
    // The texture is kept from frame to frame and made anew only when the window's size has
    // changed, as after Size.
    if (!m_Screen || m_Screen->Width() != engine::Screen::Width() || m_Screen->Height() != engine::Screen::Height()) {
        m_Screen = std::make_unique<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    }
    engine::Graphics::DrawFrame(m_Screen.get());
}

void Driver::Size(int width, int height) {
    if (width < 1 || height < 1) Fail("a window needs a size");
    // The journey has taken charge of the window, and its points are in its pixels again.
    CarryPointsFrom({});
    engine::Screen::SetSize(width, height);
    Frames(2);
}

void Driver::Show(std::string_view path) {
    // The file is read before the last one shown is destroyed, so a wrong path leaves the screen
    // as it was for the failure's description.
    const Maybe<engine::SourceFile> file = ReadTemplate(path);
    if (!file) Fail(fmt::format("there is no template or scene {}", path));
    for (const Ref<Node>& node : std::exchange(m_Shown, {})) {
        // A node may have gone by itself since it was shown, and its reference is then empty.
        if (node) node->DestroyNow();
    }
    for (const Ref<Node>& node : engine::Templates::BuildScene(*file)) {
        node->SetActive(true);
        // Interface parts that bring no root of their own are put under a new one on the interface
        // layer, and m_Shown keeps that root, so that the next Show removes both together.
        // Everything else joins the active scene directly.
        if (node->FindInChildren<ui::Element>(true) && !node->FindInChildren<ui::Root>(true)) {
            const Ref<Node> root = m_Shown.emplace_back(Node::Create("UI Root"));
            root->SetLayer(engine::kUiLayer);
            root->AddComponent<ui::Root>();
            node->SetLayerRecursively(engine::kUiLayer);
            node->SetParent(root, engine::Keep::Local);
        } else {
            engine::Scene::Active()->Adopt(m_Shown.emplace_back(node));
        }
    }
    Wait(0.5);
}

void Driver::LoadScene(std::string_view path) {
    if (!engine::Scene::Exists(path)) Fail(fmt::format("there is no scene {}", path));
    engine::Scene::Load(std::string(path), engine::LoadMode::Alone);
    Wait(0.5);
}

void Driver::Core(std::string_view name, const std::vector<std::string>& arguments) {
    const std::string entry = "Offline_" + std::string(name);
    if (!CoreLibrary::HasEntry(entry.c_str())) throw JourneyFailure("the core has no test entry " + entry);
    // These pointers lead into the caller's strings, which stay unchanged until the call returns.
    // Without arguments the count is 0.
    std::vector<const char*> values;
    for (const std::string& argument : arguments) values.push_back(argument.c_str());
    core_api::Entry<const char*(int, const char* const*)> call(entry.c_str());
    // The entry answers null when it has done what was asked, and otherwise the text of its
    // refusal, which is copied into the exception.
    if (const char* problem = call(static_cast<int>(values.size()), values.data())) {
        throw JourneyFailure(entry + " refused: " + problem);
    }
}

// Visits are noted as Frames plays, so a scene or window counts only if it was there at the end of
// a frame that this driver played.
void Driver::ExpectVisited(const std::vector<std::string>& names) {
    const std::vector<std::string> missing = m_Visits.Missing(names);
    if (!missing.empty()) Fail("never opened: " + engine::Join(missing, ", "));
}
