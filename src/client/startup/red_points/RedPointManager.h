#pragma once

#include "platform/base/Delegate.h"

/// Keeps the red dots that the client works out by itself.
class RedPointManager {
public:
    static RedPointManager& Instance();
    void OnUpdate();
    void UpdateWhenEnterGalaxyOrHome();
};
