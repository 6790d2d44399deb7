#pragma once

#include "client/fleet/units/DragList.h"

/// The drag list of ship and base modules. It shows and hides the slots' pictures itself, and lifts a dragged row by
/// that row's position tween. Nothing works before `_InitSet`. Its release value is 0.
class ModuleDrag : public DragList {
public:
    /// The one created last.
    static inline Ref<ModuleDrag> _instance;

    ModuleDrag() : DragList(0) {}

private:
    void OnCreated() override { _instance = this; }
    Vec2 SlotSize(const Ref<Node>& slot) const override;
    void DressClone(const Ref<Node>& row) override { CopyPicture(row, _Item_Clone); }
    void OnRowLifted(const Ref<Node>& row) override;
    void OnRowReleased(const Ref<Node>& row) override;
    void OnDropped(const Ref<Node>& slot, const Ref<Node>& row) override;
    void OnEmptied(const Ref<Node>& slot) override { slot->Child(kPicture)->SetActive(false); }

    static void CopyPicture(const Ref<Node>& from, const Ref<Node>& to);
};
