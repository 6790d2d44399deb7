#pragma once

// Texts are UTF-8, but the game's length limits and positions count UTF-16 units, as the server does.
// A malformed byte reads as one U+FFFD.

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The code point at byte `position`, which must be inside the text and is moved past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
bool IsValid(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// In UTF-16 units.
int Length(std::string_view text);
/// By UTF-16 units, clamped to the text. A cut inside a surrogate pair moves to before it.
std::string Substring(std::string_view text, int start, int count = 0x7FFFFFFF);

/// The longest start of the text that fits in `bytes` bytes, as a record's text field keeps it: cut between letters,
/// never inside a flag's pair or after a joiner, nor inside a tag such as "<color=red>" or "[b]" that the text closes
/// further on, which would leave half of it. A tag that the text itself leaves open stays.
std::string FitBytes(std::string_view text, size_t bytes);

}  // namespace engine::utf8
