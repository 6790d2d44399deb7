#pragma once

#include <memory>

#include "core_api/records/TechRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Node.h"

class PopSpeedup;
class ResearchWindow;

/// Drives the research window for a station technology, whose queue is the stations' own.
class ResearchController_StationTech : public std::enable_shared_from_this<ResearchController_StationTech> {
public:
    explicit ResearchController_StationTech(Ref<ResearchWindow> window) : researchWindow_(std::move(window)) {}

    void RegisterCallbacks();
    void ClearCallbacks();
    void Init();
    void SetData(int techID);
    void SetDepth(int depth) { depth_ = depth; }

    void OnClickTechGoBtn_(int id) { SetData(id); }
    void OnClickNormalBtn_();
    void OnClickNormalLockBtn_();
    void OnClickQuickBtn_();
    void OnCreditClickYes_(int);
    void OnClickQuickLockBtn_();
    /// Only closes: a station research goes on.
    void OnClickCancelBtn_();
    void OnClickSpeedBtn_();
    void OnClickFreeBtn_() {}

private:
    Shared<ResearchController_StationTech> Self() { return Shared<ResearchController_StationTech>(shared_from_this()); }
    /// Tells the player and gives true when a station page already researches.
    static bool QueueIsFull();
    void CloseWindow();
    void OnSpeedUpShown(Ref<PopSpeedup> popUp);

    Ref<ResearchWindow> researchWindow_;
    int techID_ = 0;
    TechData techData_;
    int depth_ = 0;
};
