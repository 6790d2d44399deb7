/*
 * Passes the name of the parameterless `RefreshList` to `NotBuilt`.
 */
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "platform/base/NotBuilt.h"

void Factory_Upgrade_Page1::RefreshList() {
    NotBuilt("Factory_Upgrade_Page1::RefreshList");
}
