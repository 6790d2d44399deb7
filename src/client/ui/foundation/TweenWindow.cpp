/*
 * Runs the opening tweens, background input and stack membership shared by pop-ups. SetUp copies
 * the manager's tween settings onto the window's own nodes and leaves them waiting;
 * PlayTweenWindow replays them and notes the time, which the background click checks before it
 * runs its listeners. Closing or disabling takes the node off the UIManager's stack.
 */
#include "client/ui/foundation/TweenWindow.h"

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/TweenWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/widgets/layout/FullBGScalar.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// The node's tween of the setting's kind, made like it and waiting at its start.
template <class Tween>
Ref<Tween> WaitingCopy(Ref<Node> node, Ref<Tween> setting) {
    // Reuses a tween the node already has, so another SetUp does not add a second one.
    const Ref<Tween> tween = node->GetOrAddComponent<Tween>();
    tween->CopyTiming(*setting);
    tween->from = setting->from;
    tween->to = setting->to;
    tween->SetValue(tween->from);
    tween->SetEnabled(false);
    return tween;
}

}  // namespace

REGISTER_COMPONENT(TweenWindow, {"OnClose", &TweenWindow::OnClose});

void TweenWindow::SetUp() {
    _ClickBackgroundEvent.Clear();
    _StartDragBackgroundEvent.Clear();
    _DragBackgroundEvent.Clear();
    if (BaseTweenContent) SetUpScale();
    if (BaseTweenBackground) {
        SetUpFade();
        SetUpBackgroundInput();
    }
    PushOnStack();
}

Ref<WindowFrame> TweenWindow::SetUpWithFrame(std::string_view framePath, Action<> close) {
    // The qualified call bypasses overrides, so a derived SetUp can call this method without
    // recursing into itself.
    TweenWindow::SetUp();
    // Must follow SetUp, which clears the listeners. It takes a copy, as the close button gets the
    // moved original below.
    AddClickBackgroundEvent(close);
    const Ref<WindowFrame> frame = Child<WindowFrame>(framePath);
    frame->RegisterOnClickCloseBtn(std::move(close));
    frame->SetUp();
    return frame;
}

void TweenWindow::SetUpFade() {
    // With no sprite to fade, _TweenAlpha is not assigned here; later uses check it for null.
    if (!BaseTweenBackground->GetComponent<ui::Sprite>()) return;
    _TweenAlpha = WaitingCopy(BaseTweenBackground, TweenWindowManager::Instance().GetTweenAlphaSetting());
}

void TweenWindow::SetUpScale() {
    const Ref<ui::TweenScale> setting = TweenWindowManager::Instance().GetTweenScaleSetting();
    _TweenScale = WaitingCopy(BaseTweenContent, setting);
    _TweenScale->updateTable = setting->updateTable;
}

void TweenWindow::SetUpBackgroundInput() {
    BaseTweenBackground->GetOrAddComponent<ui::HitBox>();
    BaseTweenBackground->SetTag("BlockTouch");
    ui::Listener& listener = ui::Listen(BaseTweenBackground);
    listener.click = {this, &TweenWindow::OnClickBackground};
    listener.dragStart = {this, &TweenWindow::OnStartDragBackground};
    listener.drag = {this, &TweenWindow::OnDragBackground};
    BaseTweenBackground->GetOrAddComponent<FullBGScalar>();
}

void TweenWindow::PlayTweenWindow() {
    m_ShownAt = Time::Real();
    if (_TweenAlpha) _TweenAlpha->Replay();
    if (_TweenScale) _TweenScale->Replay();
    PushOnStack();
}

void TweenWindow::SetAlpha(bool isFinished) {
    if (_TweenAlpha) _TweenAlpha->SetValue(isFinished ? _TweenAlpha->to : _TweenAlpha->from);
}

void TweenWindow::SetScale(bool isFinished) {
    if (_TweenScale) _TweenScale->SetValue(isFinished ? _TweenScale->to : _TweenScale->from);
}

void TweenWindow::PushOnStack() {
    // AddUI turns away an inactive node, so a window set up while hidden joins the stack only when
    // PlayTweenWindow runs on the active node. One already stacked is moved, not added twice.
    UIManager::Instance().AddUI(GetNode(), {this, &TweenWindow::OnClose});
}

void TweenWindow::OnClose() {
    // False keeps the stack from running the stored callback, which is OnClose itself.
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void TweenWindow::OnDisabled() {
    // Qualified so that disabling the node does not run an override, which may itself hide the
    // node.
    TweenWindow::OnClose();
}

bool TweenWindow::RestsBackground() const {
    // Shown at 10.0, a tap at 10.3 is ignored and one at 10.5 counts.
    return Time::Real() - m_ShownAt < kSecondTapSeconds;
}

void TweenWindow::OnClickBackground() {
    // The second tap of a double tap on the button that opened the window is not a wish to close it.
    if (RestsBackground()) return;
    SoundMgr::SoundPlay(SoundMgr::BGClick);
    _ClickBackgroundEvent();
}

void TweenWindow::OnStartDragBackground() {
    SoundMgr::SoundPlay(SoundMgr::BGClick);
    _StartDragBackgroundEvent();
}
