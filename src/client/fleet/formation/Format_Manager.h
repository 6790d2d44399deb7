#pragma once

#include <vector>

#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"

/// Keeps the player's troops for the troop-editing pages.
class Format_Manager {
public:
    static Format_Manager& Instance();
    void RemoveTroop(int troop_id);
    void RefreshSimpleMarchIdForList(int64_t marchID);
    /// The records of the player's own marches.
    std::vector<MarchObjectData> GetSelfMarchObjDataArray();
    static int GetShipWeightByDataID(int dataID);
    /// No ship of the march is left.
    static bool CheckMarchDead(const MarchObjectData& march);
};
