/*
 * Switches a plate part on or off, by a fade or at once, and tells whether a switch is still
 * needed. Both methods put up with a null target or tween.
 */
#include "client/galaxy/plates/GalaxyUITween.h"

#include "platform/ui/tweeners/Tweeners.h"

void GalaxyUITween::ShowSingleInfo(bool setActive, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween,
                                   bool isTween) {
    if (!target) {
        return;
    }
    if (!isTween || !tween) {
        if (tween) {
            tween->onFinished.Clear();
            tween->SetEnabled(false);
            tween->SetValue(1);
        }
        target->SetActive(setActive);
        return;
    }
    // A fade out still under way has its hide waiting in onFinished; left there, it would hide the
    // target again at the end of this fade in.
    tween->onFinished.Clear();
    tween->from = setActive ? 0.f : 1.f;
    tween->to = setActive ? 1.f : 0.f;
    tween->Rewind();
    if (setActive) {
        target->SetActive(true);
    } else {
        tween->onFinished += Action<>(target, [target] { target->SetActive(false); });
    }
    tween->SetEnabled(true);
    tween->PlayForward();
}

bool GalaxyUITween::CheckShowSingleInfo(bool active, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween) {
    if (!target) {
        return false;
    }
    if (target->IsActive() != active) {
        return true;
    }
    if (!tween) {
        return false;
    }
    const float alpha = tween->Value();
    return active ? alpha <= 0 : alpha >= 1;
}
