#pragma once

#include "platform/base/Delegate.h"

/// Keeps the cash shop's goods and sees purchases through.
class ShopInfoMgr {
public:
    static ShopInfoMgr& Instance();
    void SetUp();
    /// The one slot for the answer to the next order: result and goods.
    static void RegisterOnItemOrderCallback(Action<int, int> callback);
    /// The answer to the purchase of one cash pack: result, goods and drop.
    static void RegisterOnItemBuyCallback(int goodsID, Action<int, int, int> callback);
    /// Orders a cash pack for real money.
    static void BuySDK(int goodsID);
};
