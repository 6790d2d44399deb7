#pragma once

#include <string>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

class UI_Developing_Tip;
class UI_SpeedUpProgressBar;

/// The pane of a running queue: its countdown, icon and cancel action, drawn on a developing tip.
class UI_UseStateDeveloping : public OverridableSceneBehaviour, public IUseState {
public:
    void Refresh() override;
    virtual void SetPanelDepth(int depth);
    /// Shows the queue (`bOpen`) with `title` in the marquee, or hides the countdown.
    virtual void ShowDeveloping(bool bOpen, const std::string& title, int showType, int sequenceID);
    virtual void SetPredicValue(float value);

    void SetTotalTime(float time);
    float GetCurrTotalTime() const;
    float GetCurrRemainTime() const;
    /// Stores the seconds the queue still runs beyond its VIP free finish, 1 when that does not apply.
    void SetLastWaitingTime(int showType, int sequenceID);
    int GetLastWaitingTime() const;

    void CancelBuild();
    void CancelShip();
    void CancelTech();
    void CancelShipFix();
    void CancelShipFixProc(int result);
    void OnCancelTechResearchCallBack(int result);

    int currSequenceType = 30;
    int currSequenceID = -1;
};

/// The developing pane drawn on a compact progress bar instead of a tip.
class UI_UseStateDeveloping_Sub : public UI_UseStateDeveloping {
public:
    void SetPanelDepth(int depth) override;
    void ShowDeveloping(bool bOpen, const std::string& title, int showType, int sequenceID) override;
    void SetPredicValue(float value) override;

    Ref<UI_SpeedUpProgressBar> SpeedUpProgressBar() const;
};
