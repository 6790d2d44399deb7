#pragma once

#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui
class UIShopInfoBannerItem;
class UIShopInfoProductItem;

/// The cash shop's page of daily offers, special offers, month cards or gems: the sell type's banner over a row of
/// product cells. Cells are reused by position; once a second has passed, a product whose time is up asks again.
class UIShopInfoSubPageNormal : public engine::Component {
public:
    static inline Ref<UIShopInfoSubPageNormal> Instance;
    static constexpr int MAX_ITEM_COUNT_IN_VIEW = 3;

    void SetUp();
    void SetCurrSellType(int sellType);
    void GenerateBanner();
    /// Asks the mall for the sell type's products; the list comes back to its start.
    void RefreshShop();
    void SetProductList(bool isSetRepostion, const ShopInfoMgr::ItemList& list);
    void ReflashResouceCount();
    bool GetAllProductItemIsReflashOK() const;
    void InitAllProductItemIsReflashOK();
    Ref<UIShopInfoProductItem> GetProductItem(int id) const;
    void ScrollViewReposition();
    static void OnRespNotifyGetItemCallBack(int id, std::span<const int> items);

    const std::vector<Ref<UIShopInfoProductItem>>& ProductItems() const { return m_ProductItemList; }
    Ref<UIShopInfoBannerItem> Banner() const { return m_BannerItem; }
    /// The products have come and the cells are filled since the last request.
    bool IsFilled() const { return m_ReflashOK; }

    int m_CurrSellType = 0;
    Action<> OnReflashResouceCount;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void FillCell(const Ref<UIShopInfoProductItem>& cell, const ShopInfoItemInfo& info);

    Ref<Node> m_BannerPrefabObj[4];
    Ref<Node> m_ShopInfoProductItemPrefabObj;
    Ref<Node> m_BannerObj, m_BannerItemObj;
    Ref<UIShopInfoBannerItem> m_BannerItem;
    Ref<ui::ScrollView> m_ProductScrollView;
    Ref<ui::Table> m_ProductListTable;
    std::vector<Ref<UIShopInfoProductItem>> m_ProductItemList;
    bool m_ReflashOK = false;
    bool m_Notified = false;
    float m_ReflashUpdateTimer = 0;
    float m_FixedUpdateTime = 1;
};
