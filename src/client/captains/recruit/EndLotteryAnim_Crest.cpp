/*
 * Runs the closing prompt of the reveal: SetUp wires the button and hides the prompt,
 * EnableEndLotteryAnim shows it, and GetClick tears the reveal down. The back key reaches GetClick
 * too, through LotteryAnimMgr_Crest::OnBack, so it cannot count on the prompt being visible.
 */
#include "client/captains/recruit/EndLotteryAnim_Crest.h"

#include "client/captains/recruit/LotteryAnimMgr_Crest.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(EndLotteryAnim_Crest);

namespace {

constexpr TextId kContinue{100006029};

}  // namespace

void EndLotteryAnim_Crest::SetUp() {
    SetTextAt(GetNode(), "LabelContinue", Format::GetTextData(kContinue));
    if (const Ref<Node> button = Find("Btn")) ui::Listen(button).click = {this, &EndLotteryAnim_Crest::GetClick};
    GetNode()->SetActive(false);
}

void EndLotteryAnim_Crest::EnableEndLotteryAnim() {
    GetNode()->SetActive(true);
}

void EndLotteryAnim_Crest::GetClick() {
    // While rows still pop in, the click is ignored and the reveal stays open.
    if (LotteryAnimMgr_Crest::isPlayingList()) return;
    // The window may be gone by now; the reveal's scene is unloaded all the same.
    if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->GetNode()->SetActive(true);
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::LotteryAnim);
    UI_SV_CrestLottery::RestoreTutorialOverlay();
}
