#pragma once

#include <string>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

class UI_Developing_Tip;
class UI_SpeedUpProgressBar;

/// The pane of a running queue: its countdown, icon and cancel action, drawn on a developing tip.
class UI_UseStateDeveloping : public OverridableSceneBehaviour, public IUseState {
public:
    /// Draws the queue's time left at once.
    void Refresh() override { OnUpdate(); }
    virtual void SetPanelDepth(int depth);
    /// Shows the queue with `title` in the marquee, or (closed) only hides the countdown.
    virtual void ShowDeveloping(bool open, const std::string& title, int type, int id);
    virtual void SetPredicValue(float value);

    void SetTotalTime(float time) { currTotalTime = time; }
    float GetCurrTotalTime() const { return currTotalTime; }
    float GetCurrRemainTime() const { return currRemainTime; }
    /// Stores the seconds the queue still runs beyond its VIP free finish, 1 when that does not apply.
    void SetLastWaitingTime(int showType, int sequenceID);
    int GetLastWaitingTime() const { return lastWaitingTime; }

    void CancelBuild();
    void CancelShip();
    void CancelTech();
    void CancelShipFix();
    void CancelShipFixProc(int result);
    static void OnCancelTechResearchCallBack(int result);

    int currSequenceType = 30;
    int currSequenceID = -1;

protected:
    void OnUpdate() override;
    /// Whether the widget that draws the queue is shown.
    virtual bool IsDrawing() const;
    virtual void DrawTime(float rest, float max);
    /// The icon and cancel action of a queue kind; false for a kind that keeps the last ones.
    bool ChooseLook(int type, int id, int& iconType, int& iconParam, Action<>& cancel);

    float currTotalTime = 0;
    float currRemainTime = 0;
    int lastWaitingTime = 1;

private:
    Ref<UI_Developing_Tip> m_Developing;

    FIELDS(m_Developing);
};

/// The developing pane drawn on a compact progress bar instead of a tip.
class UI_UseStateDeveloping_Sub : public UI_UseStateDeveloping {
public:
    void SetPanelDepth(int depth) override;
    void ShowDeveloping(bool open, const std::string& title, int type, int id) override;
    void SetPredicValue(float value) override;

    Ref<UI_SpeedUpProgressBar> SpeedUpProgressBar() const { return speedUpProgressBar; }

protected:
    bool IsDrawing() const override;
    void DrawTime(float rest, float max) override;

private:
    Ref<UI_SpeedUpProgressBar> speedUpProgressBar;

    FIELDS(speedUpProgressBar);
};
