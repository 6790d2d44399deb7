#pragma once

#include <vector>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class HorizontalTab;
class SingleLineButton;

/// The older month-card window: a tab for each card with its daily credits, its rewards and the days it still runs,
/// and the button that claims the day's reward. The cash shop opens its own month-card window instead.
class MonthCardWindow : public TweenWindow {
public:
    /// One card as the core reports it.
    struct MonthCardData {
        int id = 0;
        int state = 0;  ///< 1 when the day's reward can be claimed.
        int gems = 0;
        int expiredTime = 0;  ///< Days left.
        int itemCount = 0;
        std::vector<int> itemIds, itemNums;
    };

    void SetUp() override;
    void OnClose() override;
    void PopWindow();
    void OnTabBtnClick(int nIndex);
    void OnGetBtnClick();
    static void OnGetMonthRewardBack(int result, int gems, int dropId);
    int ShownIndex() const { return _curShowIndex; }
    const std::vector<MonthCardData>& Cards() const { return _data; }
    const std::vector<Ref<ui::Table>>& Tables() const { return _contentTables; }

    void ReflashGemsLabel(int nNum);
    /// The claim button, or the grey one in its place.
    void ReflashGetBtn(bool bActive);
    void ReflashTipLabel(int nTime);
    /// A content table of the card's rewards, one icon for each item the game knows.
    void SetTableItems(const MonthCardData& data, int nIndex);
    /// Forgets the cards and empties every content table, keeping the tables.
    void ClearDataMgr();
    void ClearTableItems(int nIndex);
    static void ClearTable(const Ref<ui::Table>& table);
    void ResetPositionScrollView();

private:
    void ReflashMonthCardData();
    void ReflashUi();
    Ref<ui::Table> CloneTable();
    void ClearTables();
    void SetUpSpringPanel();
    void OnDragFinished();

    Ref<HorizontalTab> _tabBtns;
    Ref<Node> _contentNode;
    Ref<ui::Table> _contentTab;
    Ref<ui::ScrollView> _scrollView;
    Ref<ui::Label> _gemNum, _tipLabel;
    Ref<SingleLineButton> _getBtn, _grayBtn;
    int _curShowIndex = -1;
    std::vector<Ref<ui::Table>> _contentTables;
    std::vector<MonthCardData> _data;
    bool _successGetReward = false;
    Vec2 _scrollViewLocalPos;
};
