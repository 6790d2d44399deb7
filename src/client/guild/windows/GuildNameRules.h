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
/// The room that the text takes in the field, which its counter counts and its limit holds: a letter from A to Z, a
/// digit or a sign takes one, and any other letter two or three, as in the record that keeps it.
int Room(std::string_view text);

}  // namespace GuildNameRules
