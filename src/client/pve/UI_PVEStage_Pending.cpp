/*
 * Passes each function's own qualified name to NotBuilt; the arguments of ShowPage and
 * EnableFormat3DTexture are unused and no member is touched.
 */
#include "client/pve/UI_PVEStage.h"
#include "platform/base/NotBuilt.h"

void UI_PVEStage::ShowPage(int, int) {
    NotBuilt("UI_PVEStage::ShowPage");
}

void UI_PVEStage::EnableFormat3DTexture(bool) {
    NotBuilt("UI_PVEStage::EnableFormat3DTexture");
}

void UI_PVEStage::Show() {
    NotBuilt("UI_PVEStage::Show");
}

void UI_PVEStage::Hide() {
    NotBuilt("UI_PVEStage::Hide");
}

void UI_PVEStage::OnEditTroopDone() {
    NotBuilt("UI_PVEStage::OnEditTroopDone");
}
