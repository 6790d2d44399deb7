#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

/// Lets the player type a number into the input on its node, or set it with a slider. The number is clamped, and shown
/// in groups, once it is confirmed or the input loses the focus.
class Digit_UIInput : public engine::Component {
public:
    void Setup(int aMaxVal, Action<int> aUpdateValueAct, Action<> aOnSubmitAct, int aMinValue = 0);
    void SetUpMaxVal(int aMaxVal) { MaxValue = aMaxVal; }
    void SetUpCallback(Action<int> aUpdateValueAct, Action<> aOnSubmitAct);
    /// This becomes the slider's only listener.
    void RegisterUISlider(Ref<ui::Slider> aSldObj);
    /// Shows the value; one below the minimum keeps the present value.
    void UpdateUIInputValue(bool ToDoValueFormat, int NewCurValue = -1);

private:
    void OnCreated() override;
    void ShowValue(bool grouped);
    void OnInputChange();
    void OnInputSumit();
    void ProcessSelectStatus(Ref<Node>, bool selected) { selected ? ShowValue(false) : OnInputSumit(); }
    void OnSliderChange(float share);

    Ref<ui::TextInput> InutObj;
    Ref<ui::Slider> SldObj;
    int CurValue = 0, MaxValue = 0, MinValue = 0;
    Action<int> UpdateValueAct;
    Action<> OnSubmitAct;
};
