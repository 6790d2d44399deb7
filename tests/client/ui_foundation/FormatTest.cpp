/*
 * Pins the exact texts that the game writes for numbers, durations, dates, shares, prices and
 * names, language by language. Plain tests call the formatters directly, while those on TableTexts
 * run on the window fixture, where the game's tables supply the words. The language is shared by
 * the whole process: a test that switches it must do so before it formats and put English back at
 * its end, or later tests would read another language's marks.
 */
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"

#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/FontLoader.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/records/MapRecords.h"
#include "harness/ExpectedError.h"
#include "platform/base/Strings.h"

namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// Both texts of a pair are made before the first comparison, so all the calls in one list run
// under the same language and game state.
void ExpectAll(Cases cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, Numbers) {
    // The formatters differ in rounding and grouping. ValueFormat rounds 9.96 to 10.0 at one
    // decimal, but cuts 2.7 to 2 at none; ValueToSIPrefix cuts too, so 1999 is 1.9K and not 2.0K.
    // ValueFormat and ValueToSIPrefix leave -5000 ungrouped, where LongValueFormat groups a
    // negative. ValueToApostrophe sets at most two marks, hence 1234,567,890. The second argument
    // of CovertValue picks the form: 3600 with 1 is divided by 60, and 1550 with 3 by 100 to give
    // 15.50%.
    ExpectAll({
        {Format::ValueFormat(999), "999"},
        {Format::ValueFormat(1234567), "1,234,567"},
        {Format::ValueFormat(-5000), "-5000"},
        {Format::LongValueFormat(0), "0"},
        {Format::UIntValueFormat(0), ""},
        {Format::UIntValueFormat(4'000'000'000), "4,000,000,000"},
        {Format::LongValueFormat(-1234567), "-1,234,567"},
        {Format::ValueFormat(9.96f, 1), "10.0"},
        {Format::ValueFormat(1234.5f, 2), "1,234.50"},
        {Format::ValueFormat(2.7f, 0), "2"},
        {Format::ValueFormat(2.7f, 3), ""},
        {Format::ValueToSIPrefix(1999), "1.9K"},
        {Format::ValueToSIPrefix(2'500'000'000), "2.5G"},
        {Format::ValueToSIPrefix(-5000), "-5000"},
        {Format::ValueToApostrophe(-123), "-123"},
        {Format::ValueToApostrophe(-123456), "-123,456"},
        {Format::ValueToApostrophe(1234567890), "1234,567,890"},
        {Format::ValueToString(0.5f), ".50"},
        {TableValueFormat::CovertValue(3600, 1), "60"},
        {TableValueFormat::CovertValue(9999, 2), "9,999"},
        {TableValueFormat::CovertValue(12500, 2), "12.5K"},
        {TableValueFormat::CovertValue(1550, 3), "15.50%"},
        {TableValueFormat::CovertValue(12.5f, 0), "12.50"},
    });
    // The parts between commas are read as groups of thousands, whatever their length: 1 * 1000 +
    // 5 = 1005.
    EXPECT_EQ(Format::FormatStringToValue("1,5"), 1005);
    EXPECT_THROW(Format::FormatStringToValue("1,x"), engine::ParseError);
    // Positions are held within the map of 100 by 200 before they are divided by the cell of 10:
    // -3 becomes 0, and 250 becomes 200, then 20.
    EXPECT_EQ(Format::GetMapBigPoint(-3, 250, 100, 200, 10, 10), Point(0, 20));
    // The way back multiplies by the cell and holds the result to the map: 12 * 10 = 120 is cut to
    // 100, while 3 * 10 = 30 stands.
    EXPECT_EQ(Format::GetMapDetailPoint(12, 3, 100, 200, 10, 10), Point(100, 30));
}

TEST(Format, NumbersTakeTheMarksOfThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* grouped;
        const char* decimals;
        const char* prefixed;
        const char* filled;
    };
    // The name A.B and the plain {3} are in the pattern to show that Fill changes marks only in
    // the numbers it formats, and does not swap points and commas across the finished text.
    for (const Case& c : {Case{"EN", "3,600", "1,234.50", "29.0K", "4,940 at 1352.25 by A.B, 7"},
                          Case{"DE", "3.600", "1.234,50", "29,0K", "4.940 at 1352,25 by A.B, 7"},
                          Case{"FR", "3\u00A0600", "1\u00A0234,50", "29,0K", "4\u00A0940 at 1352,25 by A.B, 7"},
                          Case{"JP", "3,600", "1,234.50", "29.0K", "4,940 at 1352.25 by A.B, 7"}}) {
        SysPlugin::Sys_SetLanguage(c.language);
        // A table's text writes its numbers by a specifier in the language's marks too; a name keeps its own.
        EXPECT_EQ(Format::Fill("{0:N0} at {1:0.00} by {2}, {3}", 4940, 1352.25, "A.B", 7), c.filled) << c.language;
        EXPECT_EQ(Format::ValueFormat(3600), c.grouped) << c.language;
        EXPECT_EQ(Format::LongValueFormat(3600), c.grouped) << c.language;
        EXPECT_EQ(Format::ValueFormat(1234.5f, 2), c.decimals) << c.language;
        EXPECT_EQ(Format::ValueToSIPrefix(29'000), c.prefixed) << c.language;
    }
    SysPlugin::Sys_SetLanguage("EN");
}

// A Korean text gives both forms of a particle after a place, "{0}을(를)", and the fill writes the one that the word
// put there takes, as it is read: after a coloured name its last syllable, after a number the syllable it is read
// with. A Latin word or a sign keeps both, and so does every other language's text.
TEST(Format, AKoreanParticleTakesTheFormOfTheWordFilledInBeforeIt) {
    struct Case {
        const char *language, *pattern, *word, *filled;
    };
    // The choice hangs on whether the last syllable ends in a consonant: 사령부 does not and takes 를,
    // 공장 does and takes 을. For 으로 and 로 a final ㄹ counts as open, so 서울 and 별 take 로, in either
    // spelling of the pair. 1,000 is read 천 and 3 is read 삼, both closed. Markup between word and
    // particle is passed over, but [x] is no markup, so it counts as a sign and both forms stay.
    const Case cases[] = {
        {"KR", "{0}을(를) 업그레이드합니다.", "사령부", "사령부를 업그레이드합니다."},
        {"KR", "{0}을(를) 업그레이드합니다.", "헬륨 공장", "헬륨 공장을 업그레이드합니다."},
        {"KR", "{0}이(가) 도착했습니다.", "함대", "함대가 도착했습니다."},
        {"KR", "{0}은(는) 강해집니다.", "기지", "기지는 강해집니다."},
        {"KR", "{0}와(과) 싸웁니다.", "해적", "해적과 싸웁니다."},
        {"KR", "{0}으로(로) 이동", "서울", "서울로 이동"},
        {"KR", "{0}(으)로 불립니다.", "별", "별로 불립니다."},
        {"KR", "[FFD700]{0}[-]을(를) 얻었습니다.", "크레딧", "[FFD700]크레딧[-]을 얻었습니다."},
        {"KR", "{0}이(가) 공격했습니다.", "[b]김철수[/b]", "[b]김철수[/b]가 공격했습니다."},
        {"KR", "경험치 {0}을(를) 얻었습니다.", "1,000", "경험치 1,000을 얻었습니다."},
        {"KR", "{0}이(가) 남았습니다.", "3", "3이 남았습니다."},
        {"KR", "{0}이(가) 공격했습니다.", "Vega", "Vega이(가) 공격했습니다."},
        {"KR", "{0}을(를) 얻었습니다.", "50%", "50%을(를) 얻었습니다."},
        {"KR", "[FFD700]{0}[-]을(를) 얻었습니다.", "[x]", "[FFD700][x][-]을(를) 얻었습니다."},
        {"JP", "{0}을(를)", "사령부", "사령부을(를)"},
        {"EN", "{0}이(가) 집(으)로", "함대", "함대이(가) 집(으)로"},
    };
    for (const Case& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        EXPECT_EQ(Format::Fill(c.pattern, c.word), c.filled) << c.language << " " << c.pattern << " " << c.word;
    }
    SysPlugin::Sys_SetLanguage("EN");
}

TEST(Format, TextsWithoutAHub) {
    // These run without the window fixture, so the formatters fall back on built-in texts. 90061
    // is 86400 + 3600 + 60 + 1, one of each unit; on the fixture the same call writes "1d
    // 01:01:01". SecondsFormat2 has no days and lets the hours run on to 100. The byte text holds
    // four hex digits a character, low byte first: 4800 is H and 6900 is i.
    ExpectAll({
        {Format::GetTextData(20), "SysPlugin is NULL"},
        {Format::SecondsFormat_WithString(90061), "01:01:01:01"},
        {Format::SecondsPassFormat_WithString(7200), "2 hrs ago"},
        {Format::SecondsFormat2(360000), "100:00:00"},
        {Format::FormatStringToHalf("Ａ１\u3000b"), "A1 b"},
        {Format::GetByteTextToString("48006900"), "Hi"},
    });
    // Three digits do not make up a whole character, which is an error and not a shortened text.
    EXPECT_THROW(Format::GetByteTextToString("486"), engine::ParseError);
}

TEST(Format, NamesAreJudgedByCharacterNotByByte) {
    // The second byte of "à" is that of the no-break space.
    for (const char* name : {"", "Nova7", "voilà", "星"}) EXPECT_TRUE(Format::IsLegalName(name)) << name;
    // Spaces of every width tried here, the underscore and the full stop are refused, wherever the
    // rest of the name is fine.
    for (const char* name : {"a b", "a_b", "a.", "a\u00A0", "a\u3000"}) EXPECT_FALSE(Format::IsLegalName(name)) << name;
}

TEST(Format, AFaultyPatternIsShownAsItIs) {
    // A named object, so that it lives to the end of the test; a temporary would be gone before
    // the fills below.
    const ExpectedError error("cannot be filled");
    // The first pattern asks for a second value that is not given, the second never closes its
    // place. The whole pattern comes back, not a half-filled "3 of {1}".
    ExpectAll({{Format::Fill("{0} of {1}", 3), "{0} of {1}"}, {Format::Fill("{0", 3), "{0"}});
}

using TableTexts = WindowTest;

TEST_F(TableTexts, DurationsChangeUnitAtTheirBounds) {
    // Read once, so that both deadlines below count from the same moment. One that has passed
    // gives 00:00 and no negative time.
    const int now = static_cast<int>(SysPlugin::GetServerTime());
    // SecondsFormat1 cuts down to one unit and keeps minutes up to two hours and hours up to two
    // days: 7199 / 60 gives 119m, 172799 / 3600 gives 47h. WholeDuration takes the largest unit
    // that divides the time evenly, so 5400 is 90m and 90000 is 25h; 3601 divides by none but the
    // second and is still cut to 60m.
    ExpectAll({
        {Format::SecondsFormat1(59), "59sec(s)"},
        {Format::SecondsFormat1(7199), "119m"},
        {Format::SecondsFormat1(172799), "47h"},
        {Format::SecondsFormat1(172800), "2d"},
        {Format::WholeDuration(3600), "1h"},
        {Format::WholeDuration(5400), "90m"},
        {Format::WholeDuration(86400), "1d"},
        {Format::WholeDuration(90000), "25h"},
        {Format::WholeDuration(3601), "60m"},
        {Format::WholeDuration(45), "45sec(s)"},
        {Format::SecondsFormat3(5400), "90:00"},
        {Format::SecondsFormat3(7200), "2h"},
        {Format::SecondsFormat_WithString(3725), "01:02:05"},
        {Format::SecondsFormat_WithString(90061), "1d 01:01:01"},
        {Format::SecondsPassFormat_WithString(120), "2 min ago"},
        {Format::SecondsPassFormat_WithString(20), "Just now"},
        {Format::ToRemainTimeString(now - 5), "00:00"},
        {Format::ToRemainTimeString(now + 65), "01:05"},
    });
}

TEST_F(TableTexts, ASpeedUpsLengthOnItsIconIsWrittenInThePlayersLanguage) {
    // A function and not a list made once, because the texts must be built anew after each switch
    // of language.
    const auto lengths = [] {
        std::vector<std::string> all;
        for (int id = 3101; id <= 3105; ++id)
            all.push_back(Format::CovertSpeedUpValue(*SysPluginData::GetItemData(id)));
        return engine::Join(all, " | ");
    };
    // The first entry spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it convert to that type. The fourth item stays at 60 minutes and is not turned
    // into an hour.
    for (const auto& [language, written] : {std::pair{"EN", "1 m | 5 m | 15 m | 60 m | 8 h"},
                                            {"JP", "1分 | 5分 | 15分 | 60分 | 8時間"},
                                            {"RUS", "1 м | 5 м | 15 м | 60 м | 8 ч"}}) {
        SysPlugin::Sys_SetLanguage(language);
        EXPECT_EQ(lengths(), written) << language;
    }
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(TableTexts, ShortTimesAndMonthsAreInThePlayersWordsAndAnElapsedTimeStandsWhereTheLanguagePutsItsAgo) {
    const struct {
        const char *language, *ago, *seconds, *march;
    } cases[] = {{"EN", "35 min ago", "45sec(s)", "MAR"},
                 {"JP", "35分前", "45秒", "3月"},
                 {"THA", "35\u00a0นาทีที่แล้ว", "45\u00a0วินาที", "มี.ค."},
                 {"RUS", "35 мин назад", "45 сек.", "МАР"},
                 {"DE", "vor 35 Min.", "45 Sek.", "MÄR"},
                 {"FR", "il y a 35 min", "45 s", "MARS"}};
    for (const auto& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        // German and French put words before the number, so the elapsed time has to come from a
        // whole pattern per language, not from a number with an ending.
        EXPECT_EQ(Format::SecondsPassFormat_WithString(35 * 60), c.ago) << c.language;
        EXPECT_EQ(Format::SecondsFormat1(45), c.seconds) << c.language;
        EXPECT_EQ(Format::GetMonthString(3), c.march) << c.language;
        // Months count from 1, so 13 lies past December; it does not wrap round to January.
        EXPECT_EQ(Format::GetMonthString(13), "") << c.language;
    }
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(TableTexts, ADayIsWrittenInTheOrderAndWithTheSignsOfThePlayersLanguage) {
    const struct {
        const char *language, *dayAndTime, *mailDay, *withYear;
    } cases[] = {
        {"EN", "01/05 09:30", "01/05", "2026/01/05 09:30"},   {"JP", "01/05 09:30", "01/05", "2026/01/05 09:30"},
        {"DE", "05.01. 09:30", "05.01.", "05.01.2026 09:30"}, {"FR", "05/01 09:30", "05/01", "05/01/2026 09:30"},
        {"RUS", "05.01 09:30", "05.01", "05.01.2026 09:30"},  {"THA", "05/01 09:30", "05/01", "05/01/2026 09:30"},
        {"TUR", "05.01 09:30", "05.01", "05.01.2026 09:30"},  {"KR", "01/05 09:30", "01/05", "2026/01/05 09:30"}};
    // 5 January 2026, 09:30 UTC.
    constexpr uint32_t kFifthOfJanuary = 1767605400;
    for (const auto& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        // Month comes before day in the arguments whatever the language writes first. Day 5 and
        // month 1 differ, so a swap of the two shows.
        EXPECT_EQ(Format::DayAndTime(1, 5, 9, 30), c.dayAndTime) << c.language;
        EXPECT_EQ(ReportUtil::GetDateStr(kFifthOfJanuary), c.mailDay) << c.language;
        EXPECT_EQ(Format::DateAndTime(2026, 1, 5, 9, 30), c.withYear) << c.language;
        // Shares its expected text with the line above: a date put together from its parts and one
        // read from a time stamp must not drift apart.
        EXPECT_EQ(ReportUtil::GetDateTimeStr3(kFifthOfJanuary), c.withYear) << c.language;
    }
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(TableTexts, AnItemIsNamedAfterItsBuff) {
    // A digit and no brace together mean that the buff's value was filled into the name and no
    // place was left open.
    EXPECT_THAT(TableValueFormat::_TableValueFormat_ItemData_Name(1101), testing::ContainsRegex("[0-9]"));
    EXPECT_THAT(TableValueFormat::_TableValueFormat_ItemData_Name(1101), testing::Not(testing::HasSubstr("{")));
    EXPECT_EQ(TableValueFormat::_TableValueFormat_ItemData_Name(987654), "");
}

TEST_F(TableTexts, AMissingFontFallsBackOnTheDefault) {
    // A line gives a language its regular and then its bold font, and may end in either kind of
    // line break. Lost names a font that does not exist.
    const FontLoader fonts("EN=GOTHIC,HEADING\r\nDE=HEADING,Lost\nFR=HEADING");
    const auto regular = fonts.GetRegularFont("EN");
    // Stops here on a null font, since the comparisons with the default below would also hold
    // between two nulls.
    ASSERT_TRUE(regular);
    EXPECT_NE(fonts.GetRegularFont("DE"), regular);
    EXPECT_EQ(fonts.GetBoldFont("DE"), regular);
    // One name is not enough for a line to count: French names HEADING and still gets the default,
    // though German gets HEADING from its full line.
    EXPECT_EQ(fonts.GetRegularFont("FR"), regular);
    EXPECT_TRUE(FontLoader::Instance().GetBoldFont());
}

}  // namespace

namespace {

// Every language of the picker writes the numbers, shares, captions and dates that the game puts together by its
// readers' rules, and a language added to the picker must say how it writes them.
TEST_F(TableTexts, EveryLanguageOfThePickerWritesWhatTheGameAssemblesAsItsReadersDo) {
    constexpr std::string_view kSpace = "\u00A0";
    // One row for each language, found by its code. Turkish puts the percent sign first, even
    // before the minus; French sets a space before the colon, and Chinese and Japanese use a
    // full-width one.
    const struct Case {
        std::string language, grouped, share, loss, captioned, date, dateAndTime, price;
    } cases[] = {
        {"EN", "5,000", "12.5%", "-100.0%", "Power: 4,400", "2026/01/05", "2026/01/05 09:30", "$1,234.50"},
        {"CH", "5,000", "12.5%", "-100.0%", "Power：4,400", "2026/01/05", "2026/01/05 09:30", "$1,234.50"},
        {"CN", "5,000", "12.5%", "-100.0%", "Power：4,400", "2026/01/05", "2026/01/05 09:30", "$1,234.50"},
        {"JP", "5,000", "12.5%", "-100.0%", "Power：4,400", "2026/01/05", "2026/01/05 09:30", "$1,234.50"},
        {"KR", "5,000", "12.5%", "-100.0%", "Power: 4,400", "2026/01/05", "2026/01/05 09:30", "$1,234.50"},
        {"DE", "5.000", "12,5 %", "-100,0 %", "Power: 4.400", "05.01.2026", "05.01.2026 09:30", "1.234,50 $"},
        {"FR", "5 000", "12,5 %", "-100,0 %", "Power : 4 400", "05/01/2026", "05/01/2026 09:30", "1 234,50 $"},
        {"ESP", "5.000", "12,5 %", "-100,0 %", "Power: 4.400", "05/01/2026", "05/01/2026 09:30", "1.234,50 $"},
        {"RUS", "5 000", "12,5 %", "-100,0 %", "Power: 4 400", "05.01.2026", "05.01.2026 09:30", "1 234,50 $"},
        {"PRT", "5.000", "12,5%", "-100,0%", "Power: 4.400", "05/01/2026", "05/01/2026 09:30", "$ 1.234,50"},
        {"THA", "5,000", "12.5%", "-100.0%", "Power: 4,400", "05/01/2026", "05/01/2026 09:30", "$1,234.50"},
        {"IDN", "5.000", "12,5%", "-100,0%", "Power: 4.400", "05/01/2026", "05/01/2026 09:30", "$1.234,50"},
        {"VN", "5.000", "12,5%", "-100,0%", "Power: 4.400", "05/01/2026", "05/01/2026 09:30", "1.234,50 $"},
        {"TUR", "5.000", "%12,5", "%-100,0", "Power: 4.400", "05.01.2026", "05.01.2026 09:30", "$1.234,50"},
        {"ITA", "5.000", "12,5%", "-100,0%", "Power: 4.400", "05/01/2026", "05/01/2026 09:30", "1.234,50 $"},
    };
    // The tables write a no-break space as a space, for reading.
    const auto spaced = [&](std::string text) { return engine::Replace(text, kSpace, " "); };
    const std::vector<std::string> codes = PickerLanguages();
    // With no languages the loop would check nothing and the test would pass.
    ASSERT_FALSE(codes.empty());
    for (const std::string& code : codes) {
        const auto c = std::ranges::find(cases, code, &Case::language);
        // Ends the test at a language without a row, as c is dereferenced from here on.
        ASSERT_NE(c, std::end(cases)) << code << " is offered and has no rules here";
        SysPlugin::Sys_SetLanguage(code);
        // Only the result is spaced, so these rows accept either kind of space; the test of the
        // language's marks above holds French to the no-break one.
        EXPECT_EQ(spaced(Format::ValueFormat(5000)), c->grouped) << code;
        // The value is already in hundredths: 12.5 means 12.5%, not 0.125. The second argument is
        // the number of decimals, kept even for a whole -100.
        EXPECT_EQ(spaced(Format::Percent(12.5, 1)), c->share) << code;
        EXPECT_EQ(spaced(Format::Percent(-100, 1)), c->loss) << code;
        EXPECT_EQ(spaced(Format::Captioned("Power", Format::ValueFormat(4400))), c->captioned) << code;
        // The store's price, in the store's currency.
        EXPECT_EQ(spaced(Format::StorePrice("$1,234.50")), c->price) << code;
        // Compared without spacing, so the gap between date and time must be an ordinary space.
        EXPECT_EQ(Format::Date(2026, 1, 5), c->date) << code;
        EXPECT_EQ(Format::DateAndTime(2026, 1, 5, 9, 30), c->dateAndTime) << code;
        EXPECT_TRUE(c->dateAndTime.starts_with(c->date)) << code;
        // The translations write their own shares by the same rules, and are still read as shares.
        constexpr TextId kDefenceBonus{1093389815};
        const std::string bonus = Format::Fill(Format::GetTextData(kDefenceBonus), 5);
        // Compares the sign's place and spacing in the translated text with what Percent writes in
        // code, so that a translation cannot differ from the rest of the game.
        EXPECT_TRUE(bonus.ends_with(Format::Percent(5))) << code << ": " << bonus;
        // Asked of the pattern before it is filled, while the place for the number still stands
        // beside the sign.
        EXPECT_TRUE(Format::WritesPercent(Format::GetTextData(kDefenceBonus))) << code;
    }
    // A price that the store wrote otherwise is its own, and stays as it reads.
    SysPlugin::Sys_SetLanguage("FR");
    // French would move the sign and change the marks of "$1,234.50", so a price that comes back
    // unchanged here was left alone on purpose, not for want of a rule.
    for (const std::string_view own : {"9,99 €", "US$ 9.99 / month", "", "Free"})
        EXPECT_EQ(Format::StorePrice(own), own);
    SysPlugin::Sys_SetLanguage("EN");
}

}  // namespace
