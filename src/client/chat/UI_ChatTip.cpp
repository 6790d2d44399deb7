/*
 * Keeps a tip up until _timeCnt reaches MAX_TIME_CNT, then plays animActive and hides the tip
 * after its duration; Play resets both counters for the next showing.
 */
#include "client/chat/UI_ChatTip.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_ChatTip);

void UI_ChatTip::Play() {
    InitObjs();
    _timeCnt = _timeCntFadeout = 0;
    animActive->SetEnabled(false);
    animActive->SetCurrentValueToStart();
    SetActive(true);
}

void UI_ChatTip::OnFrame() {
    if (_timeCnt < MAX_TIME_CNT) _timeCnt += Time::Delta();
    if (_timeCnt < MAX_TIME_CNT) return;
    if (_timeCntFadeout <= 0) animActive->Replay();
    _timeCntFadeout += Time::Delta();
    if (_timeCntFadeout >= animActive->duration) SetActive(false);
}
