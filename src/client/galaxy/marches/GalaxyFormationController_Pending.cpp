/*
 * Both methods pass their qualified name to NotBuilt; the unit count then comes back as zero.
 */
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "platform/base/NotBuilt.h"

int GalaxyFormationController::GetUnitCount() const {
    NotBuilt("GalaxyFormationController::GetUnitCount");
    return 0;
}

void GalaxyFormationController::StopGameEffect() {
    NotBuilt("GalaxyFormationController::StopGameEffect");
}
