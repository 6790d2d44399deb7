/*
 * Registers the CameraRange component, which has no behaviour of its own.
 */
#include "client/home/camera/CameraRange.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CameraRange);
