/*
 * Shows an experience item with its amount and passes taps on its two buttons to the owner's
 * callbacks as an item ID. The item and callbacks are stored separately from the widgets, and Init
 * then finds the widgets and displays the stored item.
 */
#include "client/captains/legacy_window/Exp_Item_Row.h"

#include <algorithm>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/icons/UI_ItemData.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Exp_Item_Row);

namespace {

constexpr TextId kUse{102002001};
constexpr TextId kUseSeveral{102002002};

}  // namespace

void Exp_Item_Row::SetItemDataAndAmout(const ItemData& item, int amount) {
    _data = item;
    _amount = amount;
}

void Exp_Item_Row::Init() {
    itemdata = Child<UI_ItemData>("ItemData");
    Btn_use = Child<ButtonController>("UseButton");
    Btn_continuously = Child<ButtonController>("ContinuouslyUseButton");
    // The children are used unchecked, so the row must contain all three.
    Btn_use->SetUp();
    Btn_continuously->SetUp();
    Btn_use->SetText(Format::GetTextData(kUse));
    Btn_continuously->SetText(Format::GetTextData(kUseSeveral));
    itemdata->SetUp(false);
    if (_data) itemdata->SetItemData(*_data);
    ShowAmount();
    Btn_use->RegisterOnClickBtn({this, &Exp_Item_Row::SingleUseClick});
    Btn_continuously->RegisterOnClickBtn({this, &Exp_Item_Row::Continuously_UseClick});
}

void Exp_Item_Row::ShowAmount() {
    if (itemdata) itemdata->SetItemCount(_amount, true);
}

// The count drops as the request leaves, whatever the answer.
void Exp_Item_Row::MinusItemAmount(int amount) {
    // Stops at zero: taking 5 from 3 leaves 0.
    _amount = std::max(0, _amount - amount);
    ShowAmount();
}

void Exp_Item_Row::RegisterUseBtn(Action<> callback) {
    // Needs Init first, which finds the button; running Init afterwards would put the row's own
    // handler back.
    Btn_use->RegisterOnClickBtn(std::move(callback));
}

void Exp_Item_Row::RegisterContinuouslyUseBtn(Action<> callback) {
    Btn_continuously->RegisterOnClickBtn(std::move(callback));
}

void Exp_Item_Row::SingleUseClick() {
    // Without an item the callback receives -1.
    if (UseClick) UseClick(GetItemDataID());
}

void Exp_Item_Row::Continuously_UseClick() {
    if (Continuously_Use) Continuously_Use(GetItemDataID());
}
