#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Stores.h"
#include "core_api/records/ItemRecords.h"

/// The merit lottery and the travelling merchant.
class SysPluginStore : public SysPluginBase {
public:
    void InitGamePlayer() override;

    // The merit lottery
    [[nodiscard]] static bool GetMeritLotteryStore(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_GetMeritLotteryStore(callback);
    }
    static int GetMeritLotteryStoreCount() { return core_api::GamePlayer_GetMeritLotteryStoreCount(); }
    /// `storeCount` values: the pools, and 0 for each that there is not.
    static std::vector<int> GetMeritLotteryStoreGoodsList(int storeCount);
    static Maybe<MeritLotteryData> GetMeritLotteryData(int goodsID) {
        return CopyRecord(core_api::GamePlayer_GetMeritLotteryData(goodsID));
    }
    /// The answer is pairs of item and count; empty when refused.
    [[nodiscard]] static bool UseMeritLottery(uint16_t data_id, uint16_t meritNum, uint8_t lotteryNum,
                                              OnRespNotifyCallBack_IntArray callback) {
        return core_api::GamePlayer_UseMeritLottery(data_id, meritNum, lotteryNum, callback);
    }

    // The travelling merchant
    /// The news is what happened (0 bought, 1 refreshed, 2 opened or closed, 3 arrived) and the store row bought.
    static bool RegistMerchantReigistResp(OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_MerchantRegist(callback);
    }
    static bool GamePlayerIsOpenMerchant() { return core_api::GamePlayer_IsOpenMerchant(); }
    /// The answer is the result and the store row; one that went through is also the merchant's news.
    [[nodiscard]] static bool GamePlayerMerchantBuy(int goodsID, OnRespNotifyCallBack_Int2 answer) {
        return core_api::GamePlayer_MerchantBuy(goodsID, answer);
    }
    [[nodiscard]] static bool GamePlayerMerchantRefresh(OnRespNotifyCallBack_Int answer) {
        return core_api::GamePlayer_MerchantRefresh(answer);
    }
    /// 1 whether he is here, 2 refreshes used, 3 when he leaves; from 10, 30, 50 and 70 on, the store row, currency,
    /// discount and count of each offer.
    static int GamePlayerGetMerchantRecord(int id) { return core_api::GamePlayer_GetMerchantRecord(id); }
};
