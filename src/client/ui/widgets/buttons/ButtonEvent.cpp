#include "client/ui/widgets/buttons/ButtonEvent.h"

#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(ButtonEvent);

void ButtonEvent::RegisterOnClickBtn(Action<> OnClickBtn) {
    OnClickBtn_ = OnClickBtn;
    ui::Listen(GetNode()).click = {this, &ButtonEvent::Click_};
}

void ButtonEvent::Click_() {
    if (!OnClickBtn_) return;
    Taps::PlayClick();
    OnClickBtn_();
}
