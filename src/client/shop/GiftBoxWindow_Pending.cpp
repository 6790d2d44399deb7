#include "client/shop/GiftBoxWindow.h"
#include "platform/base/NotBuilt.h"

void GiftBoxWindow::SetUp() {
    NotBuilt("GiftBoxWindow::SetUp");
}

void GiftBoxWindow::OnClose() {
    NotBuilt("GiftBoxWindow::OnClose");
}
