#pragma once

#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui
class UIShopInfoBundleItem;

/// The cash shop's page of super-value bundles, a row of bundle cards. After a purchase in a card, once the page is
/// five seconds old, it asks the mall again and keeps the row where it is. A row that leaves room is laid so that
/// the page looks whole: one card stands beside the page's own header and art, and two share the middle.
class UIShopInfoSubPageSuperValueBundle : public engine::Component {
public:
    static inline Ref<UIShopInfoSubPageSuperValueBundle> Instance;
    static constexpr std::string_view SHOP_INFO_BUNDLE_ITEM_PREFAB_PATH = "UI/ShopInfo/ShopInfoBundleItem";
    static constexpr int MAX_ITEM_COUNT_IN_VIEW = 3;

    void SetUp();
    void RefreshShop();
    void SetBundleList(bool isSetRepostion, const ShopInfoMgr::ItemList& list);
    void ReflashResouceCount();
    bool GetAllBundleItemIsReflashOK() const;
    const std::vector<Ref<UIShopInfoBundleItem>>& BundleItems() const { return m_BundleItemList; }

    int m_CurrSellType = ShopInfoEnums::SUPER_VALUE_BUNDLE;
    Action<> OnReflashResouceCount;

private:
    void OnDisabled() override;
    void OnLateFrame() override;
    void ScrollViewReposition();
    /// Where the shown cards rest in the view, and whether the header stands beside them.
    void LayRow();

    Ref<Node> m_ShopInfoBundleItemPrefabObj;
    Ref<ui::ScrollView> m_BundleScrollView;
    Ref<ui::Table> m_BundleListTable;
    Ref<Node> m_IntroObj;
    std::vector<Ref<UIShopInfoBundleItem>> m_BundleItemList;
    bool m_ReflashOK = false;
    float m_ReflashUpdateTimer = 0;
    float m_FixedUpdateTime = 5;
};
