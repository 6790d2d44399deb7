#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"

/// Runs the map-monster event's window.
class UI_USEMonster_Manager {
public:
    static UI_USEMonster_Manager& Instance();
    void OpenUSEUI();
    void SetUp(bool isHome);
    int GetUSEMonsterObjectDataID(int64_t iID);
    /// The end of a map monster's life, in seconds since 1970 (UTC); 0 when unknown.
    uint32_t GetUSEMonsterSurvivalTime(int64_t marchID);
};
