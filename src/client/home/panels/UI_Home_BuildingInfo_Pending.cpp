#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "platform/base/NotBuilt.h"

void UI_Home_BuildingInfo::RefreshBuildingInfo(int) {
    NotBuilt("UI_Home_BuildingInfo::RefreshBuildingInfo");
}
