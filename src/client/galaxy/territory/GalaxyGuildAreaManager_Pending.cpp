/*
 * Each query here hands its own name to NotBuilt and then gives a neutral answer: guild 0, false
 * or an empty record. The reference parameters are left as the caller set them, so a caller must
 * give them a value first. Instance builds one manager at its first call and returns that same
 * object afterwards.
 */
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "platform/base/NotBuilt.h"

GalaxyGuildAreaManager& GalaxyGuildAreaManager::Instance() {
    static GalaxyGuildAreaManager inert;
    return inert;
}

uint32_t GalaxyGuildAreaManager::CheckPositionInGuildTerritory(int, int, bool) {
    NotBuilt("GalaxyGuildAreaManager::CheckPositionInGuildTerritory");
    return {};
}

bool GalaxyGuildAreaManager::CheckGuildPermission(TextId&) {
    NotBuilt("GalaxyGuildAreaManager::CheckGuildPermission");
    return {};
}

void GalaxyGuildAreaManager::DestroyGuildBuilding(int, int) {
    NotBuilt("GalaxyGuildAreaManager::DestroyGuildBuilding");
}

uint32_t GalaxyGuildAreaManager::FindGridGuildID(int64_t) {
    NotBuilt("GalaxyGuildAreaManager::FindGridGuildID");
    return 0;
}

bool GalaxyGuildAreaManager::CheckBuildingUnderConstruction(int64_t, uint32_t&) {
    NotBuilt("GalaxyGuildAreaManager::CheckBuildingUnderConstruction");
    return false;
}

Maybe<GuildBuildingObjInfo> GalaxyGuildAreaManager::FindGuildBuildingObjInfo(int64_t) {
    NotBuilt("GalaxyGuildAreaManager::FindGuildBuildingObjInfo");
    return {};
}
