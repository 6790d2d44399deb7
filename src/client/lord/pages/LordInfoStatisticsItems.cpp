/*
 * Shows the headings and the lines of the statistics window as items of a list that hands each one
 * its entry as std::any. A tap on a heading flips the fold flag in its entry and passes the entry
 * to the list's observer.
 */
#include "client/lord/pages/LordInfoStatisticsItems.h"

#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(LordInfoExpandItem);
REGISTER_COMPONENT(LordInfoSubItem);

namespace {

constexpr float kCollapsed = 180;

}  // namespace

void LordInfoExpandItem::SetUp() {
    RegisterOnDataChange({this, &LordInfoExpandItem::OnDataChange_});
    titleLabel_ = Find<ui::Label>("TitleLabel");
    expandBtnSprite_ = GetNode()->Find("ExpandButton/Img");
    if (const Ref<ui::Button> button = Find<ui::Button>("ExpandButton"))
        Taps::BindWithSound(button, {this, &LordInfoExpandItem::OnClickExpandBtn_});
}

void LordInfoExpandItem::OnDataChange_(std::any entry, int) {
    // The pointer form of any_cast gives null for an entry of another type, which is then ignored
    // instead of throwing.
    const auto* row = std::any_cast<Data>(&entry);
    if (!row) return;
    if (titleLabel_) titleLabel_->SetText(row->titleText);
    if (expandBtnSprite_) expandBtnSprite_->SetLocalEuler({0, 0, row->isExpand ? 0 : kCollapsed});
}

void LordInfoExpandItem::OnClickExpandBtn_() {
    // Points into the item's own `data`, not into a copy, so the flipped flag is part of what
    // RequestAllDataChange receives.
    auto* row = std::any_cast<Data>(&data);
    if (!row || !itemObserver) return;
    row->isExpand = !row->isExpand;
    itemObserver->RequestAllDataChange(data, dataIndex);
}

void LordInfoSubItem::SetUp() {
    RegisterOnDataChange({this, &LordInfoSubItem::OnDataChange_});
    itemLabel_ = Find<ui::Label>("ItemLabel");
    valueLabel_ = Find<ui::Label>("ValueLabel");
}

void LordInfoSubItem::OnDataChange_(std::any entry, int) {
    const auto* row = std::any_cast<Data>(&entry);
    if (!row) return;
    if (itemLabel_) itemLabel_->SetText(row->itemText);
    if (valueLabel_) valueLabel_->SetText(row->valueText);
}
