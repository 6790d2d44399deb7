/*
 * Each handler here does nothing but pass its own name to NotBuilt, and the key given to
 * ClickConstruct is ignored.
 */
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "platform/base/NotBuilt.h"

void GalaxyUISpacePopUp::OnClickBuyItemAndTeleport() {
    NotBuilt("GalaxyUISpacePopUp::OnClickBuyItemAndTeleport");
}

void GalaxyUISpacePopUp::OnClickCreateGuildBuilding() {
    NotBuilt("GalaxyUISpacePopUp::OnClickCreateGuildBuilding");
}

void GalaxyUISpacePopUp::ClickConstruct(int64_t) {
    NotBuilt("GalaxyUISpacePopUp::ClickConstruct");
}
