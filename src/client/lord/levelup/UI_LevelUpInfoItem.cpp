/*
 * Fills the rows of a level-up panel: gain rows that show one number, and buff rows that show a
 * name and, once one is set, a value. SetUp has to run first, because it finds the labels the
 * setters write to; a setter whose label is absent does nothing.
 */
#include "client/lord/levelup/UI_LevelUpInfoItem.h"

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_CombatPowerLevelUpInfoItem);
REGISTER_COMPONENT(UI_ActivePowerLevelUpInfoItem);
REGISTER_COMPONENT(UI_KillPointLevelUpInfoItem);
REGISTER_COMPONENT(UI_CenterAdminLevelUpInfoItem);
REGISTER_COMPONENT(UI_VIPLevelUpInfoItem);

namespace {

constexpr TextId kGain{100002007};

}  // namespace

void UI_LevelUpInfoItem::SetUp() {
    valueLabel_ = Find<ui::Label>("Label");
}

void UI_LevelUpInfoItem::SetValue(int value) {
    if (valueLabel_) valueLabel_->SetText(Format::Text(kGain, Format::LongValueFormat(value)));
}

void UI_LevelUpBuffItem::SetUp() {
    infoLabel_ = Find<ui::Label>("InfoLabel");
    valueLabel_ = Find<ui::Label>("ValueLabel");
    if (valueLabel_) valueLabel_->SetActive(false);
}

void UI_LevelUpBuffItem::SetBuffName(const std::string& name) {
    if (!infoLabel_) return;
    // The first word plain and the rest in colour: "Free [colour]Finish Time[-]", every word of a long name kept.
    const size_t space = name.find(' ');
    // "Finish" has no space and "Free " has nothing after it: both are shown plain, so no empty
    // pair of colour tags is written.
    if (space == std::string::npos || space + 1 >= name.size()) return infoLabel_->SetText(name);
    infoLabel_->SetText(fmt::format("{} [{}]{}[-]", name.substr(0, space), NameColour(), name.substr(space + 1)));
}

void UI_LevelUpBuffItem::SetBuffText(const std::string& text) {
    if (!valueLabel_) return;
    // SetUp hid this label, so a row that is never given a value shows none.
    valueLabel_->SetActive(true);
    valueLabel_->SetText(" " + Format::Text(kGain, text));
}
