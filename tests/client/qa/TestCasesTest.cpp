/*
 * Checks the decisions inside the automatic play cases: which building to upgrade, which resources
 * to ask for, and how many action point items to use. Tests that only read parameters build a case
 * directly, while the others put amounts, buildings or quests into the core first and then ask the
 * case or a facade. Changes to the core take effect over steps, so item amounts and console
 * commands are followed by Step before they are read back. The last test goes through the console
 * instead and checks both the counter and the error texts.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/tools/TestManager.h"
#include "client/tools/cases/TestAutoBattle.h"
#include "client/tools/cases/TestBuildingUpgrade.h"
#include "core_api/enums/BuildType.h"
#include "platform/base/Console.h"
#include "support/CoreTest.h"

namespace {

using Cases = CoreTest;

// An unknown parameter still gets a search: 7 falls back to COMMAND_CENTER_FIRST, but its name is
// the bare number "7", so a log name tells it apart from a real 2.
TEST(BuildingUpgradeCase, ItsFirstParameterPicksTheSearch) {
    const struct {
        int parameter;
        TestBuildingUpgrade::ESearchMethod method;
        std::string_view name;
    } cases[] = {{0, TestBuildingUpgrade::SEQUENTIAL, "SEQUENTIAL"},
                 {1, TestBuildingUpgrade::MIN_LEVEL, "MIN_LEVEL"},
                 {2, TestBuildingUpgrade::COMMAND_CENTER_FIRST, "COMMAND_CENTER_FIRST"},
                 {7, TestBuildingUpgrade::COMMAND_CENTER_FIRST, "7"}};
    for (const auto& [parameter, method, name] : cases) {
        TestBuildingUpgrade unit(TestManager::LOOP, 1);
        unit.SetParam(std::vector<int>{parameter});
        EXPECT_EQ(unit.SearchMode(), method) << parameter;
        EXPECT_EQ(TestBuildingUpgrade::MethodName(parameter), name);
    }
}

TEST_F(Cases, TheResourceCommandAsksOnlyForWhatIsShort) {
    Maybe<BuildData> row = SysPluginHome::GetBuildDataByType(BuildType::GOVERNMENT_CENTER);
    ASSERT_TRUE(row);
    // Costs pair up by position: type 1 needs 500 and type 2 needs 999999999, and the zeros fill
    // the unused places.
    row->m_UpCostType = {1, 2, 0, 0, 0};
    row->m_UpCostValue = {500, 999999999, 0, 0, 0};
    // The arguments are pairs of id and amount: 1000 of type 1 and 10 of type 2. The 500 is
    // covered, so only type 2 enters the command, and with its full cost, not the missing
    // difference.
    Offline("SetAmount", 1, 1000, 2, 10);
    EXPECT_EQ(TestBuildingUpgrade::ResourceCommand(*row), "!res,2,999999999");
    // Now 5 of type 2 are needed and 10 are held, so nothing is short and the bare "!res" remains.
    row->m_UpCostValue = {500, 5, 0, 0, 0};
    EXPECT_EQ(TestBuildingUpgrade::ResourceCommand(*row), "!res") << "all covered";
}

TEST_F(Cases, TheCommandCentreFirstSearchEndsAtTheTopLevel) {
    // At its highest level the command centre leaves this search nothing to offer, and the empty
    // result is what ends it. At level 3, set below, it must name a building with a type other
    // than 0.
    Offline("SetBuilding", BuildType::GOVERNMENT_CENTER, SysPluginHome::GetBuildMaxLv(BuildType::GOVERNMENT_CENTER));
    TestBuildingUpgrade unit(TestManager::LOOP, 1);
    EXPECT_FALSE(unit.FindBuildingByCommandCenterFirst());
    Offline("SetBuilding", BuildType::GOVERNMENT_CENTER, 3);
    const Maybe<BuildData> found = unit.FindBuildingByCommandCenterFirst();
    ASSERT_TRUE(found);
    EXPECT_NE(found->m_BuildType, 0);
}

TEST(AutoBattleCase, ReadsItsParametersAndTheActionPointsALevelNeeds) {
    TestAutoBattle unit(TestManager::LOOP, 0.5f);
    // The parameters are read by position: first the level, then the number of attacks. The last
    // two are switches, both off here and both on in the loop below.
    unit.SetParam(std::vector<int>{3, 10, 0, 0});
    EXPECT_EQ(unit.SearchLevel(), 3);
    EXPECT_EQ(unit.MaxAttackCount(), 10);
    EXPECT_FALSE(unit.RandomSearch());
    EXPECT_FALSE(unit.ChecksActionPoints());
    const struct {
        // The need depends on the level in two bands, 50 points up to level 15 and 100 from 16, so
        // 15 and 16 test the edge from both sides.
        int level, needed;
    } cases[] = {{1, 50}, {15, 50}, {16, 100}, {40, 100}};
    for (const auto& [level, needed] : cases) {
        unit.SetParam(std::vector<int>{level, 1, 1, 1});
        EXPECT_EQ(unit.ActionPointsNeeded(), needed) << level;
        EXPECT_TRUE(unit.RandomSearch());
    }
}

TEST_F(Cases, TheActionPointItemsUsedAreTheFirstHeldAndJustEnough) {
    const struct {
        int held1354, held1351, shortfall;
        int item, amount;
    } cases[] = {{0, 3, 70, 1351, 2}, {0, 3, 500, 1351, 3}, {1, 3, 5, 1354, 1}, {0, 1, 30, 1351, 1}};
    for (const auto& c : cases) {
        Offline("SetAmount", 1354, c.held1354, 1351, c.held1351, 1353, 0, 1352, 0);
        Step(2);
        const Maybe<std::pair<int, int>> use = TestAutoBattle::ItemsFor(c.shortfall);
        ASSERT_TRUE(use) << c.shortfall;
        EXPECT_EQ(use->first, c.item);
        EXPECT_EQ(use->second, c.amount);
    }
    // Items 1353 and 1352 are still at 0 from the loop, so this empties all four kinds, and the
    // answer is then no item at all.
    Offline("SetAmount", 1354, 0, 1351, 0);
    Step(2);
    EXPECT_FALSE(TestAutoBattle::ItemsFor(10));
}

}  // namespace

namespace {

TEST_F(Cases, TheActionPointItemsGiveTheirPoints) {
    const struct {
        int item, points;
    } cases[] = {{1351, 50}, {1352, 100}, {1353, 500}, {1354, 1000}};
    for (const auto& [item, points] : cases) {
        // Setting 105 to 0 restarts the points for each item. Without it the second case would
        // read 50 + 100 = 150 instead of 100.
        Offline("SetAmount", 105, 0, item, 1);
        Step(2);
        // UseItem returning true says only that the request went out. The points are read after
        // the steps that let it take effect.
        EXPECT_TRUE(SysPluginResource::Instance()->UseItem(item, 1, nullptr));
        Step(5);
        EXPECT_EQ(PlayerData::GetActionPoint(), points) << item;
    }
}

}  // namespace

namespace {

// The console's quest commands reach the core's developer counter; the challenge list's third quest grows by one for
// an amount of 0 and of -5 alike.
TEST_F(Cases, TheConsoleRaisesAChallengeCounterAndRefusesBadArguments) {
    CallOffline("Developer", {"on"});
    int count = 0;
    const std::vector<int> challenges = SyspluginQuest::GetChallenge(count, 100);
    if (count < 3) GTEST_SKIP() << "the tables have fewer than three challenges";
    // The console command counts challenges from 0, so its argument 2 means the third entry, the
    // same one as at(2) here.
    const int id = challenges.at(2);
    // A quest without data reads as -1. If it stayed missing, -1 would be compared with -1 + 2 and
    // the test would fail, not pass by accident.
    const auto progress = [id] {
        return SyspluginQuest::GetQuestInfo(id) ? SyspluginQuest::GetQuestInfo(id)->m_Count : -1;
    };
    const int before = progress();
    EXPECT_EQ(engine::Console::Run("addchallenge 2 0"), "");
    Step(3);
    EXPECT_EQ(engine::Console::Run("addchallenge 2 -5"), "");
    Step(3);
    // Amounts 0 and -5 each raise the counter by one, which gives the 2.
    EXPECT_EQ(progress(), before + 2);
    // Three kinds of refusal: an argument that is no number, an index past the end of the list,
    // and a command without its arguments. Each answers with an error text, where a successful
    // command returns an empty one.
    EXPECT_NE(engine::Console::Run("addchallenge x 1").find("error: addchallenge: \"x\" is not a number"),
              std::string::npos);
    EXPECT_NE(engine::Console::Run("addchallenge 9999 1").find("error:"), std::string::npos);
    EXPECT_NE(engine::Console::Run("addHistory").find("error:"), std::string::npos);
}

}  // namespace
