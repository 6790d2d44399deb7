#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Mall.h"
#include "core_api/records/MallRecords.h"
#include "platform/base/Delegate.h"

/// The cash shop. The payment itself is the publisher SDK's: this places the order before it and hears of the delivery.
class SysPluginMall : public SysPluginBase {
public:
    using MallCashPackData = ::MallCashPackData;
    using DropGroupData = ::DropGroupData;
    using CashData = ::CashData;

    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginMall> Instance();
    void InitGamePlayer() override;

    // Goods
    [[nodiscard]] static bool GetMall(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_GetMall(callback);
    }
    static int GetGoodsCount(int nGoodsType) { return core_api::GamePlayer_GetGoodsCount(nGoodsType); }
    /// Both lists get `GetGoodsCount` values, of which those from `out_size` on are 0. An expiry below 1 is none.
    static void GetGoodsData(int nGoodsType, int& out_size, std::vector<int>& OutIdArray,
                             std::vector<int>& expiredArray);
    static Maybe<MallCashPackData> GetMallCashPackData(int goodsID) {
        return CopyRecord(core_api::GamePlayer_GetMallCashPackData(goodsID));
    }
    static Maybe<DropGroupData> GetDropGroupData(int dropGID) {
        return CopyRecord(core_api::GamePlayer_GetDropGroupData(dropGID));
    }
    /// Holds only the id when there is no such price.
    static CashData GetCashData(int id);
    static int GetBuyedNumber(int type, int id) { return core_api::GamePlayer_GetBuyedNumber(type, id); }
    static bool GetIsSoldOut(int mallCashPackID) { return core_api::GamePlayer_GetIsSoldOut(mallCashPackID); }
    static bool GetIsLastMallCashPackId(int mallCashPackID) {
        return core_api::GamePlayer_GetIsLastMallCashPackId(mallCashPackID);
    }
    static void RegistMallItemNotify(OnRespNotifyCallBack_2IntArray callback) {
        core_api::GamePlayer_RegistMallItemNotify(callback);
    }

    // Purchases. Each kind keeps one callback, so every answer goes to the latest caller.
    /// Pays with credits. The answer is the result, the goods and the drop group.
    [[nodiscard]] bool Mall_Buy(int goodId, Action<int, int, int> callback);
    /// Orders goods that are paid with money. The answer is the result and the goods.
    [[nodiscard]] bool Mall_BuySDK(int goodId, Action<int, int> callback);
    /// The goods of the last order that the core took, which the store's payment is then for; 0 after a refusal.
    static int OrderedGoods() { return s_OrderedGoods; }
    /// Hears of their delivery: the result, the goods and the drop group.
    static void Buy_SDK_CB(OnRespNotifyCallBack_Int3 callback) { core_api::GamePlayer_Buy_SDK_CB(callback); }

    // Month cards
    static int GetMonthRewardCount() { return core_api::GamePlayer_GetMonthRewardCount(); }
    /// A status of 1 means that the day's reward can be claimed.
    static void GetMonthRewardStatus(int inputArraySize, int& out_size, std::vector<int>& out_id_array,
                                     std::vector<int>& out_status_array);
    static int GetMonthRewardItemListCount(int goodID) {
        return core_api::GamePlayer_GetMonthRewardItemListCount(goodID);
    }
    /// Leaves the lists as they are when it fails.
    static bool GetMonthRewardItemList(int goodID, int inputSize, int& gemGet, int& expiredTime, int& out_size,
                                       std::vector<int>& out_ItemID_array, std::vector<int>& out_ItemQty_array);
    /// The answer is the result, the goods and the drop group.
    [[nodiscard]] static bool MonthReward(int goodsID, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_MonthReward(goodsID, callback);
    }

    // The first top-up
    static bool IsFirstBuyRewardAvailable() { return core_api::GamePlayer_IsFirstBuyRewardAvailable(); }
    /// Whether its reward is earned and waits to be received.
    static bool IsGotFirstBuyReward() { return core_api::GamePlayer_IsGotFirstBuyReward(); }
    [[nodiscard]] static bool GetFirstBuyReward() { return core_api::GamePlayer_GetFirstBuyReward(); }
    /// The news is the result and the drop group.
    static void RegistFirstBuyRewardNotify(OnRespNotifyCallBack_Int2 callback) {
        core_api::GamePlayer_RegistFirstBuyRewardNotify(callback);
    }

    // Triggered boxes, whose state is 1 new, 2 shown or 3 done
    static void GetTriggeredBoxList(int inputSize, int& out_size, std::vector<int>& out_ItemID_Arr);
    static bool GetTriggeredBoxInfo(int16_t id, uint8_t& state, uint32_t& expiredTime) {
        return core_api::GamePlayer_GetTriggeredBoxInfo(id, &state, &expiredTime);
    }
    /// Tells the core that a new box was shown.
    static void UpdateTriggeredBoxState(int16_t nID) { core_api::GamePlayer_UpdateTriggeredBoxState(nID); }
    /// The news is the box, its state and its expiry.
    static void RegistTriggeredBoxNotify(OnRespNotifyCallBack_Int3 callback) {
        core_api::GamePlayer_RegistTriggeredBoxNotify(callback);
    }

private:
    static void OnCallBackMallBuy(int result, int gemsNum, int dropId);
    static void OnCallBackMallBuySDK(int result, int goodsId);

    Action<int, int, int> _OnCallBackMallBuy;
    Action<int, int> _OnCallBackMallBuySDK;
    static inline int s_OrderedGoods = 0;
};
