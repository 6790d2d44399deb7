#pragma once

#include "client/research/conditions/Condition_Module_Base.h"
#include "core_api/records/HomeRecords.h"

/// Requires a building's level. Its go button always leads to the building.
class Condition_Module_HomeBuilding : public Condition_Module_Base {
public:
    void SetBuildingID(int buildingID);
    /// Kept, but never called.
    void RegisterOnClickGoBtn(Action<int, int, int> callback) { OnClickGoBtn_ = std::move(callback); }
    void RefreshCondition() override;
    void OnClickGO() override;

private:
    int currBuildingID = -1;
    Maybe<BuildData> currBuildingData;
    Action<int, int, int> OnClickGoBtn_;
};
