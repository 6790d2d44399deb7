#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// What the tags in force say about a stretch of text.
struct TextSpan {
    std::optional<std::uint32_t> color;  ///< 0xRRGGBBAA.
    bool bold = false;
    bool underline = false;
    bool strike = false;
    int link = -1;  ///< Index into `StyledText::links`.
};

/// A text with its tags taken out. The three character lists run in parallel.
struct StyledText {
    std::u32string characters;
    std::vector<std::uint32_t> offsets;  ///< Where each character starts in the source, in bytes.
    std::vector<std::uint32_t> spanOf;   ///< Index into `spans`.
    std::vector<TextSpan> spans;
    std::vector<std::string> links;
};

/// Decodes `source`; invalid UTF-8 becomes U+FFFD. Without `obeyTags` every bracket is an ordinary character.
StyledText ParseMarkup(std::string_view source, bool obeyTags = true);

/// The text that a label would show for `source`.
std::string StripMarkup(std::string_view source);

/// Markup that shows `text` as it stands, whatever brackets it holds: for names and notes that players write.
std::string EscapeMarkup(std::string_view text);

}  // namespace ui
