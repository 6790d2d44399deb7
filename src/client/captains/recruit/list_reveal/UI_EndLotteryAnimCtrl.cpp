/*
 * Shows the end prompt and replays its tweeners each time; SetUp() must run first to gather them.
 */
#include "client/captains/recruit/list_reveal/UI_EndLotteryAnimCtrl.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_EndLotteryAnimCtrl);

namespace {

constexpr TextId kContinue{100006029};

}  // namespace

void UI_EndLotteryAnimCtrl::SetUp() {
    SetTextAt(GetNode(), "LabelContinue", Format::GetTextData(kContinue));
    tweeners_ = ui::Tweener::Group(GetNode(), 0, true);
}

// The node goes active first, then each tweener is enabled and restarted, so a prompt shown before
// plays from the beginning again.
void UI_EndLotteryAnimCtrl::Play() {
    GetNode()->SetActive(true);
    ReTween_();
}

void UI_EndLotteryAnimCtrl::ReTween_() {
    for (const Ref<ui::Tweener>& tween : tweeners_) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Replay();
    }
}

void UI_EndLotteryAnimCtrl::Hide() {
    GetNode()->SetActive(false);
}
