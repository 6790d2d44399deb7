#pragma once

#include "platform/base/Delegate.h"

/// Keeps the gift boxes that are offered for a while.
class TriggeredBoxMgr {
public:
    static TriggeredBoxMgr& Instance();
    void SetUp();
};
