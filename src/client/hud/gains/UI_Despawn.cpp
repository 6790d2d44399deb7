/*
 * Registers the component, whose behaviour is all in its header.
 */
#include "client/hud/gains/UI_Despawn.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Despawn);
