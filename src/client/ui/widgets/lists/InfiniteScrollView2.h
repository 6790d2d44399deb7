#pragma once

#include <any>
#include <deque>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "client/ui/widgets/lists/ScrollRest.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A recycling list whose entries may be of several kinds and sizes, each kind with a template and a pool of its own.
/// It keeps just enough items to cover the view, and grows from the origin of "ScrollView/Table": down or to the
/// right, or the opposite way when that table runs upwards. Items are placed by their centres.
class InfiniteScrollView2 : public OverridableSceneBehaviour {
public:
    /// Twice this lies between items, and before the first.
    Vec2 padding;
    /// How many views' worth of items stay alive.
    float poolRange = 1.2f;

    void SetUp();
    /// Gives the kind's pool id: 0 for the first template, and so on.
    int RegistPrefabPool(Ref<Node> prefabObj);
    void ClearPrefabObjs() { m_PrefabInfoList.clear(); }

    void RegisterOnRequestDataChange(InfiniteEntryCallback callback) {
        m_ItemObserver->RegisterOnRequestDataChange(callback);
    }
    void RegisterOnRequestAllDataChange(InfiniteEntryCallback callback) {
        m_ItemObserver->RegisterOnRequestAllDataChange(callback);
    }
    void RegisterOnRequestDataRemove(InfiniteEntryCallback callback) {
        m_ItemObserver->RegisterOnRequestDataRemove(callback);
    }
    /// At most one of these four is called in a drag, when the list is pulled past that end of its entries.
    void RegisterOnScrollTop(Action<> callback) { m_OnScrollTop = callback; }
    void RegisterOnScrollBottom(Action<> callback) { m_OnScrollBottom = callback; }
    void RegisterOnScrollRight(Action<> callback) { m_OnScrollRight = callback; }
    void RegisterOnScrollLeft(Action<> callback) { m_OnScrollLeft = callback; }

    /// Without pool ids every entry is of pool 0. Start at GetCursorIndex to reopen where the player was.
    void InitDataList(std::vector<std::any> dataList, int startIndex, std::vector<int> poolIDList = {});
    void JumpToDataIndex(int dataIndex);
    void SetData(std::any data, int dataIndex);
    /// Only an entry that has an item now can be removed.
    void RemoveAt(int dataIndex);
    /// Glides the list until the item of that entry shows whole, or as much of it as the view holds; nothing when the
    /// entry has no item now.
    void Reveal(int dataIndex);
    /// Destroys the items; the entries and the templates stay.
    void Clear();
    void Editor_Reposition() { Child<ui::Table>("ScrollView/Table")->Reposition(); }

    const std::vector<std::any>& GetDataList() const { return m_DataList; }
    /// The entry of the front item.
    int GetCursorIndex() const { return m_CursorIndex; }

private:
    using Item = Ref<InfiniteItem2>;
    enum class End { Front, Back };

    struct PrefabInfo {
        Ref<Node> prefabObj;
        std::deque<Item> idle{};
    };

    void OnUpdate() override { Scrolling(true); }
    void Scrolling(bool checkMomentum);
    void Extend(End end);
    void DetectEdge(bool isFrontDataShow, bool isBackDataShow);
    void OnDragStarted() { m_IsTriggerEdge = false; }
    void OnDragFinished();

    int PoolOf(int dataIndex) const { return m_PoolIDList.empty() ? 0 : m_PoolIDList.at(dataIndex); }
    Item GetItemFromPool_(int poolID);
    void RecycleItem(const Item& item);
    void SetInfiniteItemData(const Item& item, int dataIndex);
    /// Gives an item its entry, and a place beyond that end.
    void Attach(const Item& item, int dataIndex, End end);

    // Lengths along the list.
    float Along(Vec2 size) const { return m_Growth.x != 0 ? size.x : size.y; }
    float GetItemSize(const Item& item) const { return Along(ui::BoundsOf(item->GetNode()).Size()); }
    float GetViewRange() const { return Along(m_ScrollView->GetPanel()->ViewSize()); }
    float GetDataTrackerRange() const;
    float Gap() const { return 2 * Along(padding); }
    bool IsItemFits() const { return GetViewRange() > GetDataTrackerRange(); }

    Ref<ui::ScrollView> m_ScrollView;
    Ref<Node> m_Table;
    ScrollRest m_Rest;
    /// The direction in which the entries follow each other.
    Vec2 m_Growth = Vec2::Down();
    Shared<InfiniteItem2Observer> m_ItemObserver = MakeShared<InfiniteItem2Observer>();
    std::vector<PrefabInfo> m_PrefabInfoList;
    int m_CreatedCount = 0;
    std::vector<std::any> m_DataList;
    std::vector<int> m_PoolIDList;
    /// The live items, front first.
    std::deque<Item> m_DataTracker;
    int m_CursorIndex = 0;
    bool m_IsTriggerEdge = false;
    Action<> m_OnScrollTop, m_OnScrollBottom, m_OnScrollRight, m_OnScrollLeft;
    FIELDS(padding, poolRange);
};
