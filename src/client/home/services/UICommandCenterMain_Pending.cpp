/*
 * Gives UICommandCenterMain::SetUp a body that only calls NotBuilt.
 */
#include "client/home/services/UICommandCenterMain.h"
#include "platform/base/NotBuilt.h"

void UICommandCenterMain::SetUp() {
    NotBuilt("UICommandCenterMain::SetUp");
}
