#pragma once

#include <string>

#include "core_api/records/MallRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class UniversalButton;

/// One product of the cash shop's plain pages: its name, picture, gems, bonus, limit, time left and price, and the
/// buy button that carries the purchase through the cash-shop manager. The button is grey from the tap until the
/// purchase ends.
class UIShopInfoProductItem : public engine::Component {
public:
    static constexpr std::string_view IMAGE_ATLAS_PATH = "UI/Mall/{0}";

    void SetUp();
    void InitProductItem();
    void InitBtns();
    void SetCurrSellType(int sellType, int productItemID, int expiredTime);
    /// The limit, the buy button and the sold-out mark; a disposable pack that is gone hides its cell.
    void RefreshPurchaseLimit();
    /// Raised once the product's time has run out, so that the page asks again.
    bool g_IsReflashTag() const;
    void SetReflashTag(bool on) { m_IsReflashTime = on; }
    int ProductItemID() const { return m_ProductItemID; }
    const Maybe<MallCashPackData>& Pack() const { return m_MallCashPackData; }
    Ref<UniversalButton> BuyButton() const { return m_ItemBuyBtnUB; }

    void OnClickItemBuyBtn();
    void OnItemOrderCallback(int result, int id);
    void OnFinishGooglePayment(const std::string& result);
    void OnPurchaseCallback(int result, int goodsID, int dropID);
    void OnClickItemDetailsBtn();
    /// Drops the manager's order slot.
    void Close();

    Action<> OnReflashResouceCount;
    Action<> OnReflashProductItemListCallback;

private:
    void OnDisabled() override;
    void OnLateFrame() override;
    void RefreshTimeLeft();
    /// "Resets in" the time until the product's sell time.
    std::string CountdownText() const;
    std::string MonthCardText() const;
    void RefreshItemBuyBtn(bool enabled);
    void SuccessPurchase();

    Ref<Node> m_LightBgObj, m_FlagObj, m_GemStoreObj, m_ItemBuyBtnObj, m_ItemDetailsBtnObj, m_SoldOutObj;
    Ref<ui::Label> m_DiscountLabel, m_PersentageLabel, m_FreeLabel, m_Title1Label, m_Title2Label;
    Ref<ui::Label> m_PurchaseLimitLabel, m_TimeLeftLabel, m_GemCountLabel, m_BonusGemCountLabel, m_DescriptionLabel;
    Ref<ui::Label> m_SoldOutLabel;
    Ref<ui::Table> m_InfoTable, m_GemTable;
    Ref<ui::Sprite> m_ProductImg, m_GemIcon;
    Ref<UniversalButton> m_ItemBuyBtnUB;
    int m_CurrSellType = 0;
    int m_ProductItemID = 0;
    int m_ProductItemSellTime = 0;
    Maybe<MallCashPackData> m_MallCashPackData;
    bool m_IsReflashTime = false;
    std::string m_Price;
};
