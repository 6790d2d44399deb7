/*
 * Lays items of differing sizes and prefabs along m_Growth, the direction from the front of the
 * list to its back. JumpToDataIndex builds the items from a given entry on, and Scrolling then
 * adds at most one per end, reusing the item at the far end or taking one from the pool of its
 * prefab. m_DataTracker holds the placed items from front to back. SetUp and the prefab
 * registrations must come before InitDataList.
 */
#include "client/ui/widgets/lists/InfiniteScrollView2.h"

#include <algorithm>
#include "platform/ui/scrolling/ScrollSpring.h"

#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(InfiniteScrollView2);

void InfiniteScrollView2::SetUp() {
    m_ScrollView = Child<ui::ScrollView>("ScrollView");
    m_ScrollView->onDragStarted += {this, &InfiniteScrollView2::OnDragStarted};
    m_ScrollView->onDragFinished += {this, &InfiniteScrollView2::OnDragFinished};
    m_Rest.Remember(m_ScrollView);

    const Ref<ui::Table> table = Child<ui::Table>("ScrollView/Table");
    // The list places the items itself.
    table->SetEnabled(false);
    m_Table = table->GetNode();
    m_Growth = m_ScrollView->movement == ui::ScrollView::Movement::Horizontal ? Vec2::Right() : Vec2::Down();
    // Up reverses either axis, so a horizontal list then grows to the left.
    if (table->direction == ui::Table::Direction::Up) m_Growth = -m_Growth;
    Clear();
}

int InfiniteScrollView2::RegistPrefabPool(Ref<Node> prefabObj) {
    m_PrefabInfoList.push_back({prefabObj});
    return engine::Count(m_PrefabInfoList) - 1;
}

void InfiniteScrollView2::InitDataList(std::vector<std::any> dataList, int startIndex, std::vector<int> poolIDList) {
    m_DataList = std::move(dataList);
    m_PoolIDList = std::move(poolIDList);
    JumpToDataIndex(startIndex);
    // Set after the jump, because Clear resets it to 0.
    m_CursorIndex = startIndex;
}

void InfiniteScrollView2::JumpToDataIndex(int dataIndex) {
    Clear();
    m_Rest.Jump();
    // With a view of 600 and a poolRange of 2 the limit is 1200. Items of 100 without gaps are
    // added until they pass it, which takes 13.
    const float limit = GetViewRange() * poolRange;
    float extent = 0;
    for (int index = std::max(dataIndex, 0); index < engine::Count(m_DataList) && extent <= limit; ++index) {
        const Item item = GetItemFromPool_(PoolOf(index));
        if (!item) continue;
        Attach(item, index, End::Back);
        extent += GetItemSize(item) + Gap();
    }
}

void InfiniteScrollView2::SetData(std::any data, int dataIndex) {
    m_DataList.at(dataIndex) = std::move(data);
    for (const Item& item : m_DataTracker) {
        if (item->dataIndex == dataIndex) return SetInfiniteItemData(item, dataIndex);
    }
}

void InfiniteScrollView2::RemoveAt(int dataIndex) {
    const auto found = std::ranges::find(m_DataTracker, dataIndex, [](const Item& item) { return item->dataIndex; });
    if (found == m_DataTracker.end()) return;
    const Item removed = *found;
    // Closes the hole: a removed item of 100 with a gap of 10 moves the later ones 110 towards the
    // front. Their indices drop by one to match the shortened list.
    const Vec3 shift(m_Growth * (GetItemSize(removed) + Gap()));
    for (auto later = m_DataTracker.erase(found); later != m_DataTracker.end(); ++later) {
        const Ref<Node> node = (*later)->GetNode();
        node->SetLocalPosition(node->LocalPosition() - shift);
        --(*later)->dataIndex;
    }
    m_DataList.erase(m_DataList.begin() + dataIndex);
    if (!m_PoolIDList.empty()) m_PoolIDList.erase(m_PoolIDList.begin() + dataIndex);
    Discard(removed->GetNode());
    // With no item left to extend from, the list is rebuilt at the entry that moved up, or at the
    // new last one: removing 9 of 0 to 9 gives min(9, 8) = 8.
    if (m_DataTracker.empty()) return JumpToDataIndex(std::min(dataIndex, engine::Count(m_DataList) - 1));
    Scrolling(false);
}

void InfiniteScrollView2::Reveal(int dataIndex) {
    const auto found = std::ranges::find(m_DataTracker, dataIndex, [](const Item& item) { return item->dataIndex; });
    if (found != m_DataTracker.end()) m_ScrollView->Reveal((*found)->GetNode(), false);
}

void InfiniteScrollView2::Clear() {
    for (const Ref<Node>& child : m_Table->Children()) Discard(child);
    // Idle items are children of the table too and were just discarded, so the pools must not hand
    // them out again.
    for (PrefabInfo& pool : m_PrefabInfoList) pool.idle.clear();
    m_DataTracker.clear();
    m_CreatedCount = m_CursorIndex = 0;
}

void InfiniteScrollView2::Scrolling(bool checkMomentum) {
    if (m_DataTracker.empty()) return;
    // Positive when the content moves along m_Growth, which brings the front into view: growing
    // down, a momentum of (0, -5) gives 5.
    const float towardsFront = Vec2::Dot(m_ScrollView->Momentum(), m_Growth);
    if (checkMomentum && towardsFront == 0) return;

    m_CursorIndex = m_DataTracker.front()->dataIndex;
    DetectEdge(m_CursorIndex == 0, m_DataTracker.back()->dataIndex == engine::Count(m_DataList) - 1);
    if (towardsFront > 0) Extend(End::Front);
    if (towardsFront < 0 || !checkMomentum) Extend(End::Back);
}

void InfiniteScrollView2::Extend(End end) {
    // An edge callback may have emptied the list.
    if (m_DataTracker.empty()) return;
    const bool atFront = end == End::Front;
    const int index = atFront ? m_DataTracker.front()->dataIndex - 1 : m_DataTracker.back()->dataIndex + 1;
    if (index < 0 || index >= engine::Count(m_DataList)) return;

    const Item spare = atFront ? m_DataTracker.back() : m_DataTracker.front();
    // The item at the far end may be taken only if it is out of view and not the sole one, which
    // would leave Attach no neighbour. If it must stay, the list grows by an item instead, up to
    // the range limit.
    const bool isNeeded = m_DataTracker.size() == 1 || m_ScrollView->GetPanel()->Shows(spare->GetWidget());
    if (isNeeded && GetDataTrackerRange() > GetViewRange() * poolRange) return;
    const bool reuse = !isNeeded && spare->poolID == PoolOf(index);
    const Item item = reuse ? spare : GetItemFromPool_(PoolOf(index));
    // Checked before the tracker changes, so an entry without a valid pool leaves the list as it
    // was.
    if (!item) return;
    if (!isNeeded) atFront ? m_DataTracker.pop_back() : m_DataTracker.pop_front();
    if (!isNeeded && !reuse) RecycleItem(spare);
    Attach(item, index, end);
}

void InfiniteScrollView2::Attach(const Item& item, int dataIndex, End end) {
    // The data come first because they may change the item's size, on which its place depends.
    SetInfiniteItemData(item, dataIndex);
    item->UpdateAnchors();
    const bool atFront = end == End::Front;
    const Vec2 outwards = atFront ? -m_Growth : m_Growth;
    // Positions are item centres. Growing down with a gap of 10, a first item of 100 lies at -60,
    // and a next one of 60 at -60 - 50 - 10 - 30 = -150.
    Vec2 place = outwards * (GetItemSize(item) / 2 + Gap());
    if (!m_DataTracker.empty()) {
        const Item neighbour = atFront ? m_DataTracker.front() : m_DataTracker.back();
        place += neighbour->GetNode()->LocalPosition().XY() + outwards * (GetItemSize(neighbour) / 2);
    }
    item->GetNode()->SetLocalPosition(Vec3(place));
    atFront ? m_DataTracker.push_front(item) : m_DataTracker.push_back(item);
}

void InfiniteScrollView2::DetectEdge(bool isFrontDataShow, bool isBackDataShow) {
    m_ScrollView->UpdateScrollBars();
    if (m_IsTriggerEdge || (!isFrontDataShow && !isBackDataShow)) return;
    // This points out of the end that was pulled into view.
    const Vec2 offset = m_ScrollView->OffsetToFit();
    const float towardsBack = Vec2::Dot(offset, m_Growth);
    // Being pulled past the placed items counts only if the first or last entry of the data is at
    // that end.
    if (towardsBack == 0 || !(towardsBack > 0 ? isBackDataShow : isFrontDataShow)) return;
    // Set before the callback, which may remove an entry and so come back here through Scrolling.
    m_IsTriggerEdge = true;
    // The callback follows the side of the screen, so in a list that grows up the top one belongs
    // to the back.
    if (m_Growth.x != 0) {
        (offset.x > 0 ? m_OnScrollRight : m_OnScrollLeft)();
    } else {
        (offset.y > 0 ? m_OnScrollTop : m_OnScrollBottom)();
    }
}

void InfiniteScrollView2::OnDragFinished() {
    if (m_DataTracker.empty()) return;
    m_ScrollView->keepInside = !IsItemFits();
    if (m_ScrollView->keepInside) return m_ScrollView->Spring()->SetEnabled(false);
    const Item front = m_DataTracker.front();
    // Brings the front item's outer edge to the rest position: growing down, an item of 100 at -60
    // has its edge at -10, and the offset is 60 - 50 = 10.
    m_ScrollView->SpringTo(m_Rest.Position() - front->GetNode()->LocalPosition().XY() +
                           m_Growth * (GetItemSize(front) / 2));
}

InfiniteScrollView2::Item InfiniteScrollView2::GetItemFromPool_(int poolID) {
    if (poolID < 0 || poolID >= engine::Count(m_PrefabInfoList)) return nullptr;
    if (std::deque<Item>& idle = m_PrefabInfoList[poolID].idle; !idle.empty()) {
        const Item item = idle.front();
        idle.pop_front();
        item->SetActive(true);
        return item;
    }
    const Ref<Node> node = ui::AddChild(m_Table, m_PrefabInfoList[poolID].prefabObj);
    node->SetName("item" + std::to_string(m_CreatedCount++));
    node->SetActive(true);
    const Item item = node->Child<InfiniteItem2>(".");
    // Comes before SetUp, so that an override can already use the widget and the observer. Items
    // from the idle queue skip both calls.
    item->BaseSetUp(m_ItemObserver);
    item->SetUp();
    item->poolID = poolID;
    return item;
}

void InfiniteScrollView2::RecycleItem(const Item& item) {
    item->SetActive(false);
    m_PrefabInfoList.at(item->poolID).idle.push_back(item);
}

void InfiniteScrollView2::SetInfiniteItemData(const Item& item, int dataIndex) {
    // Data and index must both be set before OnDataChange, which passes them to the item's
    // callback.
    item->data = m_DataList.at(dataIndex);
    item->dataIndex = dataIndex;
    item->OnDataChange();
}

float InfiniteScrollView2::GetDataTrackerRange() const {
    float range = 0;
    for (const Item& item : m_DataTracker) {
        item->UpdateAnchors();
        // Gaps are left out: three items of 100 with gaps of 10 give 300.
        range += GetItemSize(item);
    }
    return range;
}
