#pragma once

#include "platform/base/Delegate.h"

/// Celebrates new VIP levels and keeps the VIP windows up to date.
class VIPManager {
public:
    static VIPManager& Instance();
    void SetUp();
};
