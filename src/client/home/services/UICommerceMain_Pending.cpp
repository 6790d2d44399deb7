/*
 * Passes the name of UICommerceMain::SetUp to NotBuilt and does nothing else.
 */
#include "client/home/services/UICommerceMain.h"
#include "platform/base/NotBuilt.h"

void UICommerceMain::SetUp() {
    NotBuilt("UICommerceMain::SetUp");
}
