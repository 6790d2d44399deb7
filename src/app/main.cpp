#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Game.h"

int main(int argc, char** argv) {
    GameOptions options;
    options.window = true;

    CLI::App commandLine("Farhold, a space strategy game.", "./run");
    commandLine.add_option("--data-dir", options.dataDir, "Where the saved game, the settings and downloads are kept");
    commandLine.add_option("--core", options.core, "A game core to load in place of the offline one");
    commandLine.add_option("--content-url", options.contentUrl, "The host that content updates come from");
    commandLine.add_option("--scene", options.scene, "Show one scene in place of the game");
    commandLine.add_option("--width", options.width, "The window's width")->check(CLI::Range(320, 8192));
    commandLine.add_option("--height", options.height, "The window's height")->check(CLI::Range(240, 8192));
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Game(options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
