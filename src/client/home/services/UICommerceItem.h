#pragma once

#include "client/home/services/CommerceMgr.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class UIItemIcon;
class UniversalButton;

/// One offer of the merchant: the item, its discount and a price button that buys it once. Credits are confirmed
/// first; a currency that runs short opens the pop-up that adds it instead.
class UICommerceItem : public engine::Component {
public:
    void SetUp(int type, int index);
    void UpdateItem();
    void SetAvaliable(bool available);
    void BuyItem();
    void ItemHint(const ItemData& item, Ref<Node> anchor);

    const Maybe<CommerceMgr::CommerceItemData>& Data() const { return m_data; }
    Ref<UniversalButton> Button() const { return BtnBuy; }

private:
    void SendPurchase();
    void OnBought(int result);
    void OpenResourcePopUp() const;

    int m_Idx = 0;
    int m_type = 0;
    Maybe<CommerceMgr::CommerceItemData> m_data;
    Ref<UIItemIcon> Item;
    Ref<UniversalButton> BtnBuy;
    Ref<ui::Label> LabelDiscount;
    /// A purchase is out; a second tap sends nothing.
    bool m_Buying = false;
};
