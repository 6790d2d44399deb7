/*
 * Each of these HUD calls only hands its own name to NotBuilt and does nothing more.
 */
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "platform/base/NotBuilt.h"

void HunterUIMgr::SetUp() {
    NotBuilt("HunterUIMgr::SetUp");
}

void HunterUIMgr::ShowHunterUI(bool) {
    NotBuilt("HunterUIMgr::ShowHunterUI");
}

void HunterUIMgr::ShowZoomLevel(int) {
    NotBuilt("HunterUIMgr::ShowZoomLevel");
}
