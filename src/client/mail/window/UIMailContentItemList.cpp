/*
 * Shows a mail's attached items as copies of one prefab under a table. `Reset` empties the row for
 * the next mail, and the two adding methods append through `AddCopy` and then lay the table out.
 */
#include "client/mail/window/UIMailContentItemList.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/DragRelay.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIMailContentItemList);

void UIMailContentItemList::FindParts() {
    if (!m_Table) m_Table = Child<ui::Table>("Table");
}

void UIMailContentItemList::Reset() {
    FindParts();
    if (!m_Table) return;
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) Discard(child);
    if (m_ScrollView) m_ScrollView->ResetPosition();
}

// Counts active children only, and gives 0 while the table has not been found yet.
int UIMailContentItemList::ItemCount() const {
    if (!m_Table) return 0;
    int count = 0;
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) count += child->IsActive() ? 1 : 0;
    return count;
}

// Does not lay the table out: the caller does so after its last copy, so that many copies cost one
// layout. The drag relay is added only when the copy has a hit box and a scroll view is set.
Ref<Node> UIMailContentItemList::AddCopy() {
    FindParts();
    const Ref<Node> copy = m_ItemPrefab->Clone();
    PlaceUnder(copy, m_Table->GetNode());
    copy->SetActive(true);
    // Dragging an icon scrolls the row.
    if (const Ref<ui::HitBox> hit = copy->FindInChildren<ui::HitBox>(true); hit && m_ScrollView) {
        hit->GetNode()->GetOrAddComponent<ui::DragRelay>()->scrollView = m_ScrollView;
    }
    return copy;
}

void UIMailContentItemList::SetItemCount(int count) {
    for (int i = 0; i < count; ++i) AddCopy();
    m_Table->Reposition();
}

// Appends without looking for the same item, so adding one twice shows two icons.
void UIMailContentItemList::AddItem(int itemId, int count) {
    const Ref<Node> copy = AddCopy();
    if (const Ref<UI_ItemIcon_Old> icon = copy->FindInChildren<UI_ItemIcon_Old>(true)) {
        icon->SetUp(HintWindowDirection::HORIZONTAL_2);
        icon->SetItemData(SysPluginData::GetItemData(itemId), count, 1, true, false, true);
    }
    m_Table->Reposition();
}
