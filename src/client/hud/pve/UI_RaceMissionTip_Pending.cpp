/*
 * Gives GetCurrQuest and CheckDoMission bodies that report their name through NotBuilt, then
 * return 0 and false.
 */
#include "client/hud/pve/UI_RaceMissionTip.h"
#include "platform/base/NotBuilt.h"

int UI_RaceMissionTip::GetCurrQuest() const {
    NotBuilt("UI_RaceMissionTip::GetCurrQuest");
    return 0;
}

bool UI_RaceMissionTip::CheckDoMission(int, int, int) {
    NotBuilt("UI_RaceMissionTip::CheckDoMission");
    return false;
}
