/*
 * Checks which names lords and guilds may take, and that a refused name costs nothing. Each test
 * starts with 5000 credits, and the refusal tables compare the balance with that figure after
 * every attempt, so one wrong charge shows at the row that caused it. Names already in use come
 * from the galaxy's own neighbour and guilds. A further test compares the core's count of changes
 * before and after, to tell requests that only read from those that alter the world.
 */
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/facades/GalaxyTest.h"
#include "core_api/Entry.h"
#include "core_api/Resource.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Strings.h"

#include <sstream>
#include <utility>

namespace {

using Guild = SysPluginGuild;

constexpr int64_t kNeighbour = 900'000'001;
constexpr int kCredits = ResourceType::CREDIT;
constexpr int kBadGuildName = 606, kBadGuildTag = 607, kGuildNameTaken = 608, kGuildTagTaken = 609;
constexpr uint16_t kBadge[] = {1, 2, 3, 4, 5, 0};

class Names : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        // Set after the base has prepared the galaxy; the tests compare against exactly this
        // amount.
        Offline("SetAmount", kCredits, 5000);
    }
    static int Held(int id) { return core_api::GamePlayer_GetResourceValue(id); }
    static int Rename(const std::string& name) {
        return Answer([&](auto answer) { return SysPluginLord::SetName(0, name, answer, true); });
    }
    static int Found(const std::string& name, const std::string& tag) {
        return Answer([&](auto answer) { return Guild::CreateGuild(name, tag, 6, kBadge, "Hello", 1, true, answer); });
    }
    static int Quit() {
        return Answer([](auto answer) { return Guild::GuildQuit(answer); });
    }
    static std::string NeighboursName() {
        // No callback is passed: the answer is stored by the facade, and two steps let it arrive
        // before it is read.
        EXPECT_TRUE(SysPluginLord::QueryLordDetail(kNeighbour, nullptr));
        Step(2);
        return SysPluginLord::GetQueryLordDetailInfo()->PlayerName.str();
    }
};

TEST_F(Names, ALordsNameThatReadsAsANeighboursOrHidesCharactersIsRefusedBeforeItIsPaidFor) {
    const std::string taken = NeighboursName();
    const size_t space = taken.find(' ');
    // Two cases below put another character in place of the space, so a name without one could not
    // be used.
    ASSERT_NE(space, std::string::npos) << taken;
    const std::string given = taken.substr(0, space), family = taken.substr(space + 1);
    // The first three read like the neighbour's name, the third by swapping its first byte, so
    // that name has to begin with a Latin A. The others hold a figure space, a zero-width space, a
    // right-to-left override, an emoji and a byte that is never valid in UTF-8.
    const std::pair<std::string, int> cases[] = {
        {taken, GameResult::LORD_NAME_EXIST},
        {engine::ToLower(taken), GameResult::LORD_NAME_EXIST},
        {"\u0410" + taken.substr(1), GameResult::LORD_NAME_EXIST},  // a Cyrillic capital A
        {given + "\u2007" + family, GameResult::BASIC_INVALID},
        {given + "\u200B" + family, GameResult::BASIC_INVALID},
        {"\u202E" + taken, GameResult::BASIC_INVALID},
        {taken + "\xF0\x9F\x9A\x80", GameResult::BASIC_INVALID},
        {taken + "\xFF", GameResult::BASIC_INVALID},
    };
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(Rename(name), result) << name;
        EXPECT_EQ(Held(kCredits), 5000) << name;
    }
    EXPECT_EQ(Rename("Jürgen Flottenführer"), kResultSuccess);
    EXPECT_LT(Held(kCredits), 5000);
    EXPECT_EQ(SysPluginPlayer::GetUserName(), "Jürgen Flottenführer");
}

/// How many of the requests sent so far the core counted as ones that may change the world.
std::int64_t ChangesAsked() {
    core_api::Entry<const char*()> read("OfflineCore_Requests");
    std::int64_t sent = 0, awaited = 0, changes = 0;
    // The core answers in text with its counts in a fixed order, so the two before the changes
    // must be read to reach the third.
    std::istringstream(read()) >> sent >> awaited >> changes;
    return changes;
}

// A check of a name as the player types it and a look at another lord only read the world, however often the rename
// window and the lord's page ask; the rename itself is a change.
TEST_F(Names, ANameCheckAndALookAtALordOnlyRead) {
    const std::int64_t before = ChangesAsked();
    EXPECT_EQ(Answer([](auto answer) { return SysPluginLord::CheckName("Jürgen Flottenführer", answer); }),
              kResultSuccess);
    EXPECT_FALSE(NeighboursName().empty());
    EXPECT_TRUE(SysPluginLord::QueryLordStatistics(kNeighbour, nullptr));
    Step(2);
    EXPECT_TRUE(SysPluginLord::GetQueryLordStatistics());
    EXPECT_EQ(ChangesAsked(), before);
    EXPECT_EQ(Rename("Jürgen Flottenführer"), kResultSuccess);
    // Exactly one more: this shows that the counter does move, without which the equality above
    // would prove little.
    EXPECT_EQ(ChangesAsked(), before + 1);
}

TEST_F(Names, AGuildTakesTheLettersOfEveryLanguageAndRefusesALookAlikeBeforeItIsPaidFor) {
    // The player starts in a guild and has to leave it before founding another.
    ASSERT_EQ(Quit(), kResultSuccess);
    // Each row has one bad part: the name is tried with a free tag, and the tag with a free name,
    // so the code tells which check refused it.
    const std::tuple<std::string, std::string, int> refused[] = {
        {"CRIMSON COMET", "NEW", kGuildNameTaken},
        {"\u0421rimson Comet", "NEW", kGuildNameTaken},  // a Cyrillic capital
        {"Crimson\u2007Comet", "NEW", kBadGuildName},
        {"Crimson Comet\u200B", "NEW", kBadGuildName},
        {"Fleet \xF0\x9F\x9A\x80", "NEW", kBadGuildName},
        {"Kölner Flotte", "\u0421RC", kGuildTagTaken},  // a Cyrillic capital C
        {"Kölner Flotte", "crc", kGuildTagTaken},
        {"Kölner Flotte", "K L", kBadGuildTag},
        {"Kölner Flotte", "KÖLN", kBadGuildTag},  // five bytes, where a tag holds four
    };
    for (const auto& [name, tag, result] : refused) {
        EXPECT_EQ(Found(name, tag), result) << name << " " << tag;
        EXPECT_EQ(Held(kCredits), 5000) << name;
    }
    // K and L take one byte each and Ö takes two, so this tag fills the four bytes exactly.
    ASSERT_EQ(Found("Kölner Flotte", "KÖL"), kResultSuccess);
    EXPECT_EQ(Guild::GetSelfGuildData()->name.str(), "Kölner Flotte");
    EXPECT_EQ(Guild::GetSelfGuildData()->short_name.str(), "KÖL");
    EXPECT_TRUE(Guild::DismissGuild());
    // The dismissal has to be answered before the player can found the next guild.
    Step(2);
    Skip(10);
    ASSERT_EQ(Found("銀河の艦隊", "GNK"), kResultSuccess);
    EXPECT_EQ(Guild::GetSelfGuildData()->name.str(), "銀河の艦隊");
}

}  // namespace
