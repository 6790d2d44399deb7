#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/events/activity/ActivityItemsMgr.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"

/// The row kind a reward group is shown with.
enum class RewardInfoPrefabType {
    NULL_ = 0,
    Reward_TitleItem = 1,
    Reward_ExpandItem1 = 2,
    Reward_ExpandItem2 = 3,
    Reward_ExpandItem3 = 4,
    Reward_SubItem = 5
};

/// One drop group shown as one reward.
struct ActivityReward {
    struct ItemDataDetail {
        Maybe<ItemData> itemData;
        int count = 0;
    };
    int id = 0;
    int dropGroupID = 0;
    std::vector<ItemDataDetail> itemDataList;
    int groupIndex = 0;

    static std::vector<ItemDataDetail> DropItems(int dropGroupID);
};

/// One row of a reward list: a section title, a threshold, a quest, a rank bracket or a check-in day.
struct ActivityRewardGroup {
    int activityID = 0;
    int groupIndex = 0;
    std::string titleText;
    RewardInfoPrefabType prefabType = RewardInfoPrefabType::NULL_;
    std::vector<ActivityReward> activityRewardList;
    ActivityRewardType activityRewardType = ActivityRewardType::NULL_;
    RewardStatusType rewardStatusType = RewardStatusType::BLOCK;
    int userOrGuild = -1;
    Action<int> OnClickReceiveBtn;
    float progressValue = 0;
    std::string progressText;
    int rankingNum = 0;
    std::string rankingText;
    int vipNum = 0;
    std::string bonusText;
};

/// The reward groups of the activity shown, their claim states, the rewards ready for a one-key claim, and the
/// claims. Group keys run 0, 1, 2 ... in build order, each section starting with its title.
class ActivityContentRewardCtrl {
public:
    static ActivityContentRewardCtrl& Instance();

    /// Thresholds, then personal brackets, then guild brackets.
    void InitIntegralRewardContentItems(int activityID);
    void InitDesignateRewardContentItems(int activityID);
    void InitDailyCheckInRewardContentItems(int activityID);

    /// Sets the state of the bracket that holds the player's own rank.
    void DetectIntegralPersonalOrGuildRewardStatusAgain(int activityID, int type, const Maybe<RankingData>& data,
                                                        int& groupIndex, RewardStatusType& status);
    static std::string GetRankNumText(const RankingReward& row, int& rankBegin, int& rankEnd);
    static RewardStatusType GetPersonalOrGuildRankingRewardStatusType(const Maybe<ActivityData>& data, int userOrGuild,
                                                                      int integralValue);
    /// What the thresholds of a score event are measured against: the guild's score for an event of the whole galaxy,
    /// whose chests open at it (0 without a guild), and the player's own for any other.
    static int ThresholdScore(const ActivityData& data);

    // What can be taken now; each appends to the list and counts.
    bool DetectIntegralArchievementReward(const ActivityData& data, std::vector<ReceiveRewardData>& list,
                                          int& rewardCount);
    bool DetectIntegralPersonalOrGuildReward(const ActivityData& data, std::vector<ReceiveRewardData>& list,
                                             int userOrGuild, int& rewardCount);
    bool DetectDesignateReward(const ActivityData& data, std::vector<ReceiveRewardData>& list, int& rewardCount);
    bool DetectDailyCheckInReward(const ActivityData& data, std::vector<ReceiveRewardData>& list, int& rewardCount);
    /// Claims each, for the activity of `data`.
    void UseTheKeyToReceiveReward(const ActivityData& data, const std::vector<ReceiveRewardData>& list);

    void DetectExpandOrTitleItem(int currGroupIndex, const ActivityReward* reward, RewardInfoPrefabType kind);
    /// Builds the groups of the current activity again, so that a row shown as taken when its claim was sent takes
    /// its true state after a refusal.
    void RebuildCurrent();

    /// The state of threshold n, counted from 1.
    RewardStatusType DetectIntegralArchievementRewardStatusType_(int activityID, int integralNum) const;
    RewardStatusType DetectDailyCheckInRewardStatusType_(int activityID, int dayNum) const;

    std::vector<ActivityReward> rewardSubItemList;
    std::map<int, ActivityRewardGroup> rewardGroupMap;
    Maybe<ActivityData> currActivityData_;
    int currGroupIndex_ = 0;
    int currSubItemIndex_ = 0;

private:
    bool BeginBuild(int activityID);
    void GetIntegralArchievementRewardDetail_();
    void GetIntegralRankRewardDetail_(bool guild);
    void GetDesignateRewardDetail_();
    void GetDailyCheckInRewardDetail_();
    /// The group the last source row made, or null when its drop group was none.
    ActivityRewardGroup* DetectSubItem_(int i, int dropGroupID, int currType, RewardInfoPrefabType kind);
    static bool IsClaimTime(int activityID, bool endCounts);

    void OnReceiveIntegralArchievementReward_(int nowIndex);
    void OnReceiveIntegralPersonalOrGuildReward_(int userOrGuild);
    void OnReceiveDesignateReward_(int nowIndex);
    void OnReceiveDailyCheckInReward_(int nowIndex);
};

/// Asks the ranking data layer for an activity's rankings and the player's own ranks, which place the bracket
/// rewards.
class ActivityContentRankCtrl {
public:
    static ActivityContentRankCtrl& Instance();

    void RegisterOnRefreshScrollViewItems(Action<int, RewardStatusType> callback) {
        OnRefreshScrollViewItems_ = std::move(callback);
    }
    /// 0 asks for the personal ranking, 1 for the guild's, each with the own row.
    void InitIntegralRankContentItems(int index, int activityID);
    void InitMyIntegralDetail(int activityID);
    void GetMyIntegralRankToUpdateRewardStatus(int activityID);

    Maybe<ActivityData> currActivityData_;

private:
    void GetIntegralRankDetail_(int type, int target);
    void GenerateMyRankRewardStatus_(int sortType, int userOrGuild);
    Action<int, RewardStatusType> OnRefreshScrollViewItems_;
};

/// Sends reward claims to the core and shows what they gave.
class RewardMgr {
public:
    static RewardMgr& Instance();
    /// The position is a threshold or quest from 0, or a check-in day from 1.
    void ReceiveActivityReward(int activityID, int position);
    void ReceiveActivityRankingReward(int activityID, int userOrGuild);

    /// A refused claim works out the statuses of the reward groups again.
    static void OnRespGetRewardActivity(int result, int dropID);
    static void OnRespGetRewardRankingActivity(int result, int activityID, int dropID);
    /// The items of a drop group with their counts; a missing count is 0.
    static void DropLists(int dropID, std::vector<int>& items, std::vector<int>& counts);
    /// The get-reward pop-up with a drop group.
    static void ShowDrop(int dropID);
    /// After a claim's answer: a grant refreshes the detail page's top and the main page's rows; a refusal works out
    /// the reward groups again and redraws the rows of the detail page.
    static void RefreshPagesAfterClaim(bool granted);
};
