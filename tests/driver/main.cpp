// Plays one journey. The client keeps statics, so each run of the game, from the start or a `restart` to the next,
// gets a process of its own on the same data folder.

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <iterator>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Files.h"
#include "platform/base/Maybe.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

namespace {

using Steps = std::vector<JourneyStep>;

/// What one run of the game leaves for the next, in memory that the processes share.
struct Progress {
    size_t step = 0;
    std::int64_t unixSeconds = Driver::kStartTime;
    int width = engine::Screen::kDefaultWidth;
    int height = engine::Screen::kDefaultHeight;
    /// Whether the journey's points are those of a window of the default size, until it resizes the window itself.
    bool carriesPoints = false;
    /// Visits::Save of the runs before, cut at a line if it would not fit.
    char visits[65536] = {};
    /// The move after which the monkey of this step quit to start the game again, or 0; and what the player had set.
    int monkeyMove = 0;
    char kept[16384] = {};
    /// Driver::TypedTexts of the runs before, cut at a line if it would not fit.
    char typed[65536] = {};
};

/// Copies text into a buffer of the shared progress, cut at its last whole line if it would not fit.
template <size_t N>
void KeepLines(std::string saved, char (&into)[N]) {
    if (saved.size() >= N) {
        const size_t cut = saved.rfind('\n', N - 1);
        saved.resize(cut == saved.npos ? 0 : cut);
    }
    std::ranges::copy(saved, into);
    into[saved.size()] = '\0';
}

void KeepVisits(const Visits& visits, Progress& progress) {
    KeepLines(visits.Save(), progress.visits);
}

/// A gallery, which begins by showing a template or loading a scene, does without the client's start-up.
bool IsGallery(const Steps& steps) {
    const auto first = std::ranges::find_if(
        steps, [](const JourneyStep& step) { return step.command != "size" && step.command != "allow"; });
    return first != steps.end() && (first->command == "show" || first->command == "scene");
}

/// A journey of the testers' tools plays a debug build: one whose data folder holds the debug marker.
bool IsTesterBuild(const Steps& steps) {
    return std::ranges::any_of(steps, [](const JourneyStep& step) { return step.command == "tester"; });
}

/// A journey of the tutorials plays them with every new player; the others play as players who have done them.
bool PlaysTutorials(const Steps& steps) {
    return std::ranges::any_of(steps, [](const JourneyStep& step) { return step.command == "tutorial"; });
}

/// A journey in another language plays as a player who chose it in the settings before it began.
std::string ChosenLanguage(const Steps& steps) {
    const auto chosen = std::ranges::find(steps, "language", &JourneyStep::command);
    return chosen == steps.end() ? "" : chosen->arguments.at(0);
}

void TakeFailureShot(Driver& driver, const std::string& name) {
    try {
        driver.Allow("");
        driver.Shot(name + "-failure");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "  no shot of it: {}\n", failure.what());
    }
}

/// What the command line asks of a journey.
struct Request {
    engine::Path file;
    int width = engine::Screen::kDefaultWidth;
    int height = engine::Screen::kDefaultHeight;
    /// Shots of a window of another size go into a folder of their own, so that they sit beside those of the first.
    engine::Path shotFolder = "build/shots";
};

constexpr std::string_view kUsage =
    "usage: driver [--size WIDTHxHEIGHT] [--shots FOLDER] FILE (- reads standard input); see docs/journeys.md\n";

/// A side of the window, in pixels.
Maybe<int> ReadSide(std::string_view text) {
    constexpr int kLargest = 8192;
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > kLargest) return {};
    return side;
}

Maybe<Request> ReadCommandLine(int argc, char** argv) {
    Request request;
    std::vector<std::string_view> words(argv + 1, argv + argc);
    bool sized = false;
    // Two games of one build that shoot into folders of their own do not overwrite each other's shots.
    while (words.size() >= 3 && (words[0] == "--size" || words[0] == "--shots")) {
        if (words[0] == "--shots") {
            if (words[1].empty()) return {};
            request.shotFolder = std::filesystem::absolute(engine::Path(words[1]));
        } else {
            const std::string_view size = words[1];
            const size_t cross = size.find('x');
            if (cross == size.npos) return {};
            const Maybe<int> width = ReadSide(size.substr(0, cross));
            const Maybe<int> height = ReadSide(size.substr(cross + 1));
            if (!width || !height) return {};
            request.width = *width;
            request.height = *height;
            sized = true;
        }
        words.erase(words.begin(), words.begin() + 2);
    }
    if (sized) request.shotFolder /= fmt::format("{}x{}", request.width, request.height);
    if (words.size() != 1) return {};
    request.file = words[0] == "-" ? engine::Path(FARHOLD_SOURCE_DIR "/tests/journeys/input") : engine::Path(words[0]);
    return request;
}

bool PlayUntilRestart(const Steps& steps, const Request& request, GameOptions options, Progress& progress) {
    Time::UseVirtual(progress.unixSeconds);
    options.width = progress.width;
    options.height = progress.height;
    // Once, so that a choice in the picker later in the journey lasts past a restart.
    if (const std::string language = ChosenLanguage(steps); progress.step == 0 && !language.empty())
        Driver::ChooseLanguage(options.dataDir, language);
    if (progress.step == 0 && options.startUp) Driver::SawTodaysWelcome(options.dataDir);
    Driver driver(options);
    driver.ShootInto(request.shotFolder);
    driver.Visited().Load(progress.visits);
    driver.RememberTyped(progress.typed);
    const Vec2 journeyWindow{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight};
    CarryPointsFrom(progress.carriesPoints ? Maybe<Vec2>(journeyWindow) : Maybe<Vec2>());
    const std::string name = request.file.stem();
    try {
        if (progress.monkeyMove > 0) driver.ResumeMonkey(std::exchange(progress.monkeyMove, 0), progress.kept);
        for (; progress.step < steps.size() && steps[progress.step].command != "restart"; ++progress.step) {
            driver.Play(steps[progress.step]);
        }
        driver.Frames();
    } catch (const Driver::MonkeyRestart& restart) {
        // The monkey's step goes on in the next run, after the move it quit at.
        fmt::print("  what the player had set:\n    {}\n",
                   engine::Join(engine::Split(restart.kept, '\n', engine::EmptyParts::Drop), "\n    "));
        progress.monkeyMove = restart.move;
        const size_t length = std::min(restart.kept.size(), sizeof(progress.kept) - 1);
        std::copy_n(restart.kept.begin(), length, progress.kept);
        progress.kept[length] = '\0';
    } catch (const JourneyFailure& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        TakeFailureShot(driver, name);
        return false;
    }
    progress.unixSeconds = Time::UnixMilliseconds() / 1000 + 1;
    progress.width = engine::Screen::Width();
    progress.height = engine::Screen::Height();
    progress.carriesPoints = static_cast<bool>(PointsCarriedFrom());
    KeepVisits(driver.Visited(), progress);
    KeepLines(driver.TypedTexts(), progress.typed);
    return true;
}

[[noreturn]] void RunGame(const Steps& steps, const Request& request, const GameOptions& options, Progress& progress) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool passed = false;
    try {
        passed = PlayUntilRestart(steps, request, options, progress);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED to start the game: {}\n", failure.what());
    }
    if (passed && engine::Log::ErrorCount() > 0) {
        fmt::print(stderr, "FAILED: the game logged an error as it shut down\n");
        passed = false;
    }
    std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool PlayJourney(const Steps& steps, const Request& request) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw JourneyFailure("out of memory");
    Progress& progress = *new (shared) Progress;
    progress.width = request.width;
    progress.height = request.height;
    progress.carriesPoints =
        request.width != engine::Screen::kDefaultWidth || request.height != engine::Screen::kDefaultHeight;
    const TemporaryDataFolder data;
    GameOptions options = IsGallery(steps) ? Driver::Bare() : GameOptions{};
    options.dataDir = data.Path();
    if (IsTesterBuild(steps)) engine::WriteFile(data.Path() / "debug.txt", "");
    Driver::playsTutorials = PlaysTutorials(steps);
    Driver::monkeyMayRestart = true;

    while (true) {
        const pid_t game = fork();
        if (game == 0) RunGame(steps, request, options, progress);
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) < 0) throw JourneyFailure("cannot start a process for the game");
        if (WIFSIGNALED(status)) {
            const std::string where = progress.step < steps.size() ? steps[progress.step].origin : "at the end";
            throw JourneyFailure(where + "\n  the game crashed: " + strsignal(WTERMSIG(status)));
        }
        if (WEXITSTATUS(status) != EXIT_SUCCESS) return false;
        if (progress.step == steps.size()) return true;
        if (progress.monkeyMove > 0) continue;
        progress.unixSeconds += static_cast<std::int64_t>(steps[progress.step++].SecondsOr(0, 0));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Maybe<Request> request = ReadCommandLine(argc, argv);
    if (!request) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const bool fromInput = argv[argc - 1] == std::string_view("-");
        const std::string script =
            fromInput ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : engine::ReadTextFile(request->file);
        const Steps steps = ParseJourney(script, request->file);
        // A mistyped line fails now, not after minutes of play.
        for (const JourneyStep& step : steps) CommandFor(step);
        if (!PlayJourney(steps, *request)) return EXIT_FAILURE;
        fmt::print("passed: {} steps\n", steps.size());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
