/*
 * Registers the component, which holds data and has no behaviour.
 */
#include "client/ui/widgets/design_time/FieldPathLinker.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(FieldPathLinker);
