/*
 * Shows a building-level requirement, refreshed through the base class, and sends a click straight
 * to the building's page.
 */
#include "client/research/conditions/Condition_Module_HomeBuilding.h"
#include "platform/ui/Sprite.h"

#include "client/startup/flow/FlowMgr.h"

void Condition_Module_HomeBuilding::SetBuildingID(int buildingID) {
    currBuildingID = buildingID;
    Init();
    Icon->SetSprite("icon_con_building");
    RefreshCondition();
}

void Condition_Module_HomeBuilding::RefreshCondition() {
    // An unknown id empties the stored row too, which leaves the go button without effect.
    if (currBuildingID >= 1) currBuildingData = ShowBuildingCondition(currBuildingID);
}

void Condition_Module_HomeBuilding::OnClickGO() {
    if (currBuildingData && FlowMgr::instance)
        FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoBuildingPage, currBuildingData->m_BuildType);
}
