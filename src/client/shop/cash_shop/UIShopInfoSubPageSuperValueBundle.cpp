/*
 * Shows the bundle cards of one sell type and places a short row according to how many cards are
 * visible. RefreshShop takes over the mall manager's callbacks and sends the request,
 * SetBundleList fills the cards through shop_parts::FillCells, and LayRow then settles the intro
 * and the side where the row rests. OnLateFrame repeats the request when a card's refresh tag is
 * up. The same tag tells RefreshShop to leave the row's position alone, so the tags must outlast
 * that call.
 */
#include "client/shop/cash_shop/UIShopInfoSubPageSuperValueBundle.h"

#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoBundleItem.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopInfoSubPageSuperValueBundle);

void UIShopInfoSubPageSuperValueBundle::SetUp() {
    if (!Instance) Instance = this;
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    if (!m_ShopInfoBundleItemPrefabObj) m_ShopInfoBundleItemPrefabObj = LoadPart(SHOP_INFO_BUNDLE_ITEM_PREFAB_PATH);
    FindOnce(m_BundleScrollView, GetNode(), "ShopInfoBundleList/ScrollView");
    FindOnce(m_BundleListTable, GetNode(), "ShopInfoBundleList/ScrollView/Table");
    FindOnce(m_IntroObj, GetNode(), "Intro");
}

void UIShopInfoSubPageSuperValueBundle::RefreshShop() {
    m_ReflashOK = false;
    ShopInfoMgr::RegisterOnDetectSellTypeCallback(nullptr);
    ShopInfoMgr::RegisterOnGenerateProductItemCallback({this, &UIShopInfoSubPageSuperValueBundle::SetBundleList});
    ShopInfoMgr::RegisterOnRefreshSellTypeUICallback(nullptr);
    // A request after a purchase keeps the row where it is.
    ShopInfoMgr::Instance().GetMall(m_CurrSellType, !GetAllBundleItemIsReflashOK(), false, 1);
}

void UIShopInfoSubPageSuperValueBundle::SetBundleList(bool isSetRepostion, const ShopInfoMgr::ItemList& list) {
    shop_parts::FillCells(
        m_BundleItemList, list, m_ShopInfoBundleItemPrefabObj,
        m_BundleListTable ? m_BundleListTable->GetNode() : nullptr,
        [this](const Ref<UIShopInfoBundleItem>& card, const ShopInfoItemInfo& info, bool) {
            card->SetUp();
            card->OnRefreshProductItemListCallback = {this, &UIShopInfoSubPageSuperValueBundle::ScrollViewReposition};
            card->m_RootScrollView = m_BundleScrollView;
            card->SetCurrSellType(m_CurrSellType, info.m_MallCashPackDataID, info.m_ExpiredTime);
            card->OnRefreshResouceCount = {this, &UIShopInfoSubPageSuperValueBundle::ReflashResouceCount};
            return true;
        });
    // Three bundles give false, four give true.
    if (m_BundleScrollView) m_BundleScrollView->dragIfFits = std::ssize(list) > MAX_ITEM_COUNT_IN_VIEW;
    // Both branches lay out the table, as the number of cards may have changed; the first also
    // resets the scroll position.
    if (isSetRepostion) {
        ScrollViewReposition();
    } else if (m_BundleListTable) {
        m_BundleListTable->Reposition();
    }
    m_ReflashOK = true;
    shop_parts::BringToFront(GetNode());
    for (const Ref<UIShopInfoBundleItem>& card : m_BundleItemList) card->RefreshPurchaseLimit();
    // Counts the cards again after the purchase limits are refreshed; with the pivot unchanged,
    // the scroll position is left alone.
    LayRow();
}

void UIShopInfoSubPageSuperValueBundle::ScrollViewReposition() {
    if (!m_BundleListTable || !m_BundleScrollView) return;
    LayRow();
    m_BundleListTable->Reposition();
    m_BundleScrollView->ResetPosition();
}

void UIShopInfoSubPageSuperValueBundle::LayRow() {
    // Hidden cards stay in the list, so the active ones are counted rather than the list's size.
    const auto shown = std::ranges::count_if(
        m_BundleItemList, [](const Ref<UIShopInfoBundleItem>& card) { return card && card->IsActive(); });
    ShowIfPresent(m_IntroObj, shown == 1);
    if (!m_BundleScrollView) return;
    // A row shorter than the view rests where its pivot says: a lone card at the end beside the header, two in the
    // middle, a full row from the start, where a longer one is dragged from.
    const ui::Pivot rest = shown == 1 ? ui::Pivot::Right : shown == 2 ? ui::Pivot::Center : ui::Pivot::Left;
    // Without this check each refresh would reset the scroll position. Going from three shown
    // cards to two turns Left into Center and moves the row once; a later refresh with two still
    // shown stops here.
    if (m_BundleScrollView->contentPivot == rest) return;
    m_BundleScrollView->contentPivot = rest;
    m_BundleScrollView->ResetPosition();
}

void UIShopInfoSubPageSuperValueBundle::ReflashResouceCount() {
    if (OnReflashResouceCount) OnReflashResouceCount();
}

// One tagged card is enough for true, despite the name.
bool UIShopInfoSubPageSuperValueBundle::GetAllBundleItemIsReflashOK() const {
    return std::ranges::any_of(m_BundleItemList,
                               [](const Ref<UIShopInfoBundleItem>& card) { return card && card->g_IsReflashTag(); });
}

void UIShopInfoSubPageSuperValueBundle::OnLateFrame() {
    m_ReflashUpdateTimer += engine::Time::Delta();
    if (m_ReflashUpdateTimer < m_FixedUpdateTime || !Instance || !m_ReflashOK || !GetAllBundleItemIsReflashOK()) return;
    // RefreshShop reads the tags to decide whether the row stays put, so they are lowered only
    // afterwards; cleared first, each repeat would bring the row back to its start.
    RefreshShop();
    for (const Ref<UIShopInfoBundleItem>& card : m_BundleItemList) {
        if (card) card->SetReflashTag(false);
    }
}

void UIShopInfoSubPageSuperValueBundle::OnDisabled() {
    shop_parts::CloseItemHint();
    // The cards are hidden but kept, so the page does not reopen on the previous list and can fill
    // them again.
    for (const Ref<UIShopInfoBundleItem>& card : m_BundleItemList) {
        if (card) card->SetActive(false);
    }
}
