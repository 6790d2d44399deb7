/*
 * Holds bodies that do nothing but pass their own qualified name to NotBuilt.
 */
#include "client/fleet/repair/Factory_Repair.h"
#include "platform/base/NotBuilt.h"

void Factory_Repair::RegistereEventToSpeedUpUI(Ref<PopSpeedup>) {
    NotBuilt("Factory_Repair::RegistereEventToSpeedUpUI");
}

void Factory_Repair::CloseUI() {
    NotBuilt("Factory_Repair::CloseUI");
}
