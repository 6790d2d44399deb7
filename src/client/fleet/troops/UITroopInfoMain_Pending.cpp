/*
 * Gives nine of the panel's methods a body that only hands the method's own name to NotBuilt. No
 * argument is read, no member is changed, and no node is shown or hidden here.
 */
#include "client/fleet/troops/UITroopInfoMain.h"
#include "platform/base/NotBuilt.h"

void UITroopInfoMain::ShowTroopInfoMain(bool) {
    NotBuilt("UITroopInfoMain::ShowTroopInfoMain");
}

void UITroopInfoMain::Tutorial_ForceCleanTroopList() {
    NotBuilt("UITroopInfoMain::Tutorial_ForceCleanTroopList");
}

void UITroopInfoMain::ShowTroopInfoList(TroopInfoEnums::IconTroopType) {
    NotBuilt("UITroopInfoMain::ShowTroopInfoList");
}

void UITroopInfoMain::SetFreeGoInfo(Shared<FreeGoInfo>) {
    NotBuilt("UITroopInfoMain::SetFreeGoInfo");
}

void UITroopInfoMain::SetCurrIconTroopType(TroopInfoEnums::IconTroopType) {
    NotBuilt("UITroopInfoMain::SetCurrIconTroopType");
}

bool UITroopInfoMain::GetIsShowTroopInfo() const {
    NotBuilt("UITroopInfoMain::GetIsShowTroopInfo");
    // The return type asks for a value after the call; false reads as no open troop list.
    return false;
}

void UITroopInfoMain::SetTroopListEvent(TroopInfoEnums::TroopListEvent) {
    NotBuilt("UITroopInfoMain::SetTroopListEvent");
}

void UITroopInfoMain::OnClickCloseTroopInfoMain() {
    NotBuilt("UITroopInfoMain::OnClickCloseTroopInfoMain");
}

void UITroopInfoMain::PlayHeroSound(int) {
    NotBuilt("UITroopInfoMain::PlayHeroSound");
}
