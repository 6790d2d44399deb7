#pragma once

#include <string>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class SingleLineButton;
class UI_UseStateDeveloping;

/// A compact bar that follows one page state of the speed-up pop-up (a running queue, a resource, VIP points, a
/// captain's experience or a buff's time), with a cancel button and a function button (speed up, ask for help) beside
/// it.
class UI_SpeedUpProgressBar : public engine::Component {
public:
    enum State { DEVELOGING = 0 };

    /// Hides every part, then shows those of the state.
    void ShowUI(int state);
    void HideAll();
    /// The pane of a state; for DEVELOGING a UI_UseStateDeveloping. Null for a state without a developing pane.
    Ref<UI_UseStateDeveloping> GetStateController(int state);
    void SetPredicValue(float value);
    void ToggleFunctionBtn(bool show);
    void SetFunctionBtnString(int textId);
    void SetOnCancel(Action<> action);
    void SetOnFunction(Action<> action) { OnFunction = std::move(action); }
    /// Greys the function button while what it asked waits for its answer, and lights it again after it. The look is
    /// set by its page once a frame, so the button takes no tap while it still shows grey in the frame of the answer.
    void ShowFunctionWaiting(bool waiting);
    void ShowCancelBtn(bool on);
    /// Type 0 is the default icon, 1 a ship of data id `param1`, 2 the technology `param1`.
    void SetIcon(int type, int param1);
    void SetTechIcon(int techId);
    void SetDevelopingUI(float rest, float max);
    void SetProgressBarText(std::string text);
    void SetProgressBarRatio(float ratio);
    void SetDeveloping(bool on);
    void SetPanelDepth(int) {}

    void ShowDevelopingUI();
    void ShowSingleResUI();
    void ShowVIPPointUI();
    void ShowHeroExp();
    void ShowBuffTime();

    void OnCancelClick();
    void OnFunctionClick();

    /// The function button's action.
    Action<> OnFunction;

private:
    void OnCreated() override;
    /// The question that its Cancel asked, still up, goes with the bar: the job it asked about is no longer shown.
    void OnDisabled() override;

    Ref<ui::ProgressBar> progressBar;
    Ref<ui::Label> progressBarLabel;
    Ref<Node> closeBtn;
    Ref<Node> IconPos, TechIcon, ResIcon, VIPIcon;
    Ref<ui::Label> expLabel, endTimeLabel, heroLvLabel, heroNameLabel;
    Ref<Node> HeroIcon;
    Ref<ui::Label> lvUpLabel;
    Ref<Node> functionBtnPivot;
    Ref<SingleLineButton> m_FunctionBtn;
    std::vector<Ref<Node>> StateControllers;
    Action<> OnCancel;
    /// The dialog's count of questions as its Cancel asked, while that question may still be up.
    Maybe<int> m_Asked;
    bool m_FunctionShownWaiting = false;

    FIELDS(progressBar, progressBarLabel, closeBtn, IconPos, TechIcon, ResIcon, VIPIcon, expLabel, endTimeLabel,
           heroLvLabel, heroNameLabel, HeroIcon, lvUpLabel, functionBtnPivot);
};
