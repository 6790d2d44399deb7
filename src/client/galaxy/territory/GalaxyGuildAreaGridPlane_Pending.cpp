/*
 * Answers three guild queries with fixed results: an empty value, -1 and false. The argument is
 * ignored, and NotBuilt receives the method's name first.
 */
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "platform/base/NotBuilt.h"

Maybe<GuildInfo> GalaxyGuildAreaGridPlane::GetGuildInfo(uint32_t) {
    NotBuilt("GalaxyGuildAreaGridPlane::GetGuildInfo");
    return {};
}

int GalaxyGuildAreaGridPlane::GetGuildIconValue(uint32_t) {
    NotBuilt("GalaxyGuildAreaGridPlane::GetGuildIconValue");
    return -1;
}

bool GalaxyGuildAreaGridPlane::CheckIfPosInTerritory(int, int) {
    NotBuilt("GalaxyGuildAreaGridPlane::CheckIfPosInTerritory");
    return false;
}
