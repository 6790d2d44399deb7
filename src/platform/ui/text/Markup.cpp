/*
 * Turns tagged UTF-8 into plain characters with parallel lists of byte offsets and span indices,
 * and escapes text so that its brackets survive that reading. The parser goes through the source
 * once: at each position a recognised tag changes the state held by TagState, and anything else is
 * decoded as a character under a copy of that state.
 */
#include "platform/ui/text/Markup.h"

#include <charconv>

#include "platform/base/Utf8.h"

namespace ui {
namespace {

// Counts both brackets. A longer tag is shown as ordinary text.
constexpr size_t kLongestTag = 1024;

std::optional<std::uint32_t> ParseColorTag(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value, 16);
    // The end check refuses a tag that is hexadecimal only at its start, such as "12345g".
    if (error != std::errc{} || end != tag.data() + tag.size()) return std::nullopt;
    // Six digits get full opacity: "FF8000" becomes 0xFF8000FF.
    return tag.size() == 6 ? value << 8 | 0xFF : value;
}

/// The tags in force while a text is read.
class TagState {
public:
    explicit TagState(std::vector<std::string>& links) : m_Links(links) {}

    /// Obeys the tag that `text` starts with and returns its length, or 0 when it starts with none.
    size_t Read(std::string_view text) {
        if (!text.starts_with('[')) return 0;
        // Stopping at an opening bracket too means that in "[[b]" the first is shown and the
        // second begins the tag.
        const size_t close = text.substr(0, kLongestTag).find_first_of("[]", 1);
        if (close == std::string_view::npos || text[close] != ']') return 0;
        return Obey(text.substr(1, close - 1)) ? close + 1 : 0;
    }

    const TextSpan& Span() const { return m_Span; }

private:
    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            m_Span.bold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            m_Span.underline = tag == "u";
        } else if (tag == "s" || tag == "/s") {
            m_Span.strike = tag == "s";
        } else if (tag.starts_with("url=")) {
            // The index is taken before the target is appended, so it points at the new entry.
            m_Span.link = static_cast<int>(m_Links.size());
            m_Links.emplace_back(tag.substr(4));
        } else if (tag == "/url") {
            m_Span.link = -1;
        } else if (tag == "/") {
            // Does nothing: it keeps an escaped bracket from beginning a tag.
        } else if (tag == "-") {
            RestoreColor();
        } else if (const auto color = ParseColorTag(tag)) {
            // Colours nest, unlike the other styles: the one in force, or none, is kept for "[-]"
            // to bring back.
            m_OuterColors.push_back(m_Span.color);
            m_Span.color = color;
        } else {
            return false;
        }
        return true;
    }

    void RestoreColor() {
        // A "[-]" with no colour to close changes nothing, but is still taken out of the text.
        if (m_OuterColors.empty()) return;
        m_Span.color = m_OuterColors.back();
        m_OuterColors.pop_back();
    }

    std::vector<std::string>& m_Links;
    std::vector<std::optional<std::uint32_t>> m_OuterColors;
    TextSpan m_Span;
};

}  // namespace

StyledText ParseMarkup(std::string_view source, bool obeyTags) {
    StyledText text;
    text.characters.reserve(source.size());
    text.offsets.reserve(source.size());
    text.spanOf.reserve(source.size());
    TagState tags(text.links);
    bool spanChanged = true;
    for (size_t at = 0; at < source.size();) {
        if (const size_t length = obeyTags ? tags.Read(source.substr(at)) : 0) {
            at += length;
            spanChanged = true;
            continue;
        }
        // A span is added only once a character needs it, so "[b][u]x" makes one span and tags at
        // the end make none.
        if (spanChanged) text.spans.push_back(tags.Span());
        spanChanged = false;
        // Recorded before Next moves `at` past the character.
        text.offsets.push_back(static_cast<std::uint32_t>(at));
        text.spanOf.push_back(static_cast<std::uint32_t>(text.spans.size() - 1));
        text.characters.push_back(engine::utf8::Next(source, at));
    }
    return text;
}

std::string StripMarkup(std::string_view source) {
    return engine::utf8::Encode(ParseMarkup(source).characters);
}

std::string EscapeMarkup(std::string_view text) {
    // A bracket followed by another one is always shown, and the second begins a tag that does nothing.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        escaped += letter;
        // "[b]" becomes "[[/]b]": the first bracket is shown, "[/]" vanishes and "b]" is plain
        // text.
        if (letter == '[') escaped += "[/]";
    }
    return escaped;
}

}  // namespace ui
