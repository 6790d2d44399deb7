#include "client/ui/widgets/buttons/ButtonEvent.h"

#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(ButtonEvent);

void ButtonEvent::RegisterOnClickBtn(Action<> OnClickBtn) {
    OnClickBtn_ = OnClickBtn;
    // With nothing to do the node takes no tap, so that it plays no click and answers nothing.
    ui::Listener& listener = ui::Listen(GetNode());
    if (OnClickBtn_) {
        listener.click = {this, &ButtonEvent::Click_};
    } else {
        listener.click.Clear();
    }
}

void ButtonEvent::Click_() {
    if (!OnClickBtn_) return;
    Taps::PlayClick();
    OnClickBtn_();
}
