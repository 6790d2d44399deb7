/*
 * Play, type assignment and recovery each only pass their own name to NotBuilt; no effect state
 * changes in these bodies.
 */
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "platform/base/NotBuilt.h"

void GalaxyEffectController::Play() {
    NotBuilt("GalaxyEffectController::Play");
}

void GalaxyEffectController::SetEffectType(GalaxyFormationEffectManager::EffectType) {
    NotBuilt("GalaxyEffectController::SetEffectType");
}

void GalaxyEffectController::OnRecovery() {
    NotBuilt("GalaxyEffectController::OnRecovery");
}
