/*
 * Splits, joins, trims, pads and recases text, and settles Korean particles written in both forms,
 * such as 을(를). The splitting functions share one loop and differ in how they find the next
 * separator; Replace is a split followed by a join. ChooseKoreanParticles works on decoded
 * characters and looks back over its own output: Shown drops closing markup, SpokenEnd turns a
 * final number into the syllable it is read with, and that syllable's final consonant decides the
 * form.
 */
#include "platform/base/Strings.h"

#include <algorithm>

#include "platform/base/Utf8.h"

namespace engine {
namespace {

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through whole.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// `find` may return npos, which is cut to the text's end and so ends the loop after that part. A
// separator at the very end leaves start equal to the size, which allows one more round: "a,"
// gives "a" and, with Keep, an empty part.
template <class FindSeparator>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, EmptyParts empty, FindSeparator find) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(find(start), text.size());
        if (end > start || empty == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
        start = end + separatorSize;
    }
    return parts;
}

// Width is measured by utf8::Length, not in bytes. A text that is already wide enough gets no fill
// and is not shortened.
std::string Padding(std::string_view text, int width, char fill) {
    return std::string(width > 0 ? std::max(0, width - utf8::Length(text)) : 0, fill);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return SplitAny(text, {&separator, 1}, empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    // An empty separator would be found at every start and move on by 0, so the loop would not
    // end. SplitAny with no separators finds none and takes the text as one part.
    if (separator.empty()) return SplitAny(text, separator, empty);
    return SplitWhere(text, separator.size(), empty, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    return SplitWhere(text, 1, empty, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) text += separator;
        text += part;
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When nothing but `characters` is left, the search gives npos; the cut to the size yields an
    // empty view where substr would throw.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // With nothing to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = Lower(letter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = Upper(letter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}
std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

namespace {

struct ParticlePair {
    std::u32string_view written, afterConsonant, afterVowel;
};

// The final consonant ㄹ takes the vowel's form of 으로.
constexpr ParticlePair kParticlePairs[] = {
    {U"을(를)", U"을", U"를"}, {U"를(을)", U"을", U"를"}, {U"이(가)", U"이", U"가"},   {U"가(이)", U"이", U"가"},
    {U"은(는)", U"은", U"는"}, {U"는(은)", U"은", U"는"}, {U"과(와)", U"과", U"와"},   {U"와(과)", U"과", U"와"},
    {U"이(여)", U"이", U"여"}, {U"아(야)", U"아", U"야"}, {U"(으)로", U"으로", U"로"}, {U"으로(로)", U"으로", U"로"},
};

// Unicode lays out the composed syllables in runs of 28 that differ only in their final consonant;
// the first of each run has none.
constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3;
constexpr char32_t kFinals = 28, kFinalRieul = 8;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// The text with the markup tags at its end left out: what the player reads before a particle.
std::u32string_view Shown(std::u32string_view text) {
    while (!text.empty() && text.back() == U']') {
        const size_t open = text.rfind(U'[');
        // A bracket that is no tag is text the player sees, so it stays and stripping stops there.
        if (open == std::u32string_view::npos || !IsMarkupTag(utf8::Encode(text.substr(open)))) break;
        text = text.substr(0, open);
    }
    return text;
}

/// The syllable that a number at the end of the text is read with, as a particle after it hears it: "100" ends in
/// 백, "12" in 이, "1.5" in 오; 0 when the text does not end in a number.
char32_t SpokenEnd(std::u32string_view text) {
    // 영 일 이 삼 사 오 육 칠 팔 구, then 십 백 천 and 만 억 조 경 for the trailing zeros of a whole number.
    static constexpr char32_t kDigits[] = {U'영', U'일', U'이', U'삼', U'사', U'오', U'육', U'칠', U'팔', U'구'};
    static constexpr char32_t kTens[] = {U'십', U'백', U'천'}, kMyriads[] = {U'만', U'억', U'조', U'경'};
    size_t start = text.size();
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == U',')) --start;
    std::u32string digits;
    for (const char32_t c : text.substr(start)) {
        if (c != U',') digits += c;
    }
    // A comma is skipped inside a number, but a text that ends in one does not end in a number.
    if (digits.empty() || !IsDigit(text.back())) return 0;
    const bool fraction = start > 1 && text[start - 1] == U'.' && IsDigit(text[start - 2]);
    const size_t last = digits.find_last_not_of(U'0');
    // Decimals are read digit by digit, so "1.50" ends in 영. A whole number whose last digit is
    // not zero ends in that digit, and one made of zeros alone in 영.
    if (fraction || last == std::u32string::npos || last + 1 == digits.size()) {
        return kDigits[(digits.back() - U'0')];
    }
    const size_t zeros = digits.size() - 1 - last;
    if (zeros % 4 != 0) return kTens[zeros % 4 - 1];
    return kMyriads[std::min<size_t>(zeros / 4, std::size(kMyriads)) - 1];
}

}  // namespace

bool IsMarkupTag(std::string_view text) {
    // Three characters are the least that leave something between the brackets, as in "[-]".
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner == "-" || inner == "b" || inner == "u" || inner == "s" || inner == "/b" || inner == "/u" ||
        inner == "/s" || inner == "/url" || inner.starts_with("url=")) {
        return true;
    }
    if (inner.size() != 6 && inner.size() != 8) return false;
    return inner.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string ChooseKoreanParticles(std::string_view text) {
    // Each written form in the table has a bracket, so a text without one needs no decoding.
    if (text.find('(') == std::string_view::npos) return std::string(text);
    const std::u32string decoded = utf8::Decode(text);
    std::u32string chosen;
    chosen.reserve(decoded.size());
    for (size_t at = 0; at < decoded.size();) {
        // Looks at the output so far, where earlier particles are already settled.
        const std::u32string_view shown = Shown(chosen);
        const char32_t last = shown.empty() ? 0 : shown.back();
        const char32_t before = IsDigit(last) ? SpokenEnd(shown) : last;
        const ParticlePair* found = nullptr;
        // After anything but a composed syllable, such as a Latin letter or a space, the written
        // form is left as it is.
        if (before >= kFirstSyllable && before <= kLastSyllable) {
            for (const ParticlePair& pair : kParticlePairs) {
                // No written form begins with another, so at most one pair matches here and the
                // order of the table does not matter.
                if (std::u32string_view(decoded).substr(at, pair.written.size()) == pair.written) found = &pair;
            }
        }
        if (!found) {
            chosen += decoded[at++];
            continue;
        }
        // 0 means no final consonant. For "1" the syllable is 일, 7036 places after the first, and
        // 7036 % 28 is 8, which is ㄹ: 을(를) becomes 을, but (으)로 becomes 로.
        const char32_t final = (before - kFirstSyllable) % kFinals;
        const bool rieulTakesRo = found->afterVowel == U"로" && final == kFinalRieul;
        chosen += final != 0 && !rieulTakesRo ? found->afterConsonant : found->afterVowel;
        at += found->written.size();
    }
    return utf8::Encode(chosen);
}

}  // namespace engine
