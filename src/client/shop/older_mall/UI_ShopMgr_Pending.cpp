/*
 * Passes the method's name to NotBuilt and drops the callback.
 */
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "platform/base/NotBuilt.h"

void UI_ShopMgr::RegisterOnBackCallback(Action<>) {
    NotBuilt("UI_ShopMgr::RegisterOnBackCallback");
}
