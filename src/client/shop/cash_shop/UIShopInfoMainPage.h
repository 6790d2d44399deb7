#pragma once

#include <string>
#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Widget;
}  // namespace ui
class UI_TitleController;
class UITabRightScrollView;
class UIShopInfoSubPageNormal;
class UIShopInfoSubPageFirstTopUp;
class UIShopInfoSubPageSuperValueBundle;
class UIShopInfoSubPageKeypoint;
class UIShopInfoSubPageGrowthFund;

/// The cash shop's page: its title bar, the player's gems, the customer service, the tabs down the left and the
/// sub-page of the chosen tab on the right. Sub-pages are made from their templates the first time they are chosen.
class UIShopInfoMainPage : public engine::Component {
public:
    static constexpr std::string_view SUB_PAGE_NORMAL_PREFAB_PATH = "UI/ShopInfo/ShopInfoSubPageNormal";
    static constexpr std::string_view SUB_PAGE_FIRST_TOP_UP_PREFAB_PATH = "UI/ShopInfo/ShopInfoSubPageFirstTopUp";
    static constexpr std::string_view SUB_PAGE_SUPER_VALUE_BUNDLE_PREFAB_PATH =
        "UI/ShopInfo/ShopInfoSubPageSuperValueBundle";
    static constexpr std::string_view SUB_PAGE_KEYPOINT_PREFAB_PATH = "UI/ShopInfo/ShopInfoSubPageKeypoint";
    static constexpr std::string_view SUB_PAGE_GROWTH_FUND_PREFAB_PATH = "UI/ShopInfo/ShopInfoSubPageGrowthFund";

    void SetUp();
    /// Asks the mall again and rebuilds the tabs; with a sell type, that tab is chosen.
    void DetectSellType(bool isAssignSellType, int sellType);
    void GenerateTabRightItems(bool isAssignSellType, int assignSellType);
    /// A tab's click: shows the sub-page of its sell type.
    void SwitchSubPageBySellType(int sellType, int mallCashPackDataID, int expiredTime);
    void HideTabRightItem(int sellType, int index);
    /// The key-point tab of one pack stands for the next of its chain, which its page has moved on to.
    void MoveKeyPointTab(int fromPackId, int toPackId, int expiredTime);
    void ReflashResourceCount();
    static bool CheckIsScheduleStart(int scheduleUnitID);
    static std::string GetTabTitleBySellType(int sellType);
    static void SwitchHomeLighting(bool on);

    void OnClickCloseBtn();
    /// The page that opened the shop over itself, such as a store short of credits, which the shop's close goes back to
    /// once; without one, or once that page is gone, the shop closes to the base.
    static void ComeBackTo(Action<> page) { s_ComeBack = std::move(page); }
    static bool WillComeBack() { return static_cast<bool>(s_ComeBack); }
    void OnClickResGemBtn();
    void OnClickCustomerServiceBtn();
    void OnClickMallBtn();

    Ref<UIShopInfoSubPageNormal> SubPageNormal() const { return m_SubPageNormal; }
    Ref<UIShopInfoSubPageFirstTopUp> SubPageFirstTopUp() const { return m_SubPageFirstTopUp; }
    Ref<UIShopInfoSubPageSuperValueBundle> SubPageSuperValueBundle() const { return m_SubPageSuperValueBundle; }
    Ref<UIShopInfoSubPageKeypoint> SubPageKeypoint() const { return m_SubPageKeypoint; }
    Ref<UIShopInfoSubPageGrowthFund> SubPageGrowthFund() const { return m_SubPageGrowthFund; }
    Ref<UITabRightScrollView> TabList() const { return m_TabRightScrollView; }
    int TabCount() const { return m_TotalTabRightItemsCount; }
    const std::vector<int>& TabClasses() const { return m_SellTypeArr; }

private:
    static inline Action<> s_ComeBack;
    void OnDisabled() override;
    void InitTitleCtrl();
    void InitTopArea();
    void InitLeftArea();
    void InitRightArea();
    void HideAllSubPages();
    template <class Page>
    Ref<Page> MakeSubPage(Ref<Page>& page, Ref<Node>& pageObj, const Ref<Node>& prefab);

    Ref<Node> m_SubPageNormalPrefabObj, m_SubPageFirstTopUpPrefabObj, m_SubPageSuperValueBundlePrefabObj,
        m_SubPageKeypointPrefabObj, m_SubPageGrowthFundPrefabObj;
    Ref<UI_TitleController> m_TitleCtrl;
    Ref<Node> m_ResGemObj, m_ResDiamondObj;
    Ref<ui::Label> m_ResGemCountLabel, m_ResDiamondCountLabel;
    /// The credits' +, which leads to the credit store and greys while that is the page shown.
    Ref<ui::Widget> m_ResGemPlus;
    Ref<Node> m_CustomerServiceBtnObj;
    Ref<ui::Label> m_ServiceLabel;
    Ref<UITabRightScrollView> m_TabRightScrollView;
    Ref<Node> m_RightAreaObj;
    Ref<Node> m_SubPageNormalObj, m_SubPageFirstTopUpObj, m_SubPageSuperValueBundleObj, m_SubPageKeypointObj,
        m_SubPageGrowthFundObj;
    Ref<UIShopInfoSubPageNormal> m_SubPageNormal;
    Ref<UIShopInfoSubPageFirstTopUp> m_SubPageFirstTopUp;
    Ref<UIShopInfoSubPageSuperValueBundle> m_SubPageSuperValueBundle;
    Ref<UIShopInfoSubPageKeypoint> m_SubPageKeypoint;
    Ref<UIShopInfoSubPageGrowthFund> m_SubPageGrowthFund;
    std::vector<int> m_SellTypeArr, m_IndexArr, m_ExpiredTimeArr;
    std::vector<std::string> m_TitleArr;
    std::vector<UITabRightItem::ClickCallback> m_CallbackArr;
    ShopInfoMgr::ItemList m_TempShopInfoProductItemInfoList;
    int m_TotalTabRightItemsCount = 0;
};
