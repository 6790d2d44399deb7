/*
 * Switches one tab between its selected and unselected looks. SetUp has to come first, as it binds
 * the children that the other methods use. Both looks end in a new layout of the table, because
 * the name label is shown only while the tab is selected.
 */
#include "client/research/tree/SubGather_Module.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SubGather_Module);

namespace {

// White at an alpha of 200 out of 255, so an unselected icon is slightly see-through.
constexpr Color kUnselectedIcon = Color::Bytes(255, 255, 255, 200);

}  // namespace

void SubGather_Module::SetUp() {
    spriteBG_ = Child<ui::Sprite>("BG");
    table_ = Child<ui::Table>("Table");
    iconSprite_ = Child<ui::Sprite>("Table/Icon");
    subGatherNameLabel_ = Child<ui::Label>("Table/SubGather_Name");
    selectedObj_ = Child("Selected");
    selectedTween_ = selectedObj_->GetComponent<ui::TweenAlpha>();
    // Comes after the lookups, since it already uses the label, the icon and the table.
    SetUnSelected();
    Hide();
}

void SubGather_Module::SetSubGahterData(std::string_view iconName, std::string_view title) {
    iconSprite_->SetSprite(iconName);
    subGatherNameLabel_->SetText(title);
}

void SubGather_Module::Show() {
    if (!GetNode()->IsActive()) SetActive(true);
}

void SubGather_Module::Hide() {
    if (GetNode()->IsActive()) SetActive(false);
}

void SubGather_Module::SetSelected() {
    selectedObj_->SetActive(true);
    subGatherNameLabel_->SetActive(true);
    iconSprite_->SetColor(Color::Black());
    subGatherNameLabel_->SetColor(Color::Black());
    Reposition();
    // The tween is optional; replaying it starts the highlight afresh at each selection.
    if (selectedTween_) {
        selectedTween_->SetEnabled(true);
        selectedTween_->Replay();
    }
}

void SubGather_Module::SetUnSelected() {
    selectedObj_->SetActive(false);
    subGatherNameLabel_->SetActive(false);
    iconSprite_->SetColor(kUnselectedIcon);
    subGatherNameLabel_->SetColor(Color::White());
    Reposition();
}

void SubGather_Module::Reposition() {
    table_->SetEnabled(true);
    table_->Reposition();
}
