#include "client/ui/foundation/WindowFrame.h"

#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UISound.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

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

void WindowFrame::SetSize(int width, int height) {
    widget_->SetSize(static_cast<float>(width), static_cast<float>(height));
    widget_->UpdateAnchors();
}

void WindowFrame::OnClickClose() {
    AudioManager::Instance().PlayAudio(UISound::kClose);
    OnClickCloseBtn_();
}
