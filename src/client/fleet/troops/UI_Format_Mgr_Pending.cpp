/*
 * Each of the scene's three methods only hands its own name to NotBuilt, and no result is read.
 */
#include "client/fleet/troops/UI_Format_Mgr.h"
#include "platform/base/NotBuilt.h"

void UI_Format_Mgr::Init() {
    NotBuilt("UI_Format_Mgr::Init");
}

void UI_Format_Mgr::RefreshListPage() {
    NotBuilt("UI_Format_Mgr::RefreshListPage");
}

void UI_Format_Mgr::ShipUpdateCB(int) {
    NotBuilt("UI_Format_Mgr::ShipUpdateCB");
}
