/*
 * Both SetUp overloads pass the same name to NotBuilt, ignoring `sellType`.
 */
#include "client/shop/UIShopInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIShopInfoMain::SetUp() {
    NotBuilt("UIShopInfoMain::SetUp");
}

void UIShopInfoMain::SetUp(int) {
    NotBuilt("UIShopInfoMain::SetUp");
}
