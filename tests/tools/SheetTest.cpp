/*
 * Pins down what formulas in braces expand to and how ParseSheet turns text into rows. The first
 * test calls ExpandFormulas with a made-up lookup, while the others go through ParseSheet, where
 * columns and variables supply the names. A mistake must be reported with its file and line.
 */
#include "content_builder/sources/Sheet.h"

#include <gmock/gmock.h>

#include "content_builder/sources/Formula.h"

namespace builder {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Formula, ExpandsEachKindOfExpression) {
    const NameLookup lookup = [](const std::string& name) { return name == "lv" ? "3" : "Dock"; };
    // Powers group from the right and bind tighter than the minus sign: 2^lv^2 is 2^9 = 512 and
    // -2^2 is -4. Without a format, 7/2 rounds to 4. Placeholders such as {0} must come through
    // untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"{1+2*lv}", "7"},
        {"{10-4-3}", "3"},
        {"{2^lv^2} {-2^2}", "512 -4"},
        {"{7/2} {7/2:2}", "4 3.50"},
        {"{nice(12345)}", "12000"},
        {"{nice(124097, 3)}", "124000"},
        {"{nice(714, 3)}", "714"},
        {"{if(lv>=3 && lv!=4, min(9,5,7), 0)}", "5"},
        {"{pick(lv, 4, 5, 6)}", "6"},
        {"{name} Lv.{0} {1:D2}", "Dock Lv.{0} {1:D2}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ExpandFormulas(text, lookup), expected) << text;
}

TEST(Sheet, MakesASeriesFromOneLine) {
    const std::vector<Row> rows = ParseSheet(R"(
        # Helper columns feed formulas and are dropped.
        type, _max, note,               time
        @each lv=1.._max
        @set id={type*100+lv}
        @set time={max(60, id)}
        1,    2,    "a, ""b""\nc"
        2,    1,    ,                   5
    )",
                                             "t.csv");

    ASSERT_EQ(rows.size(), 3u);
    // This is lv=2 of the first line: id is 1*100+2 = 102, and time is max(60, 102).
    EXPECT_EQ(rows[1].ToString(), "type=1\nnote=a, \"b\"\nc\ntime=102\nid=102\n");
    // The line's own time of 5 beats the @set value, and its empty note is left out.
    EXPECT_EQ(rows[2].ToString(), "type=2\ntime=5\nid=201\n");
    EXPECT_EQ(rows[2].place.line, 8);
}

TEST(Sheet, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,2,3", "3 cells under 2 columns"},
        {"\"open,2", "quote"},
        {"{c+1},2", "no column or variable c"},
        {"{b},{a}", "depends on itself"},
        {"{1/0},2", "no finite value"},
        {"{pick(3,1)}", "no finite value"},
        {"{(1+},2", "missing"},
        {"@every x", "expected @each"},
        {"@each x=5", "first..last"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([line] { ParseSheet(std::string("a,b\n\n") + line, "t.csv"); },
                    ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("t.csv:3"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace builder
