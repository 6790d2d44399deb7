/*
 * Rolls seven objects around a ring of slots. OnCreated records the starting look of each slot. A
 * press arms the drag, OnFrame watches how far the pointer has gone sideways, and _OnDragList
 * gives every object its next slot and has MoveTo glide it there.
 */
#include "client/ui/widgets/lists/My_List.h"

#include <cmath>
#include <utility>

#include "platform/animation/Ease.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(My_List, {"_OnPress", &My_List::_OnPress}, {"_OnRelease", &My_List::_OnRelease});

void My_List::OnCreated() {
    const Ref<Node> grid = Child("Selection/Scrollview/Grid");
    for (int i = 0; i < kSlots; ++i) {
        const Ref<Node> object = ListObj[i] = grid->ChildAt(i);
        ListObj_info[i] = {i, object->LocalPosition(), object->LocalScale()};
        for (size_t k = 0; k < kLayers.size(); ++k)
            ListObj_info[i].depths[k] = object->Child<ui::Widget>(kLayers[k])->Depth();
    }
}

void My_List::_OnPress() {
    bTouch = true;
    StartPosition = engine::Input::Pointer();
}

void My_List::OnFrame() {
    constexpr float kDragPixels = 50;
    const float dragged = engine::Input::Pointer().x - StartPosition.x;
    // StartPosition stays put, so a drag held past 50 pixels rolls again after each move.
    if (bTouch && std::abs(dragged) > kDragPixels) _OnDragList(dragged < 0);
}

void My_List::_OnDragList(bool direction) {
    if (std::exchange(Rolling, true)) return;
    for (int i = 0; i < kSlots; ++i) {
        // Entry i holds the look of slot i but the present slot of object i, hence the two
        // lookups.
        int& slot = ListObj_info[i].idx;
        // Adding 6 steps back by one without a negative remainder: slot 0 goes to (0 + 6) % 7 = 6.
        slot = (slot + (direction ? kSlots - 1 : 1)) % kSlots;
        MoveTo(ListObj[i], ListObj_info[slot]);
    }
    // The margin lets the tweens end before another roll may start.
    CallAfter(tweenTime + 0.05f, Action<>{this, [this] { Rolling = false; }});
}

void My_List::MoveTo(const Ref<Node>& object, const MyInfo& slot) const {
    ui::TweenTo<ui::TweenPosition>(object, slot.Position, tweenTime, engine::Ease::OutQuad);
    ui::TweenTo<ui::TweenScale>(object, slot.Scale, tweenTime, engine::Ease::OutQuad);
    for (size_t k = 0; k < kLayers.size(); ++k) object->Child<ui::Widget>(kLayers[k])->SetDepth(slot.depths[k]);
}
