#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Format_3D_Ship_Slot;

/// The places of the troop stage, in slot order; the stage's content decides how many there are.
class Format_3D_Ship_Group : public engine::Component {
public:
    void SetUp();
    void Release();
    /// Takes a ship instance id. With `findDestroy` a destroyed place is reused, unless an empty one comes first.
    void AddShip(int insID, bool findDestroy);
    void RemoveShip(int index);
    void SetShipDestroy(int index, bool isDestroy);

    Ref<Format_3D_Ship_Slot> GetEmptyShipSlot() const;
    int GetEmptyShipSlotIndex() const;
    Ref<Format_3D_Ship_Slot> GetDestoryShipSlot() const;
    int GetDestoryShipSlotIndex() const;
    std::vector<Ref<Format_3D_Ship_Slot>> GetAllEmptyShipSlot() const;
    const std::vector<Ref<Format_3D_Ship_Slot>>& Slots() const { return _ShipSlotArray; }

private:
    /// Empty for an index outside the places.
    Ref<Format_3D_Ship_Slot> SlotAt(int index) const;

    std::vector<Ref<Format_3D_Ship_Slot>> _ShipSlotArray;

    FIELDS(_ShipSlotArray);
};
