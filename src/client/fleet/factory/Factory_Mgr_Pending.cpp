/*
 * Gives ShowCompleteMsg a body that only reports its name to NotBuilt.
 */
#include "client/fleet/factory/Factory_Mgr.h"
#include "platform/base/NotBuilt.h"

void Factory_Mgr::ShowCompleteMsg(int, int, int) {
    NotBuilt("Factory_Mgr::ShowCompleteMsg");
}
