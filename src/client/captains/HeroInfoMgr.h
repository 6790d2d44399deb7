#pragma once

#include "platform/base/Delegate.h"

/// The catalogue of the player's captains.
class HeroInfoMgr {
public:
    static HeroInfoMgr& Instance();
    void SetUp();
};
