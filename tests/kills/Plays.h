#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Files.h"

/// What one run of the game under the kill runner is given. Each run is a process of its own.
struct PlayOptions {
    engine::Path data;
    /// What the runs before confirmed; see Facts.
    engine::Path facts;
    std::int64_t unixSeconds = 0;
    /// Empty for the built-in content only.
    std::string contentUrl;
    /// The content release that the server offers; 0 when there is none.
    int release = 0;
    std::uint64_t seed = 0;
    /// The descriptor to which the run writes what the screen confirmed, a line at a time, as it happens.
    int report = -1;
};

/// Reaches the home base, reports "ready", and then upgrades buildings at once for gems, one after another, until it
/// is killed.
int PlaySaving(const PlayOptions& options);
/// Starts with an update on the server, accepts it, reports "release N" once the home base shows the new content,
/// and then goes on as PlaySaving.
int PlayPatching(const PlayOptions& options);
/// Opens the designers' map editor, reports "ready", and then makes and saves new maps until it is killed.
int PlayEditing(const PlayOptions& options);
/// Opens the map editor on what the killed run left, and checks that every map it had saved loads.
int CheckEditing(const PlayOptions& options);
/// Starts the game on what the killed run left, accepts an unfinished update, and checks every fact on screen and
/// that no file was found damaged. Prints what does not hold; fails when anything does not.
int CheckStart(const PlayOptions& options);
