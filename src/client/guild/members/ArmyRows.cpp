/*
 * Binds five kinds of list row to their records and turns taps on four of them into changes of
 * those records. The list hands a row its entry through the data-change callback, which unpacks
 * the `Shared` record and fills sprites, labels and active flags from it. A tap goes the other
 * way: it edits the record behind the row's own `data`, then asks the observer to refresh the
 * entries, so the new look comes back through the same callback. SetUp has to run before the first
 * entry is bound, because the callbacks use the parts it looks up.
 */
#include "client/guild/members/ArmyRows.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(ArmyItem);
REGISTER_COMPONENT(ArmyExpandItem);
REGISTER_COMPONENT(ArmyMemberItem);
REGISTER_COMPONENT(AuthorityExpandItem);
REGISTER_COMPONENT(AuthorityItem);

namespace {

constexpr Color kHighlight = Color::Bytes(255, 174, 0, 255);
constexpr Color kIdleRow = Color::Bytes(59, 65, 67, 255);
constexpr Color kDarkText = Color::Bytes(0, 0, 0, 255);
constexpr Color kPaleText = Color::Bytes(207, 207, 207, 255);

// Degrees about the z axis for a fold arrow: 0 while expanded, 180 while folded.
float ArrowAngle(bool expanded) {
    return expanded ? 0.0f : 180.0f;
}

// Unwraps the record that the list's entry shares, so writes through the result reach the record
// itself and not a copy. An empty entry or one of another row's type gives null, because the
// pointer form of any_cast does not throw. A held `Shared` must point to a record.
template <class Data>
Data* Entry(std::any& data) {
    const auto* shared = std::any_cast<Shared<Data>>(&data);
    return shared ? &**shared : nullptr;
}

/// Lets the row's owner rebuild every entry from the changed one.
void AskForAll(InfiniteItem2& item) {
    // A row with no observer or no entry has nobody to ask or nothing to hand over, so the request
    // is dropped.
    if (item.itemObserver && item.data.has_value()) item.itemObserver->RequestAllDataChange(item.data, item.dataIndex);
}

}  // namespace

void ArmyItem::SetUp() {
    RegisterOnDataChange({this, &ArmyItem::OnDataChange_});
    bgSprite_ = Child<ui::Sprite>("Bg");
    armyLabel_ = Child<ui::Label>("ArmyLabel");
    memberIcon_ = Child<ui::Sprite>("Member/Icon");
    memberLabel_ = Child<ui::Label>("Member/Label");
    GetNode()->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &ArmyItem::OnClick_});
}

void ArmyItem::OnDataChange_(std::any data, int) {
    const Data* row = Entry<Data>(data);
    if (!row) return;
    // Both looks are set explicitly on each bind, since a reused row may still wear the highlight
    // of its last entry.
    bgSprite_->SetColor(row->isSelected ? kHighlight : kIdleRow);
    const Color text = row->isSelected ? kDarkText : kPaleText;
    armyLabel_->SetText(row->armyName);
    armyLabel_->SetColor(text);
    memberIcon_->SetColor(text);
    memberLabel_->SetColor(text);
    memberLabel_->SetText(std::to_string(row->members));
}

bool ArmyItem::IsChosen() const {
    // Entry() wants a mutable any, so this const method casts for itself; a row without a fitting
    // entry counts as not chosen.
    const auto* shared = std::any_cast<Shared<Data>>(&data);
    return shared && (*shared)->isSelected;
}

void ArmyItem::OnClick_() {
    // Sets the flag and does not toggle it, so a second tap keeps the group chosen. No other
    // entry's flag is cleared here.
    if (Data* row = Entry<Data>(data)) row->isSelected = true;
    AskForAll(*this);
}

void ArmyExpandItem::SetUp() {
    RegisterOnDataChange({this, &ArmyExpandItem::OnDataChange_});
    iconSprite_ = Child<ui::Sprite>("Title/IconSprite");
    indexLabel_ = Child<ui::Label>("Title/IndexLabel");
    titleLabel_ = Child<ui::Label>("Title/TitleLabel");
    contributionLabel_ = Child<ui::Label>("Army/Contribution/Label");
    memberLabel_ = Child<ui::Label>("Army/Member/Label");
    armyObj_ = Child("Army");
    expandBtnSprite_ = Child("ExpandButton/Icon");
    Child<ButtonEvent>("ExpandButton")->RegisterOnClickBtn({this, &ArmyExpandItem::OnClickExpand_});
}

void ArmyExpandItem::OnDataChange_(std::any data, int) {
    const Data* row = Entry<Data>(data);
    if (!row) return;
    iconSprite_->SetSprite(row->titleSpriteName);
    iconSprite_->SetColor(row->titleSpriteColor);
    // Icon and number are both filled, and titleType decides which one shows: INDEX with a
    // titleIndex of 3 displays 3 and hides the icon.
    iconSprite_->GetNode()->SetActive(row->titleType == ICON);
    indexLabel_->SetText(std::to_string(row->titleIndex));
    indexLabel_->GetNode()->SetActive(row->titleType == INDEX);
    titleLabel_->SetText(row->titleText);
    contributionLabel_->SetText(Format::LongValueFormat(static_cast<int64_t>(row->contribution)));
    memberLabel_->SetText(std::to_string(row->member));
    armyObj_->SetActive(row->showArmyInfo);
    expandBtnSprite_->SetLocalEuler({0, 0, ArrowAngle(row->isExpand)});
}

void ArmyExpandItem::OnClickExpand_() {
    Taps::PlayConfirm();
    // The flag flips in the shared record before the request goes out, so the owner already finds
    // the new state there.
    if (Data* row = Entry<Data>(data)) row->isExpand = !row->isExpand;
    AskForAll(*this);
}

void ArmyMemberItem::SetUp() {
    RegisterOnDataChange({this, &ArmyMemberItem::OnDataChange_});
    parts_.SetUp(*this);
    Child<ButtonEvent>("CheckBox")->RegisterOnClickBtn({this, &ArmyMemberItem::OnClickCheck_});
    checkBoxIcon_ = Child("CheckBox/Icon");
}

ArmyMemberItem::Data* ArmyMemberItem::ObjectToData_(std::any& rawData) {
    return Entry<Data>(rawData);
}

void ArmyMemberItem::OnDataChange_(std::any data, int) {
    const Data* row = ObjectToData_(data);
    if (!row) return;
    parts_.Show({.guildMemberInfo = row->guildMemberInfo, .showHotFriend = row->showHotFriend});
    checkBoxIcon_->SetActive(row->isChecked);
}

void ArmyMemberItem::OnClickCheck_() {
    // A tap ticks the box and does not untick it; the icon changes when the entry is bound again.
    if (Data* row = ObjectToData_(data)) row->isChecked = true;
    AskForAll(*this);
}

void AuthorityExpandItem::SetUp() {
    RegisterOnDataChange({this, &AuthorityExpandItem::OnDataChange_});
    titleLabel_ = Child<ui::Label>("TitleLabel");
    expandBtnSprite_ = Child("ExpandButton/Icon");
    Child<ButtonEvent>("ExpandButton")->RegisterOnClickBtn({this, &AuthorityExpandItem::OnClickExpandBtn_});
}

void AuthorityExpandItem::OnDataChange_(std::any data, int) {
    const Data* row = Entry<Data>(data);
    if (!row) return;
    titleLabel_->SetText(Format::GetTextData(row->guildAuthorityData.m_DescriptionID));
    expandBtnSprite_->SetLocalEuler({0, 0, ArrowAngle(row->isExpand)});
}

void AuthorityExpandItem::OnClickExpandBtn_() {
    if (Data* row = Entry<Data>(data)) row->isExpand = !row->isExpand;
    AskForAll(*this);
}

void AuthorityItem::SetUp() {
    RegisterOnDataChange({this, &AuthorityItem::OnDataChange_});
    descriptionLabel_ = Child<ui::Label>("DescriptionLabel");
    leaderIcon_ = Child("LeaderIcon");
    chiefIcon_ = Child("ChiefIcon");
    memberIcon_ = Child("MemberIcon");
    bottomLine_ = Child("BottomLine");
}

void AuthorityItem::OnDataChange_(std::any data, int) {
    const Data* row = Entry<Data>(data);
    if (!row) return;
    const GuildAuthorityData& authority = row->guildAuthorityData;
    descriptionLabel_->SetText(Format::GetTextData(authority.m_DescriptionID));
    // A column's mark shows for the value 1 alone; other numbers hide it.
    leaderIcon_->SetActive(authority.m_Authority1 == 1);
    chiefIcon_->SetActive(authority.m_Authority2 == 1);
    memberIcon_->SetActive(authority.m_Authority3 == 1);
    bottomLine_->SetActive(row->showBottomLine);
}
