#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Figure.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "driver/Driver.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/base/Files.h"

extern char** environ;

namespace {

constexpr std::string_view kReady = "The home base takes touches.";
// More than the tutorials' table has.
constexpr int kMostTutorialGroups = 200;

struct StartRun {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// The caller's environment, with a display that needs no screen and software GL, and no sound.
std::vector<std::string> OffscreenEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER="))
            variables.emplace_back(entry);
    }
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts the game in its own process on a data folder and waits until it says that the home base takes touches. The
/// memory is the most that the process held while it ran.
StartRun StartToHome(const engine::Path& dataFolder) {
    std::vector<std::string> arguments = {(engine::ExecutableFolder() / "farhold").string(), "--quit-at-home",
                                          "--data-dir", dataFolder.string()};
    std::vector<std::string> environment = OffscreenEnvironment();
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe to the game.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);

    const auto start = std::chrono::steady_clock::now();
    pid_t game = 0;
    const int failure = posix_spawn(&game, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::runtime_error("The game does not start.");
    }
    std::string said;
    char buffer[256];
    while (said.find(kReady) == std::string::npos) {
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count <= 0) break;
        said.append(buffer, static_cast<size_t>(count));
    }
    const auto ready = std::chrono::steady_clock::now();
    close(ends[0]);

    int status = 0;
    rusage usage{};
    wait4(game, &status, 0, &usage);
    if (said.find(kReady) == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("The game did not reach its home base: " + said);
    }
    return {std::chrono::duration<double, std::milli>(ready - start).count(), usage.ru_maxrss / 1024.0};
}

/// Signs a new player in, in this process, and has the core count every tutorial as played, so that the folder's next
/// start is that of a player who has left the tutorials behind.
void PlayEveryTutorial(const engine::Path& dataFolder) {
    GameOptions options;
    options.dataDir = dataFolder;
    Driver driver(options);
    driver.Play("until HeliumPlant");
    driver.Core("TutorialsPlayed", {"0"});
    for (int group = 1; group <= kMostTutorialGroups; ++group) {
        const int first = SysPluginTutorialFlow::GetFirstIDByGroupID(group);
        if (first > 0 && !SysPluginTutorialFlow::FinishTutorial(first, nullptr)) throw std::runtime_error("not sent");
    }
    driver.Play("wait 2");
}

void TimeStarts(benchmark::State& state, const std::string& prefix, const std::function<engine::Path()>& folder) {
    double total = 0, peak = 0;
    for (auto _ : state) {
        const StartRun run = StartToHome(folder());
        total += run.milliseconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters[prefix + "home_ms"] = total / static_cast<double>(state.iterations());
    state.counters[prefix + "rss_mb"] = peak;
}

}  // namespace

/// A new player, in an empty data folder: the opening tutorial begins.
FIGURE_ONCE(StartHome, "start.home_ms", 5) {
    std::optional<TemporaryDataFolder> data;
    TimeStarts(state, "start.", [&] { return data.emplace().Path(); });
}

/// A player who has played the tutorials comes back.
FIGURE_ONCE(StartPlayedHome, "start.played_home_ms", 5) {
    const TemporaryDataFolder data;
    PlayEveryTutorial(data.Path());
    TimeStarts(state, "start.played_", [&] { return data.Path(); });
}
