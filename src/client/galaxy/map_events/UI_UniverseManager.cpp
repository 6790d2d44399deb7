#include "client/galaxy/map_events/UI_UniverseManager.h"

#include <algorithm>

#include "client/galaxy/GalaxyMain.h"

UI_UniverseManager& UI_UniverseManager::Instance() {
    static UI_UniverseManager manager;
    static const bool asked = [] {
        GalaxyMain::LoadUniverseMapInfo(Action<const std::vector<Maybe<UniverseMapInfo>>&>::Ownerless(
            [](const std::vector<Maybe<UniverseMapInfo>>& maps) {
                manager.m_MapIDs.clear();
                for (const Maybe<UniverseMapInfo>& map : maps) {
                    if (map) manager.m_MapIDs.push_back(static_cast<int16_t>(map->m_MapID));
                }
            }));
        return true;
    }();
    (void)asked;
    return manager;
}

bool UI_UniverseManager::CheckMapIDValid(int16_t mapID) const {
    return std::ranges::find(m_MapIDs, mapID) != m_MapIDs.end();
}
