/*
 * Lays out a dialog's frame: SetUp finds its parts and wires the close button, whose tap plays a
 * sound and then runs the registered action.
 */
#include "client/ui/foundation/WindowFrame.h"

#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UISound.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(WindowFrame);

void WindowFrame::SetUp() {
    widget_ = GetComponent<ui::Widget>();
    titleLabel_ = Child<ui::Label>("TitleLabel");
    closeButtonGO = Find("CloseButton");
    if (closeButtonGO) ui::Listen(closeButtonGO).click = {this, &WindowFrame::OnClickClose};
}

void WindowFrame::SetEnableCloseBtn(bool enable) {
    if (closeButtonGO) closeButtonGO->SetActive(enable);
}

void WindowFrame::SetTitle(std::string_view titleText) {
    titleLabel_->SetText(titleText);
}

// The title and the close button were placed on the top edge as the frame loaded; they move with that edge, and the
// title keeps its margins.
void WindowFrame::SetSize(int width, int height) {
    // The growth is read back from the widget rather than taken from the arguments, so the parts
    // move by what the size really changed.
    const Vec2 before = widget_->Size();
    widget_->SetSize(static_cast<float>(width), static_cast<float>(height));
    widget_->UpdateAnchors();
    const Vec2 grown = widget_->Size() - before;
    const Vec2 pivot = ui::PivotFraction(widget_->Pivot());
    // An edge moves by the growth times its distance from the pivot: 100 higher about a middle
    // pivot (0.5) lifts the top by 50, about a top pivot (1) by nothing.
    const Vec3 topShift{0, grown.y * (1 - pivot.y), 0};
    if (titleLabel_) {
        titleLabel_->GetNode()->SetLocalPosition(titleLabel_->GetNode()->LocalPosition() + topShift +
                                                 Vec3{grown.x * (0.5f - pivot.x), 0, 0});
        titleLabel_->SetWidth(titleLabel_->Width() + grown.x);
    }
    // The button follows the right edge, whereas the title follows the middle and widens.
    if (closeButtonGO)
        closeButtonGO->SetLocalPosition(closeButtonGO->LocalPosition() + topShift +
                                        Vec3{grown.x * (1 - pivot.x), 0, 0});
}

void WindowFrame::OnClickClose() {
    AudioManager::Instance().PlayAudio(UISound::kClose);
    OnClickCloseBtn_();
}
