/*
 * Runs a section that folds under its title. SetUp finds the parts that the title, item and layout
 * methods use, so it comes before them; it also empties the table and takes the first state from
 * the setting. Items are listed and also placed under the table's node. A tap flips the state,
 * shows it and then tells the owner.
 */
#include "client/ui/widgets/lists/ExpandGroup.h"

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(ExpandGroup);

void ExpandGroup::SetUp() {
    isExpand_ = expand;
    titleIconSprite_ = Child<ui::Sprite>("Title/IconSprite");
    titleIndexLabel_ = Child<ui::Label>("Title/IndexLabel");
    contentTable_ = Child<ui::Table>("ContentTable");
    ui::Listen(Child("ExpandButton")).click = {this, &ExpandGroup::Toggle};
    ClearItems();
    ShowState();
}

void ExpandGroup::SetTitleIcon(std::string_view spriteName, Color color) {
    ShowTitleOf(eTitleType::ICON);
    titleIconSprite_->SetSprite(spriteName);
    titleIconSprite_->SetColor(color);
}

void ExpandGroup::SetTitleIndex(int index) {
    ShowTitleOf(eTitleType::INDEX);
    titleIndexLabel_->SetText(std::to_string(index));
}

void ExpandGroup::ShowTitleOf(eTitleType type) {
    titleIconSprite_->SetActive(type == eTitleType::ICON);
    titleIndexLabel_->SetActive(type == eTitleType::INDEX);
}

void ExpandGroup::AddItem(Ref<Node> itemObj) {
    itemList_.push_back(itemObj);
    // The table is not laid out here; that waits for Reposition.
    PlaceUnder(itemObj, contentTable_->GetNode());
}

void ExpandGroup::RemoveItem(Ref<Node> itemObj) {
    // Taken off the list first, so that no destroyed node stays counted as an item.
    RemoveData(itemObj);
    itemObj->DestroyNow();
}

void ExpandGroup::ClearItems() {
    itemList_.clear();
    for (const Ref<Node>& child : contentTable_->GetNode()->Children()) child->DestroyNow();
}

void ExpandGroup::Reposition() {
    // Put off to the table's later layout, so a run of added items can be followed by a single
    // call.
    if (isExpand_) contentTable_->RepositionLater();
}

void ExpandGroup::ShowState() {
    Child("ExpandButton/Icon")->SetEuler({0, 0, isExpand_ ? 180.0f : 0.0f});
    contentTable_->SetActive(isExpand_);
}

void ExpandGroup::Toggle() {
    isExpand_ = !isExpand_;
    ShowState();
    // Without a callback the section still folds, but makes no sound.
    if (!OnClickExpandBtn_) return;
    Taps::PlayConfirm();
    OnClickExpandBtn_(isExpand_);
}
