/*
 * Checks the text tools: formatting and parsing of numbers and dates, UTF-8, splitting, Korean
 * particles, hashes and CSV. Most tests are tables of an input and its exact result, walked by one
 * loop that names the failing case. Where input is malformed, the tests fix how it is reported: an
 * empty result, false or a ParseError.
 */
#include <gmock/gmock.h>

#include "platform/base/Csv.h"
#include "platform/base/Format.h"
#include "platform/base/Hash.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Format, NumbersFollowTheirSpecifier) {
    // Halves round away from zero, and a float rounds from its short decimal text: 1.005f lies
    // just under 1.005 yet gives 1.01. A result that rounds to zero loses its minus sign. Commas
    // right before the point divide by a thousand each, so 1500000 gives 1.5M, while commas after
    // the point do nothing. A text ignores its specifier.
    const struct {
        FormatArg value;
        const char* specifier;
        const char* text;
    } cases[] = {
        {-5, "D3", "-005"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-1, "X", "FFFFFFFF"},
        {171, "x4", "00ab"},
        {1234567, "N0", "1,234,567"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.005f, "F2", "1.01"},
        {9.999, "F2", "10.00"},
        {-0.001, "F1", "0.0"},
        {0.04, "0", "0"},
        {0.1f, "", "0.1"},
        {1e7f, "", "1E+07"},
        {100.0f, "", "100"},
        {0.256, "P1", "25.6 %"},
        {0.5, "#.##", ".5"},
        {3, "0.##", "3"},
        {0, "#,#", ""},
        {0, "#,0", "0"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {7, "00", "07"},
        {59.5, "0.", "60"},
        {0.125, "0.#%", "12.5%"},
        {1500000, "0.0,,M", "1500000.0M"},
        {1500000, "0,,.0M", "1.5M"},
        {4, "+0;-0;none", "+4"},
        {-4, "+0;(0);none", "(4)"},
        {0, "+0;-0;'none'", "none"},
        {"7", "D3", "7"},
    };
    for (const auto& [value, specifier, text] : cases) EXPECT_EQ(ToText(value, specifier), text) << specifier;
}

TEST(Format, ComposesAndRefusesMalformedPatterns) {
    // The doubled braces stand for single ones around the whole. A positive width pads on the left
    // and a negative one on the right, counted in letters and not bytes: é takes two bytes but
    // still gets two spaces.
    EXPECT_EQ(Compose("{{{1,3}|{0,-3}|{2}}}", "é", 7, true), "{  7|é  |True}");
    // The call gives one argument, so {1} points past the end.
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{a}", "{0,x}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Compose(pattern, 1), ParseError) << pattern;
    }
}

TEST(Format, ParsesOnlyWholeTextsThatFit) {
    EXPECT_EQ(TryParse<int>(" +42 "), 42);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    // The last text is one more than an int holds; it is refused, not clamped or wrapped.
    for (const char* text : {"", "4x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
    EXPECT_FALSE(TryParse<float>("nan"));
}

TEST(DateTime, ReadsComputesAndWrites) {
    const DateTime date = *DateTime::TryParse("2024-01-31T23:05:09.25-01:30");
    // The offset is taken off the time: 23:05 at -01:30 is 00:35 UTC on the next day, which is in
    // the next month, and the twelve-hour clock writes that hour as 12 AM.
    EXPECT_EQ(date.ToString("ddd d MMM yyyy, hh:mm:ss.fff tt"), "Thu 1 Feb 2024, 12:35:09.250 AM");
    // February has no 31st, so the day is cut to the last of the month.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "12/31/1969 23:59:59");
    // A sum beyond the calendar stops at its end instead of overflowing.
    EXPECT_EQ(date.AddDays(1e300).Year(), 9999);
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01-01 25:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    // A fixed offset keeps the result free of the machine's time zone: 00:35 UTC becomes 08:35.
    FixUtcOffset(TimeSpan(8, 0, 0));
    EXPECT_EQ(date.ToLocal().Hour(), 8);
    EXPECT_EQ(date.ToLocal().ToUtc(), date);
}

TEST(Utf8, CountsUtf16UnitsAndSurvivesBadBytes) {
    const std::string text = "a星🚀b";
    // Lengths and positions count UTF-16 units, so the rocket takes two: 1 + 1 + 2 + 1 makes 5.
    EXPECT_EQ(utf8::Length(text), 5);
    EXPECT_EQ(utf8::Substring(text, 1, 2), "星");
    EXPECT_EQ(utf8::Substring(text, 2), "🚀b");
    EXPECT_EQ(utf8::FromUtf16(utf8::ToUtf16(text)), text);
    // In turn: a sequence cut short, an overlong zero, a lone surrogate and a byte that UTF-8
    // never uses.
    for (const char* bad : {"\xE6\x98", "\xC0\x80", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(utf8::IsValid(bad));
}

TEST(Utf8, FitBytesCutsBetweenLettersAndBeforeHalfATag) {
    // The limit is in bytes, but the cut falls between whole letters as they are seen. Seven
    // syllables take 21 bytes, so a limit of 20 keeps six, or 18 bytes. An emoji with its skin
    // tone, a flag's two halves and a joined pair stay whole or go whole. After <color=red>적, 14
    // bytes, the closing tag needs 8 more and only 6 are left, so all of it goes.
    const struct {
        const char* text;
        size_t bytes;
        const char* kept;
    } cases[] = {
        {"가나다라마바사", 20, "가나다라마바"},
        {"abc", 3, "abc"},
        {"<color=red>적</color>", 20, "<color=red>적"},
        {"[b]기지[/b]", 11, "[b]기지"},
        {"a[b]", 2, "a"},
        // Typed open, the tag is the player's own text and stays as far as it fits.
        {"<colour red and more", 10, "<colour re"},
        {"ab👍🏽", 7, "ab"},
        {"🇰🇷🇰🇷", 12, "🇰🇷"},
        {"a👨‍👩", 8, "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::FitBytes(c.text, c.bytes), c.kept) << c.text;
}

TEST(Strings, SplitKeepsOrDropsEmptyParts) {
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(Split("a--b--", "--", EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Replace("aXXbXX", "XX", "X"), "aXbX");
}

TEST(Strings, KoreanParticlesFitTheSyllableBeforeThem) {
    struct Case {
        std::string_view text, chosen;
    };
    // The last sound before the particle decides: 부 ends in a vowel and takes 는, 집 ends in a
    // consonant and takes 으로, but 길 ends in ㄹ and takes 로. Where that sound is unknown, as after
    // Latin letters or at the start of the text, both forms stay.
    const Case cases[] = {
        {"100 크레딧을(를) 사용하시겠습니까?", "100 크레딧을 사용하시겠습니까?"},
        {"사령부이(가) 레벨 2에 도달했습니다.", "사령부가 레벨 2에 도달했습니다."},
        {"철이(가) 50 더 필요합니다.", "철이 50 더 필요합니다."},
        {"함대와(과)의 전투, 기지와(과)의 전투", "함대와의 전투, 기지와의 전투"},
        {"본부은(는) 길(으)로 집(으)로", "본부는 길로 집으로"},
        {"Borin Thorne와(과)의 전투", "Borin Thorne와(과)의 전투"},
        {"10K을(를) 받았습니다 (3/5)", "10K을(를) 받았습니다 (3/5)"},
        // A number takes the particle of the syllable it is read with: 백, 이, 일, 천, 만, 영, 오.
        {"경험치 100을(를), 편성 2이(가), 1(으)로", "경험치 100을, 편성 2가, 1로"},
        {"1,000은(는) 20,000과(와) 0이(가)", "1,000은 20,000과 0이"},
        {"1.5을(를) 3(으)로", "1.5를 3으로"},
        {"(를) 앞에 아무것도 없음", "(를) 앞에 아무것도 없음"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ChooseKoreanParticles(c.text), c.chosen) << c.text;
}

TEST(Hash, MatchesKnownValues) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
    // The byte 0xFF begins with six set bits, which gives the slash, and five bytes need one
    // padding sign.
    EXPECT_EQ(ToBase64("\xFFgame"), "/2dhbWU=");
    EXPECT_EQ(FromBase64("/2dhbWU="), "\xFFgame");
    EXPECT_EQ(Hash128::Parse(Hash128::Of("x").ToString()), Hash128::Of("x"));
}

TEST(Hash, Md5MatchesTheReferenceDigests) {
    // The lengths cross the one-block padding limit of 55 bytes and a whole block.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("\xE4\xB8\xAD\0z", 5), "44db78ed04f166a7190ada04bf99ebff"},
    };
    // The last text gives its length of 5 outright, so the zero byte inside it is hashed instead
    // of ending it.
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(ToHex(Md5(text)), digest) << text.size() << " bytes";
    }
}

TEST(Csv, ReadsQuotesAndPointsAtMistakes) {
    const CsvTable table = ParseCsv("# note\nid, text\r\n1, \"a,\n\"\"b\"\"\"\n\n2\n");
    EXPECT_THAT(table.rows.at(0).cells, ElementsAre("1", "a,\n\"b\""));
    // A row shorter than the header is filled up with empty cells.
    EXPECT_THAT(table.rows.at(1).cells, ElementsAre("2", ""));
    // Lines are counted in the file, not in rows: the note, the header, two lines of the quoted
    // cell and the blank line come before.
    EXPECT_EQ(table.rows.at(1).line, 6);
    for (const char* text : {"a\n1,2", "a\n\"open", "a\n\"x\"y"}) {
        EXPECT_THAT([&] { ParseCsv(text, "t.csv"); }, ThrowsMessage<ParseError>(HasSubstr("t.csv:2:"))) << text;
    }
}

}  // namespace
}  // namespace engine
