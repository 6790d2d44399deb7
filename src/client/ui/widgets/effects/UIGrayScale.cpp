/*
 * Swaps a widget's material for the shared grey one and back. The controller passes its switch to
 * the parts it found when created, and compares it each frame with the value last applied, so
 * writing the field works as well as calling SetGray.
 */
#include "client/ui/widgets/effects/UIGrayScale.h"

#include <utility>

#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UIGrayScale);
REGISTER_COMPONENT(UIGrayScaleController);

void UIGrayScale::SetGray(bool gray) {
    const Ref<ui::Widget> widget = GetComponent<ui::Widget>();
    // A filled normalMat_ marks the widget as grey already. Greying it twice would store the grey
    // material as its own and lose the real one.
    if (Ignore || !widget || gray == static_cast<bool>(normalMat_)) return;
    if (gray) normalMat_ = widget->GetMaterial();
    widget->SetMaterial(gray ? WidgetMaterial::Gray() : *std::exchange(normalMat_, {}));
}

void UIGrayScaleController::SetGray(bool gray) {
    Gray = prevGray_ = gray;
    for (const Ref<UIGrayScale>& part : grayScalesArray_) {
        if (part) part->SetGray(gray);
    }
}

void UIGrayScaleController::TryChangeGray_() {
    if (Gray != prevGray_) SetGray(Gray);
}
