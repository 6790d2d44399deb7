/*
 * Defines two Panel_InfoPage_New methods, each of which only calls NotBuilt with its own name.
 */
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "platform/base/NotBuilt.h"

void Panel_InfoPage_New::_Init() {
    NotBuilt("Panel_InfoPage_New::_Init");
}

void Panel_InfoPage_New::_SetInfoShip(int, int, bool, bool, bool, const std::vector<int>&) {
    NotBuilt("Panel_InfoPage_New::_SetInfoShip");
}
