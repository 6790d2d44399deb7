/*
 * Passes the name of the red point refresh to NotBuilt.
 */
#include "client/guild/UI_Guild_MainMgr.h"
#include "platform/base/NotBuilt.h"

void UI_Guild_MainMgr::RefreshMainRedPoint() {
    NotBuilt("UI_Guild_MainMgr::RefreshMainRedPoint");
}
