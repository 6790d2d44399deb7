/*
 * Gives the component's entry points bodies that only pass their own name to `NotBuilt`: no rows
 * are built, no poll is started and no field is set.
 */
#include "client/fleet/troops/details/UITroopDetailsMain.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopDetailsMain);

void UITroopDetailsMain::SetUp() {
    NotBuilt("UITroopDetailsMain::SetUp");
}

void UITroopDetailsMain::SetTroopDetailsScene(TroopDetailsEnums::TroopDetailsScene) {
    NotBuilt("UITroopDetailsMain::SetTroopDetailsScene");
}

// The action is not kept, so a join tap has nothing to run.
void UITroopDetailsMain::RegisterOnClickJoinRallyCallback(Action<>) {
    NotBuilt("UITroopDetailsMain::RegisterOnClickJoinRallyCallback");
}

void UITroopDetailsMain::RegisterOnClickJoinReinforceCallback(Action<>) {
    NotBuilt("UITroopDetailsMain::RegisterOnClickJoinReinforceCallback");
}

void UITroopDetailsMain::RegisterSetUpReinforceInfoTroopDetails() {
    NotBuilt("UITroopDetailsMain::RegisterSetUpReinforceInfoTroopDetails");
}

// Ignores the id and loads no groups, so a following `SetUpRallyInfoTroopDetails` has no rally to
// show.
void UITroopDetailsMain::DetectRallyInfo(int) {
    NotBuilt("UITroopDetailsMain::DetectRallyInfo");
}

void UITroopDetailsMain::SetUpRallyInfoTroopDetails(int) {
    NotBuilt("UITroopDetailsMain::SetUpRallyInfoTroopDetails");
}

void UITroopDetailsMain::DetectReinforceInfo(int, ReinforceInfoEnums::ReinforceShow, int64_t, uint8_t, int64_t) {
    NotBuilt("UITroopDetailsMain::DetectReinforceInfo");
}
