/*
 * Keeps one number in step between a text input, an optional slider and the owner's callbacks.
 * Each typed change is reported as it stands, out of range or not. Confirming, leaving the input
 * and moving the slider all end in OnInputSumit, which clamps the number, reports it again and
 * shows it grouped.
 */
#include "client/ui/widgets/counts/Digit_UIInput.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(Digit_UIInput);

void Digit_UIInput::OnCreated() {
    InutObj = GetComponent<ui::TextInput>();
    if (!InutObj) return;
    // A tap on a count selects it, so that the number typed then takes its place.
    InutObj->selectsAllOnFocus = true;
    InutObj->onChange.Set({this, &Digit_UIInput::OnInputChange});
    InutObj->onSubmit.Set({this, &Digit_UIInput::OnInputSumit});
    ui::Listen(GetNode()).select = {this, &Digit_UIInput::ProcessSelectStatus};
}

void Digit_UIInput::Setup(int aMaxVal, Action<int> aUpdateValueAct, Action<> aOnSubmitAct, int aMinValue) {
    MaxValue = aMaxVal;
    MinValue = aMinValue;
    SetUpCallback(aUpdateValueAct, aOnSubmitAct);
}

void Digit_UIInput::SetUpCallback(Action<int> aUpdateValueAct, Action<> aOnSubmitAct) {
    UpdateValueAct = aUpdateValueAct;
    OnSubmitAct = aOnSubmitAct;
}

void Digit_UIInput::RegisterUISlider(Ref<ui::Slider> aSldObj) {
    if (!aSldObj) return;
    SldObj = aSldObj;
    SldObj->onChange.Set({this, &Digit_UIInput::OnSliderChange});
}

// Below the default minimum of 0, the default argument -1 only redraws. A value over the maximum
// is taken as it is and comes down at the next confirmation.
void Digit_UIInput::UpdateUIInputValue(bool ToDoValueFormat, int NewCurValue) {
    if (NewCurValue >= MinValue) CurValue = NewCurValue;
    ShowValue(ToDoValueFormat);
}

void Digit_UIInput::ShowValue(bool grouped) {
    InutObj->SetPlaceholder(std::to_string(CurValue));
    // The limit counts typed digits; the separators of the grouped number are not typed.
    const int limit = std::exchange(InutObj->limit, 0);
    // Integer validation is off while the text goes in, because a grouped number holds more than
    // digits.
    InutObj->validation = ui::TextInput::Validation::None;
    InutObj->SetValueQuietly(grouped ? Format::ValueFormat(CurValue) : std::to_string(CurValue));
    InutObj->validation = ui::TextInput::Validation::Integer;
    InutObj->limit = limit;
}

void Digit_UIInput::OnInputChange() {
    const std::optional<int> typed = engine::TryParse<int>(InutObj->Value());
    // Text that does not parse, such as an emptied input, leaves CurValue at the last good number,
    // which a confirmation then brings back.
    if (!typed) return;
    CurValue = *typed;
    UpdateValueAct(CurValue);
    ShowValue(false);
}

void Digit_UIInput::OnInputSumit() {
    // The maximum is applied last and so wins: a minimum of 5 with a maximum of 3 gives 3.
    CurValue = std::min(std::max(CurValue, MinValue), MaxValue);
    // The slider holds a share of the maximum, not of the range: 30 of 120 is 0.25. A change
    // reported from here would come back through OnSliderChange into this method.
    if (SldObj) SldObj->SetValueQuietly(MinValue < MaxValue ? static_cast<float>(CurValue) / MaxValue : MinValue);
    UpdateValueAct(CurValue);
    ShowValue(true);
    OnSubmitAct();
}

void Digit_UIInput::OnSliderChange(float share) {
    // Halves round up: a share of 0.5 with a maximum of 7 gives 3.5, so 4. A result under the
    // minimum is lifted by the confirmation.
    CurValue = engine::ToInt(std::round(static_cast<double>(MaxValue) * share));
    OnInputSumit();
}
