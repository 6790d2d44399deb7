/*
 * Declares a controller that borrows a research window: RegisterCallbacks and Init prepare it,
 * SetData fills it, and RefreshStep has to be fed the elapsed time.
 */
#pragma once

#include <memory>
#include <vector>

#include "core_api/records/MapRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Node.h"

class Condition_Module_Base;
class ResearchWindow;

/// Drives the research window for building a space base at a galaxy position.
class ResearchController_BuildSpaceBase : public std::enable_shared_from_this<ResearchController_BuildSpaceBase> {
public:
    explicit ResearchController_BuildSpaceBase(Ref<ResearchWindow> window) : researchWindow_(std::move(window)) {}

    void RegisterCallbacks();
    void ClearCallbacks();
    void Init();
    void SetData(const UserMapInfo& coord, const ObjectData& objData, const DrawingData& drawData);
    /// Once a second, the build button follows the requirements.
    void RefreshStep(float deltaTime);

    void OnClickConditionTechGoBtn_(int id);
    void OnClickBuildBtn_();

private:
    // Throws std::bad_weak_ptr unless a shared pointer already owns the controller, so it cannot
    // be used from the constructor.
    Shared<ResearchController_BuildSpaceBase> Self() {
        return Shared<ResearchController_BuildSpaceBase>(shared_from_this());
    }
    void SetConditionListData_(const DrawingData& drawData);
    void RefreshButtonStatus_();
    void CloseWindow();

    Ref<ResearchWindow> researchWindow_;
    Maybe<UserMapInfo> currCoord;
    Maybe<ObjectData> currObjData;
    // The rows on display, kept so that the button status can be worked out without rebuilding
    // them.
    std::vector<Ref<Condition_Module_Base>> conditionModuleArray_;
    // Seconds gathered since the last refresh.
    float refreshTimeCnt = 0;
};
