/*
 * Registers the effect and makes OnRecovery callable by name.
 */
#include "client/galaxy/touch/TeleportParticleEffect.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TeleportParticleEffect, {"OnRecovery", &TeleportParticleEffect::OnRecovery});
