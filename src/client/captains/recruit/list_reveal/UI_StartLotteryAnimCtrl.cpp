/*
 * Starts the opening and reports its end: the animation reaches `TriggerStartLotteryAnimComplete`
 * by the name registered here, and that method tells the owner, if one listens, before it hides
 * the node.
 */
#include "client/captains/recruit/list_reveal/UI_StartLotteryAnimCtrl.h"

#include "client/startup/sound/SoundMgr.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_StartLotteryAnimCtrl,
                   {"TriggerStartLotteryAnimComplete", &UI_StartLotteryAnimCtrl::TriggerStartLotteryAnimComplete});

void UI_StartLotteryAnimCtrl::Play() {
    SoundMgr::SoundPlay(SoundMgr::LotteryStart);
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
}

void UI_StartLotteryAnimCtrl::TriggerStartLotteryAnimComplete() {
    if (OnStartLotteryAnimComplete) OnStartLotteryAnimComplete();
    GetNode()->SetActive(false);
}
