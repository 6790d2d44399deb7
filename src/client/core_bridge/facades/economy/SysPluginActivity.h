/*
 * Gives the client typed access to the core's events, check-ins, scores and rankings. Nearly all
 * of it is static forwarding: records come back as a `Maybe` that callers test before use, and
 * other results are written through references. Requests take a callback for their answer, and the
 * getters then read what the core holds. The only state kept here is the event selected for the
 * window.
 */
#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/ActivityData.h"
#include "core_api/Activity.h"
#include "core_api/Callbacks.h"
#include "core_api/Stores.h"
#include "core_api/records/ActivityRecords.h"

/// Events, their schedules and rewards, and the rankings. `userOrGuild` is 0 for players and 1 for guilds.
class SysPluginActivity : public SysPluginBase {
public:
    /// What the special event window shows; 0 for none.
    int CurSelectActivityID = 0;

    // Events
    [[nodiscard]] static bool GetActivity(OnRespNotifyCallBack_Int callback) {
        // The bool belongs to the request itself, while the int reaches the callback as its
        // answer, so a caller has to look at both.
        return core_api::GamePlayer_GetActivity(callback);
    }
    // Also sizes the buffer in `GetActivityList`, so the two have to count the same set of events.
    static int GetActivityCount() { return core_api::GamePlayer_GetActivityCount(); }
    // Replaces whatever `OutIdArray` held; nothing is appended.
    static void GetActivityList(int& out_size, std::vector<int>& OutIdArray);
    // Converts to the client's own `ActivityData`, where the other getters here copy the core's
    // record type as it is. A field added to one type needs a look at the other.
    static Maybe<ActivityData> GetActivityData(int activityID) {
        return CopyRecordAs<ActivityData>(core_api::GamePlayer_GetActivityData(activityID));
    }
    static bool IsActivityStart(int activityID) { return core_api::GamePlayer_IsActivityStart(activityID); }
    static bool IsActivityRunning(int activityID) { return core_api::GamePlayer_IsActivityRunning(activityID); }
    /// 0 announced, 1 running, 2 ended; anything else is no state.
    static int GetActivityRunningStatus(int activityID) {
        // The number is passed on unchecked, so a switch over it needs a default branch.
        return core_api::GamePlayer_GetActivityRunningStatus(activityID);
    }
    // The facade keeps no copy of the callback, and nothing here takes a registration back.
    static void RegistActivityRedPoint(OnRespNotifyCallBack_Int callback) {
        core_api::GamePlayer_RegistActivityRedPoint(callback);
    }
    /// Hears an item and its count.
    static void RegistActivityDrop(OnRespNotifyCallBack_Int2 callback) {
        core_api::GamePlayer_RegistActivityDrop(callback);
    }

    // Schedules
    static int GetActiveScheduleCount() { return core_api::GamePlayer_GetActiveScheduleCount(); }
    static Maybe<ActiveTimeRange> GetActiveSchedule(int scheduleID) {
        return CopyRecord(core_api::GamePlayer_GetActiveSchedule(scheduleID));
    }
    // Despite its name this returns one schedule, the one for the given id.
    static Maybe<ScheduleUnit> GetAllSchedule(int scheduleID) {
        return CopyRecord(core_api::GamePlayer_GetAllSchedule(scheduleID));
    }

    // Checking in; days count from 1
    static bool GetActivityCheckinStatus(int activityID, int& maxDays, int& lastCheckinDay) {
        // Nothing here sets the outputs before the call, so a caller that reads them after false
        // needs starting values of its own. The same goes for the day and score status below.
        return core_api::GamePlayer_GetActivityCheckinStatus(activityID, &maxDays, &lastCheckinDay);
    }
    /// Whether the day's reward can be claimed now.
    static bool GetActivityCheckinDayStatus(int activityID, int nDay, int& dropID, int& vipLV) {
        // As days start at 1, a loop over a seven-day event runs `nDay` from 1 to 7, not from 0 to
        // 6.
        return core_api::GamePlayer_GetActivityCheckinDayStatus(activityID, nDay, &dropID, &vipLV);
    }
    static Maybe<DailyCheckInData> GetDailyCheckInData(int dataID) {
        return CopyRecord(core_api::GameData_GetDailyCheckInData(dataID));
    }
    static int GetDailyCheckInDataCount() { return core_api::GameData_GetDailyCheckInDataCount(); }
    // Takes a position from 0 to the count less 1, unlike `GetDailyCheckInData`, which takes a
    // row's id. Both are ints, so the compiler does not notice a mix-up.
    static Maybe<DailyCheckInData> GetDailyCheckInDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetDailyCheckInDataByIndex(index));
    }
    // Copies each row of the table to test its group, so the cost follows the size of the table
    // and not of the group. Callers that need the rows often should keep the result.
    static std::vector<DailyCheckInData> GetDailyCheckInDataArrayByGroupID(int groupID);

    // Scores
    /// `rewardStatus` has a bit for each step taken.
    static bool GetActivityScoreStatus(int activityID, int& score, int& rewardStatus) {
        // A `rewardStatus` of 5 is binary 101, so the steps of bits 0 and 2 are taken and the step
        // of bit 1 is not. Test it with a mask, not by comparing it with a step number.
        return core_api::GamePlayer_GetActivityScoreStatus(activityID, &score, &rewardStatus);
    }
    /// Answers with the result and the drop group.
    [[nodiscard]] static bool RewardActivity(int activityID, int position, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_RewardActivity(activityID, position, callback);
    }
    static Maybe<ScoresData> GetScoreData(int scoreDataID) {
        return CopyRecord(core_api::GamePlayer_GetScoreData(scoreDataID));
    }
    // Bounds both the id list and the positions that `GetScoreDataByIndex` is asked for in the
    // group search.
    static int GetScoreDataCount() { return core_api::GamePlayer_GetScoreDataCount(); }
    static void GetScoreDataList(int& out_size, std::vector<int>& OutIdArray);
    static Maybe<ScoresData> GetScoreDataByIndex(int index) {
        return CopyRecord(core_api::GamePlayer_GetScoreDataByIndex(index));
    }
    static std::vector<ScoresData> GetScoresDataArrayByGroupID(int groupID);
    static int GetScoreActivitySortType(int activityID) {
        return core_api::GamePlayer_GetScoreActivitySortType(activityID);
    }

    // Rankings
    /// Answers with the top count, the count around the player, `userOrGuild`, the map, the sort and the next index.
    [[nodiscard]] static bool ReqRanking(int mapID, int sortType, int userOrGuild, int beginIdx,
                                         OnRespNotifyCallBack_IntArray callback) {
        // The answer carries counts and the keys of the request but no rows. Those are read
        // afterwards through the top and around getters, with the same map, sort and
        // `userOrGuild`.
        return core_api::GamePlayer_ReqRanking(mapID, sortType, userOrGuild, beginIdx, callback);
    }
    /// Unlike the others, this takes the map last.
    static int QueryRanking(int sortType, int userOrGuild, int mapID) {
        // Sort 2 for guilds on map 0 is `(2, 1, 0)` here but `(0, 2, 1)` in the getters below. All
        // are ints, so a wrong order still compiles.
        return core_api::GamePlayer_QueryRanking(sortType, userOrGuild, mapID);
    }
    static int GetTopRankingCount(int mapID, int sortType, int userOrGuild) {
        return core_api::GamePlayer_GetTopRankingCount(mapID, sortType, userOrGuild);
    }
    // `nIndex` runs below `GetTopRankingCount` for the same three keys; a count taken for another
    // map or sort does not bound it.
    static Maybe<RankingData> GetTopRankingByIndex(int mapID, int sortType, int userOrGuild, int nIndex) {
        return CopyRecord(core_api::GamePlayer_GetTopRankingByIndex(mapID, sortType, userOrGuild, nIndex));
    }
    static int GetAroundRankingCount(int mapID, int sortType, int userOrGuild) {
        // The core's call has a fourth argument, which is fixed at 0 here for every caller.
        // `GetAroundRankingByIndex` has no counterpart to it.
        return core_api::GamePlayer_GetAroundRankingCount(mapID, sortType, userOrGuild, 0);
    }
    static Maybe<RankingData> GetAroundRankingByIndex(int mapID, int sortType, int userOrGuild, int nIndex) {
        return CopyRecord(core_api::GamePlayer_GetAroundRankingByIndex(mapID, sortType, userOrGuild, nIndex));
    }
    /// Answers with the result, the event and the drop group.
    [[nodiscard]] static bool RewardRankingScore(int activityID, int userOrGuild, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_RewardRankingScore(activityID, userOrGuild, callback);
    }
    // Asked separately for players and guilds, so the answer for one says nothing of the other.
    // The same holds for `CanRewardRankingScore`.
    static bool HadRewardRankingScore(int activityID, int userOrGuild) {
        return core_api::GamePlayer_HadRewardRankingScore(activityID, userOrGuild);
    }
    static bool CanRewardRankingScore(int activityID, int userOrGuild) {
        return core_api::GamePlayer_CanRewardRankingScore(activityID, userOrGuild);
    }
    static Maybe<RankingReward> GetRankingReward(int DataID) {
        return CopyRecord(core_api::GameData_GetRankingReward(DataID));
    }
    static int GetRankingRewardCount() { return core_api::GameData_GetRankingRewardCount(); }
    // Positions run from 0 to `GetRankingRewardCount` less 1, whereas `GetRankingReward` looks a
    // row up by its id.
    static Maybe<RankingReward> GetRankingRewardByIndex(int index) {
        return CopyRecord(core_api::GameData_GetRankingRewardByIndex(index));
    }
    static std::vector<RankingReward> GetRankingRewardArrayByRankGroup(int rankGroup);

    // Events made of quests, and monster hunts
    static int GetGroupActivityCompleteCount(int activityID) {
        return core_api::GamePlayer_GetGroupActivityCompleteCount(activityID);
    }
    // Comes from a call of its own and is not checked for 0, so a caller that divides the
    // completed count by it needs a guard.
    static int GetGroupActivityTotalCount(int activityID) {
        return core_api::GamePlayer_GetGroupActivityTotalCount(activityID);
    }
    static Maybe<GroupActivityRewardRedPoint> GetGroupActivityRedPoint(int activityId) {
        return CopyRecord(core_api::GamePlayer_GetGroupActivityRedPoint(activityId));
    }
    /// Hears the event, the result and the reward's index for each `GetKillTheMonsterReward`.
    static void RegistGetKillTheMonsterReward(OnRespNotifyCallBack_Int3 callback) {
        core_api::GamePlayer_RegistGetKillTheMonsterReward(callback);
    }
    // Returns nothing, so the outcome is heard only through the callback of
    // `RegistGetKillTheMonsterReward`, which has to be registered first.
    static void GetKillTheMonsterReward(int actvityId, int index) {
        core_api::GamePlayer_GetKillTheMonsterReward(actvityId, index);
    }
    static bool IsKillTheMonsterRewardGot(int nActivityId, int nIndex) {
        return core_api::GamePlayer_IsKillTheMonsterRewardGot(nActivityId, nIndex);
    }
};
