#pragma once

#include <string>

#include "client/fleet/units/DragList.h"

/// The drag list of captains and ships. Its owner draws the slots. Its release value is -1.
class ItemDrag : public DragList {
public:
    ItemDrag() : DragList(-1) {}

    /// Hears every press on a row.
    void _SetPressItemListCallBack(Action<int> callback) { PressItemList_Call = std::move(callback); }
    /// Refuses the drag that has just begun.
    void CloseItemClone() { _Item_Clone->SetActive(false); }

private:
    void OnStarted() override;
    Vec2 SlotSize(const Ref<Node>& slot) const override;
    void DressClone(const Ref<Node>& row) override;
    void OnRowPressed(int index) override { PressItemList_Call(index); }

    /// The row's picture is the child `CloneSpriteObjName`, not "Icon_Item".
    bool CustomGameobjectName = false;
    std::string CloneSpriteObjName;
    /// The clone also shows the row's "Name".
    bool NameDisplay = false;
    Action<int> PressItemList_Call;

    FIELDS(CustomGameobjectName, CloneSpriteObjName, NameDisplay, anglelimit, Dislimit);
};
