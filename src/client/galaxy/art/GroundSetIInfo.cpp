/*
 * Registers the component, which holds only data and has no behaviour.
 */
#include "client/galaxy/art/GroundSetIInfo.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GroundSetIInfo);
