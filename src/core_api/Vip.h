/*
 * Declares the entries for VIP levels, the points that raise them and the daily reward. State is
 * read through pointers, while requests answer through callbacks, and level-ups and rewards are
 * also told to registered listeners.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ItemRecords.h"

namespace core_api {

// Levels
CORE_ENTRY(void, GamePlayer_GetVIPInfo, uint16_t* level, uint32_t* maxExp, uint32_t* currExp, uint32_t* loginDays,
           uint32_t* freeLoginPoint, Bool* hasFreePoint, uint32_t* countDown);
CORE_ENTRY(int, GamePlayer_GetVIPDataCount);
CORE_ENTRY(const VIPData*, GamePlayer_GetVIPTableData, uint16_t level);
CORE_ENTRY(void, GamePlayer_RegistVIP_LVUP, OnRespNotifyCallBack_Void notify);
CORE_ENTRY(Bool, GamePlayer_GetVIPCashPackInfo, int level, int* cashPack, Bool* isLocked, Bool* isBought);

// Points
CORE_ENTRY(int, GamePlayer_GetVipFreePointCount, int loginDays);
CORE_ENTRY(Bool, GamePlayer_VIPDailyExp, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(uint32_t, GamePlayer_GetVIPGoTopExp, int itemID, uint32_t* number);
// The item id is 16 bits wide here but an int in GamePlayer_GetVIPGoTopExp, so an id above 65535
// would change on the way: 65537 arrives as 1.
CORE_ENTRY(Bool, GamePlayer_VIPAddExp, uint16_t itemID, int number, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(void, GamePlayer_GetVIPUseItemListCount, int* count);
CORE_ENTRY(void, GamePlayer_GetVIPUseItemList, int* size, int* itemIds);

// The daily reward
CORE_ENTRY(Bool, GamePlayer_CanVIPReward, int* rewardItemID, int* resetTime);
CORE_ENTRY(Bool, GamePlayer_VIPReward, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(void, GamePlayer_RegistVIPRewardNotify, OnRespNotifyCallBack_2IntArray notify);

}  // namespace core_api
