/*
 * Hands out one shared object whose `SetUp` only reports to `NotBuilt` and requests nothing.
 */
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "platform/base/NotBuilt.h"

GuildTerritoryUIManager& GuildTerritoryUIManager::Instance() {
    static GuildTerritoryUIManager inert;
    return inert;
}

void GuildTerritoryUIManager::SetUp() {
    NotBuilt("GuildTerritoryUIManager::SetUp");
}
