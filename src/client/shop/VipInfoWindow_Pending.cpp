/*
 * Both window methods only pass their own names to NotBuilt.
 */
#include "client/shop/VipInfoWindow.h"
#include "platform/base/NotBuilt.h"

void VipInfoWindow::SetUp() {
    NotBuilt("VipInfoWindow::SetUp");
}

void VipInfoWindow::Close() {
    NotBuilt("VipInfoWindow::Close");
}
