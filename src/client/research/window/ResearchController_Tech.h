#pragma once

#include <memory>

#include "platform/base/Shared.h"
#include "platform/scene/Node.h"

class ResearchWindow;

/// Drives the research window for one level of a home technology. It lives as long as the window's actions hold it.
class ResearchController_Tech : public std::enable_shared_from_this<ResearchController_Tech> {
public:
    explicit ResearchController_Tech(Ref<ResearchWindow> window) : researchWindow_(std::move(window)) {}

    void RegisterCallbacks();
    void ClearCallbacks();
    void Init();
    void SetData(int techID);

    void OnClickTechGoBtn_(int id);
    void OnClickCloseBtn_();
    void OnClickNormalBtn_();
    void OnClickNormalLockBtn_();
    void OnClickQuickBtn_();
    void OnCreditClickYes_(int);
    void OnClickQuickLockBtn_();
    void OnClickCancelBtn_();
    void OnClickFreeBtn_();
    void OnClickSpeedBtn_();
    void SpeedResearchClose();
    void SpeedResearchItemUsed();
    void SpeedResearchGemUsed() { EndAfterSpeedUp(); }
    void SpeedResearchFree() { EndAfterSpeedUp(); }
    void ResearchTimeComplete() { EndAfterSpeedUp(); }

    /// The answer to this controller's own quick research: only a finish is told.
    static void OnQuickResearchAnswered(int techID, int result);

private:
    Shared<ResearchController_Tech> Self() { return Shared<ResearchController_Tech>(shared_from_this()); }
    void EndAfterSpeedUp();
    void CloseWindow();

    Ref<ResearchWindow> researchWindow_;
    int techID_ = 0;
    bool isClose_ = false;
};
