/*
 * Fills one scroll table from either of two sources: the rows of a building type, or the shield's
 * buffs by level. ShowLevels and ShowShieldLevels store what was asked and then call SetUp, which
 * looks up the nodes and ends in InitSet, where the stored page decides what is built. Rows are
 * clones of a template picked by column count, and each is named by its number so that the marker
 * can find it after the layout. The levels page sets its scroll position at the end of the frame,
 * the shield page at once.
 */
#include "client/home/panels/Building_Info.h"

#include <fmt/format.h>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/BuildType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Building_Info);

namespace {

constexpr TextId kTitle{100002011};
constexpr TextId kLevel{100006008};
constexpr TextId kPower{101000025};
constexpr TextId kBonus{596};
constexpr TextId kShieldTitle{200040003};
constexpr TextId kShieldLevel{101000034};
constexpr TextId kShieldDuration{200040009};
/// In place of the bonus column's own id, which names a ship here.
constexpr TextId kShieldBonus{200040010};
constexpr TextId kShieldHint{200040008};
constexpr TextId kShieldBonusValue{503100000};
constexpr TextId kGetShield{200040011};
/// The scroll area of the shield page gives up the room of the button under it.
constexpr float kShieldScrollHeight = 392;
/// The defence centre's second buff is not tabled.
constexpr int kDefenceCentre = 102;
constexpr int kFirstShieldLevel = 10;
constexpr int kLastShieldLevel = 25;
// The shield's buff row is this plus the level: level 10 reads row 1010 and level 25 reads row
// 1025.
constexpr int kShieldRows = 1000;
// Both limits count the level column too, so a table has one to five value columns.
constexpr int kFewestColumns = 2;
constexpr int kMostColumns = 6;
// Below this level the list stays at its top: level 5 resets the scroll, while level 6 of 25 rows
// goes to 0.24.
constexpr int kFirstScrolledLevel = 6;
// Narrow enough to open beside its button on the smallest screen.
constexpr float kHintWidth = 560;

// Heads and row templates share this naming, so 3 and "Head" give "3Columns_Widget_Head". A column
// count without such a child in the scene must not get this far.
std::string Layout(int columns, std::string_view part) {
    return fmt::format("{}Columns_Widget_{}", columns, part);
}

/// Whether a bonus buff is tabled.
bool ShowsBonus(const BuildData& row, int entry) {
    // Both arrays must have the entry, as at() checks its index. The id alone is not enough: a
    // display value of 0 keeps the bonus out of the table.
    return row.m_BuildBuffTypePlus.at(entry) > 0 && row.m_BuildBuffIDisplay.at(entry) != 0;
}

std::string BuffValue(int buffId) {
    // An id without a buff row gives an empty text, so the cell is blank and the rest of the row
    // still fills.
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    return buff ? TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID) : "";
}

/// A milestone's bonus, named, as its value alone does not say which of the columns it raises.
std::string BonusText(int buffId) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    // Without a name there is nothing to put in front, and for an unknown id BuffValue gives the
    // empty text.
    if (!buff || buff->m_NameID == 0) return BuffValue(buffId);
    return Format::GetTextData(TextId{buff->m_NameID}) + " " + BuffValue(buffId);
}

}  // namespace

void Building_Info::ShowLevels(int buildingRowId) {
    // Page and row are stored before SetUp, because SetUp runs straight through to InitSet, which
    // reads both.
    m_Page = Page::Levels;
    m_BuildingRowId = buildingRowId;
    SetUp();
}

void Building_Info::ShowShieldLevels(Action<> openShieldItems) {
    m_Page = Page::ShieldLevels;
    // Stored before SetUp, as InitBuff tests it to decide whether the button to the shield items
    // appears.
    m_OpenShieldItems = std::move(openShieldItems);
    SetUp();
}

void Building_Info::SetUp() {
    TweenWindow::SetUp();
    m_NumberToString = GetComponent<NumberToString>();
    if (!m_NumberToString) m_NumberToString = GetNode()->AddComponent<NumberToString>();
    m_TitleCtrl = Child<UITitleBgCtrl>("Window/TitleBg01");
    m_Panel = GetComponent<ui::Panel>();
    m_TableInfo = Child<ui::Table>("Window/Table_Info");
    m_ScrollView = Child<ui::ScrollView>("Window/Table_Info/Widget_ScrollView/ScrollView");
    m_Table = Child<ui::Table>("Window/Table_Info/Widget_ScrollView/ScrollView/Table");
    // These three labels are those of the three-column head, which is the one the shield page
    // shows. The levels page finds its own head by column count in InitSet.
    const Ref<Node> head = Child(fmt::format("Window/Table_Info/Widget_Head/{}/SceneObject", Layout(3, "Head")));
    m_Column01Label = head->Child<ui::Label>("Label_Lv");
    m_Column02Label = head->Child<ui::Label>("Label_Column1");
    m_Column03Label = head->Child<ui::Label>("Label_Column2");
    m_CloneUnitA = m_Table->Child(Layout(kFewestColumns, "ObjectA"));
    m_CloneUnitB = m_Table->Child(Layout(kFewestColumns, "ObjectB"));
    m_BuffHint = Child("Window/BtnInfo");
    m_ShieldItems = Child("Window/BtnShieldItems");

    m_TitleCtrl->SetActive(true);
    m_TitleCtrl->SetUp();
    // The back button gets no callback; leaving goes through the close button.
    m_TitleCtrl->RegisterOnClickBackBtnCallback(nullptr);
    m_TitleCtrl->RegisterOnClickCloseBtnCallback({this, &Building_Info::OnClickCloseBtn});
    // Both buttons start hidden and InitBuff alone brings them back, so the levels page stays
    // without them.
    m_BuffHint->SetActive(false);
    m_ShieldItems->SetActive(false);
    // It may open over a page that is open already.
    FlowMgr::RefreshDepth(GetNode());
    // Has to come last, since it uses the nodes found above and may already close the window.
    InitSet();
}

int Building_Info::BuffOfColumn(const BuildData& row, int column) {
    // Columns count from 1 and entries from 0. Normally column 2 reads entry 1; for type 102
    // column 1 reads entry 0 and column 2 reads entry 2, which steps over entry 1.
    const int entry = row.m_BuildType == kDefenceCentre && column > 1 ? column : column - 1;
    return row.m_BuildBuffType.at(entry);
}

void Building_Info::ShowHeader(int columns) {
    const Ref<Node> head = Child("Window/Table_Info/Widget_Head");
    // Hides the heads of all column counts first, so that just the background and the wanted one
    // remain.
    for (const Ref<Node>& child : head->Children()) child->SetActive(false);
    head->Child("Bg")->SetActive(true);
    head->Child(Layout(columns, "Head"))->SetActive(true);
}

void Building_Info::InitSet() {
    if (m_Page == Page::ShieldLevels) return InitBuff();
    // A row id of 0 or less is not looked up. The window then still opens and plays its tween, but
    // with no rows.
    const Maybe<BuildData> shown =
        m_BuildingRowId > 0 ? SysPluginHome::GetBuildData(m_BuildingRowId) : Maybe<BuildData>{};
    if (shown) {
        m_TitleCtrl->SetTitleText(
            Format::Text(kTitle, Format::GetTextData(kLevel), shown->m_BuildLV, Format::GetTextData(shown->m_NameID)));
        // Entries of 0 are empty places, so only positive ids count towards the columns.
        const int buffs =
            static_cast<int>(std::ranges::count_if(shown->m_BuildBuffType, [](int id) { return id > 0; }));
        if (buffs == 0) {
            Msg::Show("buildData.m_BuildBuffType is empty");
            return OnClickCloseBtn();
        }
        // One column for each buff and one for the combat power. Three buffs make four value
        // columns, but three for type 102, which leaves one buff out.
        const int valueColumns = shown->m_BuildType == kDefenceCentre ? buffs : buffs + 1;
        const int columns = valueColumns + 1;
        // Checked before ShowHeader, which looks up a child by this count.
        if (columns < kFewestColumns || columns > kMostColumns) {
            Msg::Show("buildData.m_BuildBuffType is empty");
            return OnClickCloseBtn();
        }
        ShowHeader(columns);
        const Ref<Node> header =
            Child(fmt::format("Window/Table_Info/Widget_Head/{}/SceneObject", Layout(columns, "Head")));
        header->Child<ui::Label>("Label_Lv")->SetText(Format::GetTextData(kLevel));
        for (int column = 1; column <= valueColumns; ++column) {
            const Ref<ui::Label> label = header->Child<ui::Label>(fmt::format("Label_Column{}", column));
            if (column == valueColumns) {
                label->SetText(Format::GetTextData(kPower));
                continue;
            }
            const int buffId = BuffOfColumn(*shown, column);
            const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
            // An unknown buff puts its id in the head, so the bad table entry can be read off the
            // screen.
            label->SetText(buff ? Format::GetTextData(buff->m_NameID) : fmt::format("Empty BuffData:{}", buffId));
        }
        // Row 207 gives 207 / 50 = 4 and a first id of 201, and the loop runs to 249. The multiple
        // of 50 itself would be level 0 and is left out.
        const int first = (m_BuildingRowId / _BuildData_Section) * _BuildData_Section + 1;
        for (int id = first; id < first + _BuildData_Section - 1; ++id) {
            // Ids without a row are passed over, so a type may have fewer than 49 levels.
            if (const Maybe<BuildData> row = SysPluginHome::GetBuildData(id)) AddLevelRow(*row, valueColumns, columns);
        }
    }
    // The rows must have their places before MarkRow copies one, and the inner table is laid out
    // before the one around it.
    m_Table->Reposition();
    m_TableInfo->Reposition();
    if (_Selected) MarkRow(_Selected, m_BuildingRowId);
    Start(end());
    PlayTweenWindow();
}

void Building_Info::AddLevelRow(const BuildData& row, int valueColumns, int columns) {
    // Counted here because end() needs the number of rows to turn a level into a share of the
    // list.
    ++_dataCnt;
    // Either of the two entries is enough to give the row the taller-named template, ObjectB, with
    // its bonus labels.
    const bool bonus = ShowsBonus(row, 0) || ShowsBonus(row, 1);
    const Ref<Node> source = m_Table->Child(Layout(columns, bonus ? "ObjectB" : "ObjectA"));
    const Ref<Node> item = ui::AddChild(m_Table->GetNode(), source);
    if (bonus) {
        // When both entries are tabled, the second one is shown.
        const int entry = ShowsBonus(row, 1) ? 1 : 0;
        const int buffId = row.m_BuildBuffTypePlus.at(entry);
        const bool known = !!SysPluginBuff::FuncGameData_GetBuffData(buffId);
        item->Child<ui::Label>("Label_Bonus")->SetText(Format::GetTextData(kBonus));
        item->Child<ui::Label>("Label_Bonus_Info")
            ->SetText(known ? BonusText(buffId) : fmt::format("Empty m_BuildBuffTypePlus:{}", buffId));
    }
    // Each template has its own marker. It is only remembered here, as the row has no final
    // position until the table is laid out.
    if (row.m_ID == m_BuildingRowId) _Selected = m_Table->Child(bonus ? "Selected_B" : "Selected_A");
    item->SetActive(true);
    item->SetName(std::to_string(row.m_ID));
    item->Child<ui::Label>("Label_Lv")->SetText(std::to_string(row.m_BuildLV));
    for (int column = 1; column <= valueColumns; ++column) {
        const Ref<ui::Label> cell = item->Child<ui::Label>(fmt::format("Label_Column{}", column));
        // The last column is the combat power; BuffOfColumn must not be asked for it.
        cell->SetText(column == valueColumns ? Format::ValueFormat(row.m_CombatPoint)
                                             : BuffValue(BuffOfColumn(row, column)));
    }
}

void Building_Info::MarkRow(Ref<Node> marker, int rowName) {
    const Ref<Node> row = m_Table->Find(std::to_string(rowName));
    // With no row of that name the marker is left as it was.
    if (!row) return;
    marker->SetActive(true);
    marker->SetLocalPosition(row->LocalPosition());
}

Task Building_Info::end() {
    // The scroll is set after the frame's end, when the new rows have been laid out.
    co_await Wait::EndOfFrame();
    // The level is the remainder of the id: row 207 is level 7, and among 25 rows its share is
    // 0.28. The casts matter, as an integer division would give 0.
    const int level = m_BuildingRowId % _BuildData_Section;
    if (level >= kFirstScrolledLevel && _dataCnt > 0) {
        const float share = static_cast<float>(level) / static_cast<float>(_dataCnt);
        m_ScrollView->SetFraction({share, share});
    } else {
        m_ScrollView->ResetPosition();
    }
}

void Building_Info::InitBuff() {
    m_TitleCtrl->SetTitleText(Format::GetTextData(kShieldTitle));
    m_Column01Label->SetText(Format::GetTextData(kShieldLevel));
    m_Column02Label->SetText(Format::GetTextData(kShieldDuration));
    m_Column03Label->SetText(Format::GetTextData(kShieldBonus));
    ShowHeader(3);
    // This page opens without the tween, already dimmed and at its full size.
    SetAlpha(true);
    SetScale(true);
    m_BuffHint->SetActive(DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_HomeBuff));
    ui::Listen(m_BuffHint).click = {this, &Building_Info::BtnClick_BuffHint};
    // A page that tells what a shield gives leads to the shields themselves.
    if (m_OpenShieldItems) {
        m_ShieldItems->SetActive(true);
        m_ShieldItems->Child<ui::Label>("TextLabel")->SetText(Format::GetTextData(kGetShield));
        ui::Listen(m_ShieldItems).click = {this, &Building_Info::BtnClick_ShieldItems};
        // The widget and the scroll's own panel both take the smaller height, so that the rows are
        // cut off where the frame ends.
        Child<ui::Widget>("Window/Table_Info/Widget_ScrollView")->SetHeight(kShieldScrollHeight);
        if (const Ref<ui::Panel> scroll = m_ScrollView->GetComponent<ui::Panel>())
            scroll->SetHeight(kShieldScrollHeight);
    }

    const Ref<Node> source = m_Table->Child(Layout(3, "ObjectA"));
    for (int level = kFirstShieldLevel; level <= kLastShieldLevel; ++level) {
        const Ref<Node> item = ui::AddChild(m_Table->GetNode(), source);
        item->SetActive(true);
        item->SetName(std::to_string(level));
        item->Child<ui::Label>("Label_Lv")->SetText(std::to_string(level));
        const Designer_BuffData& buff = DataTableManager::GetBuffData(kShieldRows + level);
        // The lookup returns a reference in any case, so the record's own ID tells whether the row
        // exists. If it differs, both cells show "None".
        const bool known = buff.ID == kShieldRows + level;
        item->Child<ui::Label>("Label_Column1")
            ->SetText(known ? TableValueFormat::GetTimeSplit(static_cast<int>(buff.ContinueValue), 1) : "None");
        item->Child<ui::Label>("Label_Column2")
            ->SetText(known ? Format::Text(kShieldBonusValue, fmt::format("{}", buff.ResultTypeValue2)) : "None");
    }
    m_Table->Reposition();
    m_TableInfo->Reposition();
    m_ScrollView->ResetPosition();
    const int commandCentre = SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER);
    // Outside levels 10 to 25 there is no row to mark, and the marker is not touched.
    if (commandCentre >= kFirstShieldLevel && commandCentre <= kLastShieldLevel) {
        _Selected = m_Table->Child("Selected_A");
        MarkRow(_Selected, commandCentre);
    }
}

void Building_Info::SetPanelDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
    // The scroll area stays one depth above the window's own panel, so the two must be moved
    // together.
    if (const Ref<ui::Panel> scroll = m_ScrollView->GetComponent<ui::Panel>()) scroll->SetDepth(depth + 1);
}

void Building_Info::BtnClick_BuffHint() {
    const Ref<HintLabelItem> item = HintLabelItem::Create(Format::GetTextData(kShieldHint), kHintWidth);
    PopWindowManager::instance->hintWindow->PopUp(m_BuffHint->Position(), {item->GetNode()}, ui::Pivot::Left, true);
}

void Building_Info::BtnClick_ShieldItems() {
    if (m_OpenShieldItems) m_OpenShieldItems();
}

void Building_Info::OnClose() {
    TweenWindow::OnClose();
    OnClickCloseBtn();
}

// The shield's levels go back to the page they were opened over; a table over no other page, whichever it shows,
// goes back to the base or the map with its HUD.
void Building_Info::OnClickCloseBtn() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow) return;
    // Only the shield page over another page unloads just its own scene; the other cases leave
    // through the main scene.
    if (m_Page == Page::ShieldLevels && flow->IsOverAnotherPage(Scene::BuildingInfoWindow)) {
        flow->UnLoadScene(Scene::BuildingInfoWindow);
    } else {
        flow->BackToMainScene(true);
    }
}
