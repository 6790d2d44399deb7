#pragma once

#include "platform/base/Delegate.h"

/// Keeps the rallies of the guild and those against it.
class RallyInfoMgr {
public:
    static RallyInfoMgr& Instance();
    void SetUp();
    bool CheckHaveReadAllRallyInfo() const;
};
