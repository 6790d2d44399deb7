/*
 * Replays or stops tweeners, singly or by the span. The span versions call the single ones, so a
 * null tweener is logged and skipped while the rest still get their turn.
 */
#include "client/ui/widgets/layout/UIUtility.h"

#include "client/core_bridge/Debuger.h"

namespace {

bool Require(const Ref<ui::Tweener>& tweener) {
    if (!tweener) Debuger::LogError("UITweener is null.");
    return static_cast<bool>(tweener);
}

}  // namespace

UIUtility& UIUtility::Instance() {
    static UIUtility instance;
    return instance;
}

void UIUtility::PlayTween(Ref<ui::Tweener> uiTweener, bool playForward) {
    if (Require(uiTweener)) uiTweener->Replay(playForward);
}

void UIUtility::PlayTween(Tweeners uiTweeners, bool playForward) {
    for (const Ref<ui::Tweener>& tweener : uiTweeners) PlayTween(tweener, playForward);
}

void UIUtility::StopTween(Ref<ui::Tweener> uiTweener) {
    if (!Require(uiTweener)) return;
    uiTweener->Rewind();
    // Disabled as well as rewound, so that it rests at its beginning instead of running on.
    uiTweener->SetEnabled(false);
}

void UIUtility::StopTween(Tweeners uiTweeners) {
    for (const Ref<ui::Tweener>& tweener : uiTweeners) StopTween(tweener);
}
