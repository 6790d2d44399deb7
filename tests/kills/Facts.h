#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Files.h"

/// What the game had shown the player as done before it was killed, which every later start must still show. The
/// game's runs report it line by line; the runner keeps the sum in a file that each check reads.
///
///     level Admin_Touch1 3     the building behind that touch reached level 3
///     remind off               the gem payment dialog was told not to ask again
///     release 2                the update to content release 2 was installed and in use
///     reset                    the buildings are about to go back to level 1, by a test entry
struct Facts {
    /// The highest level seen, by the touch of the building.
    std::map<std::string, int> levels;
    bool remindOff = false;
    int release = 0;

    /// Takes in one reported line; other lines are ignored. Levels and releases only go up.
    void Take(std::string_view line);
    std::string Text() const;
    static Facts Read(const engine::Path& file);
};
