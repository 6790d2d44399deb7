/*
 * Gives three of the window's methods bodies that only pass their names to NotBuilt; linked beside
 * the full definitions, they would define each twice.
 */
#include "client/shop/GiftBoxWindow.h"
#include "platform/base/NotBuilt.h"

void GiftBoxWindow::SetUp() {
    NotBuilt("GiftBoxWindow::SetUp");
}

void GiftBoxWindow::OnClose() {
    NotBuilt("GiftBoxWindow::OnClose");
}

void GiftBoxWindow::Show(const ItemData&) {
    NotBuilt("GiftBoxWindow::Show");
}
