/*
 * Fills GameOptions from the command line, builds the Game and drives it. Frames asked for with
 * --frames are stepped first; then the game runs until the home base takes touches, or, when
 * neither option was given, until Run returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Game.h"

int main(int argc, char** argv) {
    GameOptions options;
    options.window = true;
    // Zero means that --frames was not given, since the option's check accepts only positive
    // numbers.
    int frames = 0;
    bool quitAtHome = false;

    CLI::App commandLine("Farhold, a space strategy game.", "./run");
    commandLine.add_option("--data-dir", options.dataDir, "Where the saved game, the settings and downloads are kept");
    commandLine.add_option("--core", options.core, "A game core to load in place of the offline one");
    commandLine.add_option("--content-url", options.contentUrl, "The host that content updates come from");
    commandLine.add_option("--scene", options.scene, "Show one scene in place of the game");
    commandLine.add_option("--width", options.width, "The window's width")->check(CLI::Range(320, 8192));
    commandLine.add_option("--height", options.height, "The window's height")->check(CLI::Range(240, 8192));
    commandLine.add_flag_callback("--empty", [&] { options.startUp = false; }, "Open the window on an empty world");
    commandLine.add_option("--frames", frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    commandLine.add_flag("--quit-at-home", quitAtHome,
                         "Quit as soon as the home base takes touches and shows, and say so");
    // Returns from main at once on a bad option or --help, before a Game is built.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Game game(options);
        for (int frame = 0; frame < frames; ++frame) game.Step();
        game.ShowLastFrame();
        if (quitAtHome) {
            game.Run(&Game::HomeTakesTouches);
            // A touch is read at the start of the next frame, once the base shows.
            if (!game.HasQuit()) game.Step();
            game.ShowLastFrame();
            // The line appears only if the game is still going after that extra frame, so a quit
            // on the way prints nothing.
            if (!game.HasQuit()) std::puts("The home base takes touches.");
            std::fflush(stdout);
        } else if (frames == 0) {
            game.Run();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
