/*
 * Registers the info button's data component, whose code is all inline.
 */
#include "client/fleet/design/common/InfoData.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(InfoData);
