/*
 * Each frame works out which run of entries is centred in the view and moves and refills only the
 * children whose entry changed; m_Entries remembers what each child shows.
 */
#include "platform/ui/scrolling/WrapList.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {

REGISTER_COMPONENT(WrapList);

void WrapList::Refresh() {
    m_Entries.clear();
    OnLateFrame();
}

void WrapList::OnLateFrame() {
    const Ref<Node> node = GetNode();
    const Ref<ScrollView> view = node->FindInParents<ScrollView>();
    const int count = node->ChildCount();
    if (count == 0 || !(itemSize > 0)) return;
    m_Entries.resize(count);

    // Counted along the reading direction, in which a vertical list's entries fall.
    const int axis = view->MovesAlong(1) ? 1 : 0;
    const int sign = axis == 1 ? -1 : 1;
    const int lowest = axis == 1 ? -maxIndex : minIndex;
    const int highest = axis == 1 ? -minIndex : maxIndex;
    const Vec3 middle = node->ToLocal(view->GetNode()->ToWorld(Vec3(view->ViewRect().Center())));
    // With five children, items of 100 and the middle at 700 on a horizontal list, first is 7 - 2
    // = 5, giving entries 5 to 9.
    int first = engine::math::RoundToInt(sign * middle[axis] / itemSize - (count - 1) / 2.0f);
    if (!endless) first = std::max(lowest, std::min(first, highest - count + 1));

    // The size check ends the loop if onFill led to m_Entries being cleared.
    for (int step = first; step < first + count && std::ssize(m_Entries) == count; ++step) {
        // Stays positive for negative steps: with five children, step -1 gives slot 4.
        const int slot = (step % count + count) % count;
        if (m_Entries[slot] == Maybe<int>(sign * step)) continue;
        m_Entries[slot] = sign * step;
        const Ref<Node> child = node->ChildAt(slot);
        Vec3 position = child->LocalPosition();
        position[axis] = sign * step * itemSize;
        child->SetLocalPosition(position);
        child->SetActive(endless || step <= highest);
        if (child->IsActive()) onFill(child, slot, sign * step);
    }
}

}  // namespace ui
