/*
 * Sells the growth fund through a banner and lists its steps in a row that scrolls sideways.
 * SetCurrSellType looks up the pack and rebuilds the banner, while RefreshShop asks ShopInfoMgr
 * for the steps, which come back through SetFundList. A purchase runs from the order to the
 * payment and the delivery, with the banner's button put away meanwhile and brought back if the
 * order or payment fails. m_ReflashOK is false from a request until its list has been laid out,
 * which holds back refreshes after a claimed step. Close withdraws what the page registered for
 * orders and claims.
 */
#include "client/shop/cash_shop/UIShopInfoSubPageGrowthFund.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoBannerItem.h"
#include "client/shop/cash_shop/UIShopInfoFundItem.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopInfoSubPageGrowthFund);

namespace {

constexpr TextId kBought{203070007};
// A key for SysPluginData::GetModulusValue; the pack's id is the value found under it.
constexpr int kFundPack = 2113;

}  // namespace

void UIShopInfoSubPageGrowthFund::SetUp() {
    if (!Instance) Instance = this;
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    // The prefabs are loaded once and kept, because InitBanner and SetFundList make their copies
    // from them each time they run.
    if (!m_ShopInfoBannerItem9PrefabObj) m_ShopInfoBannerItem9PrefabObj = LoadPart(SHOP_INFO_BANNER_ITEM_9_PREFAB_PATH);
    if (!m_ShopInfoFundItemPrefabObj) m_ShopInfoFundItemPrefabObj = LoadPart(SHOP_INFO_FUND_ITEM_PREFAB_PATH);
    FindOnce(m_BannerObj, GetNode(), "Banner");
    FindOnce(m_FundScrollView, GetNode(), "FundList/ScrollView");
    FindOnce(m_FundListTable, GetNode(), "FundList/ScrollView/Table");
    // Once an arrow is held, later SetUp calls skip this block. That matters for onStopped, which
    // is added to with += and would otherwise call ShowPageArrows once more for each SetUp.
    if (!m_LeftPageObj && !m_RightPageObj) {
        FindOnce(m_LeftPageObj, GetNode(), "FundList/LeftPage");
        FindOnce(m_RightPageObj, GetNode(), "FundList/RightPage");
        for (auto [page, method] : {std::pair{m_LeftPageObj, &UIShopInfoSubPageGrowthFund::OnClickLeftPage},
                                    std::pair{m_RightPageObj, &UIShopInfoSubPageGrowthFund::OnClickRightPage}}) {
            // An arrow that was not found, or that has no Button component, is passed over without
            // stopping the other from being wired.
            if (const Ref<ui::Button> button = page ? page->GetComponent<ui::Button>() : nullptr)
                button->onClick.Set({this, method});
        }
        if (m_FundScrollView) m_FundScrollView->onStopped += {this, &UIShopInfoSubPageGrowthFund::ShowPageArrows};
    }
}

void UIShopInfoSubPageGrowthFund::SetCurrSellType(int sellType) {
    m_CurrSellType = sellType;
    // Each showing registers the refresh that a claimed step needs; hiding the page clears it.
    ShopInfoMgr::RegisterOnRefreshShopBeforeGetRewardCallback(
        {this, &UIShopInfoSubPageGrowthFund::RefreshShopAfterGetReward});
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(engine::ToInt(SysPluginData::GetModulusValue(kFundPack)));
    if (m_MallCashPackData) InitBanner();
}

// Replaces the banner with a fresh copy on each call. Both references are cleared before the early
// return, so that the checks on m_BannerItem elsewhere in the page cannot reach the discarded one.
void UIShopInfoSubPageGrowthFund::InitBanner() {
    if (m_BannerItemObj) Discard(m_BannerItemObj);
    m_BannerItemObj = nullptr;
    m_BannerItem = nullptr;
    if (!m_ShopInfoBannerItem9PrefabObj || !m_BannerObj) return;
    m_BannerItemObj = m_ShopInfoBannerItem9PrefabObj->Clone(m_BannerObj);
    m_BannerItem = m_BannerItemObj->GetComponent<UIShopInfoBannerItem>();
    if (!m_BannerItem) return;
    // The sell type is handed over before the banner's own InitBanner runs, so that it is already
    // in place there.
    m_BannerItem->m_CurrSellType = m_CurrSellType;
    m_BannerItem->InitBanner();
    m_BannerItem->SetUp9Product(m_MallCashPackData);
    m_BannerItem->OnClickPurchaseBtnCallback = {this, &UIShopInfoSubPageGrowthFund::OnClickPurchaseGrowthFundBtn};
    m_BannerItemObj->SetActive(true);
}

void UIShopInfoSubPageGrowthFund::RefreshShop(bool isForceRefresh) {
    m_ReflashOK = false;
    ShopInfoMgr::RegisterOnGenerateProductItemCallback({this, &UIShopInfoSubPageGrowthFund::SetFundList});
    // This is a statement of its own because the call also clears a cell's flag. Written inside
    // the condition below, after isForceRefresh, it would be skipped on a forced refresh and the
    // flag would stay set.
    const bool flagged = GetAllFundItemIsReflashOK();
    ShopInfoMgr::Instance().GetGrowthFund(isForceRefresh || flagged);
}

void UIShopInfoSubPageGrowthFund::SetFundList(bool isSetRepostion, const ShopInfoMgr::ItemList& list) {
    // The last cell has no arrow to a next step: with three steps last is 2, so cells 0 and 1 show
    // theirs. An empty list gives -1, which no cell is compared with.
    const int last = static_cast<int>(list.size()) - 1;
    int index = 0;
    shop_parts::FillCells(m_FundItemList, list, m_ShopInfoFundItemPrefabObj,
                          m_FundListTable ? m_FundListTable->GetNode() : nullptr,
                          [&](const Ref<UIShopInfoFundItem>& cell, const ShopInfoItemInfo& info, bool) {
                              const int at = index++;
                              cell->SetUp();
                              cell->m_FundItemIndex = at;
                              cell->ShowArrowObj(at != last);
                              cell->SetCurrSellType(m_CurrSellType, info.m_QuestID);
                              return true;
                          });
    // With isSetRepostion the row goes back to its start; without it the cells are laid out again
    // and the scroll position is not reset. Both ways end in ShowPageArrows, since the content's
    // width may have changed.
    if (isSetRepostion) {
        ScrollViewReposition();
    } else if (m_FundListTable) {
        m_FundListTable->Reposition();
        ShowPageArrows();
    }
    m_ReflashOK = true;
    shop_parts::BringToFront(GetNode());
}

void UIShopInfoSubPageGrowthFund::ScrollViewReposition() {
    if (!m_FundListTable || !m_FundScrollView) return;
    m_FundListTable->Reposition();
    m_FundScrollView->ResetPosition();
    ShowPageArrows();
}

void UIShopInfoSubPageGrowthFund::TurnPage(int direction) {
    if (!m_FundScrollView) return;
    const Rect view = m_FundScrollView->ViewRect(), content = m_FundScrollView->ContentRect();
    // The fraction runs over the part of the content that does not fit the view, so a page's step
    // is the view's width divided by that part. With a view of 600 and content of 1500, beyond is
    // 900 and a step is about 0.67; from 0 the first turn gives 0.67 and the second is clamped to
    // 1. Content that fits gives no positive beyond, which also keeps the division away from zero.
    const float beyond = content.width - view.width;
    if (beyond > 0) {
        const Vec2 at = m_FundScrollView->Fraction();
        m_FundScrollView->Stop();
        m_FundScrollView->SetFraction(
            {std::clamp(at.x + static_cast<float>(direction) * view.width / beyond, 0.0f, 1.0f), at.y});
    }
    ShowPageArrows();
}

void UIShopInfoSubPageGrowthFund::ShowPageArrows() {
    // Half a unit of slack, so that a list at rest against an end shows no arrow that way.
    constexpr float kSlack = 0.5f;
    // Without a scroll view both rectangles are empty, neither comparison holds, and both arrows
    // are hidden.
    const Rect view = m_FundScrollView ? m_FundScrollView->ViewRect() : Rect{};
    const Rect content = m_FundScrollView ? m_FundScrollView->ContentRect() : Rect{};
    ShowIfPresent(m_LeftPageObj, content.x < view.x - kSlack);
    ShowIfPresent(m_RightPageObj, content.XMax() > view.XMax() + kSlack);
}

bool UIShopInfoSubPageGrowthFund::GetAllFundItemIsReflashOK() {
    for (const Ref<UIShopInfoFundItem>& cell : m_FundItemList) {
        // The search ends at the first flagged cell, so any further flagged cells keep their flags
        // for a later call.
        if (cell && cell->g_IsReflashTag()) return true;
    }
    return false;
}

void UIShopInfoSubPageGrowthFund::RefreshShopAfterGetReward() {
    // m_ReflashOK is tested first, so while a list is still awaited the cells are not asked and no
    // flag is used up.
    if (m_ReflashOK && GetAllFundItemIsReflashOK()) RefreshShop(false);
}

void UIShopInfoSubPageGrowthFund::ReflashResouceCount() {
    if (OnReflashResouceCount) OnReflashResouceCount();
}

// The purchase of the fund

void UIShopInfoSubPageGrowthFund::OnClickPurchaseGrowthFundBtn() {
    if (!m_MallCashPackData) return;
    // If the order is not placed, the banner stays as it is and the button can be tapped again.
    // Once it is placed, the button is put away so that the same pack is not ordered twice.
    if (!shop_parts::OrderPack(m_MallCashPackData->m_ID, {this, &UIShopInfoSubPageGrowthFund::OnItemOrderCallback},
                               {this, &UIShopInfoSubPageGrowthFund::OnPurchaseCallback}))
        return;
    if (m_BannerItem) m_BannerItem->Reflash9PurchaseBtnShowOrHide(false);
}

void UIShopInfoSubPageGrowthFund::OnItemOrderCallback(int result, int id) {
    // OnOrderAnswer stands before the banner check because it must handle the answer even when
    // there is no banner. When it returns false, the purchase button comes back.
    if (!shop_parts::OnOrderAnswer(result, id, m_MallCashPackData,
                                   {this, &UIShopInfoSubPageGrowthFund::OnFinishGooglePayment}) &&
        m_BannerItem)
        m_BannerItem->Reflash9PurchaseBtnShowOrHide(true);
}

void UIShopInfoSubPageGrowthFund::OnFinishGooglePayment(const std::string& result) {
    if (shop_parts::PaymentCancelled(result) && m_BannerItem) m_BannerItem->Reflash9PurchaseBtnShowOrHide(true);
}

void UIShopInfoSubPageGrowthFund::OnPurchaseCallback(int result, int goodsId, int) {
    shop_parts::OnDeliveryAnswer(result, goodsId, m_MallCashPackData, [this] { SuccessPurchase(); });
}

// Runs once the delivery is accepted: the banner is set up again from the pack, the owner is told
// to update its resource counts, and the steps are requested with force, since buying the fund
// changes what can be claimed.
void UIShopInfoSubPageGrowthFund::SuccessPurchase() {
    if (m_MallCashPackData) Msg::Show(Format::Text(kBought, Format::GetTextData(m_MallCashPackData->m_NameID)));
    if (m_BannerItem) m_BannerItem->SetUp9Product(m_MallCashPackData);
    ReflashResouceCount();
    RefreshShop(true);
}

// Undoes the registration made in SetCurrSellType and drops this page's order, so a hidden page is
// no longer called for a claimed step.
void UIShopInfoSubPageGrowthFund::Close() {
    ShopInfoMgr::DropOrderOf(this);
    ShopInfoMgr::RegisterOnRefreshShopBeforeGetRewardCallback(nullptr);
}

void UIShopInfoSubPageGrowthFund::OnDisabled() {
    shop_parts::CloseItemHint();
    Close();
}
