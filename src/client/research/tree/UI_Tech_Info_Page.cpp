/*
 * Builds the level table of a technology group. Init finds the window's parts once.
 * InitTableByGroup then discards the old rows, clones one row per level, marks the level the
 * player holds and opens the window. Close hides it and discards the row nodes.
 */
#include "client/research/tree/UI_Tech_Info_Page.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/research/TechnologyManager.h"
#include "client/research/tree/Tech_Info_Row.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_Tech_Info_Page);

namespace {

constexpr TextId kTableTitle{276};

}  // namespace

void UI_Tech_Info_Page::Init() {
    SetUp();
    AddClickBackgroundEvent({this, &UI_Tech_Info_Page::Close});
    close_btn = Child("Info_Window/Close_btn");
    title = Child<ui::Label>("Info_Window/Title");
    table_title = Child<ui::Label>("Info_Window/Table_Title");
    rate_title_list.clear();
    for (int index = 0; index < 3; ++index)
        rate_title_list.push_back(Child<ui::Label>(fmt::format("Info_Window/Table_Rate_Title{}", index)));
    row_table = Child<ui::Table>("Info_Window/Scroll View/Table");
    ui::Listen(close_btn).click = {this, &UI_Tech_Info_Page::Close};
    table_title->SetText(Format::GetTextData(kTableTitle));
}

void UI_Tech_Info_Page::InitTableByGroup(int group) {
    // The row list and the row nodes are emptied together, so that an index in row_list keeps
    // matching a line of the table.
    row_list.clear();
    DiscardChildren(row_table->GetNode());
    const std::vector<TechData> levels = TechnologyManager::GetDataListByGroup(group);
    // A group without levels leaves the table empty, and this call does not open the page.
    if (levels.empty()) return;
    title->SetText(SysPlugin::Sys_GetTextData(levels.front().m_NameID));
    // The column headings are taken from the last level in the list.
    const TechData& top = levels.back();
    for (int index = 0; index < engine::Count(rate_title_list); ++index) {
        const int buff = top.m_TechBuff.at(index);
        if (buff == 0) continue;
        rate_title_list.at(index)->SetText(
            SysPlugin::Sys_GetTextData(SysPluginBuff::FuncGameData_GetBuffData(buff).Or({}).m_NameID));
    }
    for (const TechData& level : levels) {
        const Ref<Node> made = row_prefab->Clone(row_table->GetNode());
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        const Ref<Tech_Info_Row> row = made->GetComponent<Tech_Info_Row>();
        // The row finds its labels in Init, so this must come before SetByTechdata writes to them.
        row->Init();
        row->SetByTechdata(level);
        row_list.push_back(row);
    }
    const int held = TechnologyManager::Instance().SelfLevelByGroup(group);
    // Level 1 is row 0, so a held level of 3 marks row_list.at(2). This relies on the list running
    // upwards from level 1. Level 0 marks nothing, and the upper bound keeps at() within the list.
    if (held >= 1 && held <= engine::Count(row_list)) row_list.at(held - 1)->SetCurrent();
    row_table->Reposition();
    SetActive(true);
    PlayTweenWindow();
}

// The ID of any level opens the table of its whole group.
void UI_Tech_Info_Page::InitTableByID(int ID) {
    InitTableByGroup(TechnologyManager::GetGroupByID(ID));
}

void UI_Tech_Info_Page::Close() {
    SetActive(false);
    // With no rows made, row_table is not touched. The list itself keeps its entries until the
    // next InitTableByGroup clears it.
    if (!row_list.empty()) DiscardChildren(row_table->GetNode());
}
