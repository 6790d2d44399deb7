#include "client/galaxy/marches/FormationDataCreater.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(FormationSlotData);
REGISTER_COMPONENT(FormationGroupData);
REGISTER_COMPONENT(FormationData);
REGISTER_COMPONENT(FormationDataCreater);
