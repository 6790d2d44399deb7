/*
 * Shows a long list with only the rows in view, plus the first and the last, as real nodes. While
 * `IsDraging` is set, each frame works out the visible range from the panel's clip and compares it
 * with the previous one. Rows that left go to a pool, and rows that came in are taken from it or
 * cloned, then filled by the delegate. Passing the last row is remembered and reported to the
 * delegate once the scrolling stops. Init() comes first, and ClearAll() makes the next Reload()
 * start afresh.
 */
#include "client/mail/window/ListController.h"

#include <cmath>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(ListController);

void ListController::OnCreated() {
    for (const Ref<Node>& item : m_ItemObj) {
        // The row templates stay hidden; Place() switches their clones on.
        if (item) item->SetActive(false);
    }
    if (!ScrollViewPanel) return;
    ScrollViewPanel->onDragStarted += {this, &ListController::OnDragStart};
    ScrollViewPanel->onStopped += {this, &ListController::OnDragEnd};
}

void ListController::OnFrame() {
    // Cheap on most frames, as Reload() returns early while the range is unchanged.
    if (IsDraging) Reload();
}

ListDelegate* ListController::Owner() const {
    return m_Delegate ? dynamic_cast<ListDelegate*>(m_Delegate.Get()) : nullptr;
}

void ListController::OnDragEnd() {
    IsDraging = false;
    // The flag is cleared before OnEnd() runs, so a Reload() made from inside it can set the flag
    // again without losing it.
    if (!std::exchange(OverDrag, false)) return;
    if (ListDelegate* owner = Owner()) owner->OnEnd();
}

// Needs `ScrollViewPanel` and `Container` to be set. The container is aligned and filled before
// the view is reset.
void ListController::Init() {
    const Ref<ui::Panel> panel = ScrollViewPanel->GetPanel();
    const Rect clip = panel->BaseRect();
    const Vec3 origin = Container->Parent()->ToLocal(ScrollViewPanel->GetNode()->Position());
    Container->SetLocalPosition(origin + Vec3(clip.x, clip.height / 2, 0));
    Reload();
    ScrollViewPanel->ResetPosition();
}

Vec3 ListController::RowPosition(int index) const {
    // Rows are placed by their centres, going down: with a height of 100, row 0 is at -50 and row
    // 2 at -250.
    return {0, static_cast<float>(-(m_Height / 2) - index * m_Height), 0};
}

void ListController::Place(const Ref<Node>& row, int index) {
    row->SetActive(true);
    row->SetParent(Container, engine::Keep::Local);
    row->SetLocalPosition(RowPosition(index));
    row->SetLocalScale(1);
    m_TempItems[index] = row;
    if (ListDelegate* owner = Owner()) owner->SetItemContent(row, index);
}

Ref<Node> ListController::NewRow(int index) {
    const Ref<Node> row = m_ItemObj.at(0)->Clone(Container);
    Place(row, index);
    return row;
}

// A pooled row stays active and is only moved out of the way. The shift does not add up over
// reuses, because Place() sets an absolute local position.
void ListController::SendAside(const Ref<Node>& row) {
    m_PoolItems.push_back(row);
    row->SetLocalPosition(row->LocalPosition() + Vec3(kAside, 0, 0));
}

Ref<Node> ListController::RowOf(int index) const {
    const auto found = m_TempItems.find(index);
    return found == m_TempItems.end() ? Ref<Node>() : found->second;
}

void ListController::Reload() {
    ListDelegate* owner = Owner();
    if (!owner || !ScrollViewPanel || m_Height <= 0) return;
    const int count = owner->GetCount();
    const int last = count - 1;
    const Ref<ui::Panel> panel = ScrollViewPanel->GetPanel();
    const Rect clip = panel->LocalRect();
    const float centre = clip.Center().y;
    const float softness = panel->Softness().y;
    const float height = clip.height;
    // With a row height of 100, a clip height of 500, no softness and a centre of -250, the range
    // is 250 / 100 = 2 to 750 / 100 = 7. Softness widens it at both ends.
    CurrStartIdx = std::max(0, -static_cast<int>(std::trunc(centre - softness)) / m_Height);
    CurrEndIdx = -static_cast<int>(std::trunc(centre + softness - height)) / m_Height;
    if (CurrEndIdx > last) {
        // Also set when the list is too short to fill the view. It stays set until OnDragEnd()
        // takes it.
        OverDrag = true;
        CurrEndIdx = last;
    }
    // New contents within the same range change nothing here; Reload(Index) refreshes a single
    // row.
    if (CurrStartIdx == PreStartIdx && CurrEndIdx == PreEndIdx) return;
    // A start of -1 means that nothing was shown yet, so no row counts as inside.
    const auto inside = [](int i, int from, int to) { return from >= 0 && i >= from && i <= to; };
    // Walks both ranges together: going from 2-7 to 4-9 sends rows 2 and 3 aside, leaves 4 to 7
    // alone and places 8 and 9, which can reuse the two just freed.
    for (int i = std::min(CurrStartIdx, PreStartIdx); i <= std::max(CurrEndIdx, PreEndIdx); ++i) {
        // The two end rows are never pooled here; they are made once below and kept.
        if (i == 0 || i == last || i < 0) continue;
        const bool was = inside(i, PreStartIdx, PreEndIdx);
        const bool is = inside(i, CurrStartIdx, CurrEndIdx);
        if (!was && is) {
            // The row can exist already, for instance when it was the last one before the list
            // grew.
            Ref<Node> row = RowOf(i);
            if (!row && !m_PoolItems.empty()) {
                row = m_PoolItems.front();
                m_PoolItems.erase(m_PoolItems.begin());
            }
            if (row) {
                Place(row, i);
            } else {
                NewRow(i);
            }
        } else if (was && !is) {
            if (const Ref<Node> row = RowOf(i)) {
                SendAside(row);
                // Without this the node would be both in the pool and listed under its old index,
                // and could be moved while still counted as row i.
                m_TempItems[i] = nullptr;
            }
        }
    }
    PreStartIdx = CurrStartIdx;
    PreEndIdx = CurrEndIdx;
    if (last < 0) return;
    if (!RowOf(0)) NewRow(0);
    // With a single entry the last row is row 0, which the line above has already made.
    if (last >= 1 && !RowOf(last)) NewRow(last);
}

void ListController::Reload(int Index) {
    ListDelegate* owner = Owner();
    if (const Ref<Node> row = RowOf(Index); row && owner) owner->SetItemContent(row, Index);
}

void ListController::ClearAll() {
    for (auto& [index, row] : m_TempItems) {
        if (row) SendAside(row);
    }
    m_TempItems.clear();
    // At -1 the next Reload() sees a changed range and treats every visible row as new.
    CurrStartIdx = CurrEndIdx = PreStartIdx = PreEndIdx = -1;
    IsDraging = false;
}
