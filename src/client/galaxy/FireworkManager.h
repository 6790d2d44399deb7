#pragma once

#include "platform/base/Delegate.h"

/// Shows the fireworks that players set off.
class FireworkManager {
public:
    static FireworkManager& Instance();
    void SetUp();
    void OnUpdate();
};
