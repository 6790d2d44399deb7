#include "client/guild/windows/GuildNameRules.h"

#include "platform/base/Names.h"
#include "platform/base/Utf8.h"

namespace GuildNameRules {

namespace {

/// The letters and digits of every language that the game speaks, and a few signs.
bool IsPlain(char32_t c) {
    constexpr std::u32string_view kSigns = U"_~:;<=>@#&,/";
    return engine::names::IsLetterOrDigit(c) || kSigns.find(c) != std::u32string_view::npos;
}

size_t Bytes(char32_t c) {
    std::string encoded;
    engine::utf8::Append(encoded, c);
    return encoded.size();
}

}  // namespace

bool Accepts(Kind kind, std::string_view text, char32_t character, int limit) {
    // The records that carry a name hold as many bytes as it may have characters, and a letter beyond A to Z takes
    // more than one.
    if (text.size() + Bytes(character) > static_cast<size_t>(limit)) return false;
    if (IsPlain(character)) return true;
    if (kind != Kind::GuildName || character != U' ') return false;
    const int position = Length(text);
    return position > 0 && text.back() != ' ' && position < limit - 1;
}

bool MayType(Kind kind, char32_t character) {
    return IsPlain(character) || (kind == Kind::GuildName && character == U' ');
}

std::string Clean(Kind kind, std::string_view text, int limit) {
    std::string kept;
    for (const char32_t c : engine::utf8::Decode(text)) {
        if (Accepts(kind, kept, c, limit)) engine::utf8::Append(kept, c);
    }
    return kept;
}

bool IsAllowed(Kind kind, std::string_view text, int limit) {
    if (!engine::utf8::IsValid(text) || Length(text) > limit) return false;
    std::string before;
    for (const char32_t c : engine::utf8::Decode(text)) {
        if (!Accepts(kind, before, c, limit)) return false;
        engine::utf8::Append(before, c);
    }
    return true;
}

int Length(std::string_view text) {
    return static_cast<int>(engine::utf8::ToUtf16(text).size());
}

int Room(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace GuildNameRules
