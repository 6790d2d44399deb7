/*
 * Answers SetUp by reporting its name through NotBuilt, creating no page.
 */
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIHunterInfoMain::SetUp() {
    NotBuilt("UIHunterInfoMain::SetUp");
}
