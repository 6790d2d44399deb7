#pragma once

#include "platform/base/Delegate.h"

/// Decides whether marches show as formations or as single models.
class LiteModeManager {
public:
    static LiteModeManager& Instance();
    static bool IsLiteModeActive();
    void SynchronizeSysSettingLiteMode(bool enable);
};
