#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"

struct GuildInfo;

/// How the guild windows write a guild's figures. Names, tags and declarations come from other players, so these
/// give them escaped for a label's markup.
namespace GuildTexts {

/// "1,234,567".
std::string Power(int64_t value);
/// "[TAG]".
std::string Tag(std::string_view shortName);
/// The guild language's name; empty for an index outside the list.
std::string Language(int index);
/// The members against the limit, by text 100002003.
std::string Members(const GuildInfo& guild);
/// The reactor level by text 100006009.
std::string GiftLevel(const GuildInfo& guild);
/// A player's text, to be shown as it stands.
std::string Plain(std::string_view text);
/// The declaration, or text 208000032 when it is empty.
std::string Declaration(std::string_view text);

}  // namespace GuildTexts
