// Plays one journey. The client keeps statics, so each run of the game, from the start or a `restart` to the next,
// gets a process of its own on the same data folder.

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <iterator>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "platform/base/Files.h"
#include "platform/scene/Time.h"

namespace {

using Steps = std::vector<JourneyStep>;

/// What one run of the game leaves for the next, in memory that the processes share.
struct Progress {
    size_t step = 0;
    std::int64_t unixSeconds = Driver::kStartTime;
    int width = engine::Screen::kDefaultWidth;
    int height = engine::Screen::kDefaultHeight;
};

/// A gallery, which begins by showing a template, does without the client's start-up.
bool IsGallery(const Steps& steps) {
    const auto first = std::ranges::find_if(
        steps, [](const JourneyStep& step) { return step.command != "size" && step.command != "allow"; });
    return first != steps.end() && first->command == "show";
}

void TakeFailureShot(Driver& driver, const std::string& name) {
    try {
        driver.Allow("");
        driver.Shot(name + "-failure");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "  no shot of it: {}\n", failure.what());
    }
}

bool PlayUntilRestart(const Steps& steps, const std::string& name, GameOptions options, Progress& progress) {
    Time::UseVirtual(progress.unixSeconds);
    options.width = progress.width;
    options.height = progress.height;
    Driver driver(options);
    try {
        for (; progress.step < steps.size() && steps[progress.step].command != "restart"; ++progress.step) {
            driver.Play(steps[progress.step]);
        }
        driver.Frames();
    } catch (const JourneyFailure& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        TakeFailureShot(driver, name);
        return false;
    }
    progress = {progress.step, Time::UnixMilliseconds() / 1000 + 1, engine::Screen::Width(), engine::Screen::Height()};
    return true;
}

[[noreturn]] void RunGame(const Steps& steps, const std::string& name, const GameOptions& options, Progress& progress) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool passed = false;
    try {
        passed = PlayUntilRestart(steps, name, options, progress);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED to start the game: {}\n", failure.what());
    }
    if (passed && engine::Log::ErrorCount() > 0) {
        fmt::print(stderr, "FAILED: the game logged an error as it shut down\n");
        passed = false;
    }
    std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool PlayJourney(const Steps& steps, const std::string& name) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw JourneyFailure("out of memory");
    Progress& progress = *new (shared) Progress;
    const TemporaryDataFolder data;
    GameOptions options = IsGallery(steps) ? Driver::Bare() : GameOptions{};
    options.dataDir = data.Path();

    while (true) {
        const pid_t game = fork();
        if (game == 0) RunGame(steps, name, options, progress);
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) < 0) throw JourneyFailure("cannot start a process for the game");
        if (WIFSIGNALED(status)) {
            const std::string where = progress.step < steps.size() ? steps[progress.step].origin : "at the end";
            throw JourneyFailure(where + "\n  the game crashed: " + strsignal(WTERMSIG(status)));
        }
        if (WEXITSTATUS(status) != EXIT_SUCCESS) return false;
        if (progress.step == steps.size()) return true;
        progress.unixSeconds += static_cast<std::int64_t>(steps[progress.step++].SecondsOr(0, 0));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: driver FILE (- reads standard input); see docs/journeys.md\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const bool fromInput = argv[1] == std::string_view("-");
        const engine::Path file = fromInput ? FARHOLD_SOURCE_DIR "/tests/journeys/input" : argv[1];
        const std::string script =
            fromInput ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : engine::ReadTextFile(file);
        const Steps steps = ParseJourney(script, file);
        // A mistyped line fails now, not after minutes of play.
        for (const JourneyStep& step : steps) CommandFor(step);
        if (!PlayJourney(steps, file.stem())) return EXIT_FAILURE;
        fmt::print("passed: {} steps\n", steps.size());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
