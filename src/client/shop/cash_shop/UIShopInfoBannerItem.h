#pragma once

#include "core_api/records/MallRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Sprite;
}  // namespace ui
class UniversalButton;

/// The picture, title and line of text at the head of a cash-shop page; one template for each kind of page shares
/// this component, which fills the labels of its own kind. The growth fund's banner also sells the fund: its button
/// shows the store's price, and is grey below the fund's VIP level or once the fund is bought.
class UIShopInfoBannerItem : public engine::Component {
public:
    static constexpr std::string_view MALL_BANNER_ATLAS_NAME_PATH = "UI/Mall/Mall_BannerAd";
    static constexpr std::string_view MALL_BANNER_SPRITE_NAME_PATH = "Img_Mall_Ad{0:00}";

    void SetUp(int sellType);
    void InitBanner();
    void SetBannerItemBg(int picture);

    /// The growth fund's purchase state: buyable from the VIP level on until its purchase quest is complete.
    void SetUp9Product(const Maybe<MallCashPackData>& pack);
    void Detect9PurchaseBtn(bool canBuy);
    void ShowFundBought();
    void Reflash9PurchaseBtn(bool canBuy);
    /// Green with the purchase tap, or grey without any; the text stays.
    void Reflash9PurchaseBtnShowOrHide(bool canBuy);
    void Show9PurchaseBtnObj(bool shown);
    void OnClick9PurchaseBtn();
    void OnClick9PurchaseBtnVIPCheck();

    Ref<UniversalButton> PurchaseButton() const { return m_9PurchaseBtnUB; }

    int m_CurrSellType = 0;
    Action<> OnClickPurchaseBtnCallback;

private:
    Ref<ui::Sprite> m_Bg;
    Ref<Node> m_9PurchaseBtnObj;
    Ref<UniversalButton> m_9PurchaseBtnUB;
    Maybe<MallCashPackData> m_MallCashPackData;
};
