/*
 * Gives four of the window's methods bodies that only pass their own name to NotBuilt;
 * UIShopInfoItemDetailsWindow.cpp defines the same four, so a program can link just one of the
 * two.
 */
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"
#include "platform/base/NotBuilt.h"

void UIShopInfoItemDetailsWindow::SetUp() {
    NotBuilt("UIShopInfoItemDetailsWindow::SetUp");
}

void UIShopInfoItemDetailsWindow::Close() {
    NotBuilt("UIShopInfoItemDetailsWindow::Close");
}

void UIShopInfoItemDetailsWindow::SetMallCashPackData(const MallCashPackData&) {
    NotBuilt("UIShopInfoItemDetailsWindow::SetMallCashPackData");
}

void UIShopInfoItemDetailsWindow::Show() {
    NotBuilt("UIShopInfoItemDetailsWindow::Show");
}
