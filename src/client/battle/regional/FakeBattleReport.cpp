/*
 * Registers the empty FakeBattleReport component with the component system.
 */
#include "client/battle/regional/FakeBattleReport.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(FakeBattleReport);
