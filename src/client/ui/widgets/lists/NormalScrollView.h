#pragma once

#include <string_view>
#include <vector>

#include "client/ui/widgets/lists/ScrollRest.h"
#include "platform/base/Checked.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A plain list: a scroll view over a table of rows that the owner makes.
class NormalScrollView : public engine::Component {
public:
    bool isHorizontal = false;
    /// Content that is shorter than the view springs back to its start.
    bool NeedSpringPanel = true;

    /// Also empties the table.
    void SetUp();
    void SetUpScrollView();
    void SetUpTabel();

    /// Does not lay the table out.
    void AddItem(Ref<Node> go);
    void RemoveItem(Ref<Node> go);
    /// Empties the table, also of what was not added as an item.
    virtual void ClearAllItem();
    int GetItemListCount() const { return engine::Count(m_ItemList); }
    Ref<Node> GetItemByIndex(int index) const { return m_ItemList.at(index); }

    void SetTableSorting(ui::Arranger::Sorting sorting) { m_Table->sort = sorting; }
    void TableReposition();
    /// Lays the table out a moment later, and springs back to the start.
    void ScrollViewReposition();
    /// Only springs back.
    void ScrollViewReposition2();
    void ResetPosition() { m_ScrollView->ResetPosition(); }
    void ResetAndLockScrollView() { m_ScrollView->SetEnabled(false); }
    void UnLockScrollView() { m_ScrollView->SetEnabled(true); }
    void SetDragAmount(int curIdx, int max);
    void SetSoftness(int x, int y) { m_ScrollView->GetPanel()->SetSoftness(Vec2(x, y)); }

protected:
    virtual std::string_view ViewPath() const { return "ScrollView"; }

    Ref<ui::Table> m_Table;
    Ref<ui::ScrollView> m_ScrollView;
    ScrollRest m_Rest;
    std::vector<Ref<Node>> m_ItemList;

private:
    void OnDragFinished_();

    FIELDS(isHorizontal, NeedSpringPanel);
};
