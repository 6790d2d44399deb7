/*
 * Registers the component type; the class adds no code to it.
 */
#include "client/galaxy/animations/GalaxyPlayerAttackAnim.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyPlayerAttackAnim);
