#pragma once

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/HomeRecords.h"

namespace ui {
class Label;
class Panel;
class ScrollView;
class Table;
}  // namespace ui
class NumberToString;
class UITitleBgCtrl;

/// The pop-up that tables a building type level by level, what each level's buffs give and its combat power, with
/// the building's own level marked and scrolled to; or, on its second page, the shield's duration and bonus at each
/// command centre level. The opener loads the scene and tells the window which page to show: what an earlier
/// opening asked never decides it, as that window may have gone with the other pages without closing itself.
class Building_Info : public TweenWindow {
public:
    /// One type's rows: the level is the id's remainder.
    static constexpr int _BuildData_Section = 50;
    enum class Page { Levels, ShieldLevels };

    /// The levels of the building type of this row, that row marked.
    void ShowLevels(int buildingRowId);
    /// The shield's levels; its button that leads to the shield items runs `openShieldItems`, and is left out without
    /// it.
    void ShowShieldLevels(Action<> openShieldItems);
    void SetUp() override;
    void OnClose() override;
    void InitSet();
    void InitBuff();
    void SetPanelDepth(int depth);
    void BtnClick_BuffHint();
    void BtnClick_ShieldItems();
    void OnClickCloseBtn();

    int RowCount() const { return _dataCnt; }
    Ref<Node> Selected() const { return _Selected; }

private:
    /// The buff of a value column, for every column but the last, which is the combat power.
    static int BuffOfColumn(const BuildData& row, int column);
    void ShowHeader(int columns);
    void AddLevelRow(const BuildData& row, int valueColumns, int columns);
    void MarkRow(Ref<Node> marker, int rowName);
    Task end();

    Page m_Page = Page::Levels;
    int m_BuildingRowId = 0;
    Action<> m_OpenShieldItems;
    int _dataCnt = 0;
    Ref<Node> _Selected;
    Ref<UITitleBgCtrl> m_TitleCtrl;
    Ref<NumberToString> m_NumberToString;
    Ref<ui::Panel> m_Panel;
    Ref<ui::Table> m_TableInfo;
    Ref<ui::Table> m_Table;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Label> m_Column01Label;
    Ref<ui::Label> m_Column02Label;
    Ref<ui::Label> m_Column03Label;
    Ref<Node> m_CloneUnitA;
    Ref<Node> m_CloneUnitB;
    Ref<Node> m_BuffHint;
    Ref<Node> m_ShieldItems;
};
