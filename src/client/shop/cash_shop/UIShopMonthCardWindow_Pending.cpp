/*
 * Each method body here does nothing but pass its own qualified name to NotBuilt; none of them
 * reads or changes the window's fields.
 */
#include "client/shop/cash_shop/UIShopMonthCardWindow.h"
#include "platform/base/NotBuilt.h"

void UIShopMonthCardWindow::SetUp() {
    NotBuilt("UIShopMonthCardWindow::SetUp");
}

void UIShopMonthCardWindow::OnClose() {
    NotBuilt("UIShopMonthCardWindow::OnClose");
}

void UIShopMonthCardWindow::SetUpShopMonthCardWindow() {
    NotBuilt("UIShopMonthCardWindow::SetUpShopMonthCardWindow");
}

void UIShopMonthCardWindow::PopWindow() {
    NotBuilt("UIShopMonthCardWindow::PopWindow");
}
