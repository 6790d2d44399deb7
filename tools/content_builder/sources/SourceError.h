#pragma once

#include <stdexcept>
#include <string>

namespace builder {

/// A line of a file under assets/.
struct Place {
    std::string file;
    int line = 1;

    std::string ToString() const { return file + ":" + std::to_string(line); }
};

/// A mistake in a source. The message has the compiler's form, so editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& problem)
        : std::runtime_error(place.ToString() + ": error: " + problem) {}
};

}  // namespace builder
