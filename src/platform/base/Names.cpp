#include "platform/base/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <stdexcept>
#include <string>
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

/// The name with its invisible characters left out and each run of spaces made one plain space, trimmed.
std::u32string Cleaned(std::string_view name) {
    std::u32string cleaned;
    for (const char32_t c : utf8::Decode(name)) {
        if (IsInvisible(c)) continue;
        if (IsSpace(c)) {
            if (!cleaned.empty() && cleaned.back() != U' ') cleaned += U' ';
            continue;
        }
        cleaned += c;
    }
    if (!cleaned.empty() && cleaned.back() == U' ') cleaned.pop_back();
    return cleaned;
}

/// The spoof checker holds the confusables of Unicode's security mechanisms; it is read-only once made, so threads
/// share it.
const USpoofChecker* Checker() {
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error(std::string("no confusables table: ") + u_errorName(status));
        return made;
    }();
    return checker;
}

/// The text in its compatibility form (full-width letters as plain ones, ligatures as their letters), folded to one
/// case when `folded`, which also leaves out what invisible characters cleaning kept.
icu::UnicodeString Normal(const icu::UnicodeString& text, bool folded) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer =
        folded ? icu::Normalizer2::getNFKCCasefoldInstance(status) : icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString normal = normalizer->normalize(text, status);
    return U_FAILURE(status) ? text : normal;
}

/// The confusable skeleton: two strings that are drawn alike have the same one.
icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(Checker(), 0, text, skeleton, &status);
    return U_FAILURE(status) ? text : skeleton;
}

/// The two forms in which names are compared. The skeleton keeps case, since a capital I and a small l are drawn alike
/// where a small i is not: one form folds the skeleton of the name as it is written, so that a capital Cyrillic letter
/// drawn as a Latin one reads as that letter in either case; the other folds before, so that case alone tells no two
/// names apart.
std::pair<icu::UnicodeString, icu::UnicodeString> Readings(std::string_view name) {
    const std::u32string cleaned = Cleaned(name);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(cleaned.data()),
                                                                  static_cast<int32_t>(cleaned.size()));
    return {Skeleton(Normal(Skeleton(Normal(text, false)), true)), Skeleton(Normal(text, true))};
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

bool ReadAlike(std::string_view name, std::string_view other) {
    const auto [drawn, folded] = Readings(name);
    const auto [otherDrawn, otherFolded] = Readings(other);
    return drawn == otherDrawn || folded == otherFolded;
}

int Room(std::string_view text, size_t bytes) {
    int letters = 0;
    size_t used = 0, widest = 1;
    for (const char32_t c : utf8::Decode(text)) {
        std::string encoded;
        utf8::Append(encoded, c);
        if (used + encoded.size() > bytes) return letters;
        used += encoded.size();
        widest = std::max(widest, encoded.size());
        letters += c > 0xFFFF ? 2 : 1;
    }
    return letters + static_cast<int>((bytes - used) / widest);
}

}  // namespace engine::names
