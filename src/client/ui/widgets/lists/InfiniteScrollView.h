#pragma once

#include <any>
#include <span>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "client/ui/widgets/lists/InfiniteItemCollection.h"
#include "client/ui/widgets/lists/ScrollRest.h"
#include "platform/base/Checked.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A vertical list that shows any number of entries with a fixed pool of rows: a row that leaves the view at one end
/// is filled again and moved to the other. Choose a `poolSize` of at least two rows more than the view holds.
class InfiniteScrollView : public engine::Component {
public:
    /// Its root has an InfiniteItemCollection.
    Ref<Node> itemCollectionPrefab;
    Ref<ui::Table> ui_Table;
    Ref<ui::ScrollView> ui_ScrollView;
    /// Of entries that come without a height.
    float cellHeight = 100;
    int poolSize = 1;
    int itemCollectionColumn = 1;

    /// Builds the pool. A reversed list opens at its end.
    void SetUp(bool bReverse);
    /// Without one, the cells take no taps.
    void RegisterOnItemClick(InfiniteItem::ClickCallback callback);
    void RegisterOnScrolling(Action<> callback) { OnScrolling_ = callback; }
    /// These two hear of a drag that ended pulled past that end.
    void RegisterOnScrollTop(Action<> callback) { OnScrollTop_ = callback; }
    void RegisterOnScrollBottom(Action<> callback) { OnScrollBottom_ = callback; }

    /// A short list of heights repeats its last.
    void GenerateDataList(std::vector<std::any> dataArray, std::span<const float> heightArray = {},
                          bool bScrollToBottom = false);
    /// As GenerateDataList, but a list of as many rows as before keeps its place: each row shows its entry anew where
    /// it stood, also in a list that the pool holds whole, which GenerateDataList shows from its start.
    void UpdateDataList(std::vector<std::any> dataArray);
    void AppendDataList(std::vector<std::any> dataArray, std::span<const float> heightArray = {});
    void RemoveDataList(int index);
    void ClearDataList();
    /// The next data are laid out afresh.
    void ScrollToTop(bool = true);
    /// As if the cell that shows the entry had been tapped.
    void ClickItemByDataIndex(int dataIndex);

    int GetDataListDataCount() const { return engine::Count(infDataMgr_->dataList); }
    /// Empty outside the list.
    std::any GetDataListDataByIndex(int index) const;
    std::vector<Ref<InfiniteItem>> GetInfiniteItemList() const;
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }
    /// Refills the list when its visible rows do not fill the view, or when told to.
    void CheckListHeightThanPanel(bool _bMsgMe);
    /// Whether the last row in use is within `lastCount` of the end.
    bool CheckOverLastData(int lastCount) const;

private:
    using Row = Ref<InfiniteItemCollection>;

    void OnStarted() override { SetUpScrollView_(); }
    void SetUpScrollView_();
    void AddEntries(std::vector<std::any> entries, std::span<const float> heights);
    void CountRows();
    int PoolCount() const { return engine::Count(itemCollectionPool_); }

    void CheckScrollViewPosition_(bool toStart);
    void InitAllItemCollection();
    void FillPool();
    void SetDataToItemCollection_(const Row& row, int dataRow);
    void RepositionList_(bool toStart);
    Task RepositionAfterStep(bool toStart);
    void RepositionTable_();
    void RepositionScrollView_();
    void InitItemCollectionPosToTop_();

    void Scrolling_();
    void MoveFrontRowToBack();
    void MoveBackRowToFront();
    void OnDragStarted_();
    void OnDragFinished_();
    void DetectEdge_();
    /// What a cell's tap calls: nothing while no one hears of it.
    InfiniteItem::ClickCallback CellClick_();
    void OnClick_(Shared<InfiniteDataManager> data, int index, Ref<InfiniteItem> cell) {
        OnItemClick_(data, index, cell);
    }

    ScrollRest m_Rest;
    /// The rows in the order they were made, and from top to bottom.
    std::vector<Row> itemCollectionPool_, dataTracker_;
    bool bScrollReverse = false;
    Shared<InfiniteDataManager> infDataMgr_;
    /// Rows of data when they were last counted; 0 while nothing is laid out.
    int maxItemCollectionDataCount_ = 0;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
    InfiniteItem::ClickCallback OnItemClick_;
    Action<> OnScrolling_, OnScrollTop_, OnScrollBottom_;
    FIELDS(itemCollectionPrefab, ui_Table, ui_ScrollView, cellHeight, poolSize, itemCollectionColumn);
};
