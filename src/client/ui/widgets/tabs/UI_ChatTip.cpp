/*
 * Holds the mark at its starting alpha for 1.5 seconds, then replays the tweener and switches the
 * node off when the fade's time is up. Play() rewinds both clocks, so a repeat during the fade
 * begins with the full hold.
 */
#include "client/ui/widgets/tabs/UI_ChatTip.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_ChatTip);

void UI_ChatTip::InitObjs() {
    if (animActive) return;
    animActive = Child<ui::TweenAlpha>(".");
    MAX_TIME_CNT_FADEOUT = animActive->duration;
    objAnimActive = GetComponent<ui::Element>();
}

void UI_ChatTip::Play() {
    InitObjs();
    _timeCnt = _timeCntFadeout = 0;
    animActive->SetEnabled(false);
    if (objAnimActive) {
        objAnimActive->SetAlpha(animActive->from);
    } else {
        animActive->SetCurrentValueToStart();
    }
    SetActive(true);
}

void UI_ChatTip::OnFrame() {
    if (_timeCnt < MAX_TIME_CNT) _timeCnt += Time::Delta();
    if (_timeCnt < MAX_TIME_CNT) return;
    // The count is 0 until the next line runs, so the tweener restarts once and not on each frame
    // of the fade.
    if (_timeCntFadeout <= 0) animActive->Replay();
    _timeCntFadeout += Time::Delta();
    if (_timeCntFadeout >= MAX_TIME_CNT_FADEOUT) SetActive(false);
}
