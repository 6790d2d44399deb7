/*
 * Shared helpers for the profile pages: they wire buttons, put a lord's figure on show and work
 * out how full a bar is. Those that take a node or a render accept an empty one and then do
 * nothing.
 */
#include "client/lord/pages/LordPageParts.h"

#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/pages/LordFigureStage.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "platform/ui/controls/Button.h"

namespace lord_pages {

namespace {

constexpr int kFigureDepth = 101;

}  // namespace

Ref<SingleLineButton> SetUpTextButton(const Ref<Node>& holder, ButtonEnum::eStatus look, TextId text, Action<> onTap) {
    const Ref<SingleLineButton> button = holder ? holder->Find<SingleLineButton>("SingleLineButton") : nullptr;
    if (!button) return nullptr;
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(look);
    button->SetCenterText(Format::GetTextData(text));
    // The handler holds its own copy of onTap, as it runs long after this call has returned.
    button->OnClickBtn = Action<>::Ownerless([onTap] {
        Taps::PlayConfirm();
        onTap();
    });
    return button;
}

void OnTap(const Ref<Node>& node, Action<> onTap) {
    if (const Ref<ui::Button> button = node ? node->GetComponent<ui::Button>() : nullptr)
        Taps::BindWithSound(button, std::move(onTap));
}

void ShowLordFigure(const Ref<UI_SpineRender>& render, int lordId, bool locked, Vec3 place, Vec3 scale,
                    Ref<Node> parent) {
    if (!render) return;
    const Maybe<LordData> row = SysPluginLord::GetLordData(lordId);
    if (!row || row->m_SpineName.view().empty()) return;
    // The figure stands on the given parent, else on the floor of the scene's stage, else on the
    // render's own node.
    const Ref<Node> stage = parent ? parent : LordFigureStage::FloorOf(render->GetNode());
    render->SetLordSpine(row->m_SpineName.view(), place, scale, stage ? stage : render->GetNode(), kFigureDepth);
    render->SetSpineLock(locked);
    render->PlaySpineTimeLine(SpineTimeLineState::Loop);
}

// 30 of 120 gives 0.25. A limit below 1 gives 0, which also rules out a division by zero. The
// result is not capped: 150 of 100 gives 1.5.
float Fraction(int value, int limit) {
    if (value < 0 || limit < 1) return 0;
    return static_cast<float>(value) / static_cast<float>(limit);
}

}  // namespace lord_pages
