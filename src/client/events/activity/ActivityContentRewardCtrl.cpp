/*
 * Builds the reward list of an activity, decides what can be taken, and sends the claims. An Init
 * method loads the activity through BeginBuild, and a builder then adds a group for each reward,
 * with its state and click handler. The claim states come from the core's score, quest, check-in
 * and ranking data; the same checks fill the list that UseTheKeyToReceiveReward sends in one go.
 * Ranking rewards get their state later, when RankMgr reports the player's or guild's own place.
 * Claims read currActivityData_ at the moment of the tap, so whichever method set it last decides
 * which activity they name. RewardMgr sends them, shows the drop and refreshes the pages.
 */
#include "client/events/activity/ActivityContentRewardCtrl.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/events/RankMgr.h"
#include "client/events/activity/QuestTitle.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kThresholdTitle{211000013}, kDayTitle{211000012}, kVipBonus{211000011};
// Both claim answers compare their result with this value; any other goes to ShowResultCode.
constexpr int kResultReward = 53;
constexpr int kQuestReady = 2, kQuestComplete = 3;

using enum RewardStatusType;

// An activity without a time control gives NULL_, which none of the claim checks accepts.
EventTimeStateType TimeStateOf(int activityID) {
    const Shared<EventTimeCtrl> time = ActivityItemsMgr::Instance().GetTimeCtrl(activityID);
    return time ? time->stateType : EventTimeStateType::NULL_;
}

// Counts positive entries wherever they stand in the array: 100, 200 and then zeros gives 2.
int PositiveCount(const std::array<int, 20>& list) {
    return static_cast<int>(std::ranges::count_if(list, [](int value) { return value > 0; }));
}

}  // namespace

// Drop groups

std::vector<ActivityReward::ItemDataDetail> ActivityReward::DropItems(int dropGroupID) {
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroupID, items, counts, equipment, equipmentCounts);
    std::vector<ItemDataDetail> list;
    // Only the items go into the list; the equipment arrays are received because the call needs
    // them. An item without a matching count gets 0.
    for (size_t i = 0; i < items.size(); ++i)
        list.push_back({SysPluginData::GetItemData(items[i]), i < counts.size() ? counts[i] : 0});
    return list;
}

ActivityContentRewardCtrl& ActivityContentRewardCtrl::Instance() {
    static ActivityContentRewardCtrl ctrl;
    return ctrl;
}

// Building the groups

bool ActivityContentRewardCtrl::BeginBuild(int activityID) {
    // Empties the old groups even when the activity is unknown, so a failed build leaves an empty
    // list and not the previous one. The builders use currActivityData_ without testing it, so
    // they may run only after this has returned true.
    currActivityData_ = SysPluginActivity::GetActivityData(activityID);
    rewardSubItemList.clear();
    rewardGroupMap.clear();
    currGroupIndex_ = 0;
    return static_cast<bool>(currActivityData_);
}

void ActivityContentRewardCtrl::InitIntegralRewardContentItems(int activityID) {
    if (!BeginBuild(activityID)) return;
    // The three sections share one running group number, which only BeginBuild resets. Their order
    // here is therefore the order of their keys in the map.
    GetIntegralArchievementRewardDetail_();
    GetIntegralRankRewardDetail_(false);
    GetIntegralRankRewardDetail_(true);
}

void ActivityContentRewardCtrl::InitDesignateRewardContentItems(int activityID) {
    if (BeginBuild(activityID)) GetDesignateRewardDetail_();
}

void ActivityContentRewardCtrl::InitDailyCheckInRewardContentItems(int activityID) {
    if (BeginBuild(activityID)) GetDailyCheckInRewardDetail_();
}

void ActivityContentRewardCtrl::RebuildCurrent() {
    // An empty map means that no list has been built, and then there is nothing to bring up to
    // date.
    if (!currActivityData_ || rewardGroupMap.empty()) return;
    const int id = currActivityData_->m_ID;
    switch (currActivityData_->m_ActivityType) {
        case ActivityType::INTEGRAL: InitIntegralRewardContentItems(id); break;
        case ActivityType::DESIGNATE: InitDesignateRewardContentItems(id); break;
        case ActivityType::DAILY_CHECK_IN: InitDailyCheckInRewardContentItems(id); break;
        default: break;
    }
}

// Stores a group under its number less one, so keys start at 0. A key already in use is left as it
// is, and a null reward makes a title group without items.
void ActivityContentRewardCtrl::DetectExpandOrTitleItem(int currGroupIndex, const ActivityReward* reward,
                                                        RewardInfoPrefabType kind) {
    const int key = currGroupIndex - 1;
    if (rewardGroupMap.contains(key)) return;
    ActivityRewardGroup group{.groupIndex = key, .prefabType = kind};
    if (reward) group.activityRewardList.push_back(*reward);
    rewardGroupMap.emplace(key, std::move(group));
}

// Adds the group for row i of a section and puts the section's title in front of row 0. In a fresh
// build row 0 makes a title under key 0 and a reward under key 1, and row 1 makes a reward under
// key 2. A row without a drop group adds nothing and returns null, so builders must test the
// result.
ActivityRewardGroup* ActivityContentRewardCtrl::DetectSubItem_(int i, int dropGroupID, int currType,
                                                               RewardInfoPrefabType kind) {
    if (dropGroupID <= 0) return nullptr;
    if (i == 0) {
        DetectExpandOrTitleItem(++currGroupIndex_, nullptr, RewardInfoPrefabType::Reward_TitleItem);
        // The reward type's number doubles as the id of the title text, which is why callers pass
        // the enum value as an int.
        rewardGroupMap.at(currGroupIndex_ - 1).titleText = Format::GetTextData(TextId{currType});
    }
    ++currGroupIndex_;
    // groupIndex is the number counted from 1, one more than the key the group is stored under.
    // The id keeps rising from one build to the next, as BeginBuild does not reset its counter.
    const ActivityReward reward{.id = ++currSubItemIndex_,
                                .dropGroupID = dropGroupID,
                                .itemDataList = ActivityReward::DropItems(dropGroupID),
                                .groupIndex = currGroupIndex_};
    rewardSubItemList.push_back(reward);
    DetectExpandOrTitleItem(currGroupIndex_, &reward, kind);
    // Points at the group inside the map, so the builder's changes land in the list itself. The
    // pointer must not be kept past the next BeginBuild, which clears the map.
    return &rewardGroupMap.at(currGroupIndex_ - 1);
}

void ActivityContentRewardCtrl::GetIntegralArchievementRewardDetail_() {
    const ActivityData& data = *currActivityData_;
    if (data.m_ActivityType != ActivityType::INTEGRAL) return;
    const Shared<ActivityItemCtrl> entry = ActivityItemsMgr::Instance().GetItemCtrl(data.m_ID);
    // Drop groups and thresholds are matched by index: the group at i belongs to the threshold at
    // i.
    for (int i = 0; i < std::ssize(data.m_DropGroupID); ++i) {
        ActivityRewardGroup* group =
            DetectSubItem_(i, data.m_DropGroupID[i], static_cast<int>(ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD),
                           RewardInfoPrefabType::Reward_ExpandItem1);
        if (!group) continue;
        group->activityID = data.m_ID;
        group->titleText =
            Format::Text(kThresholdTitle, "[FFBA00FF]" + Format::ValueFormat(data.m_Integral.at(i)) + "[-]");
        // Without an entry for the activity, the progress value and its text keep their defaults.
        if (entry) group->progressValue = entry->GetIntegralProgressValue(data.m_Integral, group->progressText, i);
        group->activityRewardType = ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD;
        // Thresholds are numbered from 1 in the claim check, so the row at index 0 asks for number
        // 1.
        group->rewardStatusType = DetectIntegralArchievementRewardStatusType_(data.m_ID, i + 1);
        // The handler holds no group and no activity. The index comes with the tap, and the
        // activity is the one current at that time.
        group->OnClickReceiveBtn =
            Action<int>::Ownerless([](int k) { Instance().OnReceiveIntegralArchievementReward_(k); });
    }
}

void ActivityContentRewardCtrl::GetIntegralRankRewardDetail_(bool guild) {
    const ActivityData& data = *currActivityData_;
    // The flag picks the whole variant: the rank group here, and below it the reward type and the
    // value handed to the claim.
    const int rankGroup = guild ? data.m_RankRewardID2 : data.m_RankRewardID1;
    if (data.m_ActivityType != ActivityType::INTEGRAL || rankGroup <= 0) return;
    const auto kind = guild ? ActivityRewardType::INTEGRAL_GUILD_REWARD : ActivityRewardType::INTEGRAL_PERSONAL_REWARD;
    const std::vector<RankingReward> rows = SysPluginActivity::GetRankingRewardArrayByRankGroup(rankGroup);
    for (int i = 0; i < std::ssize(rows); ++i) {
        ActivityRewardGroup* group = DetectSubItem_(i, rows[i].m_DropGroupDataID, static_cast<int>(kind),
                                                    RewardInfoPrefabType::Reward_ExpandItem2);
        if (!group) continue;
        int begin = 0, end = 0;
        group->titleText = GetRankNumText(rows[i], begin, end);
        group->activityID = data.m_ID;
        // The last place the row covers, against which the player's or guild's own place is
        // compared later. For places 4 to 10 this is 10, while rankingText is "4".
        group->rankingNum = end;
        group->rankingText = std::to_string(begin);
        group->activityRewardType = kind;
        // The own place is not known while the list is built;
        // DetectIntegralPersonalOrGuildRewardStatusAgain sets the state once it is.
        group->rewardStatusType = NULL_;
        group->userOrGuild = guild ? 1 : 0;
        group->OnClickReceiveBtn =
            Action<int>::Ownerless([](int u) { Instance().OnReceiveIntegralPersonalOrGuildReward_(u); });
    }
}

void ActivityContentRewardCtrl::GetDesignateRewardDetail_() {
    const ActivityData& data = *currActivityData_;
    const Shared<ActivityItemCtrl> entry = ActivityItemsMgr::Instance().GetItemCtrl(data.m_ID);
    if (data.m_ActivityType != ActivityType::DESIGNATE || !entry) return;
    const std::vector<QuestData> quests = entry->GetActivityDesignateQuestDataList(data);
    const std::vector<QuestInfo> infos = entry->GetActivityDesignateQuestInfoList(data);
    const bool claimTime = IsClaimTime(data.m_ID, true);
    // Quest rows and their progress are paired by index, so the loop ends with the shorter of the
    // two lists.
    for (int i = 0; i < std::ssize(infos) && i < std::ssize(quests); ++i) {
        // The section's title takes its text from the threshold rewards' type, while the group
        // itself is marked DESIGNATE_REWARD below.
        ActivityRewardGroup* group =
            DetectSubItem_(i, quests[i].m_Drop1, static_cast<int>(ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD),
                           RewardInfoPrefabType::Reward_ExpandItem1);
        if (!group) continue;
        group->activityID = data.m_ID;
        group->titleText = QuestTitle(quests[i]);
        group->progressValue = entry->GetDesignateProgressValue(infos[i].m_Count, infos[i].m_Goal, group->progressText);
        group->activityRewardType = ActivityRewardType::DESIGNATE_REWARD;
        group->OnClickReceiveBtn = Action<int>::Ownerless([](int k) { Instance().OnReceiveDesignateReward_(k); });
        // A quest that is neither complete nor ready leaves the group's state at its default.
        const int state = infos[i].GetState();
        if (state == kQuestComplete) {
            group->rewardStatusType = COMPLETE;
        } else if (state == kQuestReady) {
            // A finished quest can be claimed only in the activity's claim time; outside it the
            // reward is shown as blocked.
            group->rewardStatusType = claimTime ? RECEIVE : BLOCK;
        }
    }
}

void ActivityContentRewardCtrl::GetDailyCheckInRewardDetail_() {
    const ActivityData& data = *currActivityData_;
    if (data.m_ActivityType != ActivityType::DAILY_CHECK_IN || data.m_CheckInGroup <= 0) return;
    const std::vector<DailyCheckInData> days =
        SysPluginActivity::GetDailyCheckInDataArrayByGroupID(data.m_CheckInGroup);
    // The list's order gives the day: index 0 is day 1, both in the title and in the claim check.
    for (int i = 0; i < std::ssize(days); ++i) {
        ActivityRewardGroup* group = DetectSubItem_(i, days[i].m_DropGroupData,
                                                    static_cast<int>(ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD),
                                                    RewardInfoPrefabType::Reward_ExpandItem3);
        if (!group) continue;
        group->activityID = data.m_ID;
        group->titleText = Format::Text(kDayTitle, i + 1);
        group->vipNum = days[i].m_VipLv;
        // A level of 0 means that the day has no bonus, so the text is left empty.
        if (group->vipNum != 0) group->bonusText = Format::GetTextData(kVipBonus);
        group->activityRewardType = ActivityRewardType::DAILY_CHECK_IN_REWARD;
        group->rewardStatusType = DetectDailyCheckInRewardStatusType_(data.m_ID, i + 1);
        group->OnClickReceiveBtn = Action<int>::Ownerless([](int k) { Instance().OnReceiveDailyCheckInReward_(k); });
    }
}

// Places 4 to 10 give "4 - 10", and 1 to 1 gives "1". If either end is not positive, the text is
// empty and the two outputs keep the values the caller gave them, so they must be initialised.
std::string ActivityContentRewardCtrl::GetRankNumText(const RankingReward& row, int& rankBegin, int& rankEnd) {
    if (row.m_RankBegin <= 0 || row.m_RankEnd <= 0) return {};
    rankBegin = row.m_RankBegin;
    rankEnd = row.m_RankEnd;
    std::string text = std::to_string(rankBegin);
    if (rankBegin != rankEnd) text += " - " + std::to_string(rankEnd);
    return text;
}

// Claim states

bool ActivityContentRewardCtrl::IsClaimTime(int activityID, bool endCounts) {
    using enum EventTimeStateType;
    // Preparation counts as claim time as well as the running phase. endCounts adds the phase
    // after the end: thresholds and quests pass true, daily check-ins pass false.
    const EventTimeStateType state = TimeStateOf(activityID);
    return state == PREPARE || state == ONGOING || (endCounts && state == END);
}

// Tests in a fixed order: first whether the threshold exists, then whether the score reaches it,
// then whether it is taken, and last whether it is claim time. A threshold the score does not
// reach is therefore blocked, whatever the taken bits say.
RewardStatusType ActivityContentRewardCtrl::DetectIntegralArchievementRewardStatusType_(int activityID,
                                                                                        int integralNum) const {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data || integralNum < 1 || PositiveCount(data->m_Integral) == 0 || integralNum > std::ssize(data->m_Integral))
        return NULL_;
    int own = 0, taken = 0;
    // Only the taken bits are used from this call. The score comes from ThresholdScore, because
    // for some activities it is the guild's.
    SysPluginActivity::GetActivityScoreStatus(activityID, own, taken);
    if (ThresholdScore(*data) < data->m_Integral.at(integralNum - 1)) return BLOCK;
    // Bit n - 1 stands for threshold n: a value of 5, binary 101, means that 1 and 3 are taken.
    // The bound of 32 keeps the shift within the width of an int.
    if (integralNum <= 32 && (taken & (1 << (integralNum - 1))) != 0) return COMPLETE;
    return IsClaimTime(activityID, true) ? RECEIVE : BLOCK;
}

// Gives the score that thresholds are measured against: the guild's ranking value for a threshold
// activity of the galaxy level, the activity's own score status for any other.
int ActivityContentRewardCtrl::ThresholdScore(const ActivityData& data) {
    if (data.m_ActivityType == ActivityType::INTEGRAL && data.m_LevelTag == ActivityLevelTag::GALAXY) {
        // The guild's row is among those around its place, which the core ranks over every map.
        constexpr int kEveryMap = 0;
        const int sortType = SysPluginActivity::GetScoreActivitySortType(data.m_ID);
        const int place = SysPluginActivity::QueryRanking(sortType, GUILD, kEveryMap);
        // Place 0 is taken as unranked, so no threshold above 0 is reached.
        if (place == 0) return 0;
        const int around = SysPluginActivity::GetAroundRankingCount(kEveryMap, sortType, GUILD);
        // The list holds the rows around the guild, and its own is found by rank. With place 7 and
        // rows for 5 to 9, the match is at index 2. If no row matches, the score is 0.
        for (int index = 0; index < around; ++index) {
            const Maybe<RankingData> row =
                SysPluginActivity::GetAroundRankingByIndex(kEveryMap, sortType, GUILD, index);
            if (row && row->rank == place) return static_cast<int>(row->value);
        }
        return 0;
    }
    int score = 0, taken = 0;
    SysPluginActivity::GetActivityScoreStatus(data.m_ID, score, taken);
    return score;
}

RewardStatusType ActivityContentRewardCtrl::DetectDailyCheckInRewardStatusType_(int activityID, int dayNum) const {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data) return NULL_;
    // Used when no check-in entry is listed for the activity, so the day can still be worked out
    // from its data.
    ActivityItemCtrl probe(*data);
    probe.itemType = ActivityType::DAILY_CHECK_IN;
    const Shared<ActivityItemCtrl> entry = ActivityItemsMgr::Instance().GetItemCtrl(activityID);
    int max = 0;
    const int last =
        (entry && entry->itemType == ActivityType::DAILY_CHECK_IN ? *entry : probe).GetDailyCheckInDay(max);
    // A day beyond the maximum or below 0 makes no sense as a count, so no state is given.
    if (last > max || last < 0) return NULL_;
    // With three days checked in, days 1 to 3 are complete, and from day 4 on the core's own day
    // status decides.
    if (last >= dayNum) return COMPLETE;
    int drop = 0, vip = 0;
    // The drop and level it fills in are not needed here; only the returned flag counts.
    const bool open = SysPluginActivity::GetActivityCheckinDayStatus(activityID, dayNum, drop, vip);
    return open && IsClaimTime(activityID, false) ? RECEIVE : BLOCK;
}

RewardStatusType ActivityContentRewardCtrl::GetPersonalOrGuildRankingRewardStatusType(const Maybe<ActivityData>& data,
                                                                                      int userOrGuild,
                                                                                      int integralValue) {
    // Ranking rewards have no state while the activity runs, since places can still change.
    if (!data || SysPluginActivity::IsActivityRunning(data->m_ID)) return NULL_;
    // Tested before the end phase, so a reward already taken stays complete when the activity
    // leaves that phase.
    if (SysPluginActivity::HadRewardRankingScore(data->m_ID, userOrGuild)) return COMPLETE;
    if (!SysPluginActivity::CanRewardRankingScore(data->m_ID, userOrGuild) ||
        TimeStateOf(data->m_ID) != EventTimeStateType::END) {
        return NULL_;
    }
    // The guild's reward needs a positive score and also a guild at this moment, so a player who
    // has left it is offered nothing.
    if (userOrGuild == 1) return integralValue > 0 && SysPluginGuild::HasGuild() ? RECEIVE : NULL_;
    if (userOrGuild == 0) return integralValue > 0 ? RECEIVE : NULL_;
    return NULL_;
}

// Finds the ranking group that the own place falls into and stores the new state in that group as
// well as in the outputs.
void ActivityContentRewardCtrl::DetectIntegralPersonalOrGuildRewardStatusAgain(int activityID, int type,
                                                                               const Maybe<RankingData>& data,
                                                                               int& groupIndex,
                                                                               RewardStatusType& status) {
    // Returns before touching the outputs, so the caller has to give them starting values.
    if (!data || rewardGroupMap.empty()) return;
    // Also makes this the activity that later claims name.
    currActivityData_ = SysPluginActivity::GetActivityData(activityID);
    groupIndex = 0;
    status = NULL_;
    const auto wanted =
        type == 0 ? ActivityRewardType::INTEGRAL_PERSONAL_REWARD : ActivityRewardType::INTEGRAL_GUILD_REWARD;
    for (auto& [key, group] : rewardGroupMap) {
        // The first group whose last place is not better than the own one wins. With groups ending
        // at places 1, 3 and 10, place 2 skips the first and stops at the second, so better places
        // must be met first. A value of 0 matches no group.
        if (group.activityRewardType != wanted || data->value == 0 || data->rank > group.rankingNum) continue;
        group.rewardStatusType =
            GetPersonalOrGuildRankingRewardStatusType(currActivityData_, type, static_cast<int>(data->value));
        groupIndex = key;
        status = group.rewardStatusType;
        return;
    }
}

// What can be taken now

bool ActivityContentRewardCtrl::DetectIntegralArchievementReward(const ActivityData& data,
                                                                 std::vector<ReceiveRewardData>& list,
                                                                 int& rewardCount) {
    if (data.m_ActivityType != ActivityType::INTEGRAL) return false;
    const int count = PositiveCount(data.m_Integral);
    bool found = false;
    // Asks for thresholds 1 up to the number of positive ones, so these must stand at the front of
    // the array: with 100, 200 and then zeros, 1 and 2 are tested.
    for (int n = 1; n <= count; ++n) {
        if (DetectIntegralArchievementRewardStatusType_(data.m_ID, n) != RECEIVE) continue;
        list.push_back({n, ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD});
        // The count and the list are added to and not reset, so one caller can gather the rewards
        // of several activities.
        ++rewardCount;
        found = true;
    }
    return found;
}

bool ActivityContentRewardCtrl::DetectIntegralPersonalOrGuildReward(const ActivityData& data,
                                                                    std::vector<ReceiveRewardData>& list,
                                                                    int userOrGuild, int& rewardCount) {
    if (data.m_ActivityType != ActivityType::INTEGRAL || PositiveCount(data.m_Integral) == 0) return false;
    if (userOrGuild != 0 && userOrGuild != 1) return false;
    const ClassifyMyRankData* own =
        RankMgr::Instance().GetClassifyMyRankData(SysPluginActivity::GetScoreActivitySortType(data.m_ID), userOrGuild);
    // Without an own ranking row the score is 0, which the check below never turns into a claim.
    const int score = own && own->myRankingData ? static_cast<int>(own->myRankingData->value) : 0;
    if (GetPersonalOrGuildRankingRewardStatusType(data, userOrGuild, score) != RECEIVE) return false;
    // The index is a filler here: a ranking claim is told apart by its type alone.
    list.push_back({0, userOrGuild == 0 ? ActivityRewardType::INTEGRAL_PERSONAL_REWARD
                                        : ActivityRewardType::INTEGRAL_GUILD_REWARD});
    ++rewardCount;
    return true;
}

bool ActivityContentRewardCtrl::DetectDesignateReward(const ActivityData& data, std::vector<ReceiveRewardData>& list,
                                                      int& rewardCount) {
    if (data.m_ActivityType != ActivityType::DESIGNATE || PositiveCount(data.m_ConditionType) == 0) return false;
    if (!ActivityItemsMgr::Instance().GetTimeCtrl(data.m_ID)) return false;
    // The check makes this activity the current one when another or none was.
    if (!currActivityData_ || currActivityData_->m_ID != data.m_ID) currActivityData_ = data;
    const bool claimTime = IsClaimTime(data.m_ID, true);
    bool found = false;
    int position = 0;
    for (int quest : data.m_ConditionType) {
        if (quest <= 0) continue;
        // Counts only the positive quest ids, and counts them before the quest is looked up. For
        // the ids 0, 501 and 502, quest 502 has position 2 even if the core knows nothing of 501.
        ++position;
        const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(quest);
        if (!info || info->GetState() != kQuestReady || !claimTime) continue;
        list.push_back({position, ActivityRewardType::DESIGNATE_REWARD});
        ++rewardCount;
        found = true;
    }
    return found;
}

bool ActivityContentRewardCtrl::DetectDailyCheckInReward(const ActivityData& data, std::vector<ReceiveRewardData>& list,
                                                         int& rewardCount) {
    if (data.m_ActivityType != ActivityType::DAILY_CHECK_IN || data.m_CheckInGroup <= 0) return false;
    // Only fills an empty place; unlike the quest check above, it does not replace another
    // activity.
    if (!currActivityData_) currActivityData_ = data;
    const int days = static_cast<int>(SysPluginActivity::GetDailyCheckInDataArrayByGroupID(data.m_CheckInGroup).size());
    bool found = false;
    for (int day = 1; day <= days; ++day) {
        if (DetectDailyCheckInRewardStatusType_(data.m_ID, day) != RECEIVE) continue;
        list.push_back({day, ActivityRewardType::DAILY_CHECK_IN_REWARD});
        ++rewardCount;
        found = true;
    }
    return found;
}

// Claims

void ActivityContentRewardCtrl::OnReceiveIntegralArchievementReward_(int nowIndex) {
    // Thresholds are counted from 1 in the lists and sent from 0, so the third goes out as 2.
    // Quest rewards follow the same rule.
    if (currActivityData_) RewardMgr::Instance().ReceiveActivityReward(currActivityData_->m_ID, nowIndex - 1);
}

void ActivityContentRewardCtrl::OnReceiveDesignateReward_(int nowIndex) {
    if (currActivityData_) RewardMgr::Instance().ReceiveActivityReward(currActivityData_->m_ID, nowIndex - 1);
}

void ActivityContentRewardCtrl::OnReceiveDailyCheckInReward_(int nowIndex) {
    // Check-in days are sent as they are counted, from 1. Taking one off here, as for thresholds,
    // would claim the day before.
    if (currActivityData_) RewardMgr::Instance().ReceiveActivityReward(currActivityData_->m_ID, nowIndex);
}

void ActivityContentRewardCtrl::OnReceiveIntegralPersonalOrGuildReward_(int userOrGuild) {
    if (currActivityData_) RewardMgr::Instance().ReceiveActivityRankingReward(currActivityData_->m_ID, userOrGuild);
}

// The list was found for the entry's own activity, so its claims name that activity, whatever was shown last.
void ActivityContentRewardCtrl::UseTheKeyToReceiveReward(const ActivityData& data,
                                                         const std::vector<ReceiveRewardData>& list) {
    currActivityData_ = data;
    // Each entry goes out as its own request, in the list's order, and the loop does not wait for
    // one answer before the next.
    for (const ReceiveRewardData& entry : list) {
        switch (entry.activityRewardType) {
            case ActivityRewardType::INTEGRAL_ARCHIEVEMENT_REWARD:
                OnReceiveIntegralArchievementReward_(entry.nowIndex);
                break;
            case ActivityRewardType::INTEGRAL_PERSONAL_REWARD: OnReceiveIntegralPersonalOrGuildReward_(0); break;
            case ActivityRewardType::INTEGRAL_GUILD_REWARD: OnReceiveIntegralPersonalOrGuildReward_(1); break;
            case ActivityRewardType::DESIGNATE_REWARD: OnReceiveDesignateReward_(entry.nowIndex); break;
            case ActivityRewardType::DAILY_CHECK_IN_REWARD: OnReceiveDailyCheckInReward_(entry.nowIndex); break;
            default: break;
        }
    }
}

// Rankings of the activity shown

ActivityContentRankCtrl& ActivityContentRankCtrl::Instance() {
    static ActivityContentRankCtrl ctrl;
    return ctrl;
}

// Index 0 asks for the players' ranking and 1 for the guilds'. Any other index only sets up the
// lists and asks for nothing.
void ActivityContentRankCtrl::InitIntegralRankContentItems(int index, int activityID) {
    currActivityData_ = SysPluginActivity::GetActivityData(activityID);
    RankMgr::Instance().InitAllClassifyRankDataList();
    if (index == 0) GetIntegralRankDetail_(PERSONAL, ME_AND_ALL);
    if (index == 1) GetIntegralRankDetail_(GUILD, ME_AND_ALL);
}

void ActivityContentRankCtrl::InitMyIntegralDetail(int activityID) {
    currActivityData_ = SysPluginActivity::GetActivityData(activityID);
    // The lists are set up before the requests, so this step does not wipe rows that the requests
    // bring in.
    RankMgr::Instance().InitMyClassifyRankDataList();
    GetIntegralRankDetail_(PERSONAL, ONLY_ME);
    GetIntegralRankDetail_(GUILD, ONLY_ME);
}

void ActivityContentRankCtrl::GetMyIntegralRankToUpdateRewardStatus(int activityID) {
    // Registered before the request goes out, so an answer finds the handler in place. It names
    // the singleton and not a page, so it does not depend on one staying open.
    RankMgr::Instance().RegisterOnGenerateMyRankInfo(Action<int, int>::Ownerless(
        [](int sortType, int userOrGuild) { Instance().GenerateMyRankRewardStatus_(sortType, userOrGuild); }));
    InitMyIntegralDetail(activityID);
}

void ActivityContentRankCtrl::GetIntegralRankDetail_(int type, int target) {
    if (!currActivityData_) return;
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    // The request needs the id of the player's map; without it none is sent.
    if (!map) return;
    RankMgr::Instance().GetRankDetail(map->map_id, SysPluginActivity::GetScoreActivitySortType(currActivityData_->m_ID),
                                      type, target, 0);
}

// Runs for a generated own rank, and pairs it with the activity current at that time.
// InitMyIntegralDetail sets that activity just before it asks.
void ActivityContentRankCtrl::GenerateMyRankRewardStatus_(int sortType, int userOrGuild) {
    const ClassifyMyRankData* own = RankMgr::Instance().GetClassifyMyRankData(sortType, userOrGuild);
    if (!own || !currActivityData_) return;
    // These values are what the view receives when no ranking group fits or no list has been
    // built.
    int group = 0;
    RewardStatusType status = NULL_;
    ActivityContentRewardCtrl::Instance().DetectIntegralPersonalOrGuildRewardStatusAgain(
        currActivityData_->m_ID, own->myRankTargetType, own->myRankingData, group, status);
    OnRefreshScrollViewItems_(group, status);
}

// Sending claims

RewardMgr& RewardMgr::Instance() {
    static RewardMgr manager;
    return manager;
}

// Sends the position unchanged: the base, 0 for thresholds and quests and 1 for check-in days, is
// already settled by the callers.
void RewardMgr::ReceiveActivityReward(int activityID, int position) {
    SentOrTold(
        SysPluginActivity::RewardActivity(activityID, position, CoreCallback<&RewardMgr::OnRespGetRewardActivity>));
}

void RewardMgr::ReceiveActivityRankingReward(int activityID, int userOrGuild) {
    SentOrTold(SysPluginActivity::RewardRankingScore(activityID, userOrGuild,
                                                     CoreCallback<&RewardMgr::OnRespGetRewardRankingActivity>));
}

void RewardMgr::DropLists(int dropID, std::vector<int>& items, std::vector<int>& counts) {
    std::vector<int> equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropID, items, counts, equipment, equipmentCounts);
    // Makes both lists equally long: missing counts become 0 and surplus ones are dropped, so each
    // item has a count at its own index.
    counts.resize(items.size(), 0);
}

void RewardMgr::ShowDrop(int dropID) {
    std::vector<int> items, counts;
    DropLists(dropID, items, counts);
    // Without the reward window nothing is shown, but the callers still refresh their pages.
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts);
}

void RewardMgr::OnRespGetRewardActivity(int result, int dropID) {
    result == kResultReward ? ShowDrop(dropID) : SysPlugin::ShowResultCode(result);
    // Runs after a refusal too; the flag tells the pages whether the claim went through.
    RefreshPagesAfterClaim(result == kResultReward);
}

// Handled like an activity claim; the answer carries one more value in the middle, which is not
// used here.
void RewardMgr::OnRespGetRewardRankingActivity(int result, int, int dropID) {
    result == kResultReward ? ShowDrop(dropID) : SysPlugin::ShowResultCode(result);
    RefreshPagesAfterClaim(result == kResultReward);
}
