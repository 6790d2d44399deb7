/*
 * Fills and lays out the table that lists the levels of one technology group with their buffs.
 * PopUp gathers the ids of the levels, throws away the rows of the previous opening and calls
 * SetData, which picks a column layout and clones a row for each level. SetData then starts
 * SetEnd, which lays the rows out a frame later and places the mark. SetUp has to run before
 * PopUp, because it looks up the labels, tables and scroll view that the rest uses unchecked.
 */
#include "client/research/BuffDetailInfoWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/guild/GuildManager.h"
#include "client/research/TechnologyManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(BuffDetailInfoWindow);

namespace {

constexpr TextId kLevel{100006008};
constexpr int kMostColumns = 3;
constexpr std::string_view kHead = "Window/Table_Info/Widget_Head";
constexpr std::string_view kRows = "Window/Table_Info/Widget_ScrollView/ScrollView/Table";

// For a guild technology the guild's own version of the row wins when there is one, and the common
// row stands in otherwise. An unknown id gives a default row.
TechData RowOf(int techId, bool isGuild) {
    const TechData row = TechnologyManager::GetTechDataByID(techId).Or({});
    return isGuild ? GuildManager::GetGuildTechInfo(row).techData.Or(row) : row;
}

// Counts the positive buff ids and caps the count at the three columns that the widest layout can
// show: {12, 40, 0} gives 2, and five positive ids give 3.
int BuffCount(const TechData& row) {
    int count = 0;
    for (const int buff : row.m_TechBuff) count += buff > 0 ? 1 : 0;
    return std::min(count, kMostColumns);
}

}  // namespace

void BuffDetailInfoWindow::SetUp() {
    TweenWindow::SetUp();
    GetOrAddComponent<NumberToString>()->ApplyTextIds();
    if (const Ref<Node> close = Find("Window/Static/btn_Close")) close->SetActive(false);
    _Table_Info = Child<ui::Table>("Window/Table_Info");
    _Table = Child<ui::Table>(kRows);
    _ScrollView = Child<ui::ScrollView>("Window/Table_Info/Widget_ScrollView/ScrollView");

    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("Window/TitleBg01");
    title->SetActive(true);
    title->SetUp();
    // Back is left without an action. The close button calls Return directly, so it does not pass
    // through OnClose.
    title->RegisterOnClickBackBtnCallback(nullptr);
    title->RegisterOnClickCloseBtnCallback({this, &BuffDetailInfoWindow::Return});

    _TitleLabel = Child<ui::Label>("Window/Label_Title");
    _TableInfoLabel = Child<ui::Label>("Window/Table_Info/Label");
    _Selected = Child("Window/Table_Info/Widget_ScrollView/ScrollView/Selected_A");
    _Selected->SetActive(false);
    _2ColumnsLvLabel = Child<ui::Label>(fmt::format("{}/2Columns_Widget_Head/SceneObject/Label_Lv", kHead));
    _3ColumnsLvLabel = Child<ui::Label>(fmt::format("{}/3Columns_Widget_Head/SceneObject/Label_Lv", kHead));
    _4ColumnsLvLabel = Child<ui::Label>(fmt::format("{}/4Columns_Widget_Head/SceneObject/Label_Lv", kHead));
    for (const Ref<ui::Label>& label : {_2ColumnsLvLabel, _3ColumnsLvLabel, _4ColumnsLvLabel})
        label->SetText(Format::GetTextData(kLevel));
    SetActive(false);
}

void BuffDetailInfoWindow::PopUp(int group, int selectTechID, const std::string& title, const std::string& desc) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    // Has to be cleared before SetData, which may close the window at once; the action of the
    // previous opener would otherwise run then.
    OnClickCancelBtn_ = nullptr;
    _SelectTechID = selectTechID;
    _TitleLabel->SetText(title);
    _TableInfoLabel->SetText(desc);
    _TableInfoLabel->SetActive(!desc.empty());
    _TechIdList.clear();
    for (const TechData& level : TechnologyManager::GetDataListByGroup(group)) {
        // Level 0 gets no row, so a player who is still at level 0 gets no mark either.
        if (level.m_LV != 0) _TechIdList.push_back(level.m_ID);
    }
    for (const Ref<Node>& row : _TechInfoList) {
        if (row) Discard(row);
    }
    _TechInfoList.clear();
    SetData();
    // SetData closes the window when no level has a buff, and a hidden window must not play its
    // opening.
    if (IsActive()) PlayTweenWindow();
}

void BuffDetailInfoWindow::SetData() {
    int columns = 0;
    TechData counted;
    // The first level that has a buff decides the columns of the whole table, and counted keeps
    // its row for the headings below.
    for (const int id : _TechIdList) {
        counted = RowOf(id, _isGuild);
        columns = BuffCount(counted);
        if (columns != 0) break;
    }
    // Also reached with an empty list of levels, since the loop above then never runs. OnClose
    // hides the window, which is how PopUp and its caller learn that there is nothing to show.
    if (columns == 0) {
        Msg::Show(std::string("BuildTable.m_BuildBuffType is empty"));
        return OnClose();
    }

    const Ref<Node> head = Child(kHead);
    // The previous opening may have left the heading of another column count visible, so all the
    // children go dark before the background and the one wanted heading come back.
    for (const Ref<Node>& child : head->Children()) child->SetActive(false);
    head->Child("Bg")->SetActive(true);
    // The level number takes a column of its own: two buffs give "3Columns", and so the nodes
    // 3Columns_Widget_Head and 3Columns_Widget_ObjectA.
    const std::string kind = fmt::format("{}Columns", columns + 1);
    const Ref<Node> columnHead = head->Child(kind + "_Widget_Head");
    const Ref<Node> rowTemplate = Child(fmt::format("{}/{}_Widget_ObjectA", kRows, kind));
    columnHead->SetActive(true);

    for (int column = 1; column <= columns; ++column) {
        const int buff = counted.m_TechBuff.at(column - 1);
        const Maybe<BuffData> data = SysPluginBuff::FuncGameData_GetBuffData(buff);
        std::string text;
        if (!data) {
            text = Format::Fill("Empty BuffData:{0}", _TechIdList.at(column - 1));
        } else if (_isGuild) {
            // A guild heading takes its name from the technology whose id is one below the counted
            // row; other headings use the name of the buff itself.
            text = SysPlugin::Sys_GetTextData(TechnologyManager::GetTechDataByID(counted.m_ID - 1).Or({}).m_NameID);
        } else {
            text = SysPlugin::Sys_GetTextData(data->m_NameID);
        }
        columnHead->Child<ui::Label>(fmt::format("SceneObject/Label_Column{}", column))->SetText(text);
    }

    const float width = _ScrollView->GetPanel()->Size().x;
    _isSelected = false;
    float sum = 0;
    for (const int id : _TechIdList) {
        const Maybe<TechData> level = TechnologyManager::GetTechDataByID(id);
        if (!level) continue;
        const Ref<Node> row = rowTemplate->Clone(_Table->GetNode());
        PlaceUnder(row, nullptr);
        // SetEnd finds the row again by this name, so it has to stay the plain technology id.
        row->SetName(std::to_string(id));
        row->Child<ui::Label>("Label_Lv")->SetText(std::to_string(level->m_LV));
        row->SetActive(true);
        if (const Ref<ui::Widget> widget = row->GetComponent<ui::Widget>()) sum += widget->Size().x;
        _TechInfoList.push_back(row);
        for (int column = 1; column <= columns; ++column) {
            const int buff = level->m_TechBuff.at(column - 1);
            const Maybe<BuffData> data = SysPluginBuff::FuncGameData_GetBuffData(buff);
            // A column whose buff has no data shows the description of the level instead of a
            // formatted value.
            row->Child<ui::Label>(fmt::format("Label_Column{}", column))
                ->SetText(data ? TableValueFormat::_TableValueFormat_BuffData(buff, data->m_DescriptionID)
                               : SysPlugin::Sys_GetTextData(level->m_DescriptionID));
        }
        // Tells SetEnd that the requested technology has a row in this table; without one no mark
        // is shown.
        if (level->m_ID == _SelectTechID) _isSelected = true;
    }
    _Selected->SetActive(false);
    Start(SetEnd(sum > width));
}

// Finishes the layout once the new rows have had a frame to settle. Despite its name, a true
// isLock leaves the scroll view enabled, and false switches it off at the end of the frame, after
// the position has been reset.
Task BuffDetailInfoWindow::SetEnd(bool isLock) {
    co_await Wait::Frame();
    _Table->SetEnabled(true);
    _Table->Reposition();
    _Table_Info->SetEnabled(true);
    _Table_Info->Reposition();
    _ScrollView->ResetPosition();
    if (const Maybe<TechData> selected = TechnologyManager::GetTechDataByID(_SelectTechID)) {
        // A guild technology is marked at the requested level itself, any other at the level that
        // the player now holds in the group.
        const Maybe<TechData> current =
            GuildManager::IsGuildTech(selected)
                ? selected
                : TechnologyManager::Instance().GetCurrentLevelTechDataByGroup(selected->m_Group);
        const Ref<Node> row = current ? _Table->Find(std::to_string(current->m_ID)) : nullptr;
        if (row && _isSelected) {
            _Selected->SetActive(true);
            // Copies the position of the row, so it has to come after the table has been
            // repositioned.
            _Selected->SetPosition(row->Position());
        }
    }
    co_await Wait::EndOfFrame();
    _ScrollView->SetEnabled(isLock);
}

void BuffDetailInfoWindow::Return() {
    OnClickCancelBtn_.CallOnce();
    SetActive(false);
}

// Goes on to Return, so closing through the base window also runs the cancel action.
void BuffDetailInfoWindow::OnClose() {
    TweenWindow::OnClose();
    Return();
}
