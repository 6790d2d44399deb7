/*
 * Builds a number from key presses, each digit moving the earlier ones a decimal place up, and
 * writes the shown text into the target label only on confirmation.
 */
#include "client/ui/widgets/counts/UICalculator.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UICalculator);

void UICalculator::InitObjs() {
    // Show may come before or after OnCreated. The label is found last, so that its presence means
    // all keys are bound.
    if (showLabel) return;
    const Ref<Node> content = Child("Panel/Calculator/Content");
    content->Child<ui::Label>("Button/Confirm/Btn/Label")->SetText("NeedString");
    ui::Listen(content->Child("Cancel/Btn")).click = {this, &UICalculator::OnClickCancel};
    ui::Listen(content->Child("Button/Confirm/Btn")).click = {this, &UICalculator::OnClickOK};
    for (int key = 1; key <= 10; ++key) {
        ui::Listener& listener = ui::Listen(content->Child(engine::Compose("Button/Grid/Number{0:00}/Btn", key)));
        // The tenth key stands for the digit 0.
        listener.click = {this, [this, key] { OnClickValue(key % 10); }};
        listener.bBlockMultiClick = false;
    }
    showLabel = content->Child<ui::Label>("Volume/Label");
}

void UICalculator::Show(Ref<ui::Label> target, int max) {
    InitObjs();
    targetLabel = target;
    ClearShowLabel();
    Max = max;
    // This goes over the 0 just shown, so confirming without a key press hands the target its own
    // text back.
    showLabel->SetText(target->Text());
}

void UICalculator::SetCurrValue(int64_t value) {
    // The new number arrives in 64 bits, so a further digit cannot overflow before the cap: with a
    // Max of 500, 73 and then 5 make 735, shown as 500.
    _currValue = static_cast<int>(std::min<int64_t>(Max, value));
    if (showLabel) showLabel->SetText(std::to_string(_currValue));
}

void UICalculator::OnClickOK() {
    targetLabel->SetText(showLabel->Text());
    OnClickCloseView();
}
