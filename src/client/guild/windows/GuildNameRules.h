#pragma once

#include <string>
#include <string_view>

/// Which characters a guild's name and tag may hold: the letters and digits of every language that the game speaks,
/// and a few signs. The inputs drop every other character as it is typed or pasted, and the windows check the whole
/// text again before they send it.
namespace GuildNameRules {

enum class Kind { GuildName, GuildShortName };

/// `text` is what the input holds before the character goes in.
bool Accepts(Kind kind, std::string_view text, char32_t character, int limit);
/// The input's filter, which sees a pasted text one character at a time but not where each goes: it lets a name's
/// spaces through for Clean to place.
bool MayType(Kind kind, char32_t character);
/// The text with every character that Accepts refuses in its place left out.
std::string Clean(Kind kind, std::string_view text, int limit);
/// Every character passes, one after the other, and the length is within the limit.
bool IsAllowed(Kind kind, std::string_view text, int limit);
/// In UTF-16 units.
int Length(std::string_view text);
/// How many letters the field holds with these in it, which the counter counts against: the record holds `limit`
/// bytes, and a letter beyond A to Z takes two or three, so that ten Cyrillic letters fill a name of twenty. The rest
/// of the room is counted in letters as wide as the widest typed. A text that does not fit gets the letters of it
/// that do, fewer than it has.
int Room(std::string_view text, int limit);

}  // namespace GuildNameRules
