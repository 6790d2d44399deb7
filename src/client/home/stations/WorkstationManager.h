#pragma once

#include "platform/base/Delegate.h"

/// Collects from the resource plants.
class WorkstationManager {
public:
    static WorkstationManager& Instance();
    void SetUp();
};
