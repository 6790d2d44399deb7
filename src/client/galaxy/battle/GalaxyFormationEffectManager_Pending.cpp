/*
 * Holds the one effect manager that callers share: a function-local static, built when Instance is
 * first called and kept until the program exits, so effects added by different units reach the
 * same object.
 */
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "platform/base/NotBuilt.h"

GalaxyFormationEffectManager& GalaxyFormationEffectManager::Instance() {
    static GalaxyFormationEffectManager instance;
    return instance;
}

bool GalaxyFormationEffectManager::IsMainEffectReachMaximum() {
    NotBuilt("GalaxyFormationEffectManager::IsMainEffectReachMaximum");
    return false;
}

bool GalaxyFormationEffectManager::IsAttackEffectReachMaximum() {
    NotBuilt("GalaxyFormationEffectManager::IsAttackEffectReachMaximum");
    return false;
}

bool GalaxyFormationEffectManager::IsHitEffectReachMaximum() {
    NotBuilt("GalaxyFormationEffectManager::IsHitEffectReachMaximum");
    return false;
}
