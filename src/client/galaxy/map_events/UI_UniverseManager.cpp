/*
 * Keeps the open maps in step with the core: QueryData registers a listener and sends the request,
 * the reply's count is turned into ids, and SaveMapList stores those with details before raising
 * QueueDataCompleteEvent.
 */
#include "client/galaxy/map_events/UI_UniverseManager.h"

#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"

UI_UniverseManager& UI_UniverseManager::Instance() {
    static UI_UniverseManager manager;
    return manager;
}

void UI_UniverseManager::QueryData() {
    // The core keeps one listener for this notice, the galaxy facade's, which hands it on to the others.
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const Action<int> listener(&UI_UniverseManager::OnRespUniverseMapInfo);
        // Removed first so that repeated queries leave one registration, and registered before the
        // request so that its reply finds the listener.
        SysPlugin::instance->Galaxy->RemoveUniverseMapInfo(listener);
        SysPlugin::instance->Galaxy->UniverseMapInfoCallback(listener);
    }
    SysPluginMap::GetUniverseMapInfo();
}

void UI_UniverseManager::OnRespUniverseMapInfo(int count) {
    const std::vector<int16_t> ids = SysPluginMap::GetMapIdList(count);
    Instance().SaveMapList(ids);
}

bool UI_UniverseManager::CheckMapIDValid(int16_t mapID) const {
    return m_MapList && m_MapList->contains(mapID);
}

void UI_UniverseManager::SaveMapList(std::span<const int16_t> ids) {
    // From the first reply on the list exists, even if empty; a repeated id keeps its first entry.
    if (!m_MapList) m_MapList = std::map<int16_t, UniverseMapInfo>{};
    m_MapList->clear();
    for (const int16_t id : ids) {
        if (const Maybe<UniverseMapInfo> map = SysPluginMap::GetMapDetail(id)) m_MapList->try_emplace(id, *map);
    }
    QueueDataCompleteEvent();
}
