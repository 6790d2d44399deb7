/*
 * Checks the ranking layer from its plain rules up to whole requests against the offline core. The
 * plain tests cover the page arithmetic, the decoding of an answer and the storing of lists by
 * key. The fixture's requests go through the shared RankMgr, which stores an answer and then
 * notifies; a test steps the core until a counter or the cache entry shows the answer, and reads
 * the stored rows after that. Because the instance outlives a test, SetUp empties its lists and
 * one cache key before it registers the counters. Tests of a further page load the first one
 * beforehand, since its nextIndex is where the next request starts.
 */
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/events/RankMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "support/CoreTest.h"

namespace {

// SetUp turns this into a sort type; the requests carry that sort type, not this number.
constexpr int kRisingPower = 2;
constexpr int kShipsBuilt = 4;

// The step from start to next must be at least a page, 16 rows here: 16 to 32 passes, 0 to 15
// falls one short. It need not be a whole number of pages, as 5 to 40 shows, and a next index of 0
// or -1 gives no further page.
TEST(RankCache, AFurtherPageLiesAtLeastOnePagePastTheStartOfItsRequest) {
    const struct {
        int start, next;
        bool further;
    } cases[] = {{0, 16, true},  {16, 32, true}, {0, 15, false}, {16, 16, false},
                 {0, -1, false}, {0, 0, false},  {16, 0, false}, {5, 40, true}};
    for (const auto& test : cases) {
        const CacheRankInfo entry{.startIndex = test.start, .nextIndex = test.next};
        EXPECT_EQ(entry.HasNextRank(), test.further) << test.start << " " << test.next;
    }
}

TEST(RankCache, AnAnswerDecodesAsSixNumbersAndAShortOneAsZeros) {
    // The six values all differ, so two fields read from each other's place would fail a check
    // below.
    const int answer[] = {40, 3, 1, 2, 1002, 16};
    const RankMgr::ServerRespRankValue value = RankMgr::ProcessReqRankingArray(answer);
    EXPECT_EQ(value.TopCount, 40);
    EXPECT_EQ(value.AroundCount, 3);
    EXPECT_EQ(value.UserOrGuild, 1);
    EXPECT_EQ(value.MapID, 2);
    EXPECT_EQ(value.SortType, 1002);
    EXPECT_EQ(value.NextIndex, 16);
    // The top count is present in these three numbers, yet it decodes as 0: a short answer is
    // dropped whole, not read halfway.
    EXPECT_EQ(RankMgr::ProcessReqRankingArray(std::span(answer, 3)).TopCount, 0);
}

TEST(RankLists, AnEqualKeyReplacesTheRowsInPlaceAndTheOwnRowWhole) {
    RankMgr ranks;
    ranks.AddClassifyRankData(
        {.rankingDataList = {RankingData{.id = 1}}, .rankTargetType = 0, .mapId = 1, .sortType = 5});
    // Differs from the first entry in the target type alone, which is enough for an entry of its
    // own.
    ranks.AddClassifyRankData(
        {.rankingDataList = {RankingData{.id = 2}}, .rankTargetType = 1, .mapId = 1, .sortType = 5});
    // Has the first entry's map, sort and target, so its two rows take the place of the one row
    // there; appending would give three.
    ranks.AddClassifyRankData({.rankingDataList = {RankingData{.id = 3}, RankingData{.id = 4}},
                               .rankTargetType = 0,
                               .mapId = 1,
                               .sortType = 5});
    ASSERT_NE(ranks.GetClassifyRankData(1, 5, 0), nullptr);
    EXPECT_EQ(ranks.GetClassifyRankData(1, 5, 0)->rankingDataList.size(), 2u);
    EXPECT_EQ(ranks.GetClassifyRankData(5, 1)->rankingDataList.front().id, 2u);
    EXPECT_TRUE(ranks.IsEmptyClassifyRankData(2, 5, 0));
    ranks.AddClassifyMyRankData(
        {.myRankingData = RankingData{.id = 7}, .myRankTargetType = 0, .mapId = 1, .sortType = 5});
    // No row is given this time. The entry must lose the row with id 7, or a place the player no
    // longer holds would stay on show.
    ranks.AddClassifyMyRankData({.myRankTargetType = 0, .mapId = 1, .sortType = 5});
    EXPECT_FALSE(ranks.GetClassifyMyRankData(5, 0)->myRankingData);
    EXPECT_EQ(ranks.GetClassifyMyRankData(5, 0)->ToString(), "RankingData is Null");
}

/// The ranking layer over the offline core, with the player holding the top score of Rising Power.
class Ranking : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Offline("Deed", kShipsBuilt, 1, 5000);
        sort = SysPluginActivity::GetScoreActivitySortType(kRisingPower);
        map = SysPluginGalaxy::GetUserMapInfo()->map_id;
        RankMgr& ranks = RankMgr::Instance();
        // Lists or a fresh cache entry left by an earlier test would answer in place of the core.
        // Only this one cache key is cleared, so a test that asks for another ranking has to clear
        // that key itself.
        ranks.InitAllClassifyRankDataList();
        ranks.InitMyClassifyRankDataList();
        ranks.CleanCacheRankInfo(map, sort, PERSONAL);
        ranks.RegisterOnGenerateRankItems(Action<int, int>([](int, int) { ++rowsReady; }));
        ranks.RegisterOnGenerateMyRankInfo(Action<int, int>([](int, int) { ++ownReady; }));
        ranks.RegisterOnShowRankEmptyObject(nullptr);
        rowsReady = ownReady = 0;
    }

    void TearDown() override {
        RankMgr::Instance().RegisterOnGenerateRankItems(nullptr);
        RankMgr::Instance().RegisterOnGenerateMyRankInfo(nullptr);
    }

    /// The cache entry of the ranking's first page, once its answer has come.
    CacheRankInfo FirstPage() const {
        // Must be the test's first request: the wait is for a count of exactly 1, which a notice
        // already counted would meet too early or overshoot.
        RankMgr::Instance().GetRankDetail(map, sort, PERSONAL, ME_AND_ALL, 0);
        StepUntil([] { return rowsReady == 1; });
        // Returned as a copy, so the caller's nextIndex stays that of the first page after a
        // further page has changed the entry.
        return *RankMgr::Instance().GetCacheRankInfo(map, sort, PERSONAL);
    }

    // Static because the callbacks capture nothing. The counts therefore last from test to test
    // until SetUp zeroes them.
    static inline int rowsReady = 0, ownReady = 0;
    int sort = 0, map = 0;
};

TEST_F(Ranking, TheTopRowsAndTheOwnRowArriveAndAFreshCacheAnswersWithinTheCall) {
    RankMgr& ranks = RankMgr::Instance();
    ranks.GetRankDetail(map, sort, PERSONAL, ME_AND_ALL, 0);
    EXPECT_TRUE(ranks.IsLoadingData());
    StepUntil([] { return rowsReady == 1; });
    // One ME_AND_ALL request gives both notices, and the own row's is in by the time the rows' is
    // counted.
    EXPECT_EQ(ownReady, 1);
    const ClassifyRankData* top = ranks.GetClassifyRankData(sort, PERSONAL);
    ASSERT_NE(top, nullptr);
    ASSERT_FALSE(top->rankingDataList.empty());
    EXPECT_EQ(top->rankingDataList.front().rank, 1);
    const ClassifyMyRankData* own = ranks.GetClassifyMyRankData(sort, PERSONAL);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->myRankingData) << "the player leads, so is among the rows around";
    EXPECT_EQ(own->myRankingData->rank, 1);
    ASSERT_NE(ranks.GetCacheRankInfo(map, sort, PERSONAL), nullptr);
    const int whole = ranks.GetCacheRankInfo(map, sort, PERSONAL)->topCount;
    // A ranking shorter than a page lends all its rows, a longer one just DATA_PER_PAGE of them,
    // while topCount tells the full length.
    EXPECT_EQ(static_cast<int>(top->rankingDataList.size()), std::min(whole, RankMgr::DATA_PER_PAGE))
        << "the answer counts the whole ranking and lends its first page";

    ranks.GetRankDetail(map, sort, PERSONAL, ME_AND_ALL, 0);
    // Nothing is stepped between the call and this check, so the second notice can only have come
    // from inside the call.
    EXPECT_EQ(rowsReady, 2) << "the cached answer runs before the call returns";
    EXPECT_FALSE(ranks.IsLoadingData());
    // One second past the minute. The count then stays at 2 until the core is stepped, which tells
    // a new request from a cached answer.
    Skip(61);
    ranks.GetRankDetail(map, sort, PERSONAL, ME_AND_ALL, 0);
    EXPECT_EQ(rowsReady, 2) << "a minute later the core is asked again";
    StepUntil([] { return rowsReady == 3; });
}

TEST_F(Ranking, TheNextPageRunsItsOneShotCallbackOnce) {
    RankMgr& ranks = RankMgr::Instance();
    const CacheRankInfo first = FirstPage();
    ASSERT_TRUE(first.HasNextRank()) << first.ToString();
    static int pages = 0;
    // The initializer of a static runs once in the process, so a repeated run of the test needs
    // this assignment to start from 0.
    pages = 0;
    ranks.NextRankDetailCallback = Action<>([] { ++pages; });
    ranks.GetNextRankDetail(map, sort, PERSONAL, ONLY_ALL, first.nextIndex);
    StepUntil([] { return pages == 1; });
    // The slot is emptied once used, so a caller has to fill it again before each further page.
    EXPECT_FALSE(ranks.NextRankDetailCallback);
    EXPECT_FALSE(ranks.IsLoadingData());
    EXPECT_EQ(ranks.GetCacheRankInfo(map, sort, PERSONAL)->startIndex, first.nextIndex);
}

TEST_F(Ranking, ANextPageWhoseScreenHasGoneStillLiftsTheVeilWithoutATimeout) {
    RankMgr& ranks = RankMgr::Instance();
    const CacheRankInfo first = FirstPage();
    ASSERT_TRUE(first.HasNextRank()) << first.ToString();
    static int timeouts = 0;
    timeouts = 0;
    // The veil closing with no part named ends it by the countdown running out.
    TimeoutManager::WaitsHook() = Action<bool, std::string_view>([](bool begun, std::string_view by) {
        if (!begun && by.empty()) ++timeouts;
    });
    // The callback is in place when the request goes out, as it is with an open screen, and is
    // taken away only afterwards.
    ranks.NextRankDetailCallback = Action<>([] {});
    ranks.GetNextRankDetail(map, sort, PERSONAL, ONLY_ALL, first.nextIndex);
    EXPECT_TRUE(TimeoutManager::Instance().isCountdown);
    ranks.NextRankDetailCallback = nullptr;  // the screen closed while the page was on its way
    // With no callback left to count, the entry's new startIndex is the sign that the answer has
    // come.
    StepUntil([&] { return ranks.GetCacheRankInfo(map, sort, PERSONAL)->startIndex == first.nextIndex; });
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the answer came, so the veil is down";
    EXPECT_FALSE(ranks.IsLoadingData());
    // Moves the time on and steps, so that a countdown left standing would run out and be counted.
    Skip(11);
    Step(2);
    EXPECT_EQ(timeouts, 0);
    TimeoutManager::WaitsHook() = nullptr;
}

// The own rank that the events ask for in the background raises no veil, and its answer leaves another's wait
// standing, as a slow upgrade's.
TEST_F(Ranking, TheOwnRankLeavesAnotherWaitStanding) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    RankMgr::Instance().GetRankDetail(map, sort, PERSONAL, ONLY_ME, 0);
    StepUntil([] { return ownReady == 1; });
    EXPECT_TRUE(veil.isCountdown);
    // The manager is shared, so a wait left open here would still stand in the next test.
    another.End();
}

// A further page's answer ends only the wait that the page raised: another part's, as a slow upgrade's, stands.
TEST_F(Ranking, TheNextPagesAnswerLeavesAnotherWaitStanding) {
    RankMgr& ranks = RankMgr::Instance();
    const CacheRankInfo first = FirstPage();
    ASSERT_TRUE(first.HasNextRank()) << first.ToString();
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    // Begun before the page's own wait, so that two waits stand at once when the answer comes.
    another.Start(30, true);
    static int pages = 0;
    pages = 0;
    ranks.NextRankDetailCallback = Action<>([] { ++pages; });
    ranks.GetNextRankDetail(map, sort, PERSONAL, ONLY_ALL, first.nextIndex);
    StepUntil([] { return pages == 1; });
    EXPECT_TRUE(veil.isCountdown) << "the page's answer ended another part's wait";
    // With the other wait gone, the veil can only still be up if the page failed to end its own.
    // The two checks together show that the answer ended one wait and no more.
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the page's own wait still stands";
}

TEST_F(Ranking, AGuildRankingWithoutAGuildGivesAnOwnEntryWithoutARow) {
    Offline("Guildless");
    RankMgr& ranks = RankMgr::Instance();
    ranks.GetRankDetail(map, sort, GUILD, ONLY_ME, 0);
    StepUntil([] { return ownReady == 1; });
    const ClassifyMyRankData* own = ranks.GetClassifyMyRankData(sort, GUILD);
    // The entry is there but holds no row, so a reader has to test both the pointer and the row.
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->myRankingData);
    EXPECT_EQ(RankMgr::GetPlayerOrGuildName(GUILD), "");
}

TEST_F(Ranking, AnArrayOfRankingsNotifiesOnceEveryAnswerOfTheBatchHasCome) {
    RankMgr& ranks = RankMgr::Instance();
    const int might = static_cast<int>(RankSortType::MIGHT);
    // SetUp cleared the other sort only. A fresh entry for might could answer within the call, and
    // the batch would not have two answers to wait for.
    ranks.CleanCacheRankInfo(map, might, PERSONAL);
    ranks.GetRankDetail(map, sort, PERSONAL, ARRAY_ME_AND_ALL, 0);
    ranks.GetRankDetail(map, might, PERSONAL, ARRAY_ME_AND_ALL, 0);
    StepUntil([] { return rowsReady == 1; });
    EXPECT_EQ(ownReady, 1) << "the first answer only lowers the count";
    // Two requests give two items but a single notice of each kind.
    EXPECT_EQ(ranks.MainItems().size(), 2u);
    EXPECT_EQ(ranks.MainItems().front().serverType, RankServerType::SINGLE);
}

// Destroyed troops rank by the ships destroyed, not by might, and a map ranks only the bases on it.
TEST_F(Ranking, DestroyedTroopsCountShipsDestroyedAndAMapRanksOnlyItsOwnBases) {
    const int might = static_cast<int>(RankSortType::MIGHT);
    const int destroyed = static_cast<int>(RankSortType::DESTROY_TROOP_COUNT);
    EXPECT_GT(core_api::GamePlayer_QueryRanking(might, PERSONAL, map), 0);
    EXPECT_EQ(core_api::GamePlayer_QueryRanking(destroyed, PERSONAL, map), 0)
        << "a new player has destroyed nothing, so is not ranked for it";
    EXPECT_GT(SysPluginActivity::GetTopRankingCount(map, destroyed, PERSONAL), 0) << "the neighbours have";
    const int own = SysPluginActivity::GetTopRankingCount(map, might, PERSONAL);
    EXPECT_GT(own, 0);
    // Map 0 asks for all maps. The counts may be equal, when no other map has a ranked base.
    EXPECT_GE(SysPluginActivity::GetTopRankingCount(0, might, PERSONAL), own) << "all maps hold the own one";
    EXPECT_EQ(SysPluginActivity::GetTopRankingCount(map + 100, might, PERSONAL), 0) << "a map without bases";
}

}  // namespace
