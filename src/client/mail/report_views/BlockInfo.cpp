/*
 * Registers the common block base with the scene's component types.
 */
#include "client/mail/report_views/BlockInfo.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(BlockInfo);
