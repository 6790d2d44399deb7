#pragma once

#include <span>
#include <string>

/// The console's commands that push quest progress on: they add to the count behind one challenge quest, one
/// achievement quest or the first unfinished history quest, through the core's developer counter.
class QuestCommand {
public:
    /// Position in the challenge list (from 0), amount (below 1 counts as 1).
    static void AddChallengeCount(std::span<const std::string> arguments);
    /// Position in the achievement list (from 0), amount.
    static void AddAchievement(std::span<const std::string> arguments);
    /// Amount, for the first history quest that is not complete.
    static void AddHistory(std::span<const std::string> arguments);
};
