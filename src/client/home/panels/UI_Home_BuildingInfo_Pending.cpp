/*
 * Gives the four methods of the building info window bodies that only call NotBuilt with the
 * method's own name; the parameters are unnamed, so no argument is read.
 */
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "platform/base/NotBuilt.h"

void UI_Home_BuildingInfo::RefreshBuildingInfo(int) {
    NotBuilt("UI_Home_BuildingInfo::RefreshBuildingInfo");
}

void UI_Home_BuildingInfo::SetBuildingData(Ref<BuildingData>) {
    NotBuilt("UI_Home_BuildingInfo::SetBuildingData");
}

void UI_Home_BuildingInfo::ShowBuildingInfo(const Maybe<BuildData>&, Ref<Node>, int, int, InfoType) {
    NotBuilt("UI_Home_BuildingInfo::ShowBuildingInfo");
}

void UI_Home_BuildingInfo::OnClose() {
    NotBuilt("UI_Home_BuildingInfo::OnClose");
}
