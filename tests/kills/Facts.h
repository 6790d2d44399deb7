#pragma once

#include <cstdint>
#include <map>
#include <set>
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
///     chat Kill 4 line 2       the player's line was shown in the world channel
///     letter N4 at 1767700000  a neighbour's letter of that title came then and was shown in the personal box; mail is
///                              kept for 30 days, after which it goes by itself
///     deleting N4              the letter is about to be deleted: from here on it may be there or not
///     deleted N4               the letter's deletion was confirmed: it must stay gone
///     asked rate 30            the frame rate is about to be set: from here on either value may hold
///     rate 30                  the frame rate of 30 a second was confirmed, or shown before another was asked for
///     asked push 2 off         a notification switch is about to change (the switch's row id)
///     push 2 off               the change was confirmed, on leaving the page, or the switch showed so before it
///     map 120                  the map editor said that it had saved the map of that id
///     event 7                  the event of that id was opened from the older list of events, which no longer marks
///                              it new
struct Facts {
    enum class Letter { Shown, Deleting, Deleted };

    /// The highest level seen, by the touch of the building.
    std::map<std::string, int> levels;
    bool remindOff = false;
    int release = 0;
    /// The last line that the player sent; empty for none.
    std::string chat;
    std::map<std::string, Letter> letters;
    /// When each letter that was shown came, in Unix seconds.
    std::map<std::string, std::int64_t> letterTimes;
    /// A setting's confirmed value and the one asked for since, if any; empty for none.
    struct Setting {
        std::string confirmed;
        std::string asked;
        /// Whether the value seen holds either. Before anything was confirmed, the value that was there is not known.
        bool Allows(std::string_view seen) const { return confirmed.empty() || seen == confirmed || seen == asked; }
    };
    /// By the setting's name, such as "rate" or "push 2".
    std::map<std::string, Setting> settings;
    std::set<int> maps;
    /// The events opened from the older list.
    std::set<int> events;

    /// Takes in one reported line; other lines are ignored. Levels and releases only go up.
    void Take(std::string_view line);
    std::string Text() const;
    static Facts Read(const engine::Path& file);
};
