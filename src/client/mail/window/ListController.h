#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
}  // namespace ui

/// What a ListController's owner tells it: how many rows, and what each shows. The owner is a component.
class ListDelegate {
public:
    virtual ~ListDelegate() = default;
    virtual int GetCount() = 0;
    virtual void SetItemContent(Ref<Node> Item, int Index) = 0;
    /// A drag ended with the list pulled past its last row.
    virtual void OnEnd() = 0;
};

/// A long list of rows of one height in a scroll view, with row objects only for the rows in view, and for the first
/// and the last, which keep the list its whole length. A row that leaves the view is moved aside into a pool; rows are
/// laid out only while the player drags.
class ListController : public engine::Component {
public:
    static constexpr float kAside = 10000;

    /// A component that is a ListDelegate; the list goes quiet when it is gone.
    void SetDelegate(Ref<engine::Component> value) { m_Delegate = value; }
    void Init();
    void Reload();
    void Reload(int Index);
    void ClearAll();
    void OnDragStart() { IsDraging = true; }
    void OnDragEnd();

    int StartIndex() const { return CurrStartIdx; }
    int EndIndex() const { return CurrEndIdx; }
    /// The row object of a row, when it has one.
    Ref<Node> RowOf(int index) const;
    int PoolSize() const { return static_cast<int>(m_PoolItems.size()); }

    Ref<ui::ScrollView> ScrollViewPanel;
    Ref<Node> Container;
    std::vector<Ref<Node>> m_ItemObj;
    int m_Height = 60;

private:
    void OnCreated() override;
    void OnFrame() override;
    Vec3 RowPosition(int index) const;
    Ref<Node> NewRow(int index);
    void Place(const Ref<Node>& row, int index);
    void SendAside(const Ref<Node>& row);

    ListDelegate* Owner() const;

    Ref<engine::Component> m_Delegate;
    int CurrStartIdx = -1, CurrEndIdx = -1, PreStartIdx = -1, PreEndIdx = -1;
    bool IsDraging = false;
    std::map<int, Ref<Node>> m_TempItems;
    std::vector<Ref<Node>> m_PoolItems;
    bool OverDrag = false;
    FIELDS(ScrollViewPanel, Container, m_ItemObj, m_Height);
};
