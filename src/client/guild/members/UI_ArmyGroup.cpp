/*
 * Builds two folding sections of a member list, one for an army group and one for the guild's
 * leader, both thin layers over an ExpandGroup found among their children. SetUp has to run first,
 * because the other methods use the references it fills without checking them. Rows go straight
 * through to the ExpandGroup, while an army group also remembers one card as its chief's place so
 * that the next such card can replace it. A click on the fold button lays the section out again
 * and then calls the registered callback.
 */
#include "client/guild/members/UI_ArmyGroup.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/lists/ExpandGroup.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_ArmyMemberInfo);
REGISTER_COMPONENT(UI_ArmyGroup);
REGISTER_COMPONENT(UI_LeaderGroup);

namespace {

constexpr int kWidth = 922, kHeight = 34;
constexpr TextId kLeader{831};
constexpr Color kLeaderTint = Color::Bytes(255, 174, 0, 255);

}  // namespace

void UI_ArmyGroup::SetUp() {
    donateLabel_ = Child<ui::Label>("SubInfo/Donate/Label");
    memberLabel_ = Child<ui::Label>("SubInfo/Member/Label");
    subInfoObj_ = Child("SubInfo");
    editBtnObj_ = Child("EditButton");
    expandGroup_ = Child<ExpandGroup>("ExpandGroup");
    expandGroup_->SetUp();
    expandGroup_->SetTableSorting(ui::Arranger::Sorting::Name);
    expandGroup_->SetExpandSize(kWidth, kHeight);
    expandGroup_->RegisterOnCliclExpandBtn({this, &UI_ArmyGroup::OnExpand_});
    editBtnObj_->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_ArmyGroup::OnClickEdit_});
}

void UI_ArmyGroup::SetArmyGroup(const ArmyGroup& group) {
    expandGroup_->SetTitleIndex(group.armyGroupIndex);
    expandGroup_->SetTitleText(group.armyGroupTitle);
    donateLabel_->SetText(Format::LongValueFormat(static_cast<int64_t>(group.contribution)));
    memberLabel_->SetText(std::to_string(group.members));
}

// The card passed in must be a different node from the one in place, because the old one is
// removed and discarded before the new one is added. On the first call, or after ClearItems, there
// is no old card and both of those steps are skipped.
void UI_ArmyGroup::TakeChiefPlace_(const Ref<Node>& card) {
    if (chiefPlace_) expandGroup_->RemoveItem(chiefPlace_);
    // Removing may already have destroyed it.
    if (chiefPlace_) Discard(chiefPlace_);
    chiefPlace_ = card;
    expandGroup_->AddItem(card);
}

void UI_ArmyGroup::SetEmptyMemberInfo(const Ref<Node>& card) {
    TakeChiefPlace_(card);
}

void UI_ArmyGroup::SetChiefMemberInfo(const Ref<Node>& card) {
    TakeChiefPlace_(card);
}

void UI_ArmyGroup::SetSubInfoActive(bool active) {
    subInfoObj_->SetActive(active);
    editBtnObj_->SetActive(active);
}

void UI_ArmyGroup::AddItem(const Ref<Node>& item) {
    expandGroup_->AddItem(item);
}

void UI_ArmyGroup::RemoveItem(const Ref<Node>& item) {
    expandGroup_->RemoveItem(item);
}

bool UI_ArmyGroup::IsItemExists(const Ref<Node>& item) const {
    return expandGroup_->IsItemExists(item);
}

void UI_ArmyGroup::ClearItems() {
    expandGroup_->ClearItems();
    // Without this the next TakeChiefPlace_ would try to remove and discard a card from a list
    // that has already been cleared.
    chiefPlace_ = nullptr;
}

void UI_ArmyGroup::Reposition() {
    expandGroup_->Reposition();
}

void UI_ArmyGroup::OnExpand_(bool) {
    // The section is laid out before the callback runs, so a listener that arranges its
    // surroundings works from the new layout.
    expandGroup_->Reposition();
    if (OnClickExpand_) OnClickExpand_();
}

void UI_ArmyGroup::OnClickEdit_() {
    Msg::Show(TextId{100000036});
}

void UI_LeaderGroup::SetUp() {
    expandGroup_ = Child<ExpandGroup>("ExpandGroup");
    expandGroup_->SetUp();
    expandGroup_->SetTitleIcon("icon_master", kLeaderTint);
    expandGroup_->SetTitleText(GuildManager::GetTabelText(kLeader));
    expandGroup_->SetExpandSize(kWidth, kHeight);
    expandGroup_->RegisterOnCliclExpandBtn({this, &UI_LeaderGroup::ClickExpandBtn_});
}

void UI_LeaderGroup::AddItem(const Ref<Node>& item) {
    expandGroup_->AddItem(item);
}

void UI_LeaderGroup::RemoveItem(const Ref<Node>& item) {
    expandGroup_->RemoveItem(item);
}

void UI_LeaderGroup::ClearItems() {
    expandGroup_->ClearItems();
}

void UI_LeaderGroup::ClickExpandBtn_(bool) {
    expandGroup_->Reposition();
    if (OnClickExpand_) OnClickExpand_();
}
