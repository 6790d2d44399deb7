/*
 * Fades a veil in and out through four states, with a spinner that shows if the wait lasts. Pop
 * and Close only set the direction; OnFrame then moves the panel's alpha until Fade reaches the
 * end and SetTweenState settles on VIEW or CLOSE.
 */
#include "client/ui/foundation/dialogs/TimeoutWindow.h"

#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

using enum TimeoutWindow::TimeoutTweenState;

namespace {

constexpr float kBackKeyAlpha = 0.55f;

}  // namespace

REGISTER_COMPONENT(TimeoutWindow);

void TimeoutWindow::SetUp() {
    TweenWindow::SetUp();
    touch = Child<ui::HitBox>("Collider");
    bg = Child<ui::Sprite>("Bg");
    loadingObj = Child("LoadingAnimation_s");
    panel = GetComponent<ui::Panel>();
    SetTweenState(CLOSE);
}

void TimeoutWindow::Pop(bool bBlockTouch) {
    FlowMgr::RefreshDepth(GetNode());
    // A Pop over a veil that is still showing keeps its spinner and its count, so back-to-back
    // waits do not start the delay again.
    if (!IsActiveInHierarchy()) {
        loadingObj->SetActive(false);
        _timeCnt = TIME_LOADING_APPEAR;
    }
    touch->SetEnabled(bBlockTouch);
    bg->SetEnabled(bBlockTouch);
    SetActive(true);
    SetTweenState(FADE_IN);
}

bool TimeoutWindow::BlocksBackKey() const {
    // A veil that fades out waits for nothing any more.
    return IsActive() && _tweenState != FADE_OUT && panel->Alpha() > kBackKeyAlpha;
}

void TimeoutWindow::SetTweenState(TimeoutTweenState state) {
    // With alpha already at 0 there is nothing to fade, so the veil closes at once.
    _tweenState = state == FADE_OUT && panel->Alpha() <= 0 ? CLOSE : state;
    if (_tweenState != CLOSE) return;
    panel->SetAlpha(0);
    SetActive(false);
}

void TimeoutWindow::OnFrame() {
    // A frame after the wait is over, when its answer has been handled.
    if (!BlocksBackKey()) UIManager::Instance().TakeHeldBack();
    _timeCnt -= Time::Delta();
    if (_timeCnt <= 0) loadingObj->SetActive(true);
    if (_tweenState != VIEW) Fade(Time::Delta());
}

void TimeoutWindow::Fade(float seconds) {
    const float target = _tweenState == FADE_IN ? 1 : 0;
    // A frame of 0.05 seconds moves alpha by 0.2, so a whole fade takes five of them. The step
    // stops at the target, which is why the exact comparison below works.
    panel->SetAlpha(engine::math::MoveTowards(panel->Alpha(), target, seconds / TWEEN_TIME));
    if (panel->Alpha() == target) SetTweenState(_tweenState == FADE_IN ? VIEW : CLOSE);
}
