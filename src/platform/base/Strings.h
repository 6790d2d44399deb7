#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EmptyParts { Keep, Drop };

/// With EmptyParts::Keep an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

inline constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

/// The three trims give a view into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Widths are in UTF-16 units.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Whether the text is one whole tag of a label's markup: "[b]", "[-]", "[FFD700]", "[url=...]" and their ends.
bool IsMarkupTag(std::string_view text);

/// Korean writes a particle one way after a syllable that ends in a consonant and another after a vowel, and a text
/// filled in at run time gives both, "을(를)". Each such pair after a Hangul syllable becomes the one form that fits
/// it, and after a number the one that fits the syllable it is read with ("100을", as 백); after anything else (a Latin
/// name, a sign) the pair stays as written. Markup tags between the word and the pair ("[FFD700]사령부[-]을(를)") are
/// not read, as the player does not see them. For Korean texts only.
std::string ChooseKoreanParticles(std::string_view text);

/// Lets a std::unordered_map with string keys be searched by string_view: give it this and std::equal_to<>.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace engine
