#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Text that is not what it should be. The message reads "file:line:column: problem", less what is unknown.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const std::string& problem) : std::runtime_error(problem) {}
    /// Lines and columns count from 1; 0 leaves them out.
    ParseError(std::string_view fileName, int line, int column, std::string_view problem);

    /// An error at a byte offset of `text`.
    static ParseError At(std::string_view fileName, std::string_view text, size_t offset, std::string_view problem);
};

}  // namespace engine
