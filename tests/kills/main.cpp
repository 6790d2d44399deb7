// Kills the game at random moments of saving and of patching, and checks every next start; CONTRIBUTING.md tells how
// to run it. With --play it is one of the game's runs that the runner starts.

#include <CLI/CLI.hpp>
#include <random>

#include "driver/Journey.h"
#include "kills/KillRunner.h"
#include "kills/Plays.h"

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KillOptions kills;
    kills.seed = std::random_device()();
    PlayOptions play;
    std::string role;
    CLI::App app("Kills the game while it saves and while it patches, and checks each next start.");
    app.add_option("--saving", kills.saving, "Kills while the game saves");
    app.add_option("--patching", kills.patching, "Kills while it takes in an update");
    app.add_option("--editing", kills.editing, "Kills while the map editor saves maps");
    app.add_option("--seed", kills.seed, "Repeats the delays and moves of an earlier run");
    app.add_option("--window", kills.savingWindow, "The longest delay of a kill after the home base shows, in seconds");
    app.add_option("--work", kills.work, "A folder for the data, the releases and the logs, kept afterwards");
    // What the runner gives each run of the game that it starts; not for people.
    app.add_option("--play", role)->check(CLI::IsMember({"save", "patch", "check", "edit", "edit-check"}))->group("");
    app.add_option("--data", play.data)->group("");
    app.add_option("--facts", play.facts)->group("");
    app.add_option("--time", play.unixSeconds)->group("");
    app.add_option("--url", play.contentUrl)->group("");
    app.add_option("--release", play.release)->group("");
    app.add_option("--report", play.report)->group("");
    CLI11_PARSE(app, argc, argv);

    try {
        if (role.empty()) return RunKills(kills);
        play.seed = kills.seed;
        if (role == "save") return PlaySaving(play);
        if (role == "patch") return PlayPatching(play);
        if (role == "edit") return PlayEditing(play);
        if (role == "edit-check") return CheckEditing(play);
        return CheckStart(play);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
