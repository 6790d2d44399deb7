#pragma once

#include "platform/base/Delegate.h"

/// The model behind the formation window.
class FormatInfoMgr {
public:
    static FormatInfoMgr& Instance();
    void SetUp();
    /// The ships that these captains may lead, with all bonuses. An id below 1 is no captain.
    static int GetHeroShipCountViaBuff(int heroID1, int heroID2);
    /// Whether every troop slot is out marching.
    static bool IsFullTroop();
};
