#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ui {

/// Whether a line may end after a glyph.
enum class BreakAfter : std::uint8_t {
    Never,      ///< The next glyph belongs to the same character.
    IfNeeded,   ///< Inside a word.
    Allowed,    ///< Between words.
    Mandatory,  ///< A line break.
};

/// Where a line may end after each character: between words, and inside a word only for want of room. Thai words,
/// which no spaces part, are found in a dictionary, with the loanwords it lacks; Korean, which puts spaces between its
/// words, is broken at those, while Chinese and Japanese may break between any two ideographs or kana. The last
/// character always allows a break.
std::vector<BreakAfter> FindBreaks(std::u32string_view text);

}  // namespace ui
