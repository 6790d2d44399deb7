#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "platform/base/NotBuilt.h"

void GalaxyUISpacePopUp::ShowGuildBuilding(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildBuilding");
}

void GalaxyUISpacePopUp::ShowGuildResourcePlanet(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildResourcePlanet");
}

void GalaxyUISpacePopUp::ShowGuildResourceStar(int, const MapObjectData&) {
    NotBuilt("GalaxyUISpacePopUp::ShowGuildResourceStar");
}

void GalaxyUISpacePopUp::OnClickBuyItemAndTeleport() {
    NotBuilt("GalaxyUISpacePopUp::OnClickBuyItemAndTeleport");
}

void GalaxyUISpacePopUp::OnClickCreateGuildBuilding() {
    NotBuilt("GalaxyUISpacePopUp::OnClickCreateGuildBuilding");
}
