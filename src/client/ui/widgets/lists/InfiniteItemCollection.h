#pragma once

#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A row of an InfiniteScrollView: a widget with one cell for each column.
class InfiniteItemCollection : public engine::Component {
public:
    /// Hands it to the cells, also to those that SetUp finds later.
    void RegisterOnClick(InfiniteItem::ClickCallback callback);
    void SetUp(Shared<InfiniteDataManager> infDataMgr);

    void ClearData() { dataListIndex_.clear(); }
    void AddDateListIndex(int index) { dataListIndex_.push_back(index); }
    /// Fills a cell for each index added, and hides the others.
    void InjectDataToItem();

    const std::vector<Ref<InfiniteItem>>& GetItemArray() const { return itemArray_; }
    /// The row of the data that it shows.
    int GetDataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }
    void CheckVisibilty(Ref<ui::ScrollView> scrollView) { isVisible_ = scrollView->GetPanel()->Shows(ui_Widget_); }
    /// At the last check.
    bool IsVisible() const { return isVisible_; }
    ui::Pivot GetPivitSetting() const { return ui_Widget_->Pivot(); }
    float height() const { return ui_Widget_ ? ui_Widget_->Height() : 0; }
    void SetHeight(float height);

private:
    Shared<InfiniteDataManager> infDataMgr_;
    Ref<ui::Widget> ui_Widget_;
    std::vector<Ref<InfiniteItem>> itemArray_;
    std::vector<int> dataListIndex_;
    bool isVisible_ = true;
    int dataIndex_ = 0;
    InfiniteItem::ClickCallback OnClick_;
};
