#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/lists/ScrollRest.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A scrolling column of tabs at the side of a window. Tabs are reused; none is chosen until the window says so.
class UITabRightScrollView : public engine::Component {
public:
    enum class PrefabKind { Default, SV_Activity };

    static constexpr std::string_view TAB_RIGHT_ITEM_PREFAB_PATH = "UI/Common/TabRightScrollView/TabRightItem";

    void SetUp(PrefabKind aKind = PrefabKind::Default);
    /// One tab for each entry of the five lists. Lists that are empty or differ in length change nothing.
    void GenerateTabRightItems(std::span<const int> idArr, std::span<const int> indexArr,
                               std::span<const int> expiredTimeArr, std::span<const std::string> titleArr,
                               std::span<const UITabRightItem::ClickCallback> callbackArr);
    void HideTabRightItem(int id, int index);
    /// The tab of that class and index stands for another entry of its class from now on: its index, value and title.
    void ReplaceTabRightItem(int id, int index, int newIndex, int value, std::string_view title);
    /// With `isExecuted`, as if it had been tapped.
    void SetSelectedTabRightItem(int classValue, int index, bool isExecuted);
    /// By the tab's place among all that were ever made.
    void SetRedPoint(int Idx, bool bIsVisable, std::string_view aContent);
    /// Lays the column out and shows its top.
    void ScrollViewReposition();
    bool IsScrolling() const { return m_TabRightScrollView->IsDragging(); }
    /// The column reports no edges.
    bool IsTriggerEdge() const { return false; }

private:
    Ref<Node> m_TabRightItemPrefabObj;
    Ref<ui::ScrollView> m_TabRightScrollView;
    Ref<ui::Table> m_TabRightTable;
    ScrollRest m_Rest;
    std::vector<Ref<UITabRightItem>> m_TabRightItemList;
};
