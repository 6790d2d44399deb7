/*
 * Supplies placeholder bodies for the window's calls, which report their names through `NotBuilt`
 * and show nothing.
 */
#include "client/fleet/reinforce/UIReinforceInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIReinforceInfoMain::SetUp() {
    NotBuilt("UIReinforceInfoMain::SetUp");
}

void UIReinforceInfoMain::SetManageReinforceInfo(Shared<ReinforceInfo>) {
    NotBuilt("UIReinforceInfoMain::SetManageReinforceInfo");
}

void UIReinforceInfoMain::SetNormalReinforceInfo(Shared<ReinforceInfo>) {
    NotBuilt("UIReinforceInfoMain::SetNormalReinforceInfo");
}
