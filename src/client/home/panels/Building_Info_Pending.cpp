/*
 * Gives SetUp and SetPanelDepth bodies that just call NotBuilt.
 */
#include "client/home/panels/Building_Info.h"
#include "platform/base/NotBuilt.h"

void Building_Info::SetUp() {
    NotBuilt("Building_Info::SetUp");
}

void Building_Info::SetPanelDepth(int) {
    NotBuilt("Building_Info::SetPanelDepth");
}
