#pragma once

// What a name that other players read (a lord's, a guild's, its tag) may hold, and when two names are one. A name is
// made of the letters and digits of the languages that the game speaks, with single plain spaces between its words:
// no invisible or format character, no other kind of space, no sign that no font draws. Two names are one when they
// read alike: case, full-width forms and the Cyrillic letters drawn as Latin ones do not tell them apart.

#include <string>
#include <string_view>

namespace engine::names {

/// A letter or digit of Latin (with its accented letters), Cyrillic, Thai, kana, the ideographs or Hangul.
bool IsLetterOrDigit(char32_t character);

/// Valid UTF-8 of letters, digits and the `signs`, with single spaces between words when `spaces` allows them.
bool IsWellFormed(std::string_view name, bool spaces, std::u32string_view signs = {});

/// The form in which names are compared.
std::u32string Reading(std::string_view name);

/// Whether the two names read as one.
bool ReadAlike(std::string_view name, std::string_view other);

}  // namespace engine::names
