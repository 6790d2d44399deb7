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
/// command centre level. The opener sets the two statics, loads the scene and calls SetUp; closing resets both.
class Building_Info : public TweenWindow {
public:
    /// One type's rows: the level is the id's remainder.
    static constexpr int _BuildData_Section = 50;
    static inline int BuildingInfo_ID = 0;
    /// 0 the level table, 1 the table of shield levels.
    static inline int PageType = 0;
    /// Opens the shield items to buy and use; the shield page offers it when it is set. Closing clears it.
    static inline Action<> OpenShieldItems;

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
