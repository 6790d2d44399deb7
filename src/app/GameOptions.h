#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Screen.h"

/// What the command line, or a test in its place, decides about one run of the game.
struct GameOptions {
    /// Where preferences, the content cache and the saved world live; empty means the XDG data folder.
    std::filesystem::path dataDir;
    /// The game core to load; empty means the offline core beside the program.
    std::filesystem::path core;
    /// Where content updates come from; empty means that the built-in content is all there is.
    std::string contentUrl;
    /// A scene to show in place of the game's own start-up.
    std::string scene;
    /// Off, and with no scene, the world starts empty: for galleries and tests of single screens.
    bool startUp = true;
    int width = engine::Screen::kDefaultWidth;
    int height = engine::Screen::kDefaultHeight;
    /// Without a window nothing is drawn until a screenshot is asked for, and no GL context exists until then.
    bool window = false;
};
