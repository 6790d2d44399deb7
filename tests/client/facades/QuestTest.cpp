/*
 * Follows quests, daily rewards, adventures, favour and lord changes from the deed to the payout.
 * Most tests bring about a condition with an Offline command or a request, let time pass with
 * Skip, then claim and compare amounts with those read before. Claims are made twice, or across a
 * lost connection or a restart, to show that a reward is paid once and not lost. Tests that depend
 * on particular quest rows first load the quest table from the test data.
 */
#include <set>
#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"

namespace {

constexpr int kHelium = 1;
constexpr int kCredits = 10;
constexpr int kDay = 24 * 3600;

class Progress : public CoreTest {
protected:
    int Amount(int id) { return Hub().Resource->GetResourceValue(id); }
    // The quest must already be known to the player: for one that is not yet open the lookup gives
    // null, as the first test shows for quest 2.
    static int StateOf(int quest) { return SyspluginQuest::GetQuestInfo(quest)->GetState(); }

    /// How many values the answer carried.
    int Claim(int quest) {
        // Static because the callback cannot capture. -1 means no answer yet, which keeps it apart
        // from 0, the size that a refused claim brings.
        static int size;
        size = -1;
        EXPECT_TRUE(Hub().Quest->QuestReward(quest, +[](int, std::span<const int> gained) { size = CountOf(gained); }));
        StepUntil([] { return size >= 0; });
        return size;
    }
};

TEST_F(Progress, AQuestFinishesShowsItsRedPointAndPaysOnce) {
    const std::string rows = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/QuestData.json");
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::QuestData, rows);
    EXPECT_EQ(DataTableManager::GetQuestData(1).type, QuestType::QUEST_MAIN_AND_SUB);
    // Not finished yet, so the claim is answered but carries no values.
    EXPECT_EQ(Claim(1), 0);
    // Quest 2 opens only once quest 1 is claimed; the last line of the test finds it counting.
    EXPECT_FALSE(SyspluginQuest::GetQuestInfo(2));
    Offline("SetBuilding", 101, 2);
    Skip(1);
    EXPECT_EQ(StateOf(1), QuestInfo::STATE_REWARD);
    EXPECT_THAT(toasts, testing::Contains("Quest complete: Upgrade the Command Centre to level 2"));
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MISSION_NEW_HISTORY), 1);

    // Read before both claims: a rise of 1500 and not 3000 shows that the second paid nothing.
    const int before = Amount(kHelium);
    EXPECT_GT(Claim(1), 0);
    EXPECT_EQ(Claim(1), 0);
    EXPECT_EQ(Amount(kHelium), before + 1500);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MISSION_NEW_HISTORY), 0);
    EXPECT_EQ(StateOf(2), QuestInfo::STATE_COUNTING);
}

TEST_F(Progress, AClaimThatWasNotSentLeavesTheQuestToClaimAndTheAnswerOfOneUnderWayToItsCaller) {
    const std::string rows = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/QuestData.json");
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::QuestData, rows);
    Offline("SetBuilding", 101, 2);
    Skip(1);
    ASSERT_EQ(StateOf(1), QuestInfo::STATE_REWARD);
    // Emptied so that the list can later be compared as a whole and hold nothing but the claim
    // made here.
    Hub().Quest->m_CurCompleteQuestIDList.clear();
    static std::vector<std::string> heard;
    heard.clear();
    // Holds back the first answer, so that the claim is still under way when the connection drops.
    Offline("DelayNext", 3);
    ASSERT_TRUE(Hub().Quest->QuestReward(1, +[](int, std::span<const int>) { heard.emplace_back("first"); }));
    // The connection takes the first claim's answer with it, and the second claim is not sent.
    Offline("DropConnection");
    EXPECT_FALSE(Hub().Quest->QuestReward(1, +[](int, std::span<const int>) { heard.emplace_back("second"); }));
    // The id noted for the first claim must stay: the second attempt, which was not sent, may
    // neither remove it nor add its own.
    EXPECT_EQ(Hub().Quest->m_CurCompleteQuestIDList, std::vector{1});
    StepUntil([] { return !heard.empty(); });
    // The first caller still gets its callback although the connection is gone, and the second,
    // told by the false return, gets none.
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_EQ(StateOf(1), QuestInfo::STATE_REWARD);

    // The client has to load its data again after the lost connection before the quest can be
    // claimed anew.
    StepUntil([] { return Hub().IsDataComplete(); });
    const int before = Amount(kHelium);
    EXPECT_GT(Claim(1), 0);
    EXPECT_EQ(Amount(kHelium), before + 1500);
}

TEST_F(Progress, EveryQuestWithAGoLeadsWhereItIsDone) {
    // The go-to types that lead somewhere from the base and from the map alike: 0 leads nowhere, and 1, the map, does
    // nothing once the player is on it.
    constexpr int kFirstThatLeads = 2, kLastThatLeads = 10;
    const std::string rows = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/QuestData.json");
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::QuestData, rows);
    int withGo = 0;
    for (uint32_t id = 1; id < 10000; ++id) {
        // An id without a row gives a record whose ID is 0, so the loop can run over gaps in the
        // numbering.
        const Designer_QuestData& quest = DataTableManager::GetQuestData(id);
        // The types whose lists show a Go: main and side, achievements, daily, events and the season pass's.
        if (quest.ID == 0 || !std::set{1, 3, 5, 6, 10, 11, 12, 13}.contains(quest.type)) continue;
        ++withGo;
        EXPECT_TRUE(quest.GotoType >= kFirstThatLeads && quest.GotoType <= kLastThatLeads)
            << "quest " << id << " goes to " << quest.GotoType;
    }
    // Guards the loop itself: with an empty table it would check nothing and still pass.
    EXPECT_GT(withGo, 50);
}

TEST_F(Progress, DailyQuestsScoreAndStartOver) {
    constexpr int kPirateQuest = 205, kPirateBeaten = 18;
    Offline("Deed", kPirateBeaten, 1, 2);
    EXPECT_GT(Claim(kPirateQuest), 0);
    EXPECT_TRUE(SyspluginQuest::IsDailyTargetDone(1));
    EXPECT_FALSE(SyspluginQuest::IsDailyTargetDone(2));
    Skip(kDay);
    // Both the day's score and the count of the single quest go back to zero when the day has
    // passed.
    EXPECT_EQ(SyspluginQuest::GetDailyTargetScore(), 0);
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kPirateQuest)->m_Count, 0);
}

TEST_F(Progress, ANewItemHasARedPointUntilItIsCleared) {
    Offline("Give", 3105, 1);
    int size = 0;
    std::vector<int> keys, types;
    SysPluginRedPoint::GetRedpointByType(RedpointType::NEWITEM, size, keys, types);
    // The keys lead from the group, 2, down to the item's id.
    EXPECT_THAT(keys, testing::ElementsAre(2, 3105));
    // Clearing group 2 with -1 as the last index is enough to remove the point without naming the
    // item.
    SysPluginRedPoint::ClearRedpointByIndex(RedpointType::NEWITEM, 2, -1);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::NEWITEM), 0);
}

TEST_F(Progress, ADeliveryPaysOnceAndTheNextTakesTime) {
    const auto claim = [](auto answer) { return SysPluginDailyReward::RewardDaily(0, answer); };
    const int before = Amount(kHelium);
    EXPECT_EQ(Answer(claim), kResultSuccess);
    EXPECT_NE(Answer(claim), kResultSuccess);
    // One delivery's worth, although two were asked for: the second came before its time.
    EXPECT_EQ(Amount(kHelium), before + 3000);
    // Starts as true so that the check below proves that the call wrote it.
    bool ended = true;
    EXPECT_GT(SysPluginDailyReward::GetDailyRewardCountdownsec(ended), 0u);
    EXPECT_FALSE(ended);
}

TEST_F(Progress, OnlyAGuildMemberIsDeliveredToAndAnOrderOfferingAPackNamesIt) {
    using Claims = Calls<int, int, int>;
    // The first order: the player has no VIP level and no favour, so the direct reward ends it.
    EXPECT_TRUE(SysPluginDailyReward::RewardDaily(0, Claims::Callback()));
    StepUntil([] { return !Claims::all.empty(); });
    EXPECT_EQ(Claims::all.back(), std::make_tuple(kResultSuccess, 0, 0));

    // The second order offers its pack once it is taken.
    bool ended = false;
    // One second past the countdown, since an order asked for earlier is refused.
    Skip(SysPluginDailyReward::GetDailyRewardCountdownsec(ended) + 1);
    EXPECT_TRUE(SysPluginDailyReward::RewardDaily(0, Claims::Callback()));
    StepUntil([] { return !Claims::all.empty(); });
    // The last value names the pack on offer; it was 0 for the first order, which had none.
    EXPECT_EQ(Claims::all.back(), std::make_tuple(kResultSuccess, 0, 8002));

    EXPECT_EQ(Answer([](auto answer) { return SysPluginGuild::GuildQuit(answer); }), kResultSuccess);
    // The wait is skipped here too, so that the refusal comes from having no guild and not from
    // asking too early.
    Skip(SysPluginDailyReward::GetDailyRewardCountdownsec(ended) + 1);
    EXPECT_EQ(Answer([](auto answer) { return SysPluginDailyReward::RewardDaily(0, answer); }), 601);
}

// The race page names the group by its adventure's quest; the race opens once that adventure is claimed.
TEST_F(Progress, ARaceStartsFromItsGroupsAdventureOnceThatIsClaimed) {
    const auto startRace = [](int quest) {
        return Answer([=](auto answer) { return SysPluginPVE::StartPveRaceQuest(quest, answer); });
    };
    EXPECT_NE(startRace(301), kResultSuccess) << "before the adventure is claimed";
    ASSERT_EQ(Answer([](auto answer) { return SysPluginPVE::StartPveQuest(301, answer); }), kResultSuccess);
    // Long enough for the adventure to end, after which its quest can be claimed.
    Skip(60);
    ASSERT_GT(Claim(301), 0);
    EXPECT_EQ(startRace(301), kResultSuccess);
    ASSERT_TRUE(SysPluginPVE::GetActivePveRaceQuest());
    // The request names adventure 301, but the race that runs has an id of its own, 401.
    EXPECT_EQ(SysPluginPVE::GetActivePveRaceQuest()->m_ID, 401);
    EXPECT_NE(startRace(301), kResultSuccess) << "one race at a time";
}

TEST_F(Progress, StagesAreWonInOrder) {
    const auto start = [](int quest) {
        return Answer([=](auto answer) { return SysPluginPVE::StartPveQuest(quest, answer); });
    };
    // Stage 302 is refused while 301 has not been won.
    EXPECT_NE(start(302), kResultSuccess);
    EXPECT_EQ(start(301), kResultSuccess);
    EXPECT_GT(SysPluginPVE::GetPveRemainTime(), 0);
    Skip(60);
    // Winning the stage gives no favour yet; the 150 arrive with the claim.
    EXPECT_EQ(Hub().Resource->GetResourceValue(109), 0);
    EXPECT_GT(Claim(301), 0);
    EXPECT_EQ(SysPluginPVE::GetNextPveQuestStageData()->m_QuestID, 302);
    // The stage's favour goes to the force of its zone, and the force's level counts it.
    EXPECT_EQ(Hub().Resource->GetResourceValue(109), 150);
    EXPECT_EQ(Hub().Resource->GetResourceValue(110), 0);

    // A save from before favour was held counted it from the claimed stages alone: the next start gives it back.
    Offline("SetAmount", 109, 0);
    // The first start finds the favour missing and restores 150. The second must find it present
    // and leave it: adding again would give 300.
    Restart();
    EXPECT_EQ(Hub().Resource->GetResourceValue(109), 150);
    Restart();
    EXPECT_EQ(Hub().Resource->GetResourceValue(109), 150) << "given back once";
}

TEST_F(Progress, FavourIsAStepAndAFraction) {
    // 200 is halfway through a step that runs from 100 to 300, hence 1 and .5. Below the first
    // step the fraction stays 0 and does not show 99 as nearly there, and 9000 lies past the last
    // step, where there is nothing left to fill.
    for (auto [value, step, fraction] : {std::tuple{99, 0, 0.f}, {200, 1, .5f}, {300, 2, 0.f}, {9000, 5, 0.f}}) {
        // Neither -1 is an expected result, so a value that was not written fails the comparison.
        int actualStep = -1;
        float actualFraction = -1;
        Hub().PVE->GetFavorabilityLevel(value, actualStep, actualFraction);
        EXPECT_EQ(std::pair(actualStep, actualFraction), std::pair(step, fraction)) << value;
    }
}

TEST_F(Progress, NamesAndPortraitsArePaidFor) {
    constexpr int kNameCard = 61;
    const auto rename = [](bool credits) {
        return Answer([=](auto answer) { return SysPluginLord::SetName(0, "Vega", answer, credits); });
    };
    // Without a name card the first rename has no means of payment, and the second pays in
    // credits.
    Offline("SetAmount", kCredits, 700, kNameCard, 0);
    EXPECT_NE(rename(false), kResultSuccess);
    EXPECT_EQ(rename(true), kResultSuccess);
    EXPECT_EQ(rename(true), GameResult::LORD_NAME_SAME);

    const auto wear = [](auto answer) { return SysPluginLord::SetLord(9, answer); };
    // A portrait has to be unlocked before it can be worn.
    EXPECT_NE(Answer(wear), kResultSuccess);
    EXPECT_EQ(Answer([](auto answer) { return SysPluginLord::LordUnlock(9, answer); }), kResultSuccess);
    EXPECT_EQ(Answer(wear), kResultSuccess);
    // The one successful rename and the unlock together use up the 700 credits, so the refused
    // attempts and the wearing cost nothing.
    EXPECT_EQ(Amount(kCredits), 0);
}

}  // namespace
