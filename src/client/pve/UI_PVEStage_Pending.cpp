#include "client/pve/UI_PVEStage.h"
#include "platform/base/NotBuilt.h"

void UI_PVEStage::ShowPage(int, int) {
    NotBuilt("UI_PVEStage::ShowPage");
}
