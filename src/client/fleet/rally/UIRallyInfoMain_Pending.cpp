/*
 * The window's set-up here does nothing but report to NotBuilt.
 */
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIRallyInfoMain::SetUp() {
    NotBuilt("UIRallyInfoMain::SetUp");
}
