#pragma once

#include "platform/base/Delegate.h"

/// The model behind the details of a rally or a reinforcement.
class TroopDetailsMgr {
public:
    static TroopDetailsMgr& Instance();
    void SetUp();
    /// Gathers that rally's members.
    void GetRallyInfoTroopDetailsGroupMap(int rallyID);
    /// The player has a troop in that rally.
    bool IsMineJoinRally(int rallyID);
    /// The player is one of that rally's members.
    bool IsMineRallyJoiner(int rallyID);
};
