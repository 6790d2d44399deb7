#include "client/fleet/units/ModuleDrag.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(ModuleDrag);

Vec2 ModuleDrag::SlotSize(const Ref<Node>& slot) const {
    return slot->GetComponent<ui::Widget>()->Size();
}

void ModuleDrag::OnRowLifted(const Ref<Node>& row) {
    // The defence weapons' rows have no lift: their clone alone follows the finger.
    const Ref<ui::TweenPosition> lift = row->GetComponent<ui::TweenPosition>();
    if (!lift) return;
    const float x = row->LocalPosition().x;
    lift->from = {x, 0, 0};
    lift->to = {x, lift->to.y, 0};
    lift->PlayForward();
}

void ModuleDrag::OnRowReleased(const Ref<Node>& row) {
    // By the outcome of the press, since a row let go in the frame it was lifted has not risen yet.
    const Ref<ui::TweenPosition> lift = row->GetComponent<ui::TweenPosition>();
    if (_OperateType == OperateType::_DragItem && lift) lift->PlayReverse();
}

void ModuleDrag::OnDropped(const Ref<Node>& slot, const Ref<Node>& row) {
    slot->Child(kPicture)->SetActive(true);
    CopyPicture(row, slot);
}

void ModuleDrag::CopyPicture(const Ref<Node>& from, const Ref<Node>& to) {
    to->Child<ui::Sprite>(kPicture)->SetSprite(from->Child<ui::Sprite>(kPicture)->SpriteName());
}
