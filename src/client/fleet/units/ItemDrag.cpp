/*
 * Starts the drag list and supplies its slot size, taken from a hit box, and its clone's look,
 * copied from the lifted row.
 */
#include "client/fleet/units/ItemDrag.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(ItemDrag);

void ItemDrag::OnStarted() {
    DragList::OnStarted();
    if (_ItemList_Parent) _InitSet();
}

Vec2 ItemDrag::SlotSize(const Ref<Node>& slot) const {
    return slot->FindInChildren<ui::HitBox>(true)->Size();
}

void ItemDrag::DressClone(const Ref<Node>& row) {
    // Just the source's child name can vary; the clone's own picture is found under `kPicture`
    // either way.
    const auto source = row->Child<ui::Sprite>(CustomGameobjectName ? CloneSpriteObjName : kPicture);
    const auto picture = _Item_Clone->Child<ui::Sprite>(kPicture);
    picture->SetAtlas(source->GetAtlas());
    picture->SetSprite(source->SpriteName());
    if (NameDisplay) _Item_Clone->Child<ui::Label>("Name")->SetText(row->Child<ui::Label>("Name")->Text());
}
