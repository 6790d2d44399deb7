#include "platform/ui/text/LineBreaks.h"

#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <clocale>
#include <cwctype>
#include <string>

#include "platform/base/Log.h"

namespace ui {
namespace {

bool IsThai(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E5B;
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

bool IsLetterOrDigit(char32_t c) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? iswalnum_l(static_cast<wint_t>(c), unicode) : std::iswalnum(static_cast<wint_t>(c));
}

/// Korean breaks at its spaces: between two syllables, or a syllable and a letter or digit, is inside a word.
bool JoinsKoreanWord(char32_t before, char32_t after) {
    return (IsHangul(before) && (IsHangul(after) || IsLetterOrDigit(after))) ||
           (IsHangul(after) && IsLetterOrDigit(before));
}

ThBrk* ThaiWords() {
    static ThBrk* const words = [] {
        ThBrk* opened = th_brk_new(nullptr);
        if (!opened) engine::Log::Error("The Thai dictionary cannot be read: Thai lines break only between letters");
        return opened;
    }();
    return words;
}

/// Inside a run of Thai, a line may end only where the dictionary puts the end of a word.
void BreakThaiWords(std::u32string_view text, size_t first, size_t end, std::vector<BreakAfter>& breaks) {
    for (size_t i = first; i + 1 < end; ++i) {
        if (breaks[i] == BreakAfter::Allowed) breaks[i] = BreakAfter::IfNeeded;
    }
    ThBrk* const words = ThaiWords();
    if (!words) return;
    const std::wstring run(text.begin() + static_cast<std::ptrdiff_t>(first),
                           text.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<int> starts(run.size());
    const int found = th_brk_wc_find_breaks(words, run.c_str(), starts.data(), starts.size());
    for (int i = 0; i < found; ++i) {
        const auto start = static_cast<size_t>(starts[static_cast<size_t>(i)]);
        if (start > 0 && start < run.size()) breaks[first + start - 1] = BreakAfter::Allowed;
    }
}

}  // namespace

std::vector<BreakAfter> FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string found(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, found.data());
    std::vector<BreakAfter> breaks(text.size(), BreakAfter::IfNeeded);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        if (isLast ? text[i] == U'\n' : found[i] == LINEBREAK_MUSTBREAK) {
            breaks[i] = BreakAfter::Mandatory;
        } else if (isLast || (found[i] == LINEBREAK_ALLOWBREAK && !JoinsKoreanWord(text[i], text[i + 1]))) {
            breaks[i] = BreakAfter::Allowed;
        }
    }
    for (size_t first = 0, end = 0; first < text.size(); first = end) {
        end = first + 1;
        if (!IsThai(text[first])) continue;
        while (end < text.size() && IsThai(text[end])) ++end;
        if (end - first > 1) BreakThaiWords(text, first, end, breaks);
    }
    return breaks;
}

}  // namespace ui
