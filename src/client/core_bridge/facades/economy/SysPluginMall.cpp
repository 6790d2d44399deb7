/*
 * Places orders with the core, routes their answers back to the caller and copies the shop's lists
 * out of core buffers. An order stores its callback in the facade and passes the core a static
 * handler, which finds the callback again through the hub. Orders therefore have to be placed on
 * the hub's own facade.
 */
#include "client/core_bridge/facades/economy/SysPluginMall.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "core_api/enums/GameResult.h"

REGISTER_FACADE(SysPluginMall, Mall);

void SysPluginMall::InitGamePlayer() {
    SetUps<SysPluginMall>()();
}

void SysPluginMall::GetGoodsData(int nGoodsType, int& out_size, std::vector<int>& OutIdArray,
                                 std::vector<int>& expiredArray) {
    OutList ids(GetGoodsCount(nGoodsType));
    // Sized from the first list, because the core is told one capacity for both buffers.
    OutList expiries(ids.Capacity());
    core_api::GamePlayer_GetGoodsData(nGoodsType, ids.Capacity(), &out_size, ids.Data(), expiries.Data());
    OutIdArray = ids.TakePadded(out_size);
    expiredArray = expiries.TakePadded(out_size);
}

CashData SysPluginMall::GetCashData(int id) {
    CashData price{.m_ID = id};
    core_api::GamePlayer_GetCashData(id, &price.m_CashID, &price.m_Diamond);
    return price;
}

Ref<SysPluginMall> SysPluginMall::Instance() {
    return FacadeOrDetached(&Facades::Mall);
}

bool SysPluginMall::Mall_Buy(int goodId, Action<int, int, int> callback) {
    // Stored before the core is called, so that the handler finds it however soon the answer
    // comes. It stays stored when the call returns false, and the callback before it is lost
    // either way.
    _OnCallBackMallBuy = std::move(callback);
    return core_api::GamePlayer_Buy(goodId, CoreCallback<&OnCallBackMallBuy>);
}

bool SysPluginMall::Mall_BuySDK(int goodId, Action<int, int> callback) {
    _OnCallBackMallBuySDK = std::move(callback);
    return core_api::GamePlayer_BuySDK(goodId, CoreCallback<&OnCallBackMallBuySDK>);
}

// The handlers call a copy, since a callback may place the next order and so replace itself.
void SysPluginMall::OnCallBackMallBuy(int result, int gemsNum, int dropId) {
    if (const auto callback = FacadeOrDetached(&Facades::Mall)->_OnCallBackMallBuy) callback(result, gemsNum, dropId);
}

void SysPluginMall::OnCallBackMallBuySDK(int result, int goodsId) {
    // Set before the callback runs, so the callback can already read `OrderedGoods`. Placing an
    // order does not touch the value; only an answer changes it.
    s_OrderedGoods = result == kResultSuccess ? goodsId : 0;
    if (const auto callback = FacadeOrDetached(&Facades::Mall)->_OnCallBackMallBuySDK) callback(result, goodsId);
}

void SysPluginMall::GetMonthRewardStatus(int inputArraySize, int& out_size, std::vector<int>& out_id_array,
                                         std::vector<int>& out_status_array) {
    OutList ids(inputArraySize);
    OutList statuses(inputArraySize);
    core_api::GamePlayer_GetMonthRewardStatus(ids.Capacity(), &out_size, ids.Data(), statuses.Data());
    // Cut to `out_size`, with no zeros behind, unlike the goods lists above. Id and status share
    // an index.
    out_id_array = ids.Take(out_size);
    out_status_array = statuses.Take(out_size);
}

bool SysPluginMall::GetMonthRewardItemList(int goodID, int inputSize, int& gemGet, int& expiredTime, int& out_size,
                                           std::vector<int>& out_ItemID_array, std::vector<int>& out_ItemQty_array) {
    OutList items(inputSize);
    OutList amounts(inputSize);
    // Gems, expiry and size are passed straight to the core, so unlike the lists they may have
    // changed when this returns false.
    if (!core_api::GamePlayer_GetMonthRewardItemList(goodID, &gemGet, &expiredTime, items.Capacity(), &out_size,
                                                     items.Data(), amounts.Data())) {
        return false;
    }
    out_ItemID_array = items.Take(out_size);
    out_ItemQty_array = amounts.Take(out_size);
    return true;
}

void SysPluginMall::GetTriggeredBoxList(int inputSize, int& out_size, std::vector<int>& out_ItemID_Arr) {
    OutList boxes(inputSize);
    core_api::GamePlayer_GetTriggeredBoxList(boxes.Capacity(), &out_size, boxes.Data());
    out_ItemID_Arr = boxes.Take(out_size);
}
