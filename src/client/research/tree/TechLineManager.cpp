/*
 * Registers the component, which publishes itself through a static instance when created.
 */
#include "client/research/tree/TechLineManager.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TechLineManager);
