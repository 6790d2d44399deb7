#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "platform/base/NotBuilt.h"

Maybe<GuildInfo> GalaxyGuildAreaGridPlane::GetGuildInfo(uint32_t) {
    NotBuilt("GalaxyGuildAreaGridPlane::GetGuildInfo");
    return {};
}
