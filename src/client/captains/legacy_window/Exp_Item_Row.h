#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class ButtonController;
class UI_ItemData;

/// One experience item of the experience-item page, with buttons to use one or to choose how many.
class Exp_Item_Row : public engine::Component {
public:
    void SetItemDataAndAmout(const ItemData& item, int amount);
    void RegisterUseClick(Action<int> callback) { UseClick = std::move(callback); }
    void RegisterContinuously_UseClick(Action<int> callback) { Continuously_Use = std::move(callback); }
    void Init();
    /// -1 without an item.
    int GetItemDataID() const { return _data ? _data->m_ID : -1; }
    void MinusItemAmount(int amount);
    /// These two replace what the buttons do.
    void RegisterUseBtn(Action<> callback);
    void RegisterContinuouslyUseBtn(Action<> callback);
    void SingleUseClick();
    void Continuously_UseClick();
    int Amount() const { return _amount; }

private:
    void ShowAmount();

    Ref<UI_ItemData> itemdata;
    Ref<ButtonController> Btn_use, Btn_continuously;
    Maybe<ItemData> _data;
    int _amount = 0;
    Action<int> UseClick, Continuously_Use;
};
