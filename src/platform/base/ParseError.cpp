/*
 * Builds the message of a parse error as place, then problem, turning a byte offset into a line
 * and column where needed.
 */
#include "platform/base/ParseError.h"

#include <algorithm>

namespace engine {
namespace {

// Numbers of zero or less are left out: "a.txt", 3, 0 gives "a.txt:3: " before the problem.
std::string Describe(std::string_view fileName, int line, int column, std::string_view problem) {
    std::string place(fileName);
    for (const int number : {line, column}) {
        if (number > 0) place += (place.empty() ? "" : ":") + std::to_string(number);
    }
    return (place.empty() ? place : place + ": ") + std::string(problem);
}

}  // namespace

ParseError::ParseError(std::string_view fileName, int line, int column, std::string_view problem)
    : std::runtime_error(Describe(fileName, line, column, problem)) {}

ParseError ParseError::At(std::string_view fileName, std::string_view text, size_t offset, std::string_view problem) {
    // Throws std::out_of_range when the offset is past the end of the text.
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;
    return {fileName, static_cast<int>(std::ranges::count(before, '\n')) + 1,
            static_cast<int>(before.size() - lineStart) + 1, problem};
}

}  // namespace engine
