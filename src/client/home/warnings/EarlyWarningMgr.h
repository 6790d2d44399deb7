#pragma once

#include "platform/base/Shared.h"

/// Keeps the list of marches that are coming at the player.
class EarlyWarningMgr {
public:
    static Shared<EarlyWarningMgr> Instance();

    void UpdateEarlyWarning();
};
