/*
 * Declares the entries that read the player's item amounts, use items and report changes. Amounts
 * are read by id, or walked by index with `GamePlayer_GetResorceTotalCount` as the bound.
 */
#pragma once

#include "core_api/Entry.h"

namespace core_api {

// Amounts
CORE_ENTRY(int, GamePlayer_GetResourceValue, int id);
CORE_ENTRY(Bool, GamePlayer_IsResourceAvailable, int id, int amount);
CORE_ENTRY(int, GamePlayer_GetResorceTotalCount);
CORE_ENTRY(Bool, GamePlayer_GetResourceValueByIndex, int index, int* itemID, int* itemCnt);
CORE_ENTRY(float, GamePlayer_GetResourceOdd, int id);
CORE_ENTRY(uint32_t, GamePlayer_GetSummonItemTimeout);

// Item use
CORE_ENTRY(Bool, GamePlayer_UseItem, int id, int amount, OnRespNotifyCallBack_4IntArray callback, int param);
// Takes `param` by address, so it can change the caller's value before that goes to
// `GamePlayer_UseItem`.
CORE_ENTRY(Bool, GamePlayer_AddIndexToParam, int* param, int index);
CORE_ENTRY(Bool, GamePlayer_UseGiftBox, int id, int amount, OnRespNotifyCallBack_IntArray callback);

// Changes
CORE_ENTRY(void, GamePlayer_RegistUseItem, OnRespNotifyCallBack_4IntArray callback);
CORE_ENTRY(void, GamePlayer_RegistResourceChangeNotify, OnResourcChangeDelegate callback);

}  // namespace core_api
