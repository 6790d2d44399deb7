/*
 * Answers the client's calls about item stores, the token store, schedules, the merit lottery and
 * the travelling merchant. Plain lookups go straight to the shared tables, by id through Find or
 * by position through At. Calls that buy, exchange, draw or refresh go through Request or
 * RequestWith, which take the work and pass its Result on to the client's callback, while the
 * trading itself is left to Stores, Lottery and Merchant. Lists come in pairs of calls, one for
 * the count and one that copies the ids.
 */
#include <algorithm>

#include "core_api/Callbacks.h"
#include "core_api/Stores.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/TradeRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Lottery.h"
#include "offline_core/shops/Merchant.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/shops/Stores.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

// Item stores

int core_api::GameData_GetStoreDataSize() {
    return storeTable.Count();
}

const TableStoreData* core_api::GameData_GetStoreData(int id) {
    return storeTable.Find(id);
}

const TableStoreData* core_api::GameData_GetStoreDataByIndex(int index) {
    return storeTable.At(index);
}

const TableStoreTypeData* core_api::GameData_GetStoreTypeData(int id) {
    return storeTypeTable.Find(id);
}

const TableStoreTypeData* core_api::GameData_GetStoreTypeDataByIndex(int index) {
    return storeTypeTable.At(index);
}

void core_api::GameData_GetStoreItemList(int storeType, OnRecvStoreItemListCallBack list) {
    CallWithList(list, Stores::Offers(storeType));
}

core_api::Bool core_api::GamePlayer_StoreTrade(int storeType, int offer, int count, int billType,
                                               OnRespNotifyCallBack_Int3 answer) {
    // The lambdas copy what they capture, so they do not depend on this call's arguments staying
    // alive. The answer repeats the offer and count as the client sent them.
    return Request([=] { return Stores::Buy(storeType, offer, count, billType); },
                   [=](Result result) { Call(answer, result, offer, count); });
}

core_api::Bool core_api::GamePlayer_OperateVipStore(OnRespNotifyCallBack_Int notify) {
    The<Stores>().vipStoreChanged.Register(notify);
    return true;
}

// The token store

int core_api::GamePlayer_GetTradeDataCount() {
    return tradeTable.Count();
}

const TradeData* core_api::GameData_GetTradeDataByID(int id) {
    return tradeTable.Find(id);
}

const TradeData* core_api::GameData_GetTradeDataByIndex(int index) {
    return tradeTable.At(index);
}

// Searches the same table by the same key as GameData_GetTradeDataByID, so both give the same row
// for one id.
const TradeData* core_api::GamePlayer_GetTradeData(int goodsID) {
    return tradeTable.Find(goodsID);
}

// Noting what the client was given of the token store only reads the world: the note is not saved, and a new start
// fetches the store again.
core_api::Bool core_api::GamePlayer_GetTokenStore(OnRespNotifyCallBack_Int answer) {
    return Read(answer, [] {
        The<Stores>().MarkFetched();
        return kSuccess;
    });
}

core_api::Bool core_api::GamePlayer_IsTokenSotreNeedRefresh() {
    // Pairs with MarkFetched in GamePlayer_GetTokenStore, which leaves the note on the same Stores
    // object.
    return The<Stores>().IsFetchStale();
}

int core_api::GamePlayer_GetTokenStoreCount() {
    // Counts the list that GamePlayer_GetTokenStoreGoodsList copies out, so the client can size
    // its buffer first. Both calls ask for the list anew.
    return std::ssize(Stores::TokenGoods());
}

void core_api::GamePlayer_GetTokenStoreGoodsList(int capacity, int* count, int* ids) {
    Store(count, CopyOut(Stores::TokenGoods(), capacity, ids));
}

int core_api::GamePlayer_GetExchangeCount(int goodsID) {
    return The<Stores>().Exchanged(goodsID);
}

int core_api::GamePlayer_GetExchangeResetTime(uint32_t* day, uint32_t* week, uint32_t* month) {
    // The resets come from the calendar and no goods id is asked for, so one answer serves all
    // goods.
    Store(day, NextDailyReset());
    Store(week, NextWeeklyReset());
    Store(month, NextMonthlyReset());
    return kSuccess;
}

core_api::Bool core_api::GamePlayer_IsExchangeStart(int tradeGroup) {
    return Stores::IsGroupOpen(tradeGroup);
}

core_api::Bool core_api::GamePlayer_Exchange(int goodsID, int count, OnRespNotifyCallBack_Int3 answer) {
    return Request([=] { return The<Stores>().Exchange(goodsID, count); },
                   [=](Result result) { Call(answer, result, goodsID, count); });
}

// Schedules

int core_api::GamePlayer_GetActiveScheduleCount() {
    // Tests every row at each call. GamePlayer_GetActiveSchedule applies the same test, so the two
    // agree on what is active.
    return std::ranges::count_if(scheduleTable, &Schedule::IsRunning);
}

const ActiveTimeRange* core_api::GamePlayer_GetActiveSchedule(int scheduleID) {
    const Schedule* schedule = scheduleTable.Find(scheduleID);
    // Null stands both for an unknown id and for a schedule that is not running.
    if (!schedule || !schedule->IsRunning()) return nullptr;
    // The range is put together here and belongs to no table. Lend provides the pointer, as the
    // address of a local would dangle after the return.
    return Lend(ActiveTimeRange{scheduleID, schedule->Round().beginTime, schedule->Round().endTime});
}

int core_api::GamePlayer_GetAllScheduleCount() {
    return scheduleTable.Count();
}

const ScheduleUnit* core_api::GamePlayer_GetAllSchedule(int scheduleID) {
    const Schedule* schedule = scheduleTable.Find(scheduleID);
    // Does not ask whether the schedule is running, so a known id gives its round even when
    // GamePlayer_GetActiveSchedule gives null.
    return schedule ? Lend(schedule->Round()) : nullptr;
}

// The merit lottery

core_api::Bool core_api::GamePlayer_GetMeritLotteryStore(OnRespNotifyCallBack_Int answer) {
    return Read(answer, [] { return kSuccess; });
}

int core_api::GamePlayer_GetMeritLotteryStoreCount() {
    // Must stay on the same list as GamePlayer_GetMeritLotteryStoreGoodsList, or the client's
    // buffer would not fit the ids.
    return std::ssize(Lottery::Pools());
}

void core_api::GamePlayer_GetMeritLotteryStoreGoodsList(int capacity, int* count, int* ids) {
    Store(count, CopyOut(Lottery::Pools(), capacity, ids));
}

const MeritLotteryData* core_api::GamePlayer_GetMeritLotteryData(int pool) {
    return lotteryTable.Find(pool);
}

// The price is the pool's, whatever amount the client names.
core_api::Bool core_api::GamePlayer_UseMeritLottery(uint16_t pool, uint16_t, uint8_t draws,
                                                    OnRespNotifyCallBack_IntArray answer) {
    // The callback gets a list and no result code, so a refused draw reaches the client as an
    // empty list. Swapping in blank Goods also keeps back whatever a failed Play had already put
    // into drawn.
    return RequestWith<Goods>(
        [=](Goods& drawn) { return Lottery::Play(pool, draws, drawn); },
        [answer](Result result, Goods& drawn) { CallWithList(answer, PairsOf(result == kSuccess ? drawn : Goods{})); });
}

// The travelling merchant

core_api::Bool core_api::GamePlayer_MerchantRegist(OnRespNotifyCallBack_Int2 notify) {
    The<Merchant>().changed.Register(notify);
    return true;
}

core_api::Bool core_api::GamePlayer_IsOpenMerchant() {
    return The<Merchant>().IsOpen();
}

core_api::Bool core_api::GamePlayer_MerchantBuy(int offer, OnRespNotifyCallBack_Int2 answer) {
    return Request([=] { return The<Merchant>().Buy(offer); }, [=](Result result) { Call(answer, result, offer); });
}

core_api::Bool core_api::GamePlayer_MerchantRefresh(OnRespNotifyCallBack_Int answer) {
    // The client needs only the result here, so its callback goes to Request directly, without a
    // second function to add arguments.
    return Request(answer, [] { return The<Merchant>().Refresh(); });
}

int core_api::GamePlayer_GetMerchantRecord(int id) {
    return The<Merchant>().RecordValue(id);
}
