/*
 * Converts texts between UTF-8, code points and UTF-16, and cuts them to a length in units or
 * bytes. UTF-8 is read through Next and written through Append, and both turn surrogates and
 * values above 0x10FFFF into U+FFFD. Lengths and positions add up Units over the code points read,
 * while FitBytes counts encoded bytes and then moves its cut back to a place that splits nothing.
 */
#include "platform/base/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace engine::utf8 {
namespace {

constexpr char32_t kFirstPaired = 0x10000;

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}
int Units(char32_t codePoint) {
    return codePoint >= kFirstPaired ? 2 : 1;
}

// The end of the last code point that fits whole into `units`. For "a", U+1F600 and "b" with 2
// units, the "a" leaves 1, the pair would leave -1, and the result is 1, the byte before the pair.
size_t ByteOffset(std::string_view text, int64_t units) {
    size_t offset = 0;
    for (size_t next = 0; next < text.size(); offset = next) {
        units -= Units(Next(text, next));
        if (units < 0) break;
    }
    return offset;
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
    const unsigned char lead = text[position++];
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF continue a sequence, 0xC0 and 0xC1 could start overlong forms only, and leads
    // above 0xF4 pass 0x10FFFF. Here and at the failures below `position` has moved by one byte,
    // so reading goes on right after the bad lead.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const size_t following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    if (following > text.size() - position) return kReplacement;
    // The lead keeps 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC starts as 0x2, becomes
    // 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The least value that needs so many following bytes; a smaller one is an overlong form, such
    // as E0 80 80 for zero.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstPaired};
    if (codePoint < kLeast[following] || !IsScalar(codePoint)) return kReplacement;
    position += following;
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = kReplacement;
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstPaired);
    text += static_cast<char>(kLead[following] | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();) codePoints += Next(text, at);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : Decode(text)) {
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D give 0xD83D and whose lower ten, 0x200,
            // give 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstPaired) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t at = 0; at < units.size(); ++at) {
        char32_t codePoint = units[at];
        // A half without its partner is not joined, and Append writes it as U+FFFD.
        if ((codePoint & 0xFC00) == 0xD800 && at + 1 < units.size() && (units[at + 1] & 0xFC00) == 0xDC00) {
            codePoint = kFirstPaired + ((codePoint & 0x3FF) << 10 | (units[++at] & 0x3FF));
        }
        Append(text, codePoint);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A malformed byte comes back as the three bytes of U+FFFD and so differs, while a U+FFFD that
    // was in the text comes back the same.
    return Encode(Decode(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t at = 0; at < text.size();) length += Units(Next(text, at));
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    // In 64 bits, as a start added to the default count would overflow an int.
    const int64_t first = std::max(start, 0);
    const size_t from = ByteOffset(text, first);
    return std::string(text.substr(from, ByteOffset(text, first + std::max(count, 0)) - from));
}

std::string FitBytes(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    const std::u32string letters = Decode(text);
    // Re-encoding never shortens the text, since a bad byte grows to three. The loop therefore
    // stops before the end, and letters[kept], the first letter cut off, exists below.
    size_t kept = 0, used = 0;
    for (; kept < letters.size(); ++kept) {
        std::string encoded;
        Append(encoded, letters[kept]);
        if (used + encoded.size() > bytes) break;
        used += encoded.size();
    }
    const auto isFlagHalf = [](char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; };
    // A skin tone, a variation selector or a joiner belongs to the letter before it, and a joiner to the one after.
    const auto bindsBack = [](char32_t c) {
        return (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || c == 0x20E3;
    };
    while (kept > 0 && (letters[kept - 1] == 0x200D || bindsBack(letters[kept]))) --kept;
    // Flag halves pair up from the start of their run, so an odd number before the cut means it
    // splits a flag: of two flags cut after three halves, one flag stays.
    size_t flagHalves = 0;
    while (flagHalves < kept && isFlagHalf(letters[kept - 1 - flagHalves])) ++flagHalves;
    if (flagHalves % 2 == 1 && kept < letters.size() && isFlagHalf(letters[kept])) --kept;
    // An opening of a tag whose close was cut off goes with it.
    for (size_t i = kept; i-- > 0;) {
        // Looks back for the nearest bracket. "ab[b]c" cut to 4 bytes is "ab[b"; the close is
        // found at the cut with no new opening before it, so "ab" is left.
        const char32_t c = letters[i];
        if (c == U'>' || c == U']') break;
        if (c != U'<' && c != U'[') continue;
        const char32_t close = c == U'<' ? U'>' : U']';
        const size_t end = letters.find(close, kept);
        const size_t reopened = letters.find_first_of(U"<[", i + 1);
        if (end != std::u32string::npos && (reopened == std::u32string::npos || reopened > end)) kept = i;
        break;
    }
    return Encode(std::u32string_view(letters).substr(0, kept));
}

}  // namespace engine::utf8
