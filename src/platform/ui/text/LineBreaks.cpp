#include "platform/ui/text/LineBreaks.h"

#include <datrie/trie.h>
#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "platform/base/Log.h"

namespace ui {
namespace {

bool IsThai(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E5B;
}

/// The two halves of a flag. The line-break library stops the program at one, so it is given an emoji in its place,
/// and the two halves of a flag are kept together after.
bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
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

/// Words that the system's Thai dictionary lacks, which it would cut in two: loanwords, and a common compound that it
/// knows only as its three parts.
constexpr std::u32string_view kMoreThaiWords[] = {
    U"กันและกัน", U"แชท", U"พาส", U"เกจ", U"ดรอป", U"คริติคอล", U"ฟริเกต", U"อีจิส", U"เอซ",
};

bool IsThaiConsonant(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E2E;
}

/// The system's dictionary with the words it lacks. The breaker reads a dictionary only from a file, so the joined one
/// is handed over through a nameless temporary file.
ThBrk* OpenThaiWords() {
    const char* const folder = std::getenv("LIBTHAI_DICTDIR");
    const std::string path = std::string(folder && *folder ? folder : "/usr/share/libthai") + "/thbrk.tri";
    Trie* const trie = trie_new_from_file(path.c_str());
    if (!trie) return th_brk_new(nullptr);
    bool stored = true;
    for (const std::u32string_view word : kMoreThaiWords) {
        std::basic_string<AlphaChar> key(word.begin(), word.end());
        stored = trie_store(trie, key.c_str(), 0) && stored;
    }
    if (!stored) engine::Log::Warning("The Thai dictionary took only some of the words it lacks");
    ThBrk* opened = nullptr;
    if (std::FILE* const file = std::tmpfile()) {
        if (trie_fwrite(trie, file) == 0 && std::fflush(file) == 0)
            opened = th_brk_new(("/proc/self/fd/" + std::to_string(fileno(file))).c_str());
        std::fclose(file);
    }
    trie_free(trie);
    return opened ? opened : th_brk_new(nullptr);
}

ThBrk* ThaiWords() {
    static ThBrk* const words = [] {
        ThBrk* opened = OpenThaiWords();
        if (!opened) engine::Log::Error("The Thai dictionary cannot be read: Thai lines break only between letters");
        return opened;
    }();
    return words;
}

/// Inside a run of Thai, a line may end only where the dictionary puts the end of a word. Where it does not know a word
/// it may leave a consonant alone, which is no syllable: that belongs to the syllable before it, or, at the run's
/// start, to the one after it.
void BreakThaiWords(std::u32string_view text, size_t first, size_t end, std::vector<BreakAfter>& breaks) {
    for (size_t i = first; i + 1 < end; ++i) {
        if (breaks[i] == BreakAfter::Allowed) breaks[i] = BreakAfter::IfNeeded;
    }
    ThBrk* const words = ThaiWords();
    if (!words) return;
    const std::wstring run(text.begin() + static_cast<std::ptrdiff_t>(first),
                           text.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<int> found(run.size());
    found.resize(
        static_cast<size_t>(std::max(0, th_brk_wc_find_breaks(words, run.c_str(), found.data(), found.size()))));
    std::vector<size_t> starts{0};
    for (const int start : found) {
        if (start > 0 && static_cast<size_t>(start) < run.size()) starts.push_back(static_cast<size_t>(start));
    }
    starts.push_back(run.size());
    std::vector<bool> ends(run.size(), false);
    for (size_t k = 1; k + 1 < starts.size(); ++k) ends[starts[k] - 1] = true;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        if (starts[k + 1] - starts[k] != 1 || !IsThaiConsonant(run[starts[k]])) continue;
        if (k > 0) {
            ends[starts[k] - 1] = false;
        } else if (starts[k + 1] < run.size()) {
            ends[starts[k + 1] - 1] = false;
        }
    }
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        if (ends[i]) breaks[first + i] = BreakAfter::Allowed;
    }
}

}  // namespace

std::vector<BreakAfter> FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string found(text.size(), LINEBREAK_NOBREAK);
    std::u32string read(text);
    std::ranges::replace_if(read, IsRegionalIndicator, U'\U0001F600');
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(read.data()), read.size(), nullptr, found.data());
    std::vector<BreakAfter> breaks(text.size(), BreakAfter::IfNeeded);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        if (isLast ? text[i] == U'\n' : found[i] == LINEBREAK_MUSTBREAK) {
            breaks[i] = BreakAfter::Mandatory;
        } else if (isLast || (found[i] == LINEBREAK_ALLOWBREAK && !JoinsKoreanWord(text[i], text[i + 1]))) {
            breaks[i] = BreakAfter::Allowed;
        }
    }
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (!IsRegionalIndicator(text[i]) || !IsRegionalIndicator(text[i + 1])) continue;
        breaks[i] = BreakAfter::IfNeeded;
        ++i;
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
