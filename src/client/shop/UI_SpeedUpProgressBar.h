#pragma once

#include "platform/scene/Component.h"

class UI_UseStateDeveloping;

/// The bar that follows a running queue, with a function button (speed up, ask for help) beside it.
class UI_SpeedUpProgressBar : public engine::Component {
public:
    enum State { DEVELOGING = 0 };

    /// Hides every part, then shows those of the state.
    void ShowUI(int state);
    void HideAll();
    /// The pane of a state; for DEVELOGING a UI_UseStateDeveloping.
    Ref<UI_UseStateDeveloping> GetStateController(int state);
    void ToggleFunctionBtn(bool show);
    void SetFunctionBtnString(int textId);

    /// The function button's action.
    Action<> OnFunction;
};
