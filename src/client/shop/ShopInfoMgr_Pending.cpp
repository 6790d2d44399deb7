/*
 * Instance returns one function-local object, built at the first call and kept until the program
 * ends; the other methods ignore any arguments and pass their own names to NotBuilt.
 */
#include "client/shop/ShopInfoMgr.h"
#include "platform/base/NotBuilt.h"

ShopInfoMgr& ShopInfoMgr::Instance() {
    static ShopInfoMgr inert;
    return inert;
}

void ShopInfoMgr::SetUp() {
    NotBuilt("ShopInfoMgr::SetUp");
}

void ShopInfoMgr::RegisterOnItemOrderCallback(Action<int, int>) {
    NotBuilt("ShopInfoMgr::RegisterOnItemOrderCallback");
}

void ShopInfoMgr::RegisterOnItemBuyCallback(int, Action<int, int, int>) {
    NotBuilt("ShopInfoMgr::RegisterOnItemBuyCallback");
}

void ShopInfoMgr::BuySDK(int) {
    NotBuilt("ShopInfoMgr::BuySDK");
}
