#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// A keypad inside a window, which types into one of the window's labels.
class UICalculator : public engine::Component {
public:
    /// Shows the label's text until the first digit, which begins a new number.
    void Show(Ref<ui::Label> target, int max);
    int currValue() const { return _currValue; }
    void SetCurrValue(int64_t value);
    void ClearShowLabel() { SetCurrValue(0); }

    void OnClickValue(int digit) { SetCurrValue(_currValue * int64_t{10} + digit); }
    void OnClickCancel() { SetCurrValue(_currValue / 10); }
    void OnClickOK();
    void OnClickCloseView() { SetActive(false); }

private:
    void OnCreated() override { InitObjs(); }
    void InitObjs();

    Ref<ui::Label> targetLabel, showLabel;
    int Max = 0;
    int _currValue = 0;
};
