#include "client/hud/pve/UI_PVEMissionTip.h"
#include "platform/base/NotBuilt.h"

void UI_PVEMissionTip::PlayBattle() {
    NotBuilt("UI_PVEMissionTip::PlayBattle");
}
