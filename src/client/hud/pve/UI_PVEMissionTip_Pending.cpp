/*
 * Gives PlayBattle, RefreshData and GetCurrent bodies that only report their own name through
 * NotBuilt, with GetCurrent returning 0 after it.
 */
#include "client/hud/pve/UI_PVEMissionTip.h"
#include "platform/base/NotBuilt.h"

void UI_PVEMissionTip::PlayBattle() {
    NotBuilt("UI_PVEMissionTip::PlayBattle");
}

void UI_PVEMissionTip::RefreshData() {
    NotBuilt("UI_PVEMissionTip::RefreshData");
}

int UI_PVEMissionTip::GetCurrent() const {
    NotBuilt("UI_PVEMissionTip::GetCurrent");
    return 0;
}
