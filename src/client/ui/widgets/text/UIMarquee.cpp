/*
 * Registers the component; its methods do nothing when called.
 */
#include "client/ui/widgets/text/UIMarquee.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIMarquee);
