/*
 * Registers CamAttackBaseSetting as a component type; the settings are in its header.
 */
#include "client/battle/camera/CamAttackBaseSetting.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CamAttackBaseSetting);
