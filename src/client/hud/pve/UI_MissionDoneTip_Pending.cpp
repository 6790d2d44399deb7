/*
 * Answers calls to the quest tip by handing the method's own name to NotBuilt; those that owe a
 * result then return zero, so callers get no real position or count.
 */
#include "client/hud/pve/UI_MissionDoneTip.h"
#include "platform/base/NotBuilt.h"

void UI_MissionDoneTip::SetUp() {
    NotBuilt("UI_MissionDoneTip::SetUp");
}

void UI_MissionDoneTip::RefreshCurrTip() {
    NotBuilt("UI_MissionDoneTip::RefreshCurrTip");
}

Vec3 UI_MissionDoneTip::GetQuestBasePos() const {
    NotBuilt("UI_MissionDoneTip::GetQuestBasePos");
    return {};
}

int UI_MissionDoneTip::CompleteDQ_Nums() const {
    NotBuilt("UI_MissionDoneTip::CompleteDQ_Nums");
    return 0;
}

int UI_MissionDoneTip::CompleteQuestNums() const {
    NotBuilt("UI_MissionDoneTip::CompleteQuestNums");
    return 0;
}
