#pragma once

#include "platform/base/Delegate.h"

/// Keeps the reinforcements sent and received.
class ReinforceInfoMgr {
public:
    static ReinforceInfoMgr& Instance();
    void RegisterOnShowReinforcePage(Action<> listener);
    void DetectShowManageReinforceScene();
    void SetUp();
};
