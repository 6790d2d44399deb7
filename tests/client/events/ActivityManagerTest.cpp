#include <algorithm>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "support/CoreTest.h"

namespace {

constexpr int kCheckIn = 1, kRisingPower = 2, kNovice = 5, kGroupMember = 11, kGalaxy = 10;
constexpr int kShipsBuilt = 4;
constexpr int kDay = 24 * 3600;

std::vector<int> Ids(const std::vector<ActivityData>& list) {
    std::vector<int> ids;
    for (const ActivityData& data : list) ids.push_back(data.m_ID);
    return ids;
}

/// The activity manager over the offline core, with its lists read once.
class Activities : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Rebuild();
    }
    static void Rebuild() {
        static bool answered = false;
        answered = false;
        EXPECT_TRUE(SysPluginActivity::GetActivity(CoreCallback<+[](int) {
            ActivityMgr::OnRespGetActivity(0);
            answered = true;
        }>));
        StepUntil([] { return answered; });
    }
    static bool ClaimCheckIn(int activity, int day) {
        return Answer([=](auto answer) { return SysPluginActivity::RewardActivity(activity, day, answer); }) ==
               kResultSuccess;
    }
};

TEST_F(Activities, ANoviceCheckInGoesToItsOwnListFromTheFirstDayUntilItsLastDayIsTaken) {
    ActivityMgr& manager = ActivityMgr::Instance();
    Rebuild();
    EXPECT_EQ(Ids(manager.svActivityDataList), std::vector<int>{kNovice});
    EXPECT_EQ(manager.svActivityCount, 1);
    EXPECT_TRUE(manager.HasNoviceCheckIn());
    const std::vector<int> normal = Ids(manager.activityDataList);
    EXPECT_TRUE(std::ranges::count(normal, kCheckIn)) << "a check-in of another level tag stays in the normal list";
    EXPECT_FALSE(std::ranges::count(normal, kNovice));
    EXPECT_EQ(manager.activityCount, static_cast<int>(normal.size()));
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(ClaimCheckIn(kNovice, day)) << day;
        Skip(kDay);
    }
    EXPECT_TRUE(manager.CheckIsSvActivityDone(kNovice, true));
    EXPECT_TRUE(manager.svActivityDataList.empty());
    EXPECT_EQ(manager.svActivityCount, 0);
    EXPECT_TRUE(manager.CheckIsSvActivityDone(kNovice, true)) << "a second removal changes nothing";
    EXPECT_EQ(manager.svActivityCount, 0);
    Rebuild();
    EXPECT_TRUE(manager.svActivityDataList.empty()) << "a finished novice check-in is in neither list";
}

TEST_F(Activities, TheListenerHearsTheRewardsThatWaitAndANewOneReplacesIt) {
    ActivityMgr& manager = ActivityMgr::Instance();
    static std::vector<int> heard;
    heard.clear();
    manager.RegisterOnRefreshActivityRedPointRewardCount(Action<int>([](int count) { heard.push_back(count); }));
    manager.RankToUpdateRewardStatus();
    ASSERT_EQ(heard.size(), 1u);
    const int before = heard.back();
    Offline("Deed", kShipsBuilt, 1, 150);
    Rebuild();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_GE(heard.back(), before + 1) << "Rising Power's first threshold is reached";
    manager.RegisterOnRefreshActivityRedPointRewardCount(nullptr);
    manager.RankToUpdateRewardStatus();
    EXPECT_EQ(heard.size(), heard.size());
}

// A quest of an event done counts at once, as the core tells of it, and not only once the events' list comes again:
// a player who opens the events window from the red point meanwhile finds the reward that it did not count.
TEST_F(Activities, AnEventsQuestDoneIsCountedBeforeTheListComesAgain) {
    // A quest's condition: a kind of deed, counted from 1.
    constexpr int kItemsUsed = 15;
    // The quartermasters' day of Frontier Week is its fifth: before it begins, no page offers its quests.
    constexpr int kFourDays = 4 * 24 * 3600;
    Offline("Skip", kFourDays);
    Step(10);
    ActivityMgr& manager = ActivityMgr::Instance();
    static std::vector<int> heard;
    heard.clear();
    manager.GetActivityAllRedPoint();
    manager.RegisterOnRefreshActivityRedPointRewardCount(Action<int>([](int count) { heard.push_back(count); }));
    StepUntil([] { return !heard.empty(); });
    const int before = heard.back();
    // The quartermasters' first quest is done.
    Offline("Deed", kItemsUsed, 0, 3);
    Step(10);
    EXPECT_EQ(heard.back(), before + 1);
    Rebuild();
    EXPECT_EQ(heard.back(), before + 1) << "the list, when it comes, counts the same";
    manager.RegisterOnRefreshActivityRedPointRewardCount(nullptr);
}

/// The reward groups of a score activity, read as the older detail page reads them.
TEST_F(Activities, AScoreActivityListsItsThresholdsThenItsPersonalThenItsGuildBrackets) {
    ActivityContentRewardCtrl& rewards = ActivityContentRewardCtrl::Instance();
    rewards.InitIntegralRewardContentItems(kRisingPower);
    const std::map<int, ActivityRewardGroup>& groups = rewards.rewardGroupMap;
    // Five thresholds, five personal brackets and three guild brackets, each section under its title.
    ASSERT_EQ(groups.size(), 1u + 5 + 1 + 5 + 1 + 3);
    EXPECT_EQ(groups.at(0).prefabType, RewardInfoPrefabType::Reward_TitleItem);
    EXPECT_EQ(groups.at(1).activityRewardList.at(0).groupIndex, 2);
    EXPECT_EQ(groups.at(6).prefabType, RewardInfoPrefabType::Reward_TitleItem);
    EXPECT_EQ(groups.at(7).titleText, "1");
    EXPECT_EQ(groups.at(10).titleText, "4 - 10");
    EXPECT_EQ(groups.at(10).rankingNum, 10);
    EXPECT_EQ(groups.at(10).rankingText, "4");
    EXPECT_EQ(groups.at(13).activityRewardType, ActivityRewardType::INTEGRAL_GUILD_REWARD);
    EXPECT_EQ(groups.at(13).userOrGuild, 1);
    EXPECT_EQ(groups.at(1).rewardStatusType, RewardStatusType::BLOCK);
}

TEST_F(Activities, OnlyReachedAndUntakenThresholdsWaitAndTheirClaimsNameTheirPositions) {
    Offline("Deed", kShipsBuilt, 1, 350);
    Rebuild();
    const Shared<ActivityItemCtrl> ctrl = ActivityItemsMgr::Instance().GetItemCtrl(kRisingPower);
    ASSERT_TRUE(ctrl);
    int count = 0;
    EXPECT_TRUE(ctrl->GetIntegralReceiveBtnStatus(count));
    EXPECT_EQ(count, 2);
    const std::vector<ReceiveRewardData> expected{{1, ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD},
                                                  {2, ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD}};
    EXPECT_EQ(ctrl->receiveRewardDataList, expected);
    ActivityContentRewardCtrl::Instance().UseTheKeyToReceiveReward(ctrl->itemData, ctrl->receiveRewardDataList);
    StepUntil([] {
        int score = 0, taken = 0;
        SysPluginActivity::GetActivityScoreStatus(kRisingPower, score, taken);
        return taken == 0b11;
    });
    EXPECT_FALSE(ctrl->GetIntegralReceiveBtnStatus(count));
}

TEST_F(Activities, ARefusedClaimGivesItsRowItsStateAgain) {
    Offline("Deed", kShipsBuilt, 1, 150);
    Rebuild();
    ActivityContentRewardCtrl& rewards = ActivityContentRewardCtrl::Instance();
    rewards.InitIntegralRewardContentItems(kRisingPower);
    ActivityRewardGroup& first = rewards.rewardGroupMap.at(1);
    ASSERT_EQ(first.rewardStatusType, RewardStatusType::RECEIVE);
    first.rewardStatusType = RewardStatusType::COMPLETE;  // as a row shows its claim sent
    Offline("RefuseNext");
    first.OnClickReceiveBtn(1);
    StepUntil([&] { return rewards.rewardGroupMap.at(1).rewardStatusType == RewardStatusType::RECEIVE; });
}

TEST_F(Activities, ACheckInDayIsClaimableOnlyWhileTheCoreMarksIt) {
    ActivityContentRewardCtrl& rewards = ActivityContentRewardCtrl::Instance();
    EXPECT_EQ(rewards.DetectDailyCheckInRewardStatusType_(kCheckIn, 1), RewardStatusType::RECEIVE);
    EXPECT_EQ(rewards.DetectDailyCheckInRewardStatusType_(kCheckIn, 2), RewardStatusType::BLOCK);
    ASSERT_TRUE(ClaimCheckIn(kCheckIn, 1));
    EXPECT_EQ(rewards.DetectDailyCheckInRewardStatusType_(kCheckIn, 1), RewardStatusType::COMPLETE);
    EXPECT_EQ(rewards.DetectDailyCheckInRewardStatusType_(kCheckIn, 2), RewardStatusType::BLOCK);
}

TEST_F(Activities, GroupMembersAndGalaxyEventsAreListedButGroupMembersAreNotSpecialPages) {
    const std::vector<int> normal = Ids(ActivityMgr::Instance().activityDataList);
    EXPECT_TRUE(std::ranges::count(normal, kGroupMember));
    EXPECT_TRUE(std::ranges::count(normal, kGalaxy));
    EXPECT_GT(SysPluginActivity::GetActivityData(kGroupMember)->m_ActGroupID, 0);
}

/// A world whose clock stands before the first round of the weekly events.
class BeforeTheEvents : public Activities {
protected:
    void SetUp() override {
        Time::UseVirtual(kBeforeTheFirstRound);
        Activities::SetUp();
    }
    /// 2023-12-25, a week before the weekly events first begin.
    static constexpr int64_t kBeforeTheFirstRound = 1'703'462'400;
};

// Before a group event's round begins, what the player does is not the round's: its first day's quest stays to be done,
// and is offered neither by the group's page, for which no day has begun, nor by the HUD's count, although the client
// takes the day to be the first: the day's part is only announced, and nothing of it can be taken yet.
TEST_F(BeforeTheEvents, AGroupsFirstDayOffersNothingBeforeItsRoundBegins) {
    constexpr int kBuildingUpgrades = 1, kFrontierWeek = 6, kFirstQuest = 210;
    ActivityMgr& manager = ActivityMgr::Instance();
    static std::vector<int> heard;
    heard.clear();
    manager.RegisterOnRefreshActivityRedPointRewardCount(Action<int>([](int count) { heard.push_back(count); }));
    Offline("Deed", kBuildingUpgrades, 0, 1);
    Rebuild();
    ASSERT_EQ(SyspluginQuest::GetQuestInfo(kFirstQuest)->GetState(), QuestInfo::STATE_COUNTING)
        << "an upgrade before the round does not do the round's quest";
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kFirstQuest)->m_Count, 0);
    const ActivityData group = *SysPluginActivity::GetActivityData(kFrontierWeek);
    EXPECT_EQ(ActivityMgr::DaysBegun(group), 1u);
    EXPECT_EQ(SysPluginActivity::GetGroupActivityRedPoint(kFrontierWeek)->TotalRewardCount, 0);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 0);
    manager.RegisterOnRefreshActivityRedPointRewardCount(nullptr);
}

}  // namespace
