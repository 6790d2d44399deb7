/*
 * Chooses which place of the stage takes the next ship and passes removals and destroyed flags on
 * to the place concerned. A place is found by scanning the slots' own state, their ship id and
 * destroyed flag, so the group keeps no record of occupancy itself. The order of _ShipSlotArray is
 * therefore also the filling order. SetUp has to run before ships are added, since it prepares the
 * nodes that the models hang on.
 */
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Group.h"

#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/troop_scene/stage/Format_3D_Ship_Slot.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Format_3D_Ship_Group);

namespace {

// Gives -1 when no slot matches, which SlotAt turns into an empty reference.
template <class Test>
int FirstIndex(const std::vector<Ref<Format_3D_Ship_Slot>>& slots, Test test) {
    for (int index = 0; index < std::ssize(slots); ++index) {
        if (slots[index] && test(*slots[index])) return index;
    }
    return -1;
}

bool IsEmpty(const Format_3D_Ship_Slot& slot) {
    return slot.ShipInsID() == 0;
}

bool IsDestroyed(const Format_3D_Ship_Slot& slot) {
    return slot.IsDestroy();
}

}  // namespace

void Format_3D_Ship_Group::SetUp() {
    for (const Ref<Format_3D_Ship_Slot>& slot : _ShipSlotArray) slot->SetUp();
}

// The places stay set up and can take ships again.
void Format_3D_Ship_Group::Release() {
    for (const Ref<Format_3D_Ship_Slot>& slot : _ShipSlotArray) slot->SetEmptyShip();
}

Ref<Format_3D_Ship_Slot> Format_3D_Ship_Group::SlotAt(int index) const {
    return index >= 0 && index < std::ssize(_ShipSlotArray) ? _ShipSlotArray[index] : nullptr;
}

// With findDestroy, destroyed place 1 and empty place 2 give 1, while destroyed 3 and empty 2 give
// 2. With no destroyed place the first empty one is taken; if there is none either, nothing
// changes.
void Format_3D_Ship_Group::AddShip(int insID, bool findDestroy) {
    int chosen = -1;
    if (findDestroy) {
        const int destroyed = GetDestoryShipSlotIndex(), empty = GetEmptyShipSlotIndex();
        chosen = empty >= 0 && destroyed >= 0 && empty < destroyed ? empty : destroyed;
    }
    if (chosen < 0) chosen = GetEmptyShipSlotIndex();
    const Ref<Format_3D_Ship_Slot> slot = SlotAt(chosen);
    if (!slot) return;
    // The slot works with designer ids, so the instance id is resolved here.
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(insID, ship);
    slot->ShowShipModel(ship.m_DataID);
}

void Format_3D_Ship_Group::RemoveShip(int index) {
    if (const Ref<Format_3D_Ship_Slot> slot = SlotAt(index)) slot->RemoveShip();
}

void Format_3D_Ship_Group::SetShipDestroy(int index, bool isDestroy) {
    if (const Ref<Format_3D_Ship_Slot> slot = SlotAt(index)) slot->SetDestroy(isDestroy);
}

Ref<Format_3D_Ship_Slot> Format_3D_Ship_Group::GetEmptyShipSlot() const {
    return SlotAt(GetEmptyShipSlotIndex());
}

int Format_3D_Ship_Group::GetEmptyShipSlotIndex() const {
    return FirstIndex(_ShipSlotArray, IsEmpty);
}

Ref<Format_3D_Ship_Slot> Format_3D_Ship_Group::GetDestoryShipSlot() const {
    return SlotAt(GetDestoryShipSlotIndex());
}

int Format_3D_Ship_Group::GetDestoryShipSlotIndex() const {
    return FirstIndex(_ShipSlotArray, IsDestroyed);
}

std::vector<Ref<Format_3D_Ship_Slot>> Format_3D_Ship_Group::GetAllEmptyShipSlot() const {
    std::vector<Ref<Format_3D_Ship_Slot>> empty;
    for (const Ref<Format_3D_Ship_Slot>& slot : _ShipSlotArray) {
        if (slot && IsEmpty(*slot)) empty.push_back(slot);
    }
    return empty;
}
