#include "client/fleet/reinforce/capacity/CapacityHint.h"

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr float kLineWidth = 500;
/// How far from the button the hint opens, in the units of the interface.
constexpr float kGap = 16;

Ref<HintWindow> Window() {
    return PopWindowManager::instance ? PopWindowManager::instance->hintWindow : nullptr;
}

}  // namespace

void CapacityHint::Toggle(const Ref<Node>& button, TextId text, bool& isShown, std::vector<Ref<Node>>& lines) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Ref<HintWindow> window = Window();
    if (!window || !button) return;
    // A tap elsewhere, or another hint, may have closed this one since it opened: then the (i) opens it again.
    if (isShown && !lines.empty() && lines.front() && lines.front()->IsActiveInHierarchy()) return Close(isShown);
    lines = {HintLabelItem::Create(Format::GetTextData(text), kLineWidth)->GetNode()};
    // Pointed at from a little above the button's middle, the bubble opens below it, its arrow on the button.
    const float shift = kGap * button->WorldScale().y;
    window->PopUp(button->Position() + Vec3{0, shift, 0}, lines, ui::Pivot::Top, false);
    isShown = true;
}

void CapacityHint::Close(bool& isShown) {
    if (!isShown) return;
    isShown = false;
    if (const Ref<HintWindow> window = Window()) window->Close();
}
