/*
 * Shows a short text near a node and hides it through a delayed Reset, whose pending call also
 * marks the hint as in use.
 */
#include "client/ui/foundation/hints/Pop_Hint.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Pop_Hint);

void Pop_Hint::OnStarted() {
    // A Set that came before the start has a Reset pending; hiding the node here would swallow
    // that hint.
    if (!IsCallPending(&Pop_Hint::Reset)) SetActive(false);
}

void Pop_Hint::Set(std::string_view str, Ref<Node> target) {
    _TweenAlpha->SetEnabled(true);
    _Label->SetText(str.empty() ? "Empty str" : str);
    const Vec2 half{std::trunc(_Sprite->Width() / 2), std::trunc(_Sprite->Height() / 2)};
    // Half the sprite's size is added in screen space, hence the conversion there and back.
    GetNode()->SetPosition(ui::Root::ScreenToWorld(ui::Root::WorldToScreen(target->Position()) + half));
    SetActive(true);
    if (!IsCallPending(&Pop_Hint::Reset)) CallAfter(1, &Pop_Hint::Reset);
}

void Pop_Hint::Reset() {
    _TweenAlpha->Rewind();
    SetActive(false);
}
