#pragma once

#include <cstdlib>
#include <optional>

namespace engine {

/// The whole number that the environment variable gives, or none where it is unset or empty; a word that is not a
/// number reads as 0. The settings that tune the drawing are read so, most of them once a run.
inline std::optional<long> NumberFromEnvironment(const char* name) {
    const char* given = std::getenv(name);
    if (!given || !*given) return std::nullopt;
    return std::atol(given);
}

/// Whether a switch that the environment may give is on: unset or empty leaves it `byDefault`, 0 turns it off, any
/// other number on.
inline bool SwitchFromEnvironment(const char* name, bool byDefault) {
    const std::optional<long> given = NumberFromEnvironment(name);
    return given ? *given != 0 : byDefault;
}

}  // namespace engine
