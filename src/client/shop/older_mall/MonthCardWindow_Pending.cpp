/*
 * SetUp and OnClose do nothing here except pass their names to NotBuilt.
 */
#include "client/shop/older_mall/MonthCardWindow.h"
#include "platform/base/NotBuilt.h"

void MonthCardWindow::SetUp() {
    NotBuilt("MonthCardWindow::SetUp");
}

void MonthCardWindow::OnClose() {
    NotBuilt("MonthCardWindow::OnClose");
}
