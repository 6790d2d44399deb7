/*
 * Fills the pane for a home building with the name and description from its row.
 */
#include "client/research/window/UI_Research_HomeBuild_Mod.h"

#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Research_HomeBuild_Mod);

void UI_Research_HomeBuild_Mod::SetUp() {
    talentBg_ = Child<ui::Sprite>("TalentInfo/Bg2");
    talentIcon_ = Child<ui::Sprite>("TalentInfo/Icon");
    talentName_ = Child<ui::Label>("NameLabel");
    talentDescription_ = Child<ui::Label>("DescriptionLabel");
}

void UI_Research_HomeBuild_Mod::SetData(const BuildData& data, int, int) {
    // An unbound name label means SetUp hasn't run yet; without this the lines below would use
    // empty references.
    if (!talentName_) SetUp();
    talentName_->SetText(Format::GetTextData(data.m_NameID));
    talentDescription_->SetText(Format::GetTextData(data.m_DescriptionID));
}
