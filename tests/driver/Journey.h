#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The game did not do what a journey or a test expected, or a step cannot be read.
class JourneyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failure of the game itself, whatever the journey meant to do: it logged an error or quit.
class GameFault : public JourneyFailure {
public:
    using JourneyFailure::JourneyFailure;
};

/// One line of a journey.
struct JourneyStep {
    /// "file:line: the line as it was written".
    std::string origin;
    std::string command;
    std::vector<std::string> arguments;

    std::string TextOr(size_t index, std::string fallback) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < arguments.size() ? Number(index) : fallback; }
    /// A number of seconds, or of minutes, hours or days when it ends in m, h or d.
    double Seconds(size_t index) const;
    double SecondsOr(size_t index, double fallback) const {
        return index < arguments.size() ? Seconds(index) : fallback;
    }
};

/// The steps of a script, with those of the files it includes, which are named relative to `file`.
std::vector<JourneyStep> ParseJourney(std::string_view script, const std::filesystem::path& file);
