/*
 * Checks the older event pages: the stored read flags, the sort key, news address and medal
 * helpers, and then the pages themselves as a player opens them. The plain tests call singletons
 * or static functions directly, while the OlderPages tests run in a signed-in game and drive it
 * through taps, waits and direct calls. Most of those pass through OpenScoreEvent, which puts the
 * score event's page over the list and leaves it ready. Managers, preferences and page instances
 * are shared by the whole process, so tests clear the flags they stored and close the pages they
 * opened before returning.
 */
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "client/events/older/ActivityJsonMgr.h"
#include "client/events/older/ActivityPages.h"
#include "client/events/older/UI_Activity_Content_INTEGRAL_Rank.h"
#include "client/events/ranking/UI_Rank_RankItem1.h"
#include "client/events/special/UI_SV_Activity_Ranking.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Label.h"
#include "support/OfflineCore.h"

namespace {

// The player's id is the tail of the preference key: 42 is stored under "ActivityID42", which the
// tests below read and write by that literal name. Changing the number means changing those
// strings too.
constexpr int64_t kUser = 42, kOtherUser = 43;
// The id of the score event that the page tests open. It has to be an event with both reward
// thresholds and a ranking, since the tests cast its content to those types.
constexpr int kRisingPower = 2;

TEST(ActivityReadFlags, AreKeptPerPlayerAndPrunedToTheListedActivities) {
    ActivityJsonMgr& flags = ActivityJsonMgr::Instance();
    // Both players start without stored flags, because preferences and the singleton outlive a
    // single test and an old entry would change the exact text compared below.
    flags.InitActivityInPlayerPrefs(kUser);
    flags.InitActivityInPlayerPrefs(kOtherUser);
    std::vector<int> told;
    // The callback holds a reference to the local vector, so it has to be unregistered before this
    // test returns.
    flags.RegisterOnUpdateActivityItemIsRead(Action<int>::Ownerless([&told](int id) { told.push_back(id); }));

    Maybe<ActivityJsonDataList> list = flags.CheckJsonData(kUser, {7, 8, 9});
    ASSERT_TRUE(list);
    // The whole stored text is compared, so this pins the format: ids as strings, "F" for unread,
    // and the entries in the order the ids were passed.
    EXPECT_EQ(engine::Preferences::GetString("ActivityID42"),
              R"({"activityList":[{"activityID":"7","checkOK":"F"},{"activityID":"8","checkOK":"F"},)"
              R"({"activityID":"9","checkOK":"F"}]})");
    for (const int id : {7, 8, 9}) EXPECT_FALSE(ActivityJsonMgr::CheckExecuteActivityYet(id, list));

    // Each update takes the list the previous call returned. The second one finds 8 already read,
    // so the callback is not called again and the vector holds a single 8.
    list = flags.UpdateActivityJson(kUser, 8, list);
    list = flags.UpdateActivityJson(kUser, 8, list);
    EXPECT_EQ(told, std::vector<int>{8}) << "told once, when it turned";
    EXPECT_TRUE(ActivityJsonMgr::CheckExecuteActivityYet(8, list));

    // The new id list is merged with the stored one: 8 keeps its read flag, 7 is dropped, and 10
    // joins as unread, which leaves three entries.
    list = flags.CheckJsonData(kUser, {8, 9, 10});
    EXPECT_TRUE(ActivityJsonMgr::CheckExecuteActivityYet(8, list));
    EXPECT_FALSE(ActivityJsonMgr::CheckExecuteActivityYet(10, list));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->activityList.size(), 3u) << "activity 7 is no longer listed";

    // Activity 8 is read for player 42 but still unread here, since the other player's flags have
    // their own entry.
    EXPECT_FALSE(ActivityJsonMgr::CheckExecuteActivityYet(8, flags.CheckJsonData(kOtherUser, {8})));
    // The result tells whether there was an entry to remove: true the first time, false once it is
    // gone.
    EXPECT_TRUE(flags.InitActivityInPlayerPrefs(kUser));
    EXPECT_FALSE(flags.InitActivityInPlayerPrefs(kUser));
    flags.InitActivityInPlayerPrefs(kOtherUser);
    flags.RegisterOnUpdateActivityItemIsRead(nullptr);
}

TEST(ActivityReadFlags, AStoredTextThatIsNotTheirsCountsAsNone) {
    // The last text is well-formed JSON with a number where the list belongs, so parsing alone is
    // not enough for a stored text to be accepted.
    for (const std::string text : {"", "not json", R"({"activityList":3})"}) {
        engine::Preferences::SetString("ActivityID42", text);
        const Maybe<ActivityJsonDataList> list = ActivityJsonMgr::Instance().CheckJsonData(kUser, {7});
        EXPECT_FALSE(list) << text;
        EXPECT_FALSE(ActivityJsonMgr::Instance().UpdateActivityJson(kUser, 7, list)) << "nothing to store";
    }
    // Removes the unusable text, so that a later test for the same player does not read it.
    ActivityJsonMgr::Instance().InitActivityInPlayerPrefs(kUser);
}

TEST(OlderActivityList, UpcomingEventsComeFirstThenBySequenceAndId) {
    // The key is the first argument times 10000, plus the sequence times 100, plus the id: 40000 +
    // 300 + 17 = 40317. The first argument therefore outweighs the others, as 20999 stays below
    // 40001.
    EXPECT_EQ(UI_Activity_MainPage::SortKey(4, 3, 17), 40317);
    EXPECT_EQ(UI_Activity_MainPage::SortKey(2, 9, 99), 20999);
    EXPECT_LT(UI_Activity_MainPage::SortKey(2, 9, 99), UI_Activity_MainPage::SortKey(4, 0, 1));
    // An id of 100 or more carries into the sequence's digits: 40000 + 100 + 150 and 40000 + 200 +
    // 50 are both 40250. Keys are thus not unique, and a sort by them has to cope with ties.
    EXPECT_EQ(UI_Activity_MainPage::SortKey(4, 1, 150), UI_Activity_MainPage::SortKey(4, 2, 50));
}

TEST(OlderActivityList, TheNewsPageOpensOnlyAnHttpsAddressThatKeepsTheKeyInItsQuery) {
    // In a pattern, {0} takes "game7" and {1} takes "secret". An empty address means the pattern
    // is refused: for a scheme other than https, for a key placed in the path instead of after the
    // question mark, or for a scheme that is itself a placeholder.
    const struct {
        std::string_view pattern, address;
    } cases[] = {
        {"https://news.example/{0}?key={1}", "https://news.example/game7?key=secret"},
        {"https://news.example/events", "https://news.example/events"},
        {"http://news.example/{0}?key={1}", ""},
        {"javascript:alert({1})", ""},
        {"https://news.example/{1}/page", ""},
        {"{0}://news.example/?key={1}", ""},
        {"", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ActivityItemBase::EventPageAddress(test.pattern, "game7", "secret"), test.address) << test.pattern;
}

// The place is padded to two digits in the sprite's name, and 0 and 4 are the nearest values
// outside the range on either side. They give an empty name, not the nearest medal.
TEST(OlderActivityList, ABracketOfPlacesOneToThreeShowsItsMedal) {
    EXPECT_EQ(Reward_ExpandItem2::GetRankingLogoSpriteName_(1), "icon_ranking01");
    EXPECT_EQ(Reward_ExpandItem2::GetRankingLogoSpriteName_(3), "icon_ranking03");
    EXPECT_EQ(Reward_ExpandItem2::GetRankingLogoSpriteName_(4), "");
    EXPECT_EQ(Reward_ExpandItem2::GetRankingLogoSpriteName_(0), "");
}

/// The game signed in, with the older list of events open and the page of a score event over it.
class OlderPages : public WindowTest {
protected:
    // Opens the list first and the event's page over it, waiting for each to be filled before
    // going on. It returns null when the event is not in the tables, so callers assert the result.
    // It uses EXPECT because ASSERT can only leave a function that returns void.
    Ref<UI_Activity_DetailPage> OpenScoreEvent() {
        ActivityMgr::Instance().LoadActivityMainScene();
        driver.WaitFor("the event list", [] {
            return UI_Activity_MainPage::Instance && !UI_Activity_MainPage::Instance->Items().empty();
        });
        const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(kRisingPower);
        EXPECT_TRUE(data);
        if (!data) return nullptr;
        ActivityMgr::Instance().LoadActivityDetailScene(*data, data->m_ActivityType, 1000);
        driver.WaitFor("the event's page", [] {
            return UI_Activity_DetailPage::Instance && UI_Activity_DetailPage::Instance->activityContentBase;
        });
        // Gives the page time to finish fading in. The test about another part's wait checks the
        // veil straight after this call, and would prove nothing if the fade were still running.
        driver.Wait(1);
        return UI_Activity_DetailPage::Instance;
    }
};

// A content page closed or hidden while it fades in, which the veil waits for, takes the veil with it: its fading,
// which ended the veil, stopped with the page, and the veil stayed three seconds over the screen the player went back
// to and then ran whatever time-out action was set; one left to fade in ends it as it shows.
TEST_F(OlderPages, AContentPageHiddenWhileItFadesInTakesTheVeilWithIt) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(kRisingPower);
    ASSERT_TRUE(data);
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden as it fades in" : "left to fade in");
        const Ref<ActivityContentBase> content = Node::Create("Content")->AddComponent<ActivityContentBase>();
        content->SetUp(*data);
        // One frame lets the fade begin and raise the veil, while leaving it unfinished, so that
        // hiding the node really interrupts it.
        driver.Frames(1);
        ASSERT_TRUE(TimeoutManager::Instance().isCountdown) << "the page fades in under the veil";
        if (hidden) content->GetNode()->SetActive(false);
        // The limit is shorter than the veil's own three seconds, so a veil that merely ran out of
        // time would fail here.
        driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
        content->GetNode()->Destroy();
    }
}

// The score event's page, its fading in and its ranking tab's rows end only the waits that they raised: another
// part's, as a speed-up's sent just before, stands through them.
TEST_F(OlderPages, ThePageAndItsRankingLeaveAnotherPartsWaitStanding) {
    // A deed of condition 4, subject 1 and amount 150. It gives the player a score in the event,
    // enough for the first reward threshold, which the claim test relies on.
    Offline("Deed", 4, 1, 150);
    driver.Wait(0.5);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    // Stands in for the other part. Its time is long enough to outlast every step below, so a
    // countdown that has stopped was ended by someone else.
    another.Start(60, true);
    ASSERT_TRUE(OpenScoreEvent());
    EXPECT_TRUE(veil.isCountdown) << "the page's fading in ended another part's wait";
    const Ref<UI_Activity_Content_INTEGRAL> content = UI_Activity_Content_INTEGRAL::Instance;
    ASSERT_TRUE(content && content->rankInfo_);
    content->SwitchIntegralContent(ActivityIntegralContent::RANK);
    const Ref<UI_SV_Activity_RankingContent> list = content->rankInfo_->List();
    ASSERT_TRUE(list && list->List());
    driver.WaitFor("the first page", [&] { return list->List()->GetDataListDataCount() > 0; });
    // The rows may arrive before their wait is ended, so the check comes a little later, when a
    // wrongly ended countdown would show.
    driver.Wait(0.5);
    EXPECT_TRUE(veil.isCountdown) << "the ranking's rows ended another part's wait";
    // With the other wait gone the veil must go too, which shows that the page and the ranking
    // left no wait of their own behind.
    another.End();
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
    // Closing is not finished when this call returns. The wait for the page's instance to clear
    // keeps the next test from finding the old page and taking it for its own.
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the pages to close", [] { return !UI_Activity_MainPage::Instance; });
}

TEST_F(OlderPages, ARefusedClaimDrawsTheRowsWithTheirTrueStateAgain) {
    Offline("Deed", 4, 1, 150);
    driver.Wait(0.5);
    const Ref<UI_Activity_DetailPage> page = OpenScoreEvent();
    ASSERT_TRUE(page);
    const auto content = dynamic_cast<UI_Activity_Content_Rewards*>(page->activityContentBase.Get());
    ASSERT_TRUE(content);
    // A reference to the controller's live map, so the later checks see what the tap and the
    // answer changed. The key is checked first because indexing a missing one would insert it.
    auto& groups = ActivityContentRewardCtrl::Instance().rewardGroupMap;
    ASSERT_TRUE(groups.contains(1));
    ASSERT_EQ(groups[1].rewardStatusType, RewardStatusType::RECEIVE) << "the first threshold is reached";
    Ref<Reward_ExpandItem1> row;
    // The search also returns rows that are not shown, so only a row active in the hierarchy with
    // group key 1 is taken.
    for (const Ref<Reward_ExpandItem1>& shown : content->GetNode()->FindAllInChildren<Reward_ExpandItem1>())
        if (shown->GetNode()->IsActiveInHierarchy() && shown->GroupKey() == 1) row = shown;
    ASSERT_TRUE(row) << "the row of the first threshold";
    const Ref<Node> receive = row->Find("Buttons/ReceiveButton");
    const Ref<Node> complete = row->Find("Buttons/Complete");
    EXPECT_TRUE(receive->IsActive());

    // Its claim goes out: shown taken at once, before the answer.
    row->OnClickReceiveButton_();
    EXPECT_TRUE(complete->IsActive());
    EXPECT_EQ(groups[1].rewardStatusType, RewardStatusType::COMPLETE);
    constexpr int kRefused = 0;
    // The refusal is handed straight to the handler of the answer, with no frame run since the
    // tap. The row must then go back from its early "taken" look to the button.
    RewardMgr::OnRespGetRewardActivity(kRefused, 0);
    EXPECT_TRUE(receive->IsActive()) << "the reward is still there to take";
    EXPECT_FALSE(complete->IsActive());

    // The info button notes the row open, adds no rows, and lists the group's items in the hint.
    const size_t rows = content->RewardList()->Rows().size();
    row->OnClickExpandBtn_();
    EXPECT_TRUE(content->RewardList()->IsExpanded(1));
    EXPECT_EQ(content->RewardList()->Rows().size(), rows);
    driver.Expect("HintWindow");
    row->OnClickExpandBtn_();
    EXPECT_FALSE(content->RewardList()->IsExpanded(1)) << "a second tap folds it again";
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the pages to close", [] { return !UI_Activity_MainPage::Instance; });
}

TEST_F(OlderPages, TheRankingTabShowsAPageAndThenTheCachedRowsAndThenAsksForTheNext) {
    Offline("Deed", 4, 1, 150);
    driver.Wait(0.5);
    const Ref<UI_Activity_DetailPage> page = OpenScoreEvent();
    ASSERT_TRUE(page);
    const Ref<UI_Activity_Content_INTEGRAL> content = UI_Activity_Content_INTEGRAL::Instance;
    ASSERT_TRUE(content);
    ASSERT_TRUE(content->rankInfo_);
    EXPECT_FALSE(content->rankInfo_->IsActiveInHierarchy()) << "the page opens on its rewards";
    // The ranking list is set up by the first switch to its tab, not when the page opens.
    EXPECT_FALSE(content->rankInfo_->hadSetScrollView);

    const Ref<Node> toRewards = page->activityItemBase->Find("Buttons/RewardButton");
    const Ref<Node> toRanking = page->activityItemBase->Find("Buttons/RankButton");
    ASSERT_TRUE(toRewards && toRanking);
    EXPECT_TRUE(toRanking->IsActive()) << "the top row offers the other view";
    EXPECT_FALSE(toRewards->IsActive());
    content->SwitchIntegralContent(ActivityIntegralContent::RANK);
    const Ref<UI_Activity_Content_INTEGRAL_Rank> tab = content->rankInfo_;
    ASSERT_TRUE(tab->hadSetScrollView);
    EXPECT_TRUE(toRewards->IsActive());
    EXPECT_FALSE(toRanking->IsActive());
    const Ref<UI_SV_Activity_RankingContent> list = tab->List();
    ASSERT_TRUE(list && list->List());
    driver.WaitFor("the first page", [&] { return list->List()->GetDataListDataCount() > 0; });
    // The veil goes with the rows: nothing else was waited for, so it takes no touch until its time runs out.
    driver.WaitFor(
        "the veil to go with the first page", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
    EXPECT_FALSE(content->Find("RewardInfo")->IsActive());
    EXPECT_EQ(list->UserOrGuild, PERSONAL);
    // Looked up only after the first page has arrived, since the cache may have no entry for this
    // ranking before that. The lambda below keeps using this pointer.
    const ClassifyRankData* cached = RankMgr::Instance().GetClassifyRankData(list->SortType, PERSONAL);
    ASSERT_NE(cached, nullptr);
    // The list starts with the rows of the core's first answer.
    const auto firstPage = [&] {
        // The entry follows the list's current tab while the cached rows are always the players',
        // so this lambda is only meaningful while the players' tab is shown.
        const CacheRankInfo* entry =
            RankMgr::Instance().GetCacheRankInfo(RankMgr::GetMapID(true), list->SortType, list->UserOrGuild);
        const int cachedRows = static_cast<int>(cached->rankingDataList.size());
        // The count never exceeds the cached rows: a topCount of 20 gives 20 with 50 rows cached,
        // but 12 with 12 cached. Without an entry, the page size takes the place of topCount.
        return entry ? std::min(entry->topCount, cachedRows) : std::min(RankMgr::DATA_PER_PAGE, cachedRows);
    };
    const int shown = list->List()->GetDataListDataCount();
    EXPECT_EQ(shown, firstPage());
    // The load index counts the rows already handed to the list, so it must equal the list's
    // length after each load.
    EXPECT_EQ(list->currentLoadDataIndex, shown);
    ASSERT_TRUE(list->MyRow());
    EXPECT_TRUE(list->MyRow()->IsActiveInHierarchy()) << "the own row is pinned below the list";
    EXPECT_FALSE(tab->EmptyObject()->IsActive());

    // Past the bottom with every cached row shown: the next page, once the ranking has one.
    const int map = RankMgr::GetMapID(true);
    const CacheRankInfo* entry = RankMgr::Instance().GetCacheRankInfo(map, list->SortType, PERSONAL);
    ASSERT_NE(entry, nullptr);
    // Without a further page the pull below would have nothing to ask for, and the wait for more
    // rows would fail for the wrong reason.
    ASSERT_TRUE(entry->HasNextRank()) << entry->ToString();
    list->OnScrollButtom();
    EXPECT_TRUE(list->bLoadingRankdata);
    list->OnScrollButtom();  // a second pull while the page is awaited asks for nothing more
    driver.WaitFor("the next page", [&] { return list->List()->GetDataListDataCount() > shown; });
    // The loading flag is waited for separately, since the list may grow before the flag falls and
    // the load index is compared only after that.
    driver.WaitFor("the rows appended", [&] { return !list->bLoadingRankdata; });
    EXPECT_EQ(list->currentLoadDataIndex, list->List()->GetDataListDataCount());

    // The guild tab shows the guild ranking from its first row, and back again the players' from row 0.
    tab->OnClickTab_(GUILD);
    driver.WaitFor("the guild ranking", [&] { return list->UserOrGuild == GUILD; });
    EXPECT_EQ(tab->GetSelectTabIndex(), GUILD);
    tab->OnClickTab_(PERSONAL);
    driver.WaitFor("the players again", [&] { return list->UserOrGuild == PERSONAL; });
    EXPECT_EQ(list->currentLoadDataIndex, list->List()->GetDataListDataCount());
    // The expected count is worked out afresh, because loading the next page may have changed the
    // cache since the first comparison.
    EXPECT_EQ(list->List()->GetDataListDataCount(), firstPage());

    // The top row's bonus badge shows only for a rate of 1 or more.
    const Ref<Node> badge = page->activityItemBase->Find("Discount");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->IsActive()) << "the event pays no bonus";
    // The rate is shown as a percentage, so 2 becomes "200%", and a rate of 0 hides the badge
    // again.
    page->activityItemBase->SetDiscount(2);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->Child<ui::Label>("DiscountLabel")->Text(), "200%");
    page->activityItemBase->SetDiscount(0);
    EXPECT_FALSE(badge->IsActive());

    content->SwitchIntegralContent(ActivityIntegralContent::REWARD);
    EXPECT_TRUE(content->Find("RewardInfo")->IsActive());
    EXPECT_FALSE(tab->IsActiveInHierarchy());
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the pages to close", [] { return !UI_Activity_MainPage::Instance; });
}

TEST_F(OlderPages, BeforeTheEventOpensTheRankingTabShowsItsEmptyStateAndAsksNothing) {
    Offline("Deed", 4, 1, 150);
    driver.Wait(0.5);
    ASSERT_TRUE(OpenScoreEvent());
    const Ref<UI_Activity_Content_INTEGRAL> content = UI_Activity_Content_INTEGRAL::Instance;
    ASSERT_TRUE(content && content->rankInfo_);
    const Shared<EventTimeCtrl> time = ActivityItemsMgr::Instance().GetTimeCtrl(kRisingPower);
    ASSERT_TRUE(time);
    RankMgr& ranks = RankMgr::Instance();
    // Drops the rows cached for this ranking, so that neither an earlier test nor the opening of
    // the page can fill the list and hide the empty state.
    ranks.CleanCacheRankInfo(RankMgr::GetMapID(true), SysPluginActivity::GetScoreActivitySortType(kRisingPower),
                             PERSONAL);
    // Sets the state on the controller itself instead of moving the clock. It has to come before
    // the switch, because switching to the tab is what decides whether to ask for a ranking.
    time->stateType = EventTimeStateType::ANNOUNCE;
    content->SwitchIntegralContent(ActivityIntegralContent::RANK);
    const Ref<UI_Activity_Content_INTEGRAL_Rank> tab = content->rankInfo_;
    EXPECT_FALSE(ranks.IsLoadingData()) << "no ranking is asked for";
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing()) << "nor does a veil wait for one";
    EXPECT_TRUE(tab->EmptyObject()->IsActive());
    ASSERT_TRUE(tab->List()->MyRow());
    EXPECT_EQ(tab->List()->List()->GetDataListDataCount(), 0);
    EXPECT_EQ(tab->EmptyObject()->Child<ui::Label>("EmptyLabel")->Text(), "Nobody has scored in this event yet.");
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the pages to close", [] { return !UI_Activity_MainPage::Instance; });
}

TEST_F(OlderPages, AnEventTheListOnlyNamesSaysSoWhenTappedAndARowCountsDownInItsFirstStyle) {
    constexpr int kPirateHunt = 3;
    ActivityMgr::Instance().LoadActivityMainScene();
    driver.WaitFor("the event list",
                   [] { return UI_Activity_MainPage::Instance && !UI_Activity_MainPage::Instance->Items().empty(); });
    // Gives an empty reference when no row has the id, which the assertion below catches. Rows
    // without a controller are passed over before their data is read.
    const auto find = [](int id) {
        for (const Ref<ActivityItemBase>& item : UI_Activity_MainPage::Instance->Items())
            if (item && item->itemCtrl && item->itemCtrl->itemData.m_ID == id) return item;
        return Ref<ActivityItemBase>();
    };
    const Ref<ActivityItemBase> hunt = find(kPirateHunt), score = find(kRisingPower);
    ASSERT_TRUE(hunt && score);
    EXPECT_TRUE(dynamic_cast<UI_Activity_Item_KillMob*>(hunt.Get())) << "a hunt is an event the list only names";
    EXPECT_FALSE(hunt->Find("Progress")->IsActive());

    // Gives the countdown time to write its label, which is checked for text below.
    driver.Wait(1.5);
    EXPECT_TRUE(score->Find("Timer/Style1")->IsActive());
    EXPECT_FALSE(score->Find("Timer/Style2")->IsActive());
    EXPECT_FALSE(score->Find("Timer/Style3")->IsActive());
    EXPECT_FALSE(score->Find<ui::Label>("Timer/Style1/TimerLabel")->Text().empty());
    EXPECT_EQ(score->Find<ui::Label>("Timer/Style1/TimerHintLabel")->Text(), Format::GetTextData(100000014));
    EXPECT_FLOAT_EQ(score->Find("Timer/Style1")->LocalPosition().y, ActivityItemBase::kTimerY) << "a running event";
    EXPECT_FALSE(score->Find("Bg/UpMask")->IsActive());
    EXPECT_TRUE(score->Find("Bg/DownMask1")->IsActive());

    // The call returns true although no page opens: the tap counts as handled once the toast is
    // shown.
    EXPECT_TRUE(hunt->CheckGoToFunction(kPirateHunt));
    // The toast says only that; the kinds' names were never among the game's texts.
    driver.Expect("This is not open yet.");
    EXPECT_TRUE(UI_Activity_MainPage::Instance) << "it opens no page";
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the pages to close", [] { return !UI_Activity_MainPage::Instance; });
}

TEST_F(OlderPages, TheCountdownsHintFollowsTheTimeState) {
    struct Case {
        EventTimeStateType state;
        TextId text;
    };
    // A coming event and an ended one have texts of their own, while PREPARE and ONGOING share
    // one, the same text that the running event's row shows in the test above.
    for (const Case& c : {Case{EventTimeStateType::ANNOUNCE, 211000016}, Case{EventTimeStateType::PREPARE, 100000014},
                          Case{EventTimeStateType::ONGOING, 100000014}, Case{EventTimeStateType::END, 211000017}}) {
        EXPECT_EQ(ActivityItemBase::TimerHint(c.state), Format::GetTextData(c.text)) << static_cast<int>(c.state);
    }
    // States without a hint give an empty text, not a fallback from another state.
    EXPECT_EQ(ActivityItemBase::TimerHint(EventTimeStateType::NOTICE), "");
    EXPECT_EQ(ActivityItemBase::TimerHint(EventTimeStateType::NULL_), "");
}

}  // namespace
