/*
 * Setting up, closing and opening by id each only report their own name to NotBuilt here.
 */
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "platform/base/NotBuilt.h"

void GiftPackageWindow::SetUp() {
    NotBuilt("GiftPackageWindow::SetUp");
}

void GiftPackageWindow::OnClose() {
    NotBuilt("GiftPackageWindow::OnClose");
}

void GiftPackageWindow::PopGiftPackage(int) {
    NotBuilt("GiftPackageWindow::PopGiftPackage");
}
