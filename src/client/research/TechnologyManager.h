#pragma once

#include "platform/base/Delegate.h"

/// Knows what the player has researched.
class TechnologyManager {
public:
    static TechnologyManager& Instance();
    void RefreshMyTech();
};
