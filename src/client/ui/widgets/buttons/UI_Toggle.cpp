/*
 * Moves the knob and widens or narrows the "on" background, either animated or at once. InitObj
 * must come first, as it finds both tweens; a click goes straight to the owner's action and
 * changes nothing here.
 */
#include "client/ui/widgets/buttons/UI_Toggle.h"

#include <array>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_Toggle);

void UI_Toggle::InitObj(Action<Ref<Node>> _toggleOn) {
    ui::Listen(GetNode()).click = _toggleOn;
    fgTweenPos_ = Child<ui::TweenPosition>("Fg");
    bgOnTweenWid_ = Child<ui::TweenWidth>("Bg_On");
}

void UI_Toggle::ToggleTweenOn() {
    bgOnTweenWid_->SetActive(true);
    // Drops the hiding step of an earlier switch-off, which would otherwise hide the background
    // when this forward run ends.
    bgOnTweenWid_->onFinished.Clear();
    bgOnTweenWid_->PlayForward();
    fgTweenPos_->PlayForward();
    tweenOn_ = true;
}

void UI_Toggle::ToggleTweenOff() {
    bgOnTweenWid_->PlayReverse();
    // The background stays visible while it narrows, and is hidden only at the end.
    bgOnTweenWid_->onFinished += {this, &UI_Toggle::CloseBgOnTween_};
    fgTweenPos_->PlayReverse();
    tweenOn_ = false;
}

void UI_Toggle::SetTweenOn_() {
    bgOnTweenWid_->SetActive(true);
    JumpTo(1);
    tweenOn_ = true;
}

void UI_Toggle::SetTweenOff_() {
    JumpTo(0);
    CloseBgOnTween_();
    tweenOn_ = false;
}

void UI_Toggle::JumpTo(float factor) {
    for (const Ref<ui::Tweener> tweener : std::array<Ref<ui::Tweener>, 2>{bgOnTweenWid_, fgTweenPos_}) {
        tweener->SetFactor(factor);
        // Stopped, so that a tween still under way does not move on from the place just set.
        tweener->SetEnabled(false);
    }
}
