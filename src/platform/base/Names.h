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

/// How many letters, in UTF-16 units, a field of `bytes` bytes holds with the text in it, which a counter of letters
/// counts against: a letter beyond A to Z takes two to four bytes, so that ten Hangul syllables fill thirty-one. The
/// rest of the room is counted in letters as wide as the widest typed. A text that does not fit gets the letters of it
/// that do, fewer than it has.
int Room(std::string_view text, size_t bytes);

/// Whether the two names read as one.
bool ReadAlike(std::string_view name, std::string_view other);

}  // namespace engine::names
