#pragma once

#include "client/research/conditions/Condition_Module_Base.h"
#include "core_api/records/HomeRecords.h"

/// Requires a building's level. Its go button leads to the building, or to speeding it up while it is being upgraded.
class Condition_Module_Building : public Condition_Module_Base {
public:
    void SetBuildingID(int buildingID);
    void RefreshCondition() override;
    void OnClickGO() override;

private:
    /// False when the building is not being upgraded.
    bool OfferSpeedUp() const;

    int currBuildingID = -1;
    Maybe<BuildData> currBuildingData;
};
