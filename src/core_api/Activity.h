/*
 * Declares the calls by which events, check-ins, scores, rankings and hunt rewards are read and
 * claimed. A plain query returns its value at once or writes it through pointers, while most
 * requests also take a callback for the outcome. Rows are reached by id, or by walking a count and
 * an index. A ranking list handed to a callback has to be copied there if it is to be kept.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ActivityRecords.h"

namespace core_api {

// Events
CORE_ENTRY(Bool, GamePlayer_GetActivity, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(int, GamePlayer_GetActivityCount);
// `capacity` is the room in the caller's `ids`, and the number of ids comes back in `count`.
CORE_ENTRY(void, GamePlayer_GetActivityList, int capacity, int* count, int* ids);
// Nothing else here tells of an unknown id, so test the pointer before reading it.
CORE_ENTRY(const ActivityData*, GamePlayer_GetActivityData, int id);
CORE_ENTRY(Bool, GamePlayer_IsActivityStart, int id);
CORE_ENTRY(Bool, GamePlayer_IsActivityRunning, int id);
CORE_ENTRY(int, GamePlayer_GetActivityRunningStatus, int id);
CORE_ENTRY(void, GamePlayer_RegistActivityRedPoint, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistActivityDrop, OnRespNotifyCallBack_Int2 notify);

// Checking in
CORE_ENTRY(Bool, GamePlayer_GetActivityCheckinStatus, int id, int* days, int* lastDay);
CORE_ENTRY(Bool, GamePlayer_GetActivityCheckinDayStatus, int id, int day, int* dropId, int* vipLevel);
CORE_ENTRY(const DailyCheckInData*, GameData_GetDailyCheckInData, int id);
CORE_ENTRY(int, GameData_GetDailyCheckInDataCount);
// Takes a position below the count, not the id that GetDailyCheckInData takes.
CORE_ENTRY(const DailyCheckInData*, GameData_GetDailyCheckInDataByIndex, int index);

// Scores
CORE_ENTRY(Bool, GamePlayer_GetActivityScoreStatus, int id, int* score, int* takenSteps);
// The returned Bool is not the outcome: that comes in `answer`, as the result code and one more
// number.
CORE_ENTRY(Bool, GamePlayer_RewardActivity, int id, int position, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(const ScoresData*, GamePlayer_GetScoreData, int id);
CORE_ENTRY(int, GamePlayer_GetScoreDataCount);
CORE_ENTRY(void, GamePlayer_GetScoreDataList, int capacity, int* count, int* ids);
CORE_ENTRY(const ScoresData*, GamePlayer_GetScoreDataByIndex, int index);
CORE_ENTRY(int, GamePlayer_GetScoreActivitySortType, int id);

// Rankings
CORE_ENTRY(Bool, GamePlayer_ReqRanking, int map, int sortType, int userOrGuild, int begin,
           OnRespNotifyCallBack_IntArray answer);
// The map comes last here, but first in ReqRanking and the four calls below; all are int, so the
// compiler accepts a wrong order.
CORE_ENTRY(int, GamePlayer_QueryRanking, int sortType, int userOrGuild, int map);
CORE_ENTRY(int, GamePlayer_GetTopRankingCount, int map, int sortType, int userOrGuild);
CORE_ENTRY(const RankingData*, GamePlayer_GetTopRankingByIndex, int map, int sortType, int userOrGuild, int index);
CORE_ENTRY(int, GamePlayer_GetAroundRankingCount, int map, int sortType, int userOrGuild, int index);
CORE_ENTRY(const RankingData*, GamePlayer_GetAroundRankingByIndex, int map, int sortType, int userOrGuild, int index);
CORE_ENTRY(Bool, GamePlayer_RewardRankingScore, int id, int userOrGuild, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(Bool, GamePlayer_HadRewardRankingScore, int id, int userOrGuild);
CORE_ENTRY(Bool, GamePlayer_CanRewardRankingScore, int id, int userOrGuild);
CORE_ENTRY(const RankingReward*, GameData_GetRankingReward, int id);
CORE_ENTRY(int, GameData_GetRankingRewardCount);
CORE_ENTRY(const RankingReward*, GameData_GetRankingRewardByIndex, int index);

// Events made of quests, and monster hunts
CORE_ENTRY(int, GamePlayer_GetGroupActivityCompleteCount, int id);
CORE_ENTRY(int, GamePlayer_GetGroupActivityTotalCount, int id);
CORE_ENTRY(const GroupActivityRewardRedPoint*, GamePlayer_GetGroupActivityRedPoint, int id);
CORE_ENTRY(void, GamePlayer_RegistGetKillTheMonsterReward, OnRespNotifyCallBack_Int3 notify);
// Has neither a return value nor a callback, so its outcome does not come back through this call;
// IsKillTheMonsterRewardGot can be asked instead.
CORE_ENTRY(void, GamePlayer_GetKillTheMonsterReward, int id, int index);
CORE_ENTRY(Bool, GamePlayer_IsKillTheMonsterRewardGot, int id, int index);

}  // namespace core_api
