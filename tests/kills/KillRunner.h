#pragma once

#include <cstdint>

#include "platform/base/Files.h"

/// How many times to kill the game, and where.
struct KillOptions {
    int saving = 100;
    int patching = 100;
    /// Kills while the designers' map editor saves maps.
    int editing = 20;
    /// Chooses every delay and every move; printed, so that a failing run can be played again.
    std::uint64_t seed = 0;
    /// A kill while saving comes this many seconds at most after the home base shows.
    double savingWindow = 6;
    /// Made fresh when empty, and removed after a run that passed.
    engine::Path work;
};

/// Plays the game in a process of its own, kills it (SIGKILL) after a random delay, starts it again on what it left,
/// and checks that the start works and that everything the screen had confirmed is still there. A kill while saving
/// lands while the game upgrades buildings and changes a setting; a kill while patching lands while it takes in an
/// update from a slow local content server; a kill while editing lands while the map editor saves new maps. Returns the
/// exit code.
int RunKills(const KillOptions& options);
