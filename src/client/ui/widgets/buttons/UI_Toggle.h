#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/tweeners/Tweeners.h"

/// The on/off switch of the settings. Its owner keeps the state, and tells it what to show after each click.
/// The template is laid out switched on.
class UI_Toggle : public engine::Component {
public:
    void InitObj(Action<Ref<Node>> _toggleOn);
    /// Shows a state without animation.
    void InitByTweenCtrl(bool _bTween) { _bTween ? SetTweenOn_() : SetTweenOff_(); }
    void ToggleTween(bool _bTween) { _bTween ? ToggleTweenOn() : ToggleTweenOff(); }
    void ToggleTweenOn();
    void ToggleTweenOff();
    /// The state that it was last animated to.
    bool CurTweenStatus() const { return tweenOn_; }

private:
    void SetTweenOn_();
    void SetTweenOff_();
    void CloseBgOnTween_() { bgOnTweenWid_->SetActive(false); }
    void JumpTo(float factor);

    Ref<ui::TweenPosition> fgTweenPos_;
    Ref<ui::TweenWidth> bgOnTweenWid_;
    bool tweenOn_ = false;
};
