/*
 * Fills the pane for a space base from its object row, taking the texts from the game's text
 * table.
 */
#include "client/research/window/UI_Research_BuildSpace_Mod.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Research_BuildSpace_Mod);

namespace {

constexpr TextId kLevel{100006009};

}  // namespace

void UI_Research_BuildSpace_Mod::SetUp() {
    spaceIcon_ = Child<ui::Sprite>("SpaceInfo/Icon");
    spaceName_ = Child<ui::Label>("NameLabel");
    spaceDescription_ = Child<ui::Label>("DescriptionLabel");
}

void UI_Research_BuildSpace_Mod::SetData(const ObjectData& data) {
    // The pane may be filled before its parts are bound, so the name label serves as the mark that
    // SetUp has run.
    if (!spaceName_) SetUp();
    spaceName_->SetText(
        Format::Fill("{0} {1}", Format::Text(kLevel, data.m_LV), SysPlugin::Sys_GetTextData(data.m_NameID)));
    spaceDescription_->SetText(SysPlugin::Sys_GetTextData(data.m_DescriptionID));
}
