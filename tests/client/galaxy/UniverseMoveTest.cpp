/*
 * Checks the rules of a move between maps: a map's status, which numbered conditions fail, and the
 * texts for a move, a refusal or a cooldown. The rule tests pass plain numbers and a callback that
 * answers in the core's place, while the text tests run on the window fixture and read the game's
 * texts.
 */
#include <map>

#include "client/galaxy/map_events/universe/UniverseMoveRules.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

namespace Rules = UniverseMoveRules;
using State = Rules::ServerState;

TEST(UniverseMoveRules, AMapsStatusComesFromItsDensityThenItsAge) {
    struct Case {
        bool open;
        int density, age;
        State expected;
    };
    // Crowded from density 2; public after 60 days.
    const Case cases[] = {
        {true, 0, 0, State::Protected}, {true, 1, 60, State::Protected}, {true, 1, 61, State::Public},
        {true, 2, 0, State::Private},   {true, 2, 400, State::Private},  {false, 0, 400, State::Private},
    };
    // A closed map, or one of density 2 or more, is Private whatever its age. Below that, age 60
    // is still Protected and 61 is Public.
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::StatusOf(c.open, c.density, c.age, 2, 60), c.expected) << c.density << " " << c.age;
    }
}

/// Answers condition k with the result that `results` holds for it, 0 meaning it holds.
Rules::Conditions Answer(std::map<int, int> results) {
    // A condition missing from `results` reads as 0 through the map's operator[], so it holds, and
    // a test names only the failures.
    return Rules::Check([&](int condition, int& result) {
        result = results[condition];
        return result == 0;
    });
}

TEST(UniverseMoveRules, TheNewcomersLimitsOfTheFirstConditionCountAsTheSecond) {
    EXPECT_EQ(Rules::Failed(Answer({})), "");
    EXPECT_EQ(Rules::Failed(Answer({{1, 301}})), "1");
    // Results 310 and 311 of condition 1 are reported as 2 instead of 1, while 301 and 5 stay with
    // 1.
    EXPECT_EQ(Rules::Failed(Answer({{1, 310}})), "2");
    EXPECT_EQ(Rules::Failed(Answer({{1, 311}})), "2");
    EXPECT_EQ(Rules::Failed(Answer({{1, 310}, {4, 1}})), "2,4");
    EXPECT_EQ(Rules::Failed(Answer({{1, 5}, {3, 1}, {5, 1}, {6, 1}})), "1,3,5,6");
    // The core is never asked about the second condition: it has no question of its own.
    bool askedSecond = false;
    Rules::Check([&](int condition, int&) { return !(askedSecond |= condition == 2); });
    EXPECT_FALSE(askedSecond);
}

TEST(UniverseMoveRules, TheTextOfAMoveFollowsCooldownLevelAndItems) {
    EXPECT_EQ(Rules::TextKind(0, 8, 8, 1), 1);
    EXPECT_EQ(Rules::TextKind(0, 9, 8, 1), 2);
    EXPECT_EQ(Rules::TextKind(0, 8, 8, 0), 2);
    // A running cooldown outranks the rest: level 1 and 5 items would pass by themselves.
    EXPECT_EQ(Rules::TextKind(1, 1, 8, 5), 3);
}

TEST(UniverseMoveRules, AFailedMovesCodeNamesItsRefusal) {
    // Codes 511 and 528 are added to 999990000, 529 has a text of its own, and the neighbours 510
    // and 530 get the general one.
    EXPECT_EQ(Rules::ErrorText(511), 999990511);
    EXPECT_EQ(Rules::ErrorText(528), 999990528);
    EXPECT_EQ(Rules::ErrorText(529), 202010012);
    for (const int unknown : {0, 301, 510, 530, -1}) EXPECT_EQ(Rules::ErrorText(unknown), 199000099) << unknown;
}

class UniverseTexts : public WindowTest {};

TEST_F(UniverseTexts, TheCooldownIsWrittenInTheLargestUnitThatFits) {
    EXPECT_EQ(Rules::CoolDownText(59), Format::Text(100000011, "00", "59"));
    EXPECT_EQ(Rules::CoolDownText(3600), Format::Text(100000004, "01", "00", "00"));
    EXPECT_EQ(Rules::CoolDownText(86400 + 3600 + 61), Format::Text(100000009, "1", "01", "01", "01"));
    // Compares with literal words, since the checks above build both sides from the same texts.
    EXPECT_EQ(Rules::CoolDownText(59), "00:59");
}

TEST_F(UniverseTexts, ARefusalForTheResourcesHeldNamesEachOneOverItsLimitWithTheLimit) {
    // Kinds and limits alternate. An amount equal to its limit passes, so 5,000,000 of kind 1
    // gives no words and 5,000,001 does; the words give the limit, not the amount held.
    const std::vector<int> limits{1, 5'000'000, 2, 5'000'000, 3, 2'500'000};
    const struct {
        std::map<int, int> held;
        std::string words;
    } cases[] = {
        {{{1, 5'000'000}, {2, 10}, {3, 0}}, ""},
        {{{1, 90'000'000}}, "at most 5,000,000 Helium-3, as much as a move may carry"},
        {{{1, 5'000'001}, {3, 2'500'001}},
         "at most 5,000,000 Helium-3 and 2,500,000 Gold, as much as a move may carry"},
    };
    for (const auto& [held, words] : cases) {
        const std::string over =
            Rules::OverCarryLimit(limits, [&held](int kind) { return held.contains(kind) ? held.at(kind) : 0; });
        EXPECT_EQ(over, words);
        Rules::Conditions conditions{};
        conditions.fill(true);
        conditions[4] = false;
        EXPECT_EQ(Rules::FailedInWords(conditions, over),
                  over.empty() ? "no more resources than a move may carry" : over);
    }
}

TEST_F(UniverseTexts, TheMoveCallsItsItemByTheItemsOwnNameInEveryLanguage) {
    constexpr int kGalaxyJump = 215;
    // The move's cost, the refusal that lacks it and the count held.
    constexpr TextId kNamingTheItem[] = {202010017, 202010030, 202010042};
    for (const std::string& code : PickerLanguages()) {
        SysPlugin::Sys_SetLanguage(code);
        const std::string name = TableValueFormat::_TableValueFormat_ItemData_Name(kGalaxyJump);
        // An empty name would be found in any text, and the search below would prove nothing.
        ASSERT_FALSE(name.empty()) << code;
        for (const TextId text : kNamingTheItem) {
            const std::string words = Format::GetTextData(text);
            EXPECT_NE(words.find(name), std::string::npos) << code << ": " << words << " does not say " << name;
        }
    }
    // The language set in the loop stays in force after it, so English is put back.
    SysPlugin::Sys_SetLanguage("EN");
}

}  // namespace
