#pragma once

#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui

/// The items that come with a mail, as a row of icons; dragging one drags the scroll view that it is set to.
class UIMailContentItemList : public engine::Component {
public:
    void Reset();
    void SetItemCount(int count);
    void AddItem(int itemId, int count);
    int ItemCount() const;

private:
    void FindParts();
    Ref<Node> AddCopy();

    Ref<ui::Table> m_Table;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<Node> m_ItemPrefab;
    FIELDS(m_Table, m_ScrollView, m_ItemPrefab);
};
