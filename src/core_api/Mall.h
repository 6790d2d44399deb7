/*
 * Declares the shop's entries: listing goods, buying them, claiming month card and first top-up
 * rewards, and reading triggered boxes. Lists go into arrays that the caller owns, with a capacity
 * passed in and a count handed back through a pointer.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/MallRecords.h"

namespace core_api {

// Goods
CORE_ENTRY(Bool, GamePlayer_GetMall, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(int, GamePlayer_GetGoodsCount, int sellType);
// `ids` and `expiries` are separate arrays under one `capacity`, so size both for it.
CORE_ENTRY(void, GamePlayer_GetGoodsData, int sellType, int capacity, int* count, int* ids, int* expiries);
CORE_ENTRY(const MallCashPackData*, GamePlayer_GetMallCashPackData, int goodsID);
CORE_ENTRY(const DropGroupData*, GamePlayer_GetDropGroupData, int group);
CORE_ENTRY(int, GamePlayer_GetCashData, int id, int* cashID, int* diamond);
CORE_ENTRY(int, GamePlayer_GetBuyedNumber, int kind, int id);
CORE_ENTRY(Bool, GamePlayer_GetIsSoldOut, int goodsID);
CORE_ENTRY(Bool, GamePlayer_GetIsLastMallCashPackId, int goodsID);
CORE_ENTRY(void, GamePlayer_RegistMallItemNotify, OnRespNotifyCallBack_2IntArray notify);

// Purchases
CORE_ENTRY(Bool, GamePlayer_Buy, int goodsID, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(Bool, GamePlayer_BuySDK, int goodsID, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(void, GamePlayer_Buy_SDK_CB, OnRespNotifyCallBack_Int3 notify);

// Month cards
CORE_ENTRY(int, GamePlayer_GetMonthRewardCount);
CORE_ENTRY(void, GamePlayer_GetMonthRewardStatus, int capacity, int* count, int* ids, int* statuses);
CORE_ENTRY(int, GamePlayer_GetMonthRewardItemListCount, int goodsID);
// `capacity` concerns `ids` and `amounts`; `gems` and `expiry` stand before it and belong to the
// card as a whole.
CORE_ENTRY(Bool, GamePlayer_GetMonthRewardItemList, int goodsID, int* gems, int* expiry, int capacity, int* count,
           int* ids, int* amounts);
CORE_ENTRY(Bool, GamePlayer_MonthReward, int goodsID, OnRespNotifyCallBack_Int3 answer);

// The first top-up
CORE_ENTRY(Bool, GamePlayer_IsGotFirstBuyReward);
CORE_ENTRY(Bool, GamePlayer_IsFirstBuyRewardAvailable);
// Takes no callback, unlike `GamePlayer_MonthReward`, so the call itself hands back only its Bool.
CORE_ENTRY(Bool, GamePlayer_GetFirstBuyReward);
CORE_ENTRY(void, GamePlayer_RegistFirstBuyRewardNotify, OnRespNotifyCallBack_Int2 notify);

// Triggered boxes
CORE_ENTRY(void, GamePlayer_GetTriggeredBoxList, int capacity, int* count, int* ids);
// `GamePlayer_GetTriggeredBoxList` writes ids as int, but this takes int16_t, so only ids up to
// 32767 arrive unchanged.
CORE_ENTRY(Bool, GamePlayer_GetTriggeredBoxInfo, int16_t id, uint8_t* state, uint32_t* expiry);
CORE_ENTRY(void, GamePlayer_UpdateTriggeredBoxState, int16_t id);
CORE_ENTRY(void, GamePlayer_RegistTriggeredBoxNotify, OnRespNotifyCallBack_Int3 notify);

}  // namespace core_api
