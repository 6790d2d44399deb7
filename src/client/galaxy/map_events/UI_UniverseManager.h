#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "core_api/records/MapRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"

/// Knows which maps of the universe are open. The galaxy map asks for the list as it starts; until the list has
/// arrived no map counts as open.
class UI_UniverseManager {
public:
    static UI_UniverseManager& Instance();
    /// Asks the core for the open maps.
    void QueryData();
    bool CheckMapIDValid(int16_t mapID) const;
    /// Keeps the maps of those ids that the core has details of, in place of the ones known before.
    void SaveMapList(std::span<const int16_t> ids);

    /// Raised after every refill.
    Event<> QueueDataCompleteEvent;

private:
    static void OnRespUniverseMapInfo(int count);

    Maybe<std::map<int16_t, UniverseMapInfo>> m_MapList;
};
