/*
 * Declares the entries through which a client reads and uses the stores, the token exchange,
 * schedules, the merit lottery and the travelling merchant. Reads hand back a count, a row pointer
 * or values written through pointers. Requests return a Bool at once and deliver their outcome
 * later to the callback passed in, whose type fixes the number of ints in the answer, so the
 * returned Bool is not the outcome itself.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/ScheduleRecords.h"
#include "core_api/records/TradeRecords.h"

namespace core_api {

// Item stores
CORE_ENTRY(int, GameData_GetStoreDataSize);
CORE_ENTRY(const TableStoreData*, GameData_GetStoreData, int id);
// Takes a position instead of an id, so that together with GameData_GetStoreDataSize a caller can
// walk the rows without knowing their ids.
CORE_ENTRY(const TableStoreData*, GameData_GetStoreDataByIndex, int index);
CORE_ENTRY(const TableStoreTypeData*, GameData_GetStoreTypeData, int id);
CORE_ENTRY(const TableStoreTypeData*, GameData_GetStoreTypeDataByIndex, int index);
CORE_ENTRY(void, GameData_GetStoreItemList, int storeType, OnRecvStoreItemListCallBack list);
CORE_ENTRY(Bool, GamePlayer_StoreTrade, int storeType, int offer, int count, int billType,
           OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(Bool, GamePlayer_OperateVipStore, OnRespNotifyCallBack_Int notify);

// The token store
CORE_ENTRY(int, GamePlayer_GetTradeDataCount);
CORE_ENTRY(const TradeData*, GameData_GetTradeDataByID, int id);
CORE_ENTRY(const TradeData*, GameData_GetTradeDataByIndex, int index);
CORE_ENTRY(const TradeData*, GamePlayer_GetTradeData, int goodsID);
CORE_ENTRY(Bool, GamePlayer_GetTokenStore, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_IsTokenSotreNeedRefresh);
CORE_ENTRY(int, GamePlayer_GetTokenStoreCount);
// The caller provides the ids array and states its room in capacity; count is written back and
// tells how much of the array to read.
CORE_ENTRY(void, GamePlayer_GetTokenStoreGoodsList, int capacity, int* count, int* ids);
CORE_ENTRY(int, GamePlayer_GetExchangeCount, int goodsID);
// The three reset times come back through separate pointers, apart from the returned int.
CORE_ENTRY(int, GamePlayer_GetExchangeResetTime, uint32_t* day, uint32_t* week, uint32_t* month);
CORE_ENTRY(Bool, GamePlayer_IsExchangeStart, int tradeGroup);
CORE_ENTRY(Bool, GamePlayer_Exchange, int goodsID, int count, OnRespNotifyCallBack_Int3 answer);

// Schedules
CORE_ENTRY(int, GamePlayer_GetActiveScheduleCount);
CORE_ENTRY(const ActiveTimeRange*, GamePlayer_GetActiveSchedule, int scheduleID);
CORE_ENTRY(int, GamePlayer_GetAllScheduleCount);
CORE_ENTRY(const ScheduleUnit*, GamePlayer_GetAllSchedule, int scheduleID);

// The merit lottery
CORE_ENTRY(Bool, GamePlayer_GetMeritLotteryStore, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(int, GamePlayer_GetMeritLotteryStoreCount);
CORE_ENTRY(void, GamePlayer_GetMeritLotteryStoreGoodsList, int capacity, int* count, int* ids);
CORE_ENTRY(const MeritLotteryData*, GamePlayer_GetMeritLotteryData, int pool);
// The parameters are narrower than int, so larger arguments are cut before the call: 256 draws
// would arrive as 0, and pool 65537 as 1.
CORE_ENTRY(Bool, GamePlayer_UseMeritLottery, uint16_t pool, uint16_t merit, uint8_t draws,
           OnRespNotifyCallBack_IntArray answer);

// The travelling merchant
CORE_ENTRY(Bool, GamePlayer_MerchantRegist, OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(Bool, GamePlayer_IsOpenMerchant);
/// The answer is the result and the offer; a purchase that goes through is also told as the merchant's news.
CORE_ENTRY(Bool, GamePlayer_MerchantBuy, int offer, OnRespNotifyCallBack_Int2 answer);
/// The answer is the result; refreshed offers are also told as the merchant's news.
CORE_ENTRY(Bool, GamePlayer_MerchantRefresh, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(int, GamePlayer_GetMerchantRecord, int id);

}  // namespace core_api
