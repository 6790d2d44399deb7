/*
 * Runs one tab of a row: its title, optional icon, marks and tap. SetUp comes first, since it
 * finds the label that SetTitle and the colours need. A tap marks the tab at once and then calls
 * the owner, which has to clear the mark on the others.
 */
#include "client/ui/widgets/tabs/TabButton.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(TabButton);

void TabButton::SetUp() {
    // Read once: on a second SetUp the anchor may already hold the icon's room, which would then
    // be added twice.
    if (!titleLabel_) {
        titleLabel_ = Child<ui::Label>("Label");
        origLabelAnchor = titleLabel_->Anchors()->At(ui::Edge::Left).absolute;
    }
    spriteIcon = Find<ui::Sprite>("ObjIcon/Icon");
    ui::Listen(GetNode()).click = {this, &TabButton::Click_};
    SetHint(false);
}

void TabButton::SetTitle(std::string_view title, std::string_view spriteName) {
    constexpr float kIconRoom = 42;
    const bool hasIcon = !spriteName.empty();
    titleLabel_->SetText(title);
    // Counted from the first anchor, so repeated calls do not add up: from 10 it goes to 52 with
    // an icon and back to 10 without.
    titleLabel_->Anchors()->At(ui::Edge::Left).absolute = origLabelAnchor + (hasIcon ? kIconRoom : 0);
    ShowIfPresent(Find("ObjIcon"), hasIcon);
    if (!hasIcon || !spriteIcon) return;
    spriteIcon->SetSprite(spriteName);
    spriteIcon->UseNaturalSize();
}

void TabButton::SetHint(bool bShow) {
    ShowIfPresent(Find("hint"), bShow);
}

void TabButton::SetHint_Lbl(std::string_view str) {
    const Ref<Node> hint = Find("hint");
    // A tab may lack the hint or a label in it; the text is then dropped.
    if (const Ref<ui::Label> label = hint ? hint->FindInChildren<ui::Label>(true) : nullptr) label->SetText(str);
}

void TabButton::SetRedPointEnabled(bool enabled) {
    ShowIfPresent(Find("Redpoint"), enabled);
}

void TabButton::RePosition() {
    for (const Ref<ui::Anchors>& anchors : GetNode()->FindAllInChildren<ui::Anchors>(true)) anchors->Update();
}

void TabButton::ShowSelected(bool selected) {
    const Color color = Format::GetHorizontalTabStatusColors(selected)[1];
    titleLabel_->SetColor(color);
    if (spriteIcon) spriteIcon->SetColor(color);
    ShowIfPresent(Find("TabSelected"), selected);
}

void TabButton::Click_() {
    ShowSelectAnim();
    Taps::PlayConfirm();
    OnClick_(index_);
}
