#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/enums/QuestType.h"
#include "core_api/records/ActivityRecords.h"

namespace core_api {

CORE_ENTRY(int, GameData_GetQuestDataCount);
CORE_ENTRY(const QuestData*, GameData_GetQuestData, int id);
CORE_ENTRY(const QuestData*, GameData_GetQuestDataByIndex, int index);

CORE_ENTRY(const QuestInfo*, GamePlayer_GetQuestInfo, int id);
CORE_ENTRY(void, GamePlayer_GetMissionDoneStatus, int* done, int* total, int* questId);
CORE_ENTRY(void, GamePlayer_GetNewChallengeDoneStatus, int* done, int* total, int* questId);
CORE_ENTRY(Bool, GamePlayer_IsBubbleFull_NewChallenge);
CORE_ENTRY(Bool, GamePlayer_IsShowBubbleNewChallenge);

// Lists. `count` is the whole length, also when that is more than `capacity`.
CORE_ENTRY(void, GamePlayer_GetAchievement, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetHistory, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetChallenge, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetRazeruReraQuest, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetRace, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetAdventure, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetNewChallenge, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetNewHistory, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetBubble_NewChallenge, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetBubble_NewHistory, int capacity, int* count, int* ids);

// Requests. A reward's answer is the quest or the type, then pairs of item and count; none when it was refused.
CORE_ENTRY(Bool, GamePlayer_QuestReward, int id, OnRespNotifyCallBack_2IntArray answer);
/// Adds to the count of a quest condition and its subject, for developers; false where the core does not allow it.
CORE_ENTRY(Bool, GamePlayer_AddCounter, int condition, int subType, int count);
CORE_ENTRY(Bool, GamePlayer_QuestAllRewards, int type, OnRespNotifyCallBack_2IntArray answer);
CORE_ENTRY(Bool, GamePlayer_NextQuest, int id, Bool useGem, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_DeleteQuest, int id, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_TakeBubble, int id, OnRespNotifyCallBack_Int answer);

// Daily targets, whose steps count from 1
CORE_ENTRY(int, GamePlayer_GetDailyTargetScore);
CORE_ENTRY(Bool, GamePlayer_IsDailyTargetReward, int8_t step);
CORE_ENTRY(Bool, GamePlayer_DailyTargetReward, int8_t step);
CORE_ENTRY(void, GamePlayer_RegistDailyTargetReward, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistDailyTargetUpdate, OnRespNotifyCallBack_Void notify);

// Notifications
CORE_ENTRY(void, GamePlayer_RegistHistoryFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistEventFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistAchievementFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistChallengeFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistAdventureFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistRaceFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(Bool, GamePlayer_RegistRazeruReraQuestFinish, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistNewChallengeResetNotify, OnRespNotifyCallBack_UInt2 notify);
CORE_ENTRY(void, GamePlayer_RegistCounterChange, OnRespNotifyCallBack_Int2 notify);

}  // namespace core_api
