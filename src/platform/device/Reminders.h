#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The reminders that the system shows the player while the game is not in front, such as "the research is done".
/// This desktop build has no system service for them: it keeps what is scheduled, writes each to the log at info
/// level as it is scheduled, and shows nothing.
class Reminders {
public:
    struct Reminder {
        /// A reminder scheduled again under the same id takes the place of the first.
        int id = 0;
        /// From the moment it is scheduled.
        int64_t delaySeconds = 0;
        std::string text;

        bool operator==(const Reminder&) const = default;
    };

    /// A reminder whose time has already come is not kept.
    static void Schedule(Reminder reminder);
    static void CancelAll();
    /// In the order they were first scheduled.
    static const std::vector<Reminder>& Scheduled();
};

}  // namespace engine
