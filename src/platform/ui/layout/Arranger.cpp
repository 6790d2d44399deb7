/*
 * Orders a node's children and has the subclass's Place position them, at once through Reposition
 * or batched in the Arrange phase. RepositionLater marks and queues the arranger;
 * RepositionPending empties the queue and calls Reposition, which clears the mark. The mark, not
 * the queue, says that a layout is owed.
 */
#include "platform/ui/layout/Arranger.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace ui {
namespace {

std::vector<Ref<Arranger>> g_Pending;

int DepthInTree(const Ref<Arranger>& arranger) {
    int depth = 0;
    for (Ref<Node> node = arranger ? arranger->GetNode() : nullptr; node; node = node->Parent()) ++depth;
    return depth;
}

}  // namespace

REGISTER_COMPONENT(Arranger);

std::vector<Ref<Node>> Arranger::Items() const {
    std::vector<Ref<Node>> items = GetNode()->Children();
    if (skipHidden) std::erase_if(items, [](const Ref<Node>& item) { return !item->IsActive(); });
    if (customSort) {
        std::ranges::stable_sort(items, customSort);
    } else if (sort == Sorting::Name) {
        std::ranges::stable_sort(items, {}, &Node::Name);
    } else if (sort == Sorting::Horizontal) {
        std::ranges::stable_sort(items, {}, [](const Ref<Node>& item) { return item->LocalPosition().x; });
    } else if (sort == Sorting::Vertical) {
        // Negated so that a greater y comes first: y of 0 and -40 give keys 0 and 40.
        std::ranges::stable_sort(items, {}, [](const Ref<Node>& item) { return -item->LocalPosition().y; });
    }
    return items;
}

void Arranger::Reposition() {
    m_Pending = false;
    Place(Items());
    onRepositioned();
}

void Arranger::RepositionLater() {
    [[maybe_unused]] static const engine::PhaseWork kWork{engine::Phase::Arrange, &RepositionPending};
    m_Pending = true;
    g_Pending.emplace_back(this);
}

void Arranger::RepositionIfPending() {
    if (m_Pending && IsEnabled()) Place(Items());
}

void Arranger::OnEnabled() {
    // The mark starts out set, so the first enabling queues the first layout; one skipped while
    // inactive is queued again here.
    if (m_Pending) RepositionLater();
}

void Arranger::RepositionPending() {
    if (g_Pending.empty()) return;
    // Taking the list first lets a layout queue others during the loop; those wait for the next
    // call.
    std::vector<Ref<Arranger>> pending = std::exchange(g_Pending, {});
    // Inner ones first, as the outer ones measure them.
    std::ranges::stable_sort(pending, std::greater{}, &DepthInTree);
    for (const Ref<Arranger>& arranger : pending) {
        // An arranger queued twice is laid out once, since Reposition clears the mark. An inactive
        // one leaves the queue still marked.
        if (!arranger || !arranger->m_Pending || !arranger->IsActiveInHierarchy()) continue;
        engine::Guard("a layout", arranger.Get(), [&] { arranger->Reposition(); });
    }
}

void Arranger::MoveTo(const Ref<Node>& item, Vec2 position) {
    Vec3 place(position, item->LocalPosition().z);
    // A relative tween's offset is from the place that the layout gives, so it stays on top of a new place.
    if (const Ref<TweenPosition> lift = item->GetComponent<TweenPosition>(); lift && lift->relative) {
        place += lift->Value();
    }
    if (place != item->LocalPosition()) item->SetLocalPosition(place);
}

}  // namespace ui
