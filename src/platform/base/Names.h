#pragma once

// What a name that other players read (a lord's, a guild's, its tag) may hold, and when two names are one. A name is
// made of the letters and digits of the languages that the game speaks, with single plain spaces between its words:
// no invisible or format character, no other kind of space, no sign that no font draws. Two names are one when they
// read alike: their confusable skeletons match, as Unicode's security mechanisms define them (letters of one script
// drawn as those of another, full-width forms, a capital I and a small l), whatever their case, their spaces and their
// invisible characters.

#include <string>
#include <string_view>

namespace engine::names {

/// A letter or digit of Latin (with its accented letters), Cyrillic, Thai, kana, the ideographs or Hangul.
bool IsLetterOrDigit(char32_t character);

/// Valid UTF-8 of letters, digits and the `signs`, with single spaces between words when `spaces` allows them.
bool IsWellFormed(std::string_view name, bool spaces, std::u32string_view signs = {});

/// Whether the two names read as one.
bool ReadAlike(std::string_view name, std::string_view other);

}  // namespace engine::names
