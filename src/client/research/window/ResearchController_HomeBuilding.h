#pragma once

#include <memory>
#include <vector>

#include "core_api/records/HomeRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Node.h"

class Condition_Module_Resource;
class ResearchWindow;

/// Drives the research window for the upgrade of a home building. The entry's building id is one below the row it
/// shows, and its slot index one below the slot the upgrade names.
class ResearchController_HomeBuilding : public std::enable_shared_from_this<ResearchController_HomeBuilding> {
public:
    explicit ResearchController_HomeBuilding(Ref<ResearchWindow> window) : researchWindow_(std::move(window)) {}

    void RegisterCallbacks();
    void ClearCallbacks();
    void Init();
    void SetData(int buildID, int area, int slotidx);

    void OnClickNormalBtn_() { Upgrade(false); }
    void OnClickQuickBtn_();
    void CreditFinishUpgradeCB(int) { Upgrade(true); }
    void OnClickLockedBtn_();
    void OnClickCancelBtn_();
    void OnClickConditionTechGoBtn_(int buildID, int area, int slotidx) { SetData(buildID, area, slotidx); }

private:
    Shared<ResearchController_HomeBuilding> Self() {
        return Shared<ResearchController_HomeBuilding>(shared_from_this());
    }
    void SetConditionListData_(const BuildData& row);
    void RefreshButtonStatus_(const BuildData& row);
    void Upgrade(bool withCredits);
    void CloseWindow();

    Ref<ResearchWindow> researchWindow_;
    int buildID_ = 0;
    int area_ = 0;
    int slotidx_ = 0;
    std::vector<Ref<Condition_Module_Resource>> conditionModuleResArray_;
};
