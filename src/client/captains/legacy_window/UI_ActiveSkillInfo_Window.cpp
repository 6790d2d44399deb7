/*
 * Lists the levels of a skill's group and moves a mark between them on taps. ObjInit has to bind
 * the widgets and load the row template before Init wires the close button and titles, and
 * InitTableBySkilldata comes last, because it adds rows to the list that Init has set up. The row
 * list and the current level are shared by building and tapping: level n sits at index n - 1, and
 * the current level tells which row to unmark.
 */
#include "client/captains/legacy_window/UI_ActiveSkillInfo_Window.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(SkillInfoWindow_LevelRow);
REGISTER_COMPONENT(UI_ActiveSkillInfo_Window, {"CloseWindow", &UI_ActiveSkillInfo_Window::CloseWindow});

namespace {

constexpr std::string_view kRowPath = "prefabs/Hero/Level_Row";

}  // namespace

void SkillInfoWindow_LevelRow::Init() {
    Level = Child<ui::Label>("Level");
    Select = Child("Select");
}

void SkillInfoWindow_LevelRow::SetLevel(int level) {
    Level->SetText(std::to_string(level));
}

void UI_ActiveSkillInfo_Window::ObjInit() {
    lv_req = Child<ui::Label>("OutLine/lv_req");
    target = Child<ui::Label>("OutLine/target");
    Damage = Child<ui::Label>("OutLine/Damage");
    Desc = Child<ui::Label>("OutLine/Desc");
    WindowTitle = Child<ui::Label>("OutLine/WindowTitle");
    Btn_close = Child("OutLine/Btn_close");
    lv_req_title = Child<ui::Label>("OutLine/lv_req_title");
    Target_title = Child<ui::Label>("OutLine/Target_title");
    Damage_title = Child<ui::Label>("OutLine/Damage_title");
    SkillInfo_title = Child<ui::Label>("OutLine/SkillInfo_title");
    Level_title = Child<ui::Label>("OutLine/Level_title");
    info_level_scroll = Child<SimpleScrollView>("Skillinfo_level_scroll");
    rowTemplate = LoadPart(kRowPath);
}

void UI_ActiveSkillInfo_Window::Init() {
    ui::Listen(Btn_close).click = {this, &UI_ActiveSkillInfo_Window::CloseWindow};
    InitAllDefaultTitle();
    // The list is set up before InitLevel clears it and adds rows.
    info_level_scroll->SetUp();
}

void UI_ActiveSkillInfo_Window::InitAllDefaultTitle() {
    lv_req_title->SetText(SysPlugin::Sys_GetTextData(579));
    Target_title->SetText(SysPlugin::Sys_GetTextData(730));
    Damage_title->SetText(SysPlugin::Sys_GetTextData(732));
    SkillInfo_title->SetText(SysPlugin::Sys_GetTextData(755));
    Level_title->SetText(SysPlugin::Sys_GetTextData(100006008));
}

std::string UI_ActiveSkillInfo_Window::GetTargetByType(int type) {
    switch (type) {
        case 1: return SysPlugin::Sys_GetTextData(134);
        case 2: return SysPlugin::Sys_GetTextData(143);
        case 3: return SysPlugin::Sys_GetTextData(135);
        case 4: return SysPlugin::Sys_GetTextData(136);
        // Types outside 1 to 4 use text id 0.
        default: return SysPlugin::Sys_GetTextData(0);
    }
}

// The window keeps its own copy of the skill. The marked level is held apart from it, since taps
// move the mark while the copy keeps the level it came with.
void UI_ActiveSkillInfo_Window::InitTableBySkilldata(const SkillData& skill) {
    skill_data = skill;
    curr_lv = skill.m_LV;
    InitLevel();
}

void UI_ActiveSkillInfo_Window::InitLevel() {
    // The row references go together with the items, so a second skill does not leave indexes
    // pointing at rows of the first.
    level_rows.clear();
    info_level_scroll->ClearAllItem();
    const Maybe<SkillData> highest = SysPluginData::GetSkillMaxLvData(skill_data.m_Group);
    // A group without a highest row gives zero levels and an empty list.
    const int levels = highest ? highest->m_LV : 0;
    for (int level = 1; level <= levels; ++level) {
        const Ref<Node> node = rowTemplate->Clone(info_level_scroll->GetNode());
        node->SetActive(true);
        const Ref<SkillInfoWindow_LevelRow> row = node->GetComponent<SkillInfoWindow_LevelRow>();
        // The level is captured by value, so each row reports its own number after the loop has
        // moved on.
        ui::Listen(node).click = {this, [this, level] { OnRowClick(level); }};
        // Binds the label and the mark that the next two calls use.
        row->Init();
        row->SetLevel(level);
        row->SetUnselect();
        level_rows.push_back(row);
        info_level_scroll->AddItem(node);
    }
    // Positions are worked out once, after the last row is in.
    info_level_scroll->TableReposition();
    // A level outside the group marks nothing.
    if (curr_lv >= 1 && curr_lv <= levels) level_rows.at(curr_lv - 1)->SetSelect();
}

void UI_ActiveSkillInfo_Window::OnRowClick(int level) {
    // The old level may lie outside the group, having come from the skill itself; then no row is
    // marked and there is nothing to clear. Clearing before marking also keeps the mark when the
    // same row is tapped twice: level 3 is cleared and set again at index 2.
    if (curr_lv >= 1 && curr_lv <= std::ssize(level_rows)) level_rows.at(curr_lv - 1)->SetUnselect();
    level_rows.at(level - 1)->SetSelect();
    curr_lv = level;
    (void)SysPluginData::GetSkillDataByGroupAndLv(skill_data.m_Group, level);
}
