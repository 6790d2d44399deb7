/*
 * Clear and OnRecovery each pass their own qualified name to NotBuilt.
 */
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "platform/base/NotBuilt.h"

void GalaxyUnitBeh::Clear() {
    NotBuilt("GalaxyUnitBeh::Clear");
}

void GalaxyUnitBeh::OnRecovery() {
    NotBuilt("GalaxyUnitBeh::OnRecovery");
}
