/*
 * Shows a technology that has reached its highest level. Init finds the nodes and connects the
 * clicks, and has to run before SetAllInfoByModule, which copies the ID and group from a tree
 * cell, rebuilds the buff list and opens the window. The stored group is what the info button
 * later passes on to open the level table.
 */
#include "client/research/tree/UI_TechMaxLV_Page.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/Tech_Buff_Module.h"
#include "client/research/tree/Tech_Module.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_TechMaxLV_Page);

namespace {

constexpr TextId kTitle{158};
constexpr float kLayoutDelay = 0.02f;

}  // namespace

void UI_TechMaxLV_Page::Init() {
    SetUp();
    AddClickBackgroundEvent({this, &UI_TechMaxLV_Page::Close});
    Title = Child<ui::Label>("Upgrade_window/Title");
    Tech_name = Child<ui::Label>("Upgrade_window/Tech_Mod/Tech_Name");
    Tech_img = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Img");
    Close_btn = Child("Upgrade_window/Close");
    Info_btn = Child("Upgrade_window/Info");
    Buff_Grid = Child("Upgrade_window/BuffGrid");
    ui::Listen(Close_btn).click = {this, &UI_TechMaxLV_Page::Close};
    ui::Listen(Info_btn).click = {this, &UI_TechMaxLV_Page::OnClickInfo};
    Title->SetText(Format::GetTextData(kTitle));
}

void UI_TechMaxLV_Page::OnClickInfo() {
    // The group is the one from the last SetAllInfoByModule. Without a tech window the click does
    // nothing.
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->OpenInfoTable(group);
}

void UI_TechMaxLV_Page::SetAllInfoByModule(const Ref<Tech_Module>& cell) {
    id = cell->TechID();
    group = cell->GetGroup();
    Tech_name->SetText(cell->GetTechName());
    // The entries of the technology shown before are dropped, or the new ones would be added to
    // them.
    DiscardChildren(Buff_Grid);
    // An ID without a record gives a default TechData, so the page still opens with the cell's
    // name.
    for (const int buff : TechnologyManager::GetTechDataByID(id).Or({}).m_TechBuff) {
        if (buff == 0) continue;
        const Ref<Node> made = Buff_Prefab->Clone(Buff_Grid);
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        made->GetComponent<Tech_Buff_Module>()->SetBuffText(TableValueFormat::_TableValueFormat_BuffData(
            buff, SysPluginBuff::FuncGameData_GetBuffData(buff).Or({}).m_DescriptionID));
    }
    // The grid is not laid out in this call but after a short delay, by which time the page has
    // been made active below.
    CallAfter(kLayoutDelay, &UI_TechMaxLV_Page::RePosBuffGrid);
    SetActive(true);
    PlayTweenWindow();
}

void UI_TechMaxLV_Page::RePosBuffGrid() {
    if (const Ref<ui::Grid> grid = Buff_Grid->GetComponent<ui::Grid>()) grid->Reposition();
}
