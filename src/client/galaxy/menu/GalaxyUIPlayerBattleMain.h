#pragma once

#include <string>

#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

/// The page that sends troops against a base or another fixed target.
class GalaxyUIPlayerBattleMain : public engine::Component {
public:
    static inline Ref<GalaxyUIPlayerBattleMain> instance;
    void ShowPage(int64_t playerID, const std::string& playerName, int mapID, int mapX, int mapY);
    void ShowPage(const ObjectData& objData, int mapID, int mapX, int mapY);
    void RefreshPage();
};
