/*
 * Runs an endless chain over the node's children: Action_1 starts the current child's first tween,
 * whose end calls Finish_1, which starts the second, advances the index and calls Action_1 again.
 */
#include "client/fleet/units/Tween_ModuleList.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/PlayTween.h"

REGISTER_COMPONENT(Tween_ModuleList);

namespace {

/// The first two play-tweens of a child; empty ones where it has fewer.
std::pair<Ref<ui::PlayTween>, Ref<ui::PlayTween>> PairOf(const Ref<Node>& child) {
    const std::vector<Ref<ui::PlayTween>> tweens = child->GetComponents<ui::PlayTween>();
    return {tweens.empty() ? nullptr : tweens[0], tweens.size() < 2 ? nullptr : tweens[1]};
}

}  // namespace

void Tween_ModuleList::OnCreated() {
    for (const Ref<Node>& child : GetNode()->Children()) {
        _ObjectList.push_back(child);
        const auto [first, second] = PairOf(child);
        if (first) {
            // Only the first tween reports its end, so a child's second tween runs alongside the
            // next child's first.
            first->onFinished.Set({this, &Tween_ModuleList::Finish_1});
            first->rewind = true;
        }
        if (second) second->rewind = true;
    }
}

void Tween_ModuleList::Action_1() {
    if (_ObjectList.empty()) return;
    if (const Ref<ui::PlayTween> first = PairOf(_ObjectList.at(_Index)).first) first->PlayForward();
}

void Tween_ModuleList::Finish_1() {
    if (_ObjectList.empty()) return;
    if (const Ref<ui::PlayTween> second = PairOf(_ObjectList.at(_Index)).second) second->PlayForward();
    // With three children the index goes 0, 1, 2, 0. The empty check above also keeps this from
    // dividing by zero.
    _Index = (_Index + 1) % static_cast<int>(_ObjectList.size());
    Action_1();
}
