#pragma once

#include "platform/base/Delegate.h"

/// Runs the map-monster event's window.
class UI_USEMonster_Manager {
public:
    static UI_USEMonster_Manager& Instance();
    void OpenUSEUI();
    void SetUp(bool isHome);
    int GetUSEMonsterObjectDataID(int64_t iID);
};
