/*
 * Answers a ship build cancel by calling NotBuilt with the method's name.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "platform/base/NotBuilt.h"

void Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc() {
    NotBuilt("Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc");
}
