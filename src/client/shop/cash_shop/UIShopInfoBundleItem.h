#pragma once

#include <string>
#include <vector>

#include "core_api/records/MallRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class UIHintItemIcon;
class UniversalButton;

/// One line of a bundle's contents: the item's icon, its name and the count.
class UIShopInfoBundleItemUnit : public engine::Component {
public:
    void SetUp();
    /// An id below 1 hides the icon; a count below 1 hides the count.
    void SetBundleItemUnit(int itemID, int itemCount);
    void SetRootScrollView(const Ref<ui::ScrollView>& scrollView);

private:
    Ref<Node> m_ItemRootObj;
    Ref<UIHintItemIcon> m_HintItemIcon;
    Ref<ui::Label> m_ItemNameLabel, m_ItemCountLabel;
};

/// One card of the super-value bundles: colours by the pack's tag, its banner picture, gems, time left, limit, the
/// contents and the price button. A successful purchase raises the card's flag, and the page asks again.
class UIShopInfoBundleItem : public engine::Component {
public:
    static constexpr std::string_view SHOP_INFO_BUNDLE_ITEM_UNIT_PREFAB_PATH = "UI/ShopInfo/ShopInfoBundleItemUnit";

    void SetUp();
    void SetCurrSellType(int sellType, int bundleItemID, int expiredTime);
    void RefreshPurchaseLimit();
    bool g_IsReflashTag() const { return m_IsReflashTime; }
    void SetReflashTag(bool on) { m_IsReflashTime = on; }
    Ref<UniversalButton> PurchaseButton() const { return m_PurchaseBtnUB; }
    int Units() const;
    /// The card and cover sprites of a colour tag; empty for a tag that changes nothing.
    static std::pair<std::string_view, std::string_view> ColoursOf(int tag);
    /// The contents: the gift first, then the drop group's items.
    static std::vector<std::pair<int, int>> ContentsOf(const MallCashPackData& pack);

    void OnClickPurchaseBtn();
    void OnItemOrderCallback(int result, int id);
    void OnFinishGooglePayment(const std::string& result);
    void OnPurchaseCallback(int result, int goodsID, int dropID);
    void Close();

    Ref<ui::ScrollView> m_RootScrollView;
    Action<> OnRefreshResouceCount;
    Action<> OnRefreshProductItemListCallback;

private:
    void OnDisabled() override;
    void OnLateFrame() override;
    std::string TimeLeftText(int seconds, bool live) const;
    void DetectBanner();
    void DetectUnitList();
    void RefreshPurchaseBtn(bool canBuy);
    void SuccessPurchase();
    void ScrollViewReposition();

    Ref<ui::Sprite> m_Bg, m_BannerBg, m_Cover, m_GemIcon;
    Ref<ui::Label> m_TitleLabel, m_PurchaseLimitLabel, m_TimeLeftLabel, m_DescriptionLabel, m_DiscountLabel;
    Ref<ui::Label> m_PersentageLabel, m_FreeLabel, m_GemCountLabel, m_TagLabel;
    Ref<Node> m_FlagObj, m_GemStoreObj, m_TagObj, m_SoldOutObj, m_PurchaseBtnObj;
    Ref<ui::Table> m_GemTable, m_UnitListTable;
    Ref<ui::ScrollView> m_UnitListScrollView;
    Ref<UniversalButton> m_PurchaseBtnUB;
    int m_ForeverTime = 0;
    int m_CurrSellType = 0;
    int m_BundleItemID = 0;
    int m_BundleItemSellTime = 0;
    Maybe<MallCashPackData> m_MallCashPackData;
    bool m_IsReflashTime = false;
    std::string m_Price;
    std::vector<Ref<UIShopInfoBundleItemUnit>> m_BundleItemUnitList;
};
