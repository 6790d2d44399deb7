#pragma once

#include <string>

#include "core_api/records/MallRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class Sprite;
class Table;
}  // namespace ui
class SingleLineButton;

/// One card of the older mall: a pack's art, name, credits and bonus, up to three of its contents, a time tip, the
/// limit and the buy control. Gem packs are bought for money through the cash-shop manager, whose delivery the card
/// waits for; the others for credits.
class UI_ShopItem : public engine::Component {
public:
    void SetItemInfo(int nId, int time);
    /// Timed, and its time is up.
    bool ReflashTag() const;
    int Id() const { return m_Id; }
    /// The background and pattern textures of a sell type.
    static std::string_view GetBgTextureName(int type);
    static std::string_view GetBoxBgTextureName(int type);
    /// The contents shown: at most three items, and equipment only when there are fewer than two items.
    static std::vector<std::pair<int, int>> ShownContents(const std::vector<int>& items, const std::vector<int>& counts,
                                                          const std::vector<int>& equipment,
                                                          const std::vector<int>& equipmentCounts);
    std::string PriceText() const;

    void OnClickItemInfoBtn();
    void OnClickItemDetailBtn();
    void OnClickItemBuyBtn();
    void OnCallBackOrderItem(int result, int id);
    void OnGooglePaymentFinish(const std::string& result);
    void OnCallBackDelivery(int result, int goodsID, int dropID);
    void OnClickItemGemBuyBtn();
    void OnCallBackMallBuy(int result, int gemsNum, int dropId);

private:
    void OnLateFrame() override;
    void InitObjects();
    void InitItem();
    void ReloadItemBg(int type);
    void ReflashResetTip();
    void ReflashPurchaseTime();
    void SetButton(int sellType);
    bool IsPaidInStore() const;
    /// A pack with no price, neither in the store nor in credits, such as the daily gift, is taken for nothing.
    bool IsFree() const;
    int CreditPrice() const;
    void Bought();

    int m_Id = 0;
    Maybe<MallCashPackData> _data;
    int _sellTime = 0;
    Ref<ui::Picture> _bg, _boxBg, _gemBg;
    Ref<ui::Sprite> _itemImage, _gemImage, _contentBg, _contentLine, _buttonBg, _buttonLine, _resIcon;
    Ref<ui::Label> _title, _timeTip, _resNum, _resNumEx, _discountLabel, _limitLabel;
    Ref<Node> _resNumExWidget, _discountIcon;
    Ref<ui::Table> _resTable, _items;
    Ref<SingleLineButton> _buyBtn, _gemBtn, _soldOutBtn;
    bool _bInit = false;
    bool _bTimeReflash = false;
};
