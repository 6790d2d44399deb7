/*
 * Declares the entries for a season: its period and times, the player's points and level, the
 * rewards, the quests and a bank kept by resource. The same level, paid flag and kind serve to
 * query a reward and to request it. The request takes no callback, so register the reward
 * notification beforehand.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"

namespace core_api {

// The season
CORE_ENTRY(int, GamePlayer_GetRazeruReraCurrentPeriod);
CORE_ENTRY(void, GamePlayer_GetRazeruReraTimeInfo, uint32_t* begin, uint32_t* end);
CORE_ENTRY(Bool, GamePlayer_GetRazeruReraLevelInfo, uint32_t* points, uint32_t* level);
CORE_ENTRY(Bool, GamePlayer_GetRazeruReraValidInfo, uint32_t* expiry);
CORE_ENTRY(void, GamePlayer_RegistRazeruReraUpdateNotify, OnRespNotifyCallBack_Int notify);

// Rewards
CORE_ENTRY(Bool, GamePlayer_IsRazeruReraReward, uint8_t level, Bool paid, uint8_t kind);
CORE_ENTRY(Bool, GamePlayer_RequestRewardRazeruRera, uint8_t level, Bool paid, uint8_t kind);
CORE_ENTRY(int, GamePlayer_GetRazeruReraRewardCount);
CORE_ENTRY(void, GamePlayer_GetGP_RewardInfo, int dropGroup, int* kind, int* item, int* count);
CORE_ENTRY(void, GamePlayer_RegistRazeruReraRewardNotify, OnRespNotifyCallBack_Int4 notify);

// Quests and the bank
CORE_ENTRY(void, GamePlayer_GetRazeruReraUnopenQuests, int capacity, int* count, int* ids);
CORE_ENTRY(void, GamePlayer_GetRazeruReraQuestSchedule, int quest, uint32_t* begin, uint32_t* end);
CORE_ENTRY(int, GamePlayer_GetRazeruReraBankTotalCount, int resource);
CORE_ENTRY(int, GamePlayer_GetRazeruReraBankRewardCount, int resource);

}  // namespace core_api
