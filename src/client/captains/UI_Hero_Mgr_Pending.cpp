/*
 * Bodies that only pass their names to NotBuilt; RegisterOnClose does not keep its callback.
 */
#include "client/captains/UI_Hero_Mgr.h"
#include "platform/base/NotBuilt.h"

void UI_Hero_Mgr::RegisterOnClose(Action<>) {
    NotBuilt("UI_Hero_Mgr::RegisterOnClose");
}

void UI_Hero_Mgr::ShowManagePage() {
    NotBuilt("UI_Hero_Mgr::ShowManagePage");
}

void UI_Hero_Mgr::ShowInfoOnly(int) {
    NotBuilt("UI_Hero_Mgr::ShowInfoOnly");
}
