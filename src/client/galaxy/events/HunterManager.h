#pragma once

#include "platform/base/Shared.h"

/// Follows the hunter event.
class HunterManager {
public:
    static Shared<HunterManager> Instance();

    void SetUp();
};
