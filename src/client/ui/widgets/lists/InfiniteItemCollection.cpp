/*
 * Shows one row of data by giving each added list index to the cell at the same position. SetUp
 * must come before InjectDataToItem, since it finds the cells and stores the shared list.
 */
#include "client/ui/widgets/lists/InfiniteItemCollection.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(InfiniteItemCollection);

void InfiniteItemCollection::SetUp(Shared<InfiniteDataManager> infDataMgr) {
    infDataMgr_ = infDataMgr;
    ui_Widget_ = GetComponent<ui::Widget>();
    itemArray_ = GetNode()->FindAllInChildren<InfiniteItem>();
    ClearData();
    for (const Ref<InfiniteItem>& cell : itemArray_) cell->RegisterOnClick(OnClick_);
}

void InfiniteItemCollection::RegisterOnClick(InfiniteItem::ClickCallback callback) {
    OnClick_ = callback;
    for (const Ref<InfiniteItem>& cell : itemArray_) cell->RegisterOnClick(OnClick_);
}

void InfiniteItemCollection::InjectDataToItem() {
    for (size_t k = 0; k < itemArray_.size(); ++k) {
        const Ref<InfiniteItem> cell = itemArray_[k];
        if (!cell) continue;
        // With three cells and the indices 6 and 7, the third cell is hidden.
        cell->SetActive(k < dataListIndex_.size());
        if (!cell->IsActive()) continue;
        // Set once per filled cell, so the last one decides the row's height.
        SetHeight(infDataMgr_->heightList.at(dataListIndex_[k]));
        cell->SetUp(infDataMgr_, dataListIndex_[k]);
    }
}

void InfiniteItemCollection::SetHeight(float height) {
    if (ui_Widget_) ui_Widget_->SetHeight(std::trunc(height));
}
