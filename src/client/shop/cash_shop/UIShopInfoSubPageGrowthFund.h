#pragma once

#include <string>
#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "core_api/records/MallRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui
class UIShopInfoBannerItem;
class UIShopInfoFundItem;

/// The cash shop's growth-fund page: the fund's banner with its purchase, and a row of its steps, each a quest of the
/// core whose credits are claimed once the fund is bought and the step is reached.
class UIShopInfoSubPageGrowthFund : public engine::Component {
public:
    static inline Ref<UIShopInfoSubPageGrowthFund> Instance;
    static constexpr std::string_view SHOP_INFO_BANNER_ITEM_9_PREFAB_PATH = "UI/ShopInfo/Banner/ShopInfoBannerItem9";
    static constexpr std::string_view SHOP_INFO_FUND_ITEM_PREFAB_PATH = "UI/ShopInfo/ShopInfoFundItem";

    void SetUp();
    void SetCurrSellType(int sellType);
    void RefreshShop(bool isForceRefresh);
    void SetFundList(bool isSetRepostion, const ShopInfoMgr::ItemList& list);
    /// Finds the first cell that a reward answer changed, and clears its flag.
    bool GetAllFundItemIsReflashOK();
    void RefreshShopAfterGetReward();
    void Close();
    void ReflashResouceCount();

    void OnClickPurchaseGrowthFundBtn();
    void OnItemOrderCallback(int result, int id);
    void OnFinishGooglePayment(const std::string& result);
    void OnPurchaseCallback(int result, int goodsId, int dropId);

    Ref<UIShopInfoBannerItem> Banner() const { return m_BannerItem; }
    /// Scrolls the steps by a view's width towards the right (1) or the left (-1), no further than their ends.
    void TurnPage(int direction);
    /// Shows each page arrow while steps lie beyond the view on its side.
    void ShowPageArrows();
    const std::vector<Ref<UIShopInfoFundItem>>& FundItems() const { return m_FundItemList; }

    int m_CurrSellType = ShopInfoEnums::GROWTH_FUND;
    Action<> OnReflashResouceCount;

private:
    void OnDisabled() override;
    void InitBanner();
    void ScrollViewReposition();
    void OnClickLeftPage() { TurnPage(-1); }
    void OnClickRightPage() { TurnPage(1); }
    void SuccessPurchase();

    Ref<Node> m_ShopInfoBannerItem9PrefabObj, m_ShopInfoFundItemPrefabObj;
    Ref<Node> m_BannerObj, m_BannerItemObj;
    Ref<UIShopInfoBannerItem> m_BannerItem;
    Ref<ui::ScrollView> m_FundScrollView;
    Ref<Node> m_LeftPageObj, m_RightPageObj;
    Ref<ui::Table> m_FundListTable;
    Maybe<MallCashPackData> m_MallCashPackData;
    std::vector<Ref<UIShopInfoFundItem>> m_FundItemList;
    bool m_ReflashOK = false;
};
