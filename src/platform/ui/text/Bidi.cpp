#include "platform/ui/text/Bidi.h"

#include <algorithm>
#include <numeric>

namespace ui::bidi {
namespace {

/// The character types that decide the order.
enum class Kind : std::uint8_t {
    L,    ///< A letter written left to right.
    R,    ///< A Hebrew letter and the like.
    AL,   ///< An Arabic letter and the like.
    EN,   ///< A European digit.
    AN,   ///< An Arabic-Indic digit.
    ES,   ///< Plus and minus.
    ET,   ///< What stands by a number: currency, percent, degrees.
    CS,   ///< What separates the parts of a number.
    NSM,  ///< A mark that takes the type of the letter before it.
    B,    ///< The end of a paragraph.
    WS,   ///< A space.
    ON,   ///< Any other sign.
};

struct Range {
    char32_t first;
    char32_t last;
    Kind kind;
};

/// Sorted, and without overlaps; what none holds is a letter written left to right.
constexpr Range kRanges[] = {
    {0x0000, 0x0008, Kind::ON},    {0x0009, 0x0009, Kind::WS},  {0x000A, 0x000A, Kind::B},
    {0x000B, 0x000C, Kind::WS},    {0x000D, 0x000D, Kind::B},   {0x000E, 0x001F, Kind::ON},
    {0x0020, 0x0020, Kind::WS},    {0x0021, 0x0022, Kind::ON},  {0x0023, 0x0025, Kind::ET},
    {0x0026, 0x002A, Kind::ON},    {0x002B, 0x002B, Kind::ES},  {0x002C, 0x002C, Kind::CS},
    {0x002D, 0x002D, Kind::ES},    {0x002E, 0x002F, Kind::CS},  {0x0030, 0x0039, Kind::EN},
    {0x003A, 0x003A, Kind::CS},    {0x003B, 0x0040, Kind::ON},  {0x005B, 0x0060, Kind::ON},
    {0x007B, 0x00A0, Kind::ON},    {0x00A1, 0x00A1, Kind::ON},  {0x00A2, 0x00A5, Kind::ET},
    {0x00A6, 0x00A9, Kind::ON},    {0x00AB, 0x00AF, Kind::ON},  {0x00B0, 0x00B1, Kind::ET},
    {0x00B2, 0x00B3, Kind::EN},    {0x00B4, 0x00B4, Kind::ON},  {0x00B6, 0x00B8, Kind::ON},
    {0x00B9, 0x00B9, Kind::EN},    {0x00BB, 0x00BF, Kind::ON},  {0x00D7, 0x00D7, Kind::ON},
    {0x00F7, 0x00F7, Kind::ON},    {0x0300, 0x036F, Kind::NSM}, {0x0483, 0x0489, Kind::NSM},
    {0x0590, 0x0590, Kind::R},     {0x0591, 0x05BD, Kind::NSM}, {0x05BE, 0x05BE, Kind::R},
    {0x05BF, 0x05BF, Kind::NSM},   {0x05C0, 0x05C0, Kind::R},   {0x05C1, 0x05C2, Kind::NSM},
    {0x05C3, 0x05C3, Kind::R},     {0x05C4, 0x05C5, Kind::NSM}, {0x05C6, 0x05C6, Kind::R},
    {0x05C7, 0x05C7, Kind::NSM},   {0x05C8, 0x05FF, Kind::R},   {0x0600, 0x060F, Kind::AL},
    {0x0610, 0x061A, Kind::NSM},   {0x061B, 0x064A, Kind::AL},  {0x064B, 0x065F, Kind::NSM},
    {0x0660, 0x0669, Kind::AN},    {0x066A, 0x066A, Kind::ET},  {0x066B, 0x066C, Kind::AN},
    {0x066D, 0x066F, Kind::AL},    {0x0670, 0x0670, Kind::NSM}, {0x0671, 0x06D5, Kind::AL},
    {0x06D6, 0x06DC, Kind::NSM},   {0x06DD, 0x06DD, Kind::AN},  {0x06DE, 0x06DE, Kind::ON},
    {0x06DF, 0x06E4, Kind::NSM},   {0x06E5, 0x06E6, Kind::AL},  {0x06E7, 0x06E8, Kind::NSM},
    {0x06E9, 0x06E9, Kind::ON},    {0x06EA, 0x06ED, Kind::NSM}, {0x06EE, 0x06EF, Kind::AL},
    {0x06F0, 0x06F9, Kind::EN},    {0x06FA, 0x07BF, Kind::AL},  {0x07C0, 0x085F, Kind::R},
    {0x0860, 0x08FF, Kind::AL},    {0x2000, 0x200A, Kind::WS},  {0x200B, 0x200D, Kind::ON},
    {0x200F, 0x200F, Kind::R},     {0x2010, 0x2027, Kind::ON},  {0x2028, 0x2028, Kind::WS},
    {0x2029, 0x2029, Kind::B},     {0x202A, 0x202E, Kind::ON},  {0x202F, 0x202F, Kind::CS},
    {0x2030, 0x2034, Kind::ET},    {0x2035, 0x205E, Kind::ON},  {0x205F, 0x205F, Kind::WS},
    {0x2060, 0x206F, Kind::ON},    {0x2070, 0x2070, Kind::EN},  {0x2074, 0x2079, Kind::EN},
    {0x207A, 0x207B, Kind::ES},    {0x207C, 0x207E, Kind::ON},  {0x2080, 0x2089, Kind::EN},
    {0x208A, 0x208B, Kind::ES},    {0x208C, 0x208E, Kind::ON},  {0x20A0, 0x20CF, Kind::ET},
    {0x20D0, 0x20FF, Kind::NSM},   {0x2100, 0x2BFF, Kind::ON},  {0x2E00, 0x2E7F, Kind::ON},
    {0x3000, 0x3000, Kind::WS},    {0x3001, 0x3004, Kind::ON},  {0x3008, 0x3020, Kind::ON},
    {0xFB1D, 0xFB1D, Kind::R},     {0xFB1E, 0xFB1E, Kind::NSM}, {0xFB1F, 0xFB4F, Kind::R},
    {0xFB50, 0xFDFF, Kind::AL},    {0xFE00, 0xFE0F, Kind::NSM}, {0xFE10, 0xFE1F, Kind::ON},
    {0xFE20, 0xFE2F, Kind::NSM},   {0xFE30, 0xFE6F, Kind::ON},  {0xFE70, 0xFEFE, Kind::AL},
    {0xFEFF, 0xFEFF, Kind::ON},    {0xFF01, 0xFF02, Kind::ON},  {0xFF03, 0xFF05, Kind::ET},
    {0xFF06, 0xFF0A, Kind::ON},    {0xFF0B, 0xFF0B, Kind::ES},  {0xFF0C, 0xFF0C, Kind::CS},
    {0xFF0D, 0xFF0D, Kind::ES},    {0xFF0E, 0xFF0F, Kind::CS},  {0xFF10, 0xFF19, Kind::EN},
    {0xFF1A, 0xFF1A, Kind::CS},    {0xFF1B, 0xFF20, Kind::ON},  {0xFFF0, 0xFFFF, Kind::ON},
    {0x10800, 0x10FFF, Kind::R},   {0x1E800, 0x1EFFF, Kind::R}, {0x1F000, 0x1FAFF, Kind::ON},
    {0xE0000, 0xE007F, Kind::NSM},
};

Kind KindOf(char32_t c) {
    const auto after = std::ranges::upper_bound(kRanges, c, {}, &Range::first);
    if (after == std::begin(kRanges)) return Kind::L;
    const Range& range = *(after - 1);
    return c <= range.last ? range.kind : Kind::L;
}

bool IsStrongRightToLeft(Kind kind) {
    return kind == Kind::R || kind == Kind::AL;
}

bool IsNeutral(Kind kind) {
    return kind == Kind::B || kind == Kind::WS || kind == Kind::ON;
}

/// The direction that a resolved type gives its neighbours: numbers count as right to left.
Kind Strength(Kind kind) {
    return kind == Kind::L ? Kind::L : Kind::R;
}

/// 1 when the first strong letter is written right to left.
std::uint8_t ParagraphLevel(std::span<const Kind> kinds) {
    const auto strong = std::ranges::find_if(kinds, [](Kind k) { return k == Kind::L || IsStrongRightToLeft(k); });
    return strong != kinds.end() && IsStrongRightToLeft(*strong) ? 1 : 0;
}

/// Resolves the weak and neutral types of one paragraph and gives each character its level.
void ResolveParagraph(std::uint8_t paragraph, std::span<Kind> kinds, std::span<std::uint8_t> levels) {
    const Kind start = paragraph ? Kind::R : Kind::L;
    const size_t n = kinds.size();

    // A mark takes its letter's type; after an Arabic letter, digits are Arabic; Arabic letters are then right to left.
    Kind lastStrong = start;
    for (size_t i = 0; i < n; ++i) {
        if (kinds[i] == Kind::NSM) kinds[i] = i == 0 ? start : kinds[i - 1];
        if (kinds[i] == Kind::L || IsStrongRightToLeft(kinds[i])) lastStrong = kinds[i];
        if (kinds[i] == Kind::EN && lastStrong == Kind::AL) kinds[i] = Kind::AN;
    }
    std::ranges::replace(kinds, Kind::AL, Kind::R);
    // One separator between two numbers of a kind joins them.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Kind before = kinds[i - 1];
        const bool joins = kinds[i] == Kind::CS || (kinds[i] == Kind::ES && before == Kind::EN);
        if (joins && before == kinds[i + 1] && (before == Kind::EN || before == Kind::AN)) kinds[i] = before;
    }
    // Signs that stand by a European number belong to it.
    for (size_t i = 0; i < n; ++i) {
        if (kinds[i] != Kind::ET) continue;
        size_t end = i;
        while (end < n && kinds[end] == Kind::ET) ++end;
        const bool byNumber = (i > 0 && kinds[i - 1] == Kind::EN) || (end < n && kinds[end] == Kind::EN);
        std::fill(kinds.begin() + i, kinds.begin() + end, byNumber ? Kind::EN : Kind::ON);
        i = end - 1;
    }
    std::ranges::replace_if(kinds, [](Kind k) { return k == Kind::ES || k == Kind::CS; }, Kind::ON);
    // European digits among left-to-right letters are left to right.
    lastStrong = start;
    for (Kind& kind : kinds) {
        if (kind == Kind::L || kind == Kind::R) lastStrong = kind;
        if (kind == Kind::EN && lastStrong == Kind::L) kind = Kind::L;
    }
    // Neutrals between two of one direction take it, the others the paragraph's.
    for (size_t i = 0; i < n; ++i) {
        if (!IsNeutral(kinds[i])) continue;
        size_t end = i;
        while (end < n && IsNeutral(kinds[end])) ++end;
        const Kind before = i == 0 ? start : Strength(kinds[i - 1]);
        const Kind after = end == n ? start : Strength(kinds[end]);
        std::fill(kinds.begin() + i, kinds.begin() + end, before == after ? before : start);
        i = end - 1;
    }
    for (size_t i = 0; i < n; ++i) {
        const Kind kind = kinds[i];
        if (paragraph == 0) {
            levels[i] = kind == Kind::L ? 0 : kind == Kind::R ? 1 : 2;
        } else {
            levels[i] = kind == Kind::R ? 1 : 2;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> Levels(std::u32string_view text) {
    std::vector<Kind> kinds(text.size());
    std::ranges::transform(text, kinds.begin(), KindOf);
    // The paragraph's own end, and the spaces before it, read in the paragraph's direction.
    std::vector<std::uint8_t> levels(text.size(), 0);
    for (size_t first = 0; first < kinds.size();) {
        size_t end = first;
        while (end < kinds.size() && kinds[end] != Kind::B) ++end;
        size_t content = end;
        while (content > first && kinds[content - 1] == Kind::WS) --content;
        const std::uint8_t paragraph = ParagraphLevel(std::span(kinds).subspan(first, content - first));
        ResolveParagraph(paragraph, std::span(kinds).subspan(first, content - first),
                         std::span(levels).subspan(first, content - first));
        std::fill(levels.begin() + content, levels.begin() + std::min(end + 1, kinds.size()), paragraph);
        first = end + 1;
    }
    return levels;
}

bool HasRightToLeft(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return c >= 0x0590 && IsStrongRightToLeft(KindOf(c)); });
}

std::vector<std::uint32_t> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::uint32_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0u);
    if (levels.empty()) return order;
    const std::uint8_t highest = std::ranges::max(levels);
    std::uint8_t lowestOdd = highest + 1;
    for (const std::uint8_t level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // From the highest level down to the lowest odd one, each run at that level or above is turned round.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

}  // namespace ui::bidi
