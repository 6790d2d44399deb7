/*
 * Keeps a pool of tabs in a scrolling table and fills it from five parallel lists. SetUp must come
 * first, as it finds the table and the tab to copy. A tap goes from the tab to
 * SetSelectedTabRightItem, which marks it and unmarks the others, and then to the callback given
 * for that tab. Tabs are told apart by class and index together, while SetRedPoint goes by place
 * in the pool.
 */
#include "client/ui/widgets/tabs/UITabRightScrollView.h"

#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UITabRightScrollView);

void UITabRightScrollView::SetUp(PrefabKind aKind) {
    m_TabRightItemPrefabObj =
        aKind == PrefabKind::SV_Activity ? Child("TabActivityItem") : LoadPart(TAB_RIGHT_ITEM_PREFAB_PATH);
    m_TabRightScrollView = Child<ui::ScrollView>("ScrollView");
    m_TabRightTable = Child<ui::Table>("ScrollView/Table");
    m_TabRightItemList.clear();
    m_Rest.Remember(m_TabRightScrollView);
    m_TabRightScrollView->onDragFinished.Set({this, [this] { m_Rest.Settle(); }});
}

void UITabRightScrollView::GenerateTabRightItems(std::span<const int> idArr, std::span<const int> indexArr,
                                                 std::span<const int> expiredTimeArr,
                                                 std::span<const std::string> titleArr,
                                                 std::span<const UITabRightItem::ClickCallback> callbackArr) {
    const auto [fewest, count] =
        std::minmax({idArr.size(), indexArr.size(), expiredTimeArr.size(), titleArr.size(), callbackArr.size()});
    // The lists are equally long only when the shortest matches the longest: with lengths 3, 3, 3,
    // 3 and 2 nothing is changed.
    if (count == 0 || fewest != count) return;
    // With 3 tabs made and 5 entries, 2 are added; with 2 entries, the third is hidden below.
    // Without a prefab the loop ends at once and adds none.
    while (m_TabRightItemPrefabObj && m_TabRightItemList.size() < count) {
        m_TabRightItemList.push_back(
            ui::AddChild(m_TabRightTable->GetNode(), m_TabRightItemPrefabObj)->Child<UITabRightItem>("."));
    }
    for (size_t i = 0; i < m_TabRightItemList.size(); ++i) {
        const Ref<UITabRightItem> tab = m_TabRightItemList[i];
        ShowIfPresent(tab, i < count);
        if (!tab || i >= count) continue;
        tab->SetUp();
        tab->SetIsSelected(false);
        // SetTabClass of an activity tab writes the activity's name as the title, so the given
        // title has to come after it.
        tab->SetTabClass(idArr[i]);
        tab->SetTabIndex(indexArr[i]);
        tab->SetTabValue(expiredTimeArr[i]);
        tab->SetTitleLabel(titleArr[i]);
        tab->RegisterOnRefreshAllItemSelectedCallback({this, &UITabRightScrollView::SetSelectedTabRightItem});
        tab->RegisterOnClickItemCallback(callbackArr[i]);
    }
    ScrollViewReposition();
}

void UITabRightScrollView::HideTabRightItem(int id, int index) {
    for (const Ref<UITabRightItem>& tab : m_TabRightItemList) {
        if (tab->GetTabClass() != id || tab->GetTabIndex() != index) continue;
        tab->SetActive(false);
        return ScrollViewReposition();
    }
}

void UITabRightScrollView::ReplaceTabRightItem(int id, int index, int newIndex, int value, std::string_view title) {
    for (const Ref<UITabRightItem>& tab : m_TabRightItemList) {
        if (tab->GetTabClass() != id || tab->GetTabIndex() != index) continue;
        // Whether the tab shows as chosen is left alone. After a change from index 2 to 5, it is
        // found by 5 and no longer by 2.
        tab->SetTabIndex(newIndex);
        tab->SetTabValue(value);
        tab->SetTitleLabel(title);
        return ScrollViewReposition();
    }
}

void UITabRightScrollView::SetSelectedTabRightItem(int classValue, int index, bool isExecuted) {
    // A copy, as a tab's callback may generate the column again.
    for (const Ref<UITabRightItem>& tab : std::vector(m_TabRightItemList)) {
        // A hidden tab keeps its old class and index, so a tab must also be active to be chosen.
        const bool isChosen = tab->IsActive() && tab->GetTabClass() == classValue && tab->GetTabIndex() == index;
        tab->SetIsSelected(isChosen);
        // The tap calls this method once more with isExecuted false, which ends the chain, and
        // then runs the tab's callback.
        if (isChosen && isExecuted) tab->OnClickUnSelectedBtn();
    }
}

void UITabRightScrollView::SetRedPoint(int Idx, bool bIsVisable, std::string_view aContent) {
    // UITabRightItem::SetUp hides the point, so on such a tab it has to be set again after
    // GenerateTabRightItems.
    if (Idx >= 0 && Idx < engine::Count(m_TabRightItemList))
        m_TabRightItemList[Idx]->SetupRedPoint(bIsVisable, aContent);
}

void UITabRightScrollView::ScrollViewReposition() {
    // The table is laid out first, so that the jump works on the new layout.
    m_TabRightTable->Reposition();
    m_Rest.Jump();
}
