#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "core_api/Callbacks.h"
#include "core_api/Stores.h"
#include "core_api/records/TradeRecords.h"
#include "platform/scene/Component.h"

/// The token store, whose goods are rationed, and the schedules by which they are sold.
class SysPluginExchangeData : public engine::Component {
public:
    // The store
    [[nodiscard]] static bool GetTokenStore(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_GetTokenStore(callback);
    }
    /// Whether what `GetTokenStore` fetched is out of date.
    static bool IsTokenSotreNeedRefresh() { return core_api::GamePlayer_IsTokenSotreNeedRefresh(); }
    static int GetTokenStoreCount() { return core_api::GamePlayer_GetTokenStoreCount(); }
    /// The list gets `inputArraySize` values, of which those from `out_size` on are 0.
    static void GetTokenStoreGoodsList(int inputArraySize, int& out_size, std::vector<int>& out_id_array);
    static bool IsExchangeStart(int TradeGroupID) { return core_api::GamePlayer_IsExchangeStart(TradeGroupID); }

    // Goods
    static Maybe<TradeData> GetTradeData(int goodsID) { return CopyRecord(core_api::GamePlayer_GetTradeData(goodsID)); }
    /// How often the goods were bought since their last reset.
    static int GetExchangeCount(int goodsID) { return core_api::GamePlayer_GetExchangeCount(goodsID); }
    static void GetExchangeResetTime(uint32_t& dayReset, uint32_t& weekReset, uint32_t& monthReset) {
        core_api::GamePlayer_GetExchangeResetTime(&dayReset, &weekReset, &monthReset);
    }
    /// The answer is the result, the goods and the amount.
    [[nodiscard]] static bool Exchange(int goodsID, int qty, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_Exchange(goodsID, qty, callback);
    }

    // Schedules
    static int GetActiveScheduleCount() { return core_api::GamePlayer_GetActiveScheduleCount(); }
    static Maybe<ActiveTimeRange> GetActiveSchedule(int scheduleID) {
        return CopyRecord(core_api::GamePlayer_GetActiveSchedule(scheduleID));
    }
    static int GetAllScheduleCount() { return core_api::GamePlayer_GetAllScheduleCount(); }
    static Maybe<ScheduleUnit> GetAllSchedule(int scheduleID) {
        return CopyRecord(core_api::GamePlayer_GetAllSchedule(scheduleID));
    }
};
