#include "platform/base/Names.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <utility>

#include "platform/base/Utf8.h"

namespace engine::names {

namespace {

struct Range {
    char32_t first = 0, last = 0;
};

constexpr Range kLetters[] = {
    {U'0', U'9'},     {U'A', U'Z'},     {U'a', U'z'},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},  // Latin-1 and Latin Extended, less × and ÷
    {0x1E00, 0x1EFF},                                      // Vietnamese and other accented Latin
    {0x0400, 0x0481}, {0x048A, 0x04FF},                    // Cyrillic, less its signs and combining marks
    {0x0E01, 0x0E3A}, {0x0E40, 0x0E4E}, {0x0E50, 0x0E59},  // Thai letters, vowels, tone marks and digits
    {0x3005, 0x3007},                                      // the ideographic iteration mark and zero
    {0x3041, 0x3096}, {0x309D, 0x309F}, {0x30A1, 0x30FA},  // kana
    {0x30FC, 0x30FF},                                      // the long vowel mark and katakana marks
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},                    // ideographs
    {0xAC00, 0xD7A3},                                      // Hangul syllables
    {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},  // full-width digits and Latin letters
};

constexpr char32_t kFullWidthShift = 0xFEE0;

/// Cyrillic letters that are drawn as Latin ones.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'А', U'A'}, {U'В', U'B'}, {U'Е', U'E'}, {U'К', U'K'}, {U'М', U'M'}, {U'Н', U'H'}, {U'О', U'O'},
    {U'Р', U'P'}, {U'С', U'C'}, {U'Т', U'T'}, {U'Х', U'X'}, {U'У', U'Y'}, {U'Ѕ', U'S'}, {U'І', U'I'},
    {U'Ј', U'J'}, {U'Ӏ', U'I'}, {U'а', U'a'}, {U'е', U'e'}, {U'о', U'o'}, {U'р', U'p'}, {U'с', U'c'},
    {U'у', U'y'}, {U'х', U'x'}, {U'ѕ', U's'}, {U'і', U'i'}, {U'ј', U'j'}, {U'һ', U'h'}, {U'ӏ', U'l'},
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

/// Characters that take no room or only steer the text around them: they change no name's reading.
bool IsInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

char32_t Plain(char32_t c) {
    if (c >= U'!' + kFullWidthShift && c <= U'~' + kFullWidthShift) c -= kFullWidthShift;
    for (const auto& [cyrillic, latin] : kLookAlikes) {
        if (c == cyrillic) return latin;
    }
    return c;
}

char32_t Lower(char32_t c) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return static_cast<char32_t>(unicode ? towlower_l(static_cast<wint_t>(c), unicode) : towlower(c));
}

}  // namespace

bool IsLetterOrDigit(char32_t character) {
    return std::ranges::any_of(kLetters,
                               [&](Range range) { return character >= range.first && character <= range.last; });
}

bool IsWellFormed(std::string_view name, bool spaces, std::u32string_view signs) {
    if (name.empty() || !utf8::IsValid(name)) return false;
    const std::u32string characters = utf8::Decode(name);
    if (characters.front() == U' ' || characters.back() == U' ') return false;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U' ' && spaces && characters[i - 1] != U' ') continue;
        if (!IsLetterOrDigit(c) && signs.find(c) == std::u32string_view::npos) return false;
    }
    return true;
}

std::u32string Reading(std::string_view name) {
    std::u32string reading;
    for (const char32_t c : utf8::Decode(name)) {
        if (IsInvisible(c)) continue;
        if (IsSpace(c)) {
            if (!reading.empty() && reading.back() != U' ') reading += U' ';
            continue;
        }
        reading += Lower(Plain(c));
    }
    if (!reading.empty() && reading.back() == U' ') reading.pop_back();
    return reading;
}

bool ReadAlike(std::string_view name, std::string_view other) {
    return Reading(name) == Reading(other);
}

}  // namespace engine::names
