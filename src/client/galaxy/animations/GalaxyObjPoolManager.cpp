/*
 * Registers the component type, which adds nothing to engine::Component.
 */
#include "client/galaxy/animations/GalaxyObjPoolManager.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyObjPoolManager);
