/*
 * Fills one cash-shop page: a banner for the current sell type and a row of product cells that are
 * cloned once and then reused by position. SetUp must run first, since it finds the nodes and
 * loads the prefabs the rest depends on. RefreshShop points the mall manager's shared callbacks at
 * this page and asks for the list; SetProductList receives it, fills the cells and sets
 * m_ReflashOK. OnLateFrame asks again when a cell raises its refresh tag, and m_ReflashOK keeps it
 * from asking while an answer is awaited.
 */
#include "client/shop/cash_shop/UIShopInfoSubPageNormal.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoBannerItem.h"
#include "client/shop/cash_shop/UIShopInfoProductItem.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopInfoSubPageNormal);

namespace {

// The order is the mapping: GenerateBanner takes the sell type minus one as index, so sell type 2
// shows ShopInfoBannerItem2. The count must match the four slots of m_BannerPrefabObj.
constexpr std::string_view kBannerPaths[] = {
    "UI/ShopInfo/Banner/ShopInfoBannerItem1", "UI/ShopInfo/Banner/ShopInfoBannerItem2",
    "UI/ShopInfo/Banner/ShopInfoBannerItem3", "UI/ShopInfo/Banner/ShopInfoBannerItem4"};
constexpr std::string_view kProductItemPath = "UI/ShopInfo/ShopInfoProductItem";

void CloseHint() {
    shop_parts::CloseItemHint();
}

}  // namespace

void UIShopInfoSubPageNormal::SetUp() {
    if (!Instance) Instance = this;
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { CloseHint(); }};
    for (size_t i = 0; i < std::size(kBannerPaths); ++i) {
        if (!m_BannerPrefabObj[i]) m_BannerPrefabObj[i] = LoadPart(kBannerPaths[i]);
    }
    if (!m_ShopInfoProductItemPrefabObj) m_ShopInfoProductItemPrefabObj = LoadPart(kProductItemPath);
    FindOnce(m_BannerObj, GetNode(), "Banner");
    FindOnce(m_ProductScrollView, GetNode(), "Content/ShopInfoProductList/ScrollView");
    FindOnce(m_ProductListTable, GetNode(), "Content/ShopInfoProductList/ScrollView/Table");
}

// Only the banner follows the new type at once; the cells keep their old products until
// RefreshShop brings a new list.
void UIShopInfoSubPageNormal::SetCurrSellType(int sellType) {
    m_CurrSellType = sellType;
    GenerateBanner();
}

void UIShopInfoSubPageNormal::GenerateBanner() {
    // The old banner goes first, so a sell type without one leaves the place empty.
    if (m_BannerItemObj) {
        Discard(m_BannerItemObj);
        m_BannerItemObj = nullptr;
        m_BannerItem = nullptr;
    }
    if (!m_BannerObj || m_CurrSellType < ShopInfoEnums::DAILY_OFFER || m_CurrSellType > ShopInfoEnums::GEM_STORE)
        return;
    const Ref<Node> prefab = m_BannerPrefabObj[m_CurrSellType - 1];
    if (!prefab) return;
    m_BannerItemObj = prefab->Clone(m_BannerObj);
    m_BannerItem = m_BannerItemObj->GetComponent<UIShopInfoBannerItem>();
    if (!m_BannerItem) return;
    m_BannerItem->m_CurrSellType = m_CurrSellType;
    m_BannerItem->InitBanner();
    m_BannerItemObj->SetActive(true);
}

void UIShopInfoSubPageNormal::RefreshShop() {
    // Lowered before the request, so OnLateFrame cannot send a second one until SetProductList has
    // run.
    m_ReflashOK = false;
    ShopInfoMgr::RegisterOnDetectSellTypeCallback(nullptr);
    ShopInfoMgr::RegisterOnGenerateProductItemCallback({this, &UIShopInfoSubPageNormal::SetProductList});
    ShopInfoMgr::RegisterOnRefreshSellTypeUICallback(nullptr);
    ShopInfoMgr::Instance().GetMall(m_CurrSellType, true, false, 1);
}

// Runs for reused cells as well as new clones, so each step here must bear repeating;
// SetProductList calls the cell's SetUp just once, when it is cloned.
void UIShopInfoSubPageNormal::FillCell(const Ref<UIShopInfoProductItem>& cell, const ShopInfoItemInfo& info) {
    cell->InitProductItem();
    cell->InitBtns();
    cell->OnReflashProductItemListCallback = {this, &UIShopInfoSubPageNormal::ScrollViewReposition};
    cell->SetActive(true);
    cell->SetCurrSellType(m_CurrSellType, info.m_MallCashPackDataID, info.m_ExpiredTime);
    cell->OnReflashResouceCount = {this, &UIShopInfoSubPageNormal::ReflashResouceCount};
}

void UIShopInfoSubPageNormal::SetProductList(bool isSetRepostion, const ShopInfoMgr::ItemList& list) {
    // Cells whose objects are gone are dropped first, which lets the loop below use each one
    // without a check. With 5 cells and 3 products, cells 0 to 2 are filled and 3 and 4 are hidden
    // for later; with 7 products, all 5 are filled and Product5 and Product6 are cloned.
    std::erase_if(m_ProductItemList, [](const Ref<UIShopInfoProductItem>& cell) { return !cell; });
    size_t next = 0;
    for (const Ref<UIShopInfoProductItem>& cell : m_ProductItemList) {
        if (next < list.size()) {
            FillCell(cell, list[next]);
        } else {
            cell->SetActive(false);
        }
        ++next;
    }
    if (m_ShopInfoProductItemPrefabObj && m_ProductListTable) {
        for (; next < list.size(); ++next) {
            const Ref<Node> node = m_ShopInfoProductItemPrefabObj->Clone(m_ProductListTable->GetNode());
            node->SetName(fmt::format("Product{}", next));
            const Ref<UIShopInfoProductItem> cell = node->GetComponent<UIShopInfoProductItem>();
            if (!cell) continue;
            cell->SetUp();
            FillCell(cell, list[next]);
            m_ProductItemList.push_back(cell);
        }
    }
    if (m_ProductScrollView) m_ProductScrollView->dragIfFits = std::ssize(list) > MAX_ITEM_COUNT_IN_VIEW;
    if (isSetRepostion) ScrollViewReposition();
    m_ReflashOK = true;
    shop_parts::BringToFront(GetNode());
    for (const Ref<UIShopInfoProductItem>& cell : m_ProductItemList) {
        if (cell) cell->RefreshPurchaseLimit();
    }
}

void UIShopInfoSubPageNormal::ScrollViewReposition() {
    if (!m_ProductListTable || !m_ProductScrollView) return;
    m_ProductListTable->Reposition();
    m_ProductScrollView->ResetPosition();
}

void UIShopInfoSubPageNormal::ReflashResouceCount() {
    if (OnReflashResouceCount) OnReflashResouceCount();
}

// True as soon as one living cell carries the tag, despite the name; an empty list gives false.
bool UIShopInfoSubPageNormal::GetAllProductItemIsReflashOK() const {
    return std::ranges::any_of(m_ProductItemList,
                               [](const Ref<UIShopInfoProductItem>& cell) { return cell && cell->g_IsReflashTag(); });
}

void UIShopInfoSubPageNormal::InitAllProductItemIsReflashOK() {
    for (const Ref<UIShopInfoProductItem>& cell : m_ProductItemList) {
        if (cell) cell->SetReflashTag(false);
    }
}

// Cells hidden by a shorter list stay in the vector, so the match may be an inactive cell; null
// means that no cell has the id.
Ref<UIShopInfoProductItem> UIShopInfoSubPageNormal::GetProductItem(int id) const {
    const auto found = std::ranges::find_if(m_ProductItemList, [id](const Ref<UIShopInfoProductItem>& cell) {
        return cell && cell->ProductItemID() == id;
    });
    return found == m_ProductItemList.end() ? nullptr : *found;
}

void UIShopInfoSubPageNormal::OnRespNotifyGetItemCallBack(int, std::span<const int>) {
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
}

void UIShopInfoSubPageNormal::OnEnabled() {
    // The exchange lets the core notification be registered on the first enabling only, however
    // often the page is shown again.
    if (std::exchange(m_Notified, true)) return;
    SysPluginMall::RegistMallItemNotify(CoreCallback<&UIShopInfoSubPageNormal::OnRespNotifyGetItemCallBack>);
}

void UIShopInfoSubPageNormal::OnDisabled() {
    CloseHint();
}

void UIShopInfoSubPageNormal::OnLateFrame() {
    m_ReflashUpdateTimer += engine::Time::Delta();
    // The timer is not set back, so it holds off just the first second; from then on the tags and
    // m_ReflashOK decide.
    if (m_ReflashUpdateTimer < m_FixedUpdateTime || !Instance || !m_ReflashOK || !GetAllProductItemIsReflashOK())
        return;
    RefreshShop();
    InitAllProductItemIsReflashOK();
}
