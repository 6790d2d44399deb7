/*
 * Draws a button whose sprite and tint follow a status, and runs one registered callback on a
 * click. SetUp must come first: it finds the sprite and records its height, from which SetStatus
 * works out the height for each look.
 */
#include "client/ui/widgets/buttons/ButtonController.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(ButtonController);

void ButtonController::SetUp() {
    btnSprite_ = Child<ui::Sprite>("Img");
    originalHeight_ = btnSprite_->Height();
    // A button may show an icon, a label, or both.
    btnIcon_ = engine::FindOptional<ui::Sprite>(GetNode(), "Icon");
    btnLabel_ = engine::FindOptional<ui::Label>(GetNode(), "Label");
    ui::Listen(GetNode()).click = {this, &ButtonController::Click_};
}

void ButtonController::SetStatus(eStatus status) {
    btnSprite_->SetSprite(Format::GetBtnCtrlSpriteName(status));
    // Counts from the recorded height, so that repeated grey calls do not add up: with 80 and a
    // fixHeight of 6, grey gives 74 and the next colour 80 again.
    btnSprite_->SetHeight(originalHeight_ - (status == GRAY && fixGrayHeight ? fixHeight : 0));
    const Color color = Format::GetBtnCtrlSpriteLabelColor(status);
    if (btnIcon_) btnIcon_->SetColor(color);
    if (btnLabel_) btnLabel_->SetColor(color);
}

void ButtonController::SetText(std::string_view text) {
    if (btnLabel_) btnLabel_->SetText(text);
}

void ButtonController::Click_() {
    // A button without a callback makes no sound either.
    if (!OnClickBtn_) return;
    Taps::PlayConfirm();
    OnClickBtn_();
}
