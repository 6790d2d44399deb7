/*
 * Registers the territory window's component; SetUp does nothing but call NotBuilt with its own
 * name.
 */
#include "client/guild/features/UI_Guild_TerritoryMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_TerritoryMgr);

void UI_Guild_TerritoryMgr::SetUp() {
    NotBuilt("UI_Guild_TerritoryMgr::SetUp");
}
