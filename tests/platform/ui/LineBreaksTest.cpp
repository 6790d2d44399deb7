#include "platform/ui/text/LineBreaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/TextLayout.h"

namespace {

// A text is written with a bar after each character where a line may end between words.
constexpr char32_t kWordEnd = U'|';

std::u32string Unmarked(std::string_view marked) {
    std::u32string text = engine::utf8::Decode(marked);
    std::erase(text, kWordEnd);
    return text;
}

std::string Marked(std::u32string_view text, const std::vector<ui::BreakAfter>& breaks) {
    std::u32string marked;
    for (size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        if (breaks[i] == ui::BreakAfter::Allowed) marked += kWordEnd;
    }
    return engine::utf8::Encode(marked);
}

/// Where each word but the first begins, in bytes of the unmarked text.
std::set<std::uint32_t> WordStarts(std::string_view marked) {
    std::set<std::uint32_t> starts;
    std::uint32_t offset = 0;
    for (const char c : marked) {
        if (c == '|') {
            starts.insert(offset);
        } else {
            ++offset;
        }
    }
    return starts;
}

ui::TextLayout Laid(std::string_view text, float width) {
    return {text, {ui::FontFamily::Find("text")}, {.fontSize = 18, .width = width}};
}

TEST(LineBreaks, FallBetweenWordsInEveryScript) {
    for (const char* marked : {
             "The |fleet |left.|",
             // Thai puts no spaces between its words, and a word may hold a vowel that is written first.
             "ประเทศ|ไทย|มี|กำแพง|สูง|",
             "กอง|เรือ |Alpha |ออก|เดินทาง|แล้ว|",
             "อัปเกรด|เป็น|ระดับ|ถัด|ไป|",
             // Words that the system's dictionary lacks are kept whole: a compound that it knows only as its parts,
             // and loanwords that it would cut into pieces, one of them wrongly joined to the word after it.
             "สมาชิก|เร่ง|การ|ก่อสร้าง|และ|วิจัย|ให้|กันและกัน|",
             "เพื่อ|ส่ง|ฟริเกต|ออก|รบ|",
             "ใช้|ช่อง|แชท|กิลด์|",
             // A word that no dictionary knows, such as a name, keeps a consonant that it leaves alone with the
             // syllable before it.
             "แต้ม|เผ่า|คอร์|ราธ|",
             // Korean puts spaces between words, and a word may run on into digits and letters.
             "함대가 |출격했습니다.|",
             "레벨 |10의 |HP가 |올랐다|",
             // Chinese and Japanese may break between any two ideographs or kana.
             "舰|队|出|发|",
             "艦|隊|が|出|撃|",
             // A flag is two letters of its own, and a line may end between two flags but not inside one.
             "Go |🇰🇷|🇯🇵|",
             "대한민국 |🇰🇷 |화이팅|",
         }) {
        const std::u32string text = Unmarked(marked);
        EXPECT_EQ(Marked(text, ui::FindBreaks(text)), marked);
    }
}

// Every width from that of the longest word to that of the whole sentence.
TEST(LineBreaks, ASentenceWrapsOnlyWhereAWordEnds) {
    for (const char* marked : {"ประเทศ|ไทย|มี|กำแพง|สูง|และ|ยาว", "함대가 |출격했습니다 |오늘 |아침에"}) {
        const std::string text = engine::utf8::Encode(Unmarked(marked));
        const std::set<std::uint32_t> starts = WordStarts(marked);
        float longestWord = 0;
        std::uint32_t begin = 0;
        for (const std::uint32_t end : starts) {
            longestWord =
                std::max(longestWord, Laid(text.substr(begin, end - begin), ui::TextFrame::kEndless).Size().x);
            begin = end;
        }
        const float whole = Laid(text, ui::TextFrame::kEndless).Size().x;
        int wrapped = 0;
        for (float width = std::ceil(longestWord); width < whole; width += 2) {
            const ui::TextLayout layout = Laid(text, width);
            EXPECT_FALSE(layout.SplitsWord() || layout.IsCut()) << marked << " in " << width;
            for (size_t i = 1; i < layout.Lines().size(); ++i) {
                const std::uint32_t first = layout.Text().glyphs[layout.Lines()[i].first].offset;
                EXPECT_TRUE(starts.contains(first)) << marked << " in " << width << ": line " << i << " at " << first;
            }
            wrapped += layout.Lines().size() > 1;
        }
        EXPECT_GT(wrapped, 0) << marked;
    }
}

TEST(LineBreaks, AWordWiderThanItsLineStillBreaks) {
    for (const char* word : {"ทรัพยากร", "출격했습니다", "Reinforcements"}) {
        const float whole = Laid(word, ui::TextFrame::kEndless).Size().x;
        const ui::TextLayout layout = Laid(word, whole / 2);
        EXPECT_TRUE(layout.SplitsWord()) << word;
        EXPECT_FALSE(layout.IsCut()) << word;
        EXPECT_GE(layout.Lines().size(), 2u) << word;
        EXPECT_EQ(layout.Lines().back().end, layout.Text().glyphs.size()) << word;
        for (const ui::TextLine& line : layout.Lines()) EXPECT_LE(line.width, whole / 2 + 0.01f) << word;
    }
}

}  // namespace
