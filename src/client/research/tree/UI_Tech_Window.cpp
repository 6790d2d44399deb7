/*
 * Fills the technology pop-up and carries its clicks to the technology code. SetAllInfoByModule
 * starts from a tree cell, finds the player's row of the cell's group or else the group's first
 * level, and hands it to SetAllInfo, which draws the buffs, the requirements, the time and the
 * price. The level being described comes from the ids given to SetTechID, so these have to be set
 * first. A click does not use those ids: LevelToResearch looks the level up again from the group.
 * Requirement rows and button colors share the two lists of unmet buildings and technologies.
 */
#include "client/research/tree/UI_Tech_Window.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/research/tree/Tech_Buff_Module.h"
#include "client/research/tree/Tech_Module.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_Tech_Window);

namespace {

constexpr TextId kResearch{151};
constexpr TextId kQuick{153};
// Seconds between filling a grid and laying it out.
constexpr float kLayoutDelay = 0.02f;
// These three have no texts of their own yet.
constexpr TextId kAtTop{955000120}, kFrontUnmet{955000121}, kNotSent{955000122};

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

// Reads the digits at the start, so "12/30" gives 12. Text that does not begin with a number, or a
// number too large for an int, leaves the 0.
int LeadingNumber(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Sets the clicks and the look of a technology whose prerequisites are met; FrontCheck changes the
// colors later. The price stays empty here because it depends on the technology, and SetAllInfo
// fills it in.
void UI_Tech_Window::Init() {
    Research_btn->SetUp();
    Research_btn->OnClickBtn = {this, &UI_Tech_Window::UpgradeClick};
    Research_btn->SetMode(ButtonEnum::TEXT);
    Research_btn->SetStatus(ButtonEnum::BLUE);
    Research_btn->SetLeftText(Format::GetTextData(kResearch));
    Research_btn->SetRightText("");
    QuickResearch_btn->SetUp();
    QuickResearch_btn->OnClickBtn = {this, &UI_Tech_Window::QuickResearchClick};
    QuickResearch_btn->SetMode(ButtonEnum::ICON);
    QuickResearch_btn->SetStatus(ButtonEnum::GREEN);
    QuickResearch_btn->SetIconByResType(ResourceType::CREDIT);
    QuickResearch_btn->SetIconNumber("");
    QuickResearch_btn->SetIconText(Format::GetTextData(kQuick));
    ui::Listen(Info_btn).click = {this, &UI_Tech_Window::OnClickInfo};
    SetUp();
    AddClickBackgroundEvent({this, &UI_Tech_Window::OnClickBackground});
}

// Either id may be 0: no current level makes each buff count as new, and no next level makes
// SetAllInfo describe the current one.
void UI_Tech_Window::SetTechID(int cur, int next) {
    cur_techid = cur;
    next_techid = next;
}

void UI_Tech_Window::SetAllInfoByModule(const Ref<Tech_Module>& cell) {
    id = cell->TechID();
    Tech_name->SetText(cell->GetTechName());
    const std::string& levelText = cell->GetLevelText();
    Level->SetText(levelText);
    progress->SetFillAmount(cell->GetProgress());

    // The cell's text has the form "held/top". "3/10" gives 3 and 4 for the two labels, while
    // "10/10" gives a dash for both. Without a slash the top is empty and never equals the number,
    // so the text counts as below the top.
    const size_t slash = levelText.find('/');
    const std::string held = levelText.substr(0, slash);
    const std::string top = slash == std::string::npos ? std::string() : levelText.substr(slash + 1);
    const int level = LeadingNumber(held);
    const bool atTop = std::to_string(level) == top;
    CurrentLV->SetText(atTop ? "-" : held);
    NextLV->SetText(atTop ? "-" : std::to_string(level + 1));

    _group = cell->GetGroup();
    // A row found here means the player already holds a level of the group. Otherwise the first
    // level stands in for it, and the level text is corrected below.
    if (const Maybe<TechData> row = TechnologyManager::Instance().SelfDataByGroup(_group)) return SetAllInfo(*row);
    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(_group);
    if (!first) return;
    SetAllInfo(*first);
    // SetAllInfo has just written the first level's own number, which the player does not hold
    // yet. Only the part after the slash is kept, so "1/10" becomes "0/10".
    const std::string& filled = Level->Text();
    const size_t mark = filled.find('/');
    Level->SetText("0/" + (mark == std::string::npos ? std::string() : filled.substr(mark + 1)));
}

void UI_Tech_Window::SetAllInfo(const TechData& row) {
    TechnologyManager& manager = TechnologyManager::Instance();
    // GetTechGroupLv hands back both ends of the range; only the highest is used, as the part
    // after the slash.
    int lowest = 0;
    int highest = 0;
    TechnologyManager::GetTechGroupLv(row.m_Group, lowest, highest);
    Level->SetText(fmt::format("{}/{}", row.m_LV, highest));
    Tech_name->SetText(SysPlugin::Sys_GetTextData(row.m_NameID));
    const bool atTop = manager.CheckMaxLV(row.m_Group);
    // At the top level there is nothing left to research, so both buttons, the time and its
    // caption go. They are switched back on for other technologies because the window is reused.
    for (const Ref<Node>& part :
         {QuickResearch_btn->GetNode(), Research_btn->GetNode(), Research_Time->GetNode(), NeedText}) {
        part->SetActive(!atTop);
    }
    const Maybe<TechData> shown = TechnologyManager::GetTechDataByID(next_techid != 0 ? next_techid : cur_techid);
    // Without a row the name and level above are already updated, but the buffs, requirements,
    // time and price keep their former content.
    if (!shown) return;
    BuffInit(*shown);
    // Has to come before ConditionInit, which reads the unmet lists to mark its rows.
    FrontCheck();
    ConditionInit(*shown);
    Research_Time->SetText(Format::ConvertToTimeFormat(shown->m_ProTime));
    QuickResearch_btn->SetIconNumber(std::to_string(SysPluginTech::GetTechResearchSpeedDoneCost(shown->m_ID)));
}

void UI_Tech_Window::BuffInit(const TechData& shown) {
    DiscardChildren(Buff_Grid);
    const TechData current = TechnologyManager::GetTechDataByID(cur_techid).Or({});
    for (int index = 0; index < engine::Count(shown.m_TechBuff); ++index) {
        const int buff = shown.m_TechBuff.at(index);
        if (buff == 0) continue;
        const Ref<Node> made = Buff_Prefab->Clone(Buff_Grid);
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        const Ref<Tech_Buff_Module> row = made->GetComponent<Tech_Buff_Module>();
        row->SetBuffText(TableValueFormat::_TableValueFormat_BuffData(
            buff, SysPluginBuff::FuncGameData_GetBuffData(buff).Or({}).m_DescriptionID));
        // Buffs are compared slot by slot. With current buffs 5 and 0 and shown buffs 6 and 7, the
        // first slot is marked improved and the second new. An unchanged id gets no mark.
        const int before = current.m_TechBuff.at(index);
        if (cur_techid == 0 || before == 0) {
            row->SetNewBuff();
        } else if (before != buff) {
            row->SetImproveBuff();
        }
    }
    CallAfter(kLayoutDelay, &UI_Tech_Window::RePosGrids);
}

// Uses no result from the two checks: the verdict is whether the lists behind SetUnpassBuildList
// and SetUnpassTechList are still empty afterwards. They are cleared first so that entries of the
// technology shown before cannot gray out this one. Missing resources play no part here.
void UI_Tech_Window::FrontCheck() {
    unpassfront_build.clear();
    unpassfront_tech.clear();
    // Relies on the levels of a technology having consecutive ids: for id 1203 the level checked
    // is 1204. An id of 0 means no level is held, so the first of the group is checked.
    int target = id + 1;
    if (id == 0) target = TechnologyManager::GetTechFirstLvDataByGroup(_group).Or({}).m_ID;
    TechnologyManager::IsCanResearchByTech(target);
    TechnologyManager::IsCanResearchByBuild(target);
    unpassfront_build.empty() && unpassfront_tech.empty() ? SetBtnPass() : SetBtnUnpass();
}

void UI_Tech_Window::SetBtnPass() {
    QuickResearch_btn->SetStatus(ButtonEnum::GREEN);
    QuickResearch_btn->SetIconByResType(ResourceType::CREDIT);
    Research_btn->SetStatus(ButtonEnum::BLUE);
}

// Changes the status only. The click handlers from Init stay assigned, and they ask
// CheckPreparation again before sending anything.
void UI_Tech_Window::SetBtnUnpass() {
    QuickResearch_btn->SetStatus(ButtonEnum::GRAY);
    Research_btn->SetStatus(ButtonEnum::GRAY);
}

void UI_Tech_Window::ConditionInit(const TechData& shown) {
    DiscardChildren(Con_Scroll_Grid);
    // Builds the part common to the three kinds of requirement and returns the row, so that the
    // caller can add a jump or an icon.
    const auto addRow = [this](std::string_view text, TechCondition kind, bool met) {
        const Ref<Node> made = Con_Prefab->Clone(Con_Scroll_Grid);
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        const Ref<Condition_Module> row = made->GetComponent<Condition_Module>();
        row->Init();
        row->SetTechCondition(kind);
        row->SetConditionName(text);
        met ? row->SetStatusPass() : row->SetStatusUnPass();
        return row;
    };
    for (const int build : shown.m_FrontBuildID) {
        if (build == 0) continue;
        const BuildData data = SysPluginHome::GetBuildData(build).Or({});
        const Ref<Condition_Module> row =
            addRow(Format::Text(LevelMarks::kNamedLevelMark, SysPlugin::Sys_GetTextData(data.m_NameID), data.m_BuildLV),
                   TechCondition::Build, !Contains(unpassfront_build, build));
        // The id is captured by value because the callback runs long after the loop has ended.
        if (row->Go_btn->IsActive())
            row->OnClickGotoCallback = {this, [this, build](int, int) { GotoBuilding(build); }};
    }
    for (const int tech : shown.m_FrontTechID) {
        if (tech == 0) continue;
        const TechData data = TechnologyManager::GetTechDataByID(tech).Or({});
        const Ref<Condition_Module> row =
            addRow(Format::Text(LevelMarks::kNamedLevelMark, SysPlugin::Sys_GetTextData(data.m_NameID), data.m_LV),
                   TechCondition::Tech, !Contains(unpassfront_tech, tech));
        // The tree opens its window by group, so the group is captured and not the id of the
        // required level.
        const int group = data.m_Group;
        if (row->Go_btn->IsActive())
            row->OnClickGotoCallback = {this, [group](int, int) {
                                            if (UI_Tech_Mgr::instance)
                                                UI_Tech_Mgr::instance->OpenTechWindowByTechGroup(group);
                                        }};
    }
    for (int index = 0; index < engine::Count(shown.m_TechCostType); ++index) {
        const int type = shown.m_TechCostType.at(index);
        if (type == 0) continue;
        const int have = SysPluginResource::Instance()->GetResourceValue(type);
        // Cost types and values are parallel arrays: the same index names a resource and its
        // amount.
        const int need = shown.m_TechCostValue.at(index);
        const std::string haveText = Format::ValueFormat(have);
        const std::string needText = Format::ValueFormat(need);
        const bool met = have >= need;
        // Having exactly the amount counts as met. With 500 of 300 the whole text takes the pass
        // color; with 100 of 300 only the 100 takes the unpass color and "/300" keeps the other.
        // Each "[-]" ends the color opened before it.
        const std::string text = met ? fmt::format("{}{}/{}[-]", pass_color, haveText, needText)
                                     : fmt::format("{}{}[-]{}/{}[-]", unpass_color, haveText, pass_color, needText);
        addRow(text, TechCondition::Resource, met)->SetIcon(ResourceType::GetSpriteName(type));
    }
    CallAfter(kLayoutDelay, &UI_Tech_Window::RePosGrids);
}

void UI_Tech_Window::RePosGrids() {
    for (const Ref<Node>& holder : {Buff_Grid, Con_Scroll_Grid}) {
        // A holder without a Grid component is passed over.
        if (const Ref<ui::Grid> grid = holder->GetComponent<ui::Grid>()) grid->Reposition();
    }
}

Maybe<TechData> UI_Tech_Window::LevelToResearch() const {
    const Maybe<TechData> held = TechnologyManager::Instance().SelfDataByGroup(_group);
    return held ? TechnologyManager::GetNextLevelData(held->m_ID)
                : TechnologyManager::GetTechFirstLvDataByGroup(_group);
}

// Looks the level up at the moment of the click, then stops at the first obstacle with its own
// message: no level left, prerequisites unmet, or request not sent. The timer starts only after
// TechResearch has succeeded.
void UI_Tech_Window::UpgradeClick() {
    const Maybe<TechData> level = LevelToResearch();
    if (!level) return Msg::Show(Format::GetTextData(kAtTop));
    if (!TechnologyManager::CheckPreparation(level->m_ID)) return Msg::Show(Format::GetTextData(kFrontUnmet));
    if (!TechnologyManager::TechResearch(level->m_ID)) return Msg::Show(Format::GetTextData(kNotSent));
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->SetTimer(level->m_ProTime, level->m_ID);
}

// Same checks as UpgradeClick, but no timer is started, since the research is finished at once.
void UI_Tech_Window::QuickResearchClick() {
    const Maybe<TechData> level = LevelToResearch();
    if (!level) return Msg::Show(Format::GetTextData(kAtTop));
    if (!TechnologyManager::CheckPreparation(level->m_ID)) return Msg::Show(Format::GetTextData(kFrontUnmet));
    if (!TechnologyManager::TechQuickResearch(level->m_ID)) Msg::Show(Format::GetTextData(kNotSent));
}

void UI_Tech_Window::OnClickInfo() {
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->OpenInfoTable(_group);
}

void UI_Tech_Window::OnClickBackground() {
    SetActive(false);
    // The flag is static and outlives the window, so it has to be reset along with hiding it.
    TechnologyManager::isTechWindowOpen = false;
}

// Drops the rows whenever the window is disabled; the next SetAllInfo builds them anew from the
// prefabs.
void UI_Tech_Window::OnDisabled() {
    TweenWindow::OnDisabled();
    DiscardChildren(Con_Scroll_Grid);
    DiscardChildren(Buff_Grid);
}

// The camera and the home may be absent and are then skipped, but FlowMgr has to exist.
void UI_Tech_Window::GotoBuilding(int buildID) {
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
    if (MyHome::instance) MyHome::instance->CloseBuildingMenu();
    FlowMgr::instance->GotoBuildingInfo(buildID, FlowMgr::EnterInfo);
}

std::string UI_Tech_Window::GetNameByBuildID(int buildID) {
    return SysPlugin::Sys_GetTextData(SysPluginHome::GetBuildData(buildID).Or({}).m_NameID);
}
