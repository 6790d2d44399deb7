/*
 * Shows a long list through a pool of rows that are refilled and moved as the view scrolls. Data
 * calls edit the shared entry and height lists, then CheckScrollViewPosition_ either refills the
 * rows where they stand or lays them out again. Scrolling_ takes a row that has left the view from
 * one end of dataTracker_ to the other. SetUp must run before data calls, since it creates the
 * shared lists and the pool.
 */
#include "client/ui/widgets/lists/InfiniteScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(InfiniteScrollView);

namespace {

/// From the position of a row down to that of the row below it.
float Pitch(const Ref<InfiniteItemCollection>& upper, const Ref<InfiniteItemCollection>& lower) {
    // The fraction is 1 at the top, so it is the share of a row below its position. Rows of 100
    // and 60 are 50 + 30 = 80 apart with centred pivots, and 100 apart with top pivots.
    const float belowPivot = ui::PivotFraction(upper->GetPivitSetting()).y;
    return upper->height() * belowPivot + lower->height() * (1 - belowPivot);
}

}  // namespace

void InfiniteScrollView::SetUp(bool bReverse) {
    bScrollReverse = bReverse;
    infDataMgr_ = MakeShared<InfiniteDataManager>();
    SetUpScrollView_();
    for (const Ref<Node>& child : ui_Table->GetNode()->Children()) child->DestroyNow();
    itemCollectionPool_.clear();
    for (int i = 0; i < poolSize; ++i) {
        const Ref<Node> node = ui::AddChild(ui_Table->GetNode(), itemCollectionPrefab);
        node->SetActive(true);
        // RepositionTable_ sorts by name, and the padded number keeps that the order of creation;
        // unpadded, 10 would sort before 2.
        node->SetName(engine::Compose("itemCollection{0:D3}", i));
        const Row row = itemCollectionPool_.emplace_back(node->Child<InfiniteItemCollection>("."));
        row->RegisterOnClick(CellClick_());
        row->SetUp(infDataMgr_);
        row->InjectDataToItem();
    }
    InitAllItemCollection();
}

void InfiniteScrollView::SetUpScrollView_() {
    if (!ui_ScrollView) return;
    m_Rest.Remember(ui_ScrollView);
    ui_ScrollView->onDragStarted += {this, &InfiniteScrollView::OnDragStarted_};
    ui_ScrollView->onDragFinished += {this, &InfiniteScrollView::OnDragFinished_};
    ui_ScrollView->GetPanel()->clipMoved += {this, &InfiniteScrollView::Scrolling_};
}

void InfiniteScrollView::GenerateDataList(std::vector<std::any> dataArray, std::span<const float> heightArray,
                                          bool bScrollToBottom) {
    // Emptied in place, because the rows and cells hold this same object.
    infDataMgr_->SetUp();
    AddEntries(std::move(dataArray), heightArray);
    CheckScrollViewPosition_(bScrollToBottom);
}

void InfiniteScrollView::UpdateDataList(std::vector<std::any> dataArray) {
    const int rowsBefore = maxItemCollectionDataCount_;
    const int rows = engine::Divide(engine::Count(dataArray) + itemCollectionColumn - 1, itemCollectionColumn);
    if (rowsBefore == 0 || rows != rowsBefore || dataTracker_.empty()) return GenerateDataList(std::move(dataArray));
    infDataMgr_->SetUp();
    // No heights are passed, so the entries take cellHeight, whatever heights they had before.
    AddEntries(std::move(dataArray), {});
    for (const Row& row : itemCollectionPool_) {
        if (row->IsActive()) SetDataToItemCollection_(row, row->GetDataIndex());
    }
}

void InfiniteScrollView::AppendDataList(std::vector<std::any> dataArray, std::span<const float> heightArray) {
    AddEntries(std::move(dataArray), heightArray);
    CheckScrollViewPosition_(true);
}

void InfiniteScrollView::RemoveDataList(int index) {
    if (index < 0 || index >= GetDataListDataCount()) return;
    infDataMgr_->dataList.erase(infDataMgr_->dataList.begin() + index);
    infDataMgr_->heightList.erase(infDataMgr_->heightList.begin() + index);
    CheckScrollViewPosition_(true);
}

void InfiniteScrollView::ClearDataList() {
    GenerateDataList({}, {}, true);
}

void InfiniteScrollView::AddEntries(std::vector<std::any> entries, std::span<const float> heights) {
    for (size_t i = 0; i < entries.size(); ++i) {
        infDataMgr_->dataList.push_back(std::move(entries[i]));
        // One height goes in with each entry, so an index is valid in both lists or in neither.
        // Heights 50 and 80 for four entries give 50, 80, 80, 80.
        infDataMgr_->heightList.push_back(heights.empty() ? cellHeight : heights[std::min(i, heights.size() - 1)]);
    }
}

void InfiniteScrollView::ScrollToTop(bool) {
    // With 0 here the next data call ends in InitAllItemCollection, and until then Scrolling_
    // moves no rows.
    maxItemCollectionDataCount_ = 0;
    InitItemCollectionPosToTop_();
}

void InfiniteScrollView::RegisterOnItemClick(InfiniteItem::ClickCallback callback) {
    OnItemClick_ = callback;
    for (const Row& row : itemCollectionPool_) row->RegisterOnClick(CellClick_());
}

InfiniteItem::ClickCallback InfiniteScrollView::CellClick_() {
    return OnItemClick_ ? InfiniteItem::ClickCallback{this, &InfiniteScrollView::OnClick_}
                        : InfiniteItem::ClickCallback{};
}

void InfiniteScrollView::ClickItemByDataIndex(int dataIndex) {
    for (const Ref<InfiniteItem>& cell : GetInfiniteItemList()) {
        if (cell->DataListIndex() == dataIndex) return OnItemClick_(infDataMgr_, dataIndex, cell);
    }
}

std::any InfiniteScrollView::GetDataListDataByIndex(int index) const {
    return index >= 0 && index < GetDataListDataCount() ? infDataMgr_->dataList[index] : std::any();
}

std::vector<Ref<InfiniteItem>> InfiniteScrollView::GetInfiniteItemList() const {
    std::vector<Ref<InfiniteItem>> cells;
    for (const Row& row : itemCollectionPool_) std::ranges::copy(row->GetItemArray(), std::back_inserter(cells));
    return cells;
}

void InfiniteScrollView::CheckListHeightThanPanel(bool _bMsgMe) {
    if (itemCollectionPool_.empty() || maxItemCollectionDataCount_ == 0) return;
    std::vector<float> shown;
    for (const Row& row : dataTracker_) {
        if (row->IsVisible()) shown.push_back(row->GetNode()->LocalPosition().y);
    }
    // This runs from position to position, so it is shorter than what the rows cover: five rows of
    // 100 give 400.
    const float extent = shown.empty() ? 0 : std::abs(shown.front() - shown.back());
    if (extent >= ui_ScrollView->GetPanel()->Height() && !_bMsgMe) return;
    CheckScrollViewPosition_(true);
    SetUpScrollView_();
}

bool InfiniteScrollView::CheckOverLastData(int lastCount) const {
    if (dataTracker_.empty()) return false;
    // With one column, 50 entries and a lastCount of 5, the answer is true from row 44 on. A list
    // of at most lastCount + 1 entries gives false.
    const int threshold = GetDataListDataCount() - 1 - lastCount;
    return threshold > 0 && dataTracker_.back()->GetDataIndex() >= threshold;
}

void InfiniteScrollView::CountRows() {
    // Rounds up so that a part-filled last row counts: 8 entries in 3 columns are (8 + 2) / 3 = 3
    // rows.
    maxItemCollectionDataCount_ =
        engine::Divide(GetDataListDataCount() + itemCollectionColumn - 1, itemCollectionColumn);
}

void InfiniteScrollView::CheckScrollViewPosition_(bool toStart) {
    const int rowsBefore = maxItemCollectionDataCount_;
    CountRows();
    const int rows = maxItemCollectionDataCount_;
    // True when the data filled the whole pool before. Then, if the lowest row's data still exist,
    // rows are refilled without moving: with that row at 14, a change from 20 to 19 rows keeps the
    // place, while a cut to 14 lays the list out afresh. toStart counts only when a list smaller
    // than the pool outgrows it.
    const bool wasRecycling = rowsBefore >= PoolCount() && !dataTracker_.empty();
    if (wasRecycling && dataTracker_.back()->GetDataIndex() < rows) {
        for (const Row& row : itemCollectionPool_) SetDataToItemCollection_(row, row->GetDataIndex());
    } else if (!wasRecycling && rowsBefore > 0 && rows > PoolCount()) {
        FillPool();
        RepositionList_(toStart);
    } else {
        InitAllItemCollection();
    }
}

void InfiniteScrollView::InitAllItemCollection() {
    // A fresh layout places rows in order of creation, so the tracker must return to that order to
    // run from top to bottom again.
    dataTracker_ = itemCollectionPool_;
    FillPool();
    RepositionList_(true);
}

void InfiniteScrollView::FillPool() {
    // A reversed list starts with its last rows: 30 rows and a pool of 8 give rows 22 to 29.
    const int first = bScrollReverse ? std::max(0, maxItemCollectionDataCount_ - PoolCount()) : 0;
    for (int i = 0; i < PoolCount(); ++i) {
        const Row row = itemCollectionPool_[i];
        row->SetDataIndex(0);
        row->SetActive(i < maxItemCollectionDataCount_);
        if (row->IsActive()) SetDataToItemCollection_(row, first + i);
    }
}

void InfiniteScrollView::SetDataToItemCollection_(const Row& row, int dataRow) {
    row->SetDataIndex(dataRow);
    // Indices are appended, so the old ones must go first. In 3 columns with 8 entries, row 2 gets
    // 6 and 7, as min(6 + 3, 8) ends it early.
    row->ClearData();
    const int first = dataRow * itemCollectionColumn;
    const int end = std::min(first + itemCollectionColumn, GetDataListDataCount());
    for (int index = first; index < end; ++index) row->AddDateListIndex(index);
    row->InjectDataToItem();
}

void InfiniteScrollView::RepositionList_(bool toStart) {
    if (!IsActiveInHierarchy()) return;
    // At once as well, so that no frame shows the rows in a heap or the view past their end.
    RepositionTable_();
    if (toStart) RepositionScrollView_();
    Start(RepositionAfterStep(toStart));
}

Task InfiniteScrollView::RepositionAfterStep(bool toStart) {
    constexpr float kSettleSeconds = 0.1f;
    co_await Wait::FixedStep();
    RepositionTable_();
    // Only a move to the opening end needs the two pauses; otherwise the scroll view is set up
    // right after the fixed step.
    if (toStart) {
        co_await Wait::Seconds(kSettleSeconds);
        RepositionScrollView_();
        co_await Wait::Seconds(kSettleSeconds);
    }
    SetUpScrollView_();
}

void InfiniteScrollView::RepositionTable_() {
    ui_Table->sort = ui::Arranger::Sorting::Name;
    ui_Table->Reposition();
}

void InfiniteScrollView::RepositionScrollView_() {
    ui_ScrollView->SetFraction({0, bScrollReverse ? 1.0f : 0.0f});
}

void InfiniteScrollView::InitItemCollectionPosToTop_() {
    for (int i = 0; i < PoolCount(); ++i) {
        const Row row = itemCollectionPool_[i];
        const bool hangsFromTop = ui::PivotFraction(row->GetPivitSetting()).y == 1;
        Vec3 position = row->GetNode()->LocalPosition();
        // For the third row, 100 high, this gives -200 with a top pivot and -250 with a centred
        // one. The row's own height stands for those above it, so rows are taken to be equally
        // high.
        position.y = -row->height() * (i + (hangsFromTop ? 0 : 0.5f));
        row->GetNode()->SetLocalPosition(position);
    }
    ui_ScrollView->Stop();
    ui_ScrollView->MoveBy(ui_ScrollView->GetPanel()->ClipOffset());
}

void InfiniteScrollView::Scrolling_() {
    const float momentum = ui_ScrollView->Momentum().y;
    // Clip movement without vertical momentum neither reports scrolling nor moves rows.
    if (momentum == 0) return;
    OnScrolling_();
    if (dataTracker_.empty() || maxItemCollectionDataCount_ < PoolCount()) return;
    for (const Row& row : itemCollectionPool_) row->CheckVisibilty(ui_ScrollView);
    // Upward momentum brings later rows into view. At most one row moves per call, judged by the
    // visibility just taken.
    momentum > 0 ? MoveFrontRowToBack() : MoveBackRowToFront();
}

void InfiniteScrollView::MoveFrontRowToBack() {
    const Row front = dataTracker_.front(), back = dataTracker_.back();
    if (back->GetDataIndex() + 1 == maxItemCollectionDataCount_ || front->IsVisible()) return;
    SetDataToItemCollection_(front, back->GetDataIndex() + 1);
    // Filling the row came first because it sets the new height, which Pitch needs.
    front->GetNode()->SetLocalPosition(back->GetNode()->LocalPosition() + Vec3::Down() * Pitch(back, front));
    std::ranges::rotate(dataTracker_, dataTracker_.begin() + 1);
}

void InfiniteScrollView::MoveBackRowToFront() {
    const Row front = dataTracker_.front(), back = dataTracker_.back();
    if (front->GetDataIndex() == 0 || back->IsVisible()) return;
    SetDataToItemCollection_(back, front->GetDataIndex() - 1);
    back->GetNode()->SetLocalPosition(front->GetNode()->LocalPosition() + Vec3::Up() * Pitch(back, front));
    // The last row becomes the first, as in A, B, C to C, A, B, so the tracker still runs from top
    // to bottom.
    std::ranges::rotate(dataTracker_, dataTracker_.end() - 1);
}

void InfiniteScrollView::OnDragStarted_() {
    isScrolling_ = true;
    isTriggerEdge_ = false;
}

void InfiniteScrollView::OnDragFinished_() {
    isScrolling_ = false;
    DetectEdge_();
    m_Rest.Settle();
}

void InfiniteScrollView::DetectEdge_() {
    ui_ScrollView->UpdateScrollBars();
    const float pulled = ui_ScrollView->OffsetToFit().y;
    if (pulled == 0) return;
    // Reported once per drag, since the flag stays set until the next drag starts; a positive pull
    // means the top.
    if (!isTriggerEdge_) (pulled > 0 ? OnScrollTop_ : OnScrollBottom_)();
    isTriggerEdge_ = true;
}
