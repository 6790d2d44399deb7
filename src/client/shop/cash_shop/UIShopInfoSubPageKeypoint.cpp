/*
 * Shows one timed offer, sells it, and moves along its chain after a purchase. The owner sets the
 * pack id first, then the expiry, then calls SetCurrSellType, which draws everything from the pack
 * record. A delivered purchase only sets m_RefreshOK; OnLateFrame then requests the list, and
 * SetKeyPoint picks the next offer from it. OnLateFrame also keeps the time left up to date and
 * puts the page away when it drops below zero. m_TimedOut remembers this, so that a payment
 * finishing afterwards rebuilds the tabs instead of refreshing the page.
 */
#include "client/shop/cash_shop/UIShopInfoSubPageKeypoint.h"

#include <utility>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIShopInfoSubPageKeypoint);

namespace {

constexpr TextId kFree{210900006}, kRate{100002002}, kTimeLeft{210900031}, kBought{203070007}, kSoldOut{200020009};
constexpr float kIconScale = 0.73f;

}  // namespace

void UIShopInfoSubPageKeypoint::SetUp() {
    if (!Instance) Instance = this;
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    const Ref<Node> self = GetNode();
    FindOnce(m_Bg, self, "Info/Bg");
    FindOnce(m_TagObj, self, "Info/Tag");
    FindOnce(m_DiscountLabel, self, "Info/Tag/DiscountLabel");
    FindOnce(m_BonusLabel, self, "Info/Tag/BonusLabel");
    FindOnce(m_TitleLabel, self, "Info/TitleLabel");
    FindOnce(m_DescriptionLabel, self, "Info/DescriptionLabel");
    FindOnce(m_TimeLeftLabel, self, "Info/TimeLeftLabel");
    FindOnce(m_GemStoreObj, self, "Info/GemStore");
    FindOnce(m_GemIcon, self, "Info/GemStore/GemIcon");
    FindOnce(m_GemCountLabel, self, "Info/GemStore/GemCountLabel");
    FindOnce(m_ItemListObj, self, "ItemList");
    FindOnce(m_ItemTable, self, "ItemList/Table");
    FindOnce(m_PurchaseBtnObj, self, "PurchaseBtn");
    // The discount text starts empty and is filled for each pack in SetCurrSellType, while the
    // bonus caption is the same for every pack and is set only here.
    SetTextIfPresent(m_DiscountLabel, std::string());
    SetTextIfPresent(m_BonusLabel, Format::GetTextData(kFree));
    shop_parts::MakeButton(m_PurchaseBtnUB, m_PurchaseBtnObj, ButtonEnum::GREEN,
                           {this, &UIShopInfoSubPageKeypoint::OnClickPurchaseBtn});
}

// Changes the offer without drawing it; SetCurrSellType does that. A new id also clears
// m_TimedOut, which belonged to the offer before it. An id without a record sets the expiry to 0,
// so a caller with a real expiry must set it after this call.
void UIShopInfoSubPageKeypoint::SetCurrMallCashPackDataID(int id) {
    m_MallCashPackDataID = id;
    m_TimedOut = false;
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(id);
    if (!m_MallCashPackData) m_ExpiredTime = 0;
}

void UIShopInfoSubPageKeypoint::SetCurrSellType(int sellType) {
    m_CurrSellType = sellType;
    // Without a record nothing is redrawn, and the page keeps what it showed before.
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    if (m_Bg) {
        const Ref<engine::Texture> art = LoadPart<engine::Texture>(Format::Fill(BG_PATH, pack.m_IconName.str()));
        m_Bg->SetTexture(art);
    }
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(pack.m_NameID));
    // A rate below 1 means no bonus: the discount text is emptied and the whole tag is hidden.
    const bool bonus = pack.m_BonusGemRate >= 1;
    SetTextIfPresent(m_DiscountLabel, bonus ? Format::Text(kRate, pack.m_BonusGemRate) : std::string());
    ShowIfPresent(m_TagObj, bonus);
    const bool gems = pack.m_GetGem >= 1;
    if (gems) {
        if (m_GemIcon) m_GemIcon->SetSprite(ResourceType::GetSpriteName(ResourceType::CREDIT));
        SetTextIfPresent(m_GemCountLabel, Format::ValueFormat(pack.m_GetGem));
    }
    ShowIfPresent(m_GemStoreObj, gems);
    SetTextIfPresent(m_DescriptionLabel, Format::GetTextData(pack.m_DescriptionID));
    DetectItemList();
    // The expiry must already be set by now, because the time left is worked out from it here.
    RefreshTimeLeft();
    DetectPurchaseBtn();
}

// Needs a pack record, which it reads without a check; SetCurrSellType makes sure of one before
// calling.
void UIShopInfoSubPageKeypoint::DetectItemList() {
    const MallCashPackData& pack = *m_MallCashPackData;
    const bool shown = pack.m_GroupDataID >= 1;
    ShowIfPresent(m_ItemListObj, shown);
    if (!shown) return;
    std::vector<int> drops, dropCounts;
    shop_parts::DropItems(pack.m_GroupDataID, drops, dropCounts);
    std::vector<int> items, counts;
    // The gift goes in front of the drops with a count of 1. Items and counts must grow together,
    // since an icon takes both from the same index: gift 7 with drops 3 and 5 gives items 7, 3, 5
    // and counts 1 followed by the two drop counts. A pack without a drop group has already
    // returned above, so its gift is not listed.
    if (pack.m_GiftID >= 1) {
        items.push_back(pack.m_GiftID);
        counts.push_back(1);
    }
    items.insert(items.end(), drops.begin(), drops.end());
    counts.insert(counts.end(), dropCounts.begin(), dropCounts.end());
    shop_parts::FillItemIcons(m_HintItemIconList, items, counts, m_ItemTable, kIconScale);
}

int UIShopInfoSubPageKeypoint::IconCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_HintItemIconList, [](const Ref<UIHintItemIcon>& icon) { return icon && icon->GetNode()->IsActive(); }));
}

void UIShopInfoSubPageKeypoint::RefreshTimeLeft() {
    if (!m_MallCashPackData) return;
    // Expiry and server time are both in seconds, so an expiry of 1000 at time 940 leaves 60. The
    // result turns negative after the expiry, which is what OnLateFrame waits for.
    m_Interval = m_ExpiredTime - static_cast<int>(SysPlugin::GetServerTime());
    SetTextIfPresent(m_TimeLeftLabel,
                     Format::GetTextData(kTimeLeft) + "[FFAE00]" + Format::ConvertToFullTimeFormat(m_Interval) + "[-]");
    ShowIfPresent(m_TimeLeftLabel, true);
}

void UIShopInfoSubPageKeypoint::DetectPurchaseBtn() {
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    // A pack without cash data has no price to show, so its button is hidden instead.
    if (pack.m_CashDataID < 1) return ShowIfPresent(m_PurchaseBtnObj, false);
    const bool soldOut = ShopInfoMgr::IsSoldOut(pack.m_ID);
    const bool last = ShopInfoMgr::IsLastMallCashPackId(pack.m_ID);
    // The sold-out text is kept for the last pack of a chain. An earlier pack that is sold out
    // still shows its price, since the page is about to move on to the next offer.
    const std::string text = soldOut && last ? Format::GetTextData(kSoldOut) : shop_parts::PriceText(pack);
    shop_parts::ShowPrice(m_PurchaseBtnUB, text, !soldOut, {this, &UIShopInfoSubPageKeypoint::OnClickPurchaseBtn});
    ShowIfPresent(m_PurchaseBtnObj, true);
}

// The offer list and the chain

void UIShopInfoSubPageKeypoint::RefreshShop() {
    // The callbacks are set before GetMall is called, because the list comes back through them:
    // SetKeyPoint takes the offers and SetCurrSellType redraws the page.
    ShopInfoMgr::RegisterOnDetectSellTypeCallback(nullptr);
    ShopInfoMgr::RegisterOnGenerateProductItemCallback({this, &UIShopInfoSubPageKeypoint::SetKeyPoint});
    ShopInfoMgr::RegisterOnRefreshSellTypeUICallback({this, &UIShopInfoSubPageKeypoint::SetCurrSellType});
    ShopInfoMgr::Instance().GetMall(m_CurrSellType, false, false, 1);
}

void UIShopInfoSubPageKeypoint::SetKeyPoint(bool, const ShopInfoMgr::ItemList& list) {
    for (const ShopInfoItemInfo& info : list) {
        // An offer follows in the chain when it is 1 to 9 above the one shown and has the same
        // tens. With 41 shown, 43 fits: the step is 2 and both give 4. 50 does not: the step is 9,
        // but 5 differs from 4. The first match in list order is taken, not the nearest id, and
        // with no match the page stays as it is.
        const int id = info.m_MallCashPackDataID, step = id - m_MallCashPackDataID;
        if (step < 1 || step > 9 || id / 10 != m_MallCashPackDataID / 10) continue;
        // The old id is saved because the next call overwrites it, and the tab callback needs
        // both. The expiry comes after that call, which may set it to 0, and before
        // SetCurrSellType, which draws the time left.
        const int left = m_MallCashPackDataID;
        SetCurrMallCashPackDataID(id);
        m_ExpiredTime = info.m_ExpiredTime;
        SetCurrSellType(ShopInfoEnums::KEYPOINT);
        if (OnMoveTabRightItemCallback) OnMoveTabRightItemCallback(left, id, info.m_ExpiredTime);
        return;
    }
}

// The purchase

void UIShopInfoSubPageKeypoint::OnClickPurchaseBtn() {
    Taps::PlayConfirm();
    shop_parts::CloseItemHint();
    if (!m_MallCashPackData) return;
    if (!shop_parts::OrderPack(m_MallCashPackData->m_ID, {this, &UIShopInfoSubPageKeypoint::OnItemOrderCallback},
                               {this, &UIShopInfoSubPageKeypoint::OnPurchaseCallback}))
        return;
    if (!m_PurchaseBtnUB) return;
    // The button is greyed and loses its handler only after the order was placed, so a second tap
    // cannot order again. DetectPurchaseBtn gives it back its handler if the order or payment
    // fails.
    m_PurchaseBtnUB->SetStatus(ButtonEnum::GRAY);
    m_PurchaseBtnUB->OnClickBtn = nullptr;
}

void UIShopInfoSubPageKeypoint::OnItemOrderCallback(int result, int id) {
    if (!shop_parts::OnOrderAnswer(result, id, m_MallCashPackData,
                                   {this, &UIShopInfoSubPageKeypoint::OnFinishGooglePayment}))
        DetectPurchaseBtn();
}

void UIShopInfoSubPageKeypoint::OnFinishGooglePayment(const std::string& result) {
    if (shop_parts::PaymentCancelled(result)) DetectPurchaseBtn();
}

void UIShopInfoSubPageKeypoint::OnPurchaseCallback(int result, int goodsId, int) {
    // The page's own work is passed in as SuccessPurchase, for OnDeliveryAnswer to run once it
    // accepts the delivery of this pack.
    shop_parts::OnDeliveryAnswer(result, goodsId, m_MallCashPackData, [this] { SuccessPurchase(); });
}

void UIShopInfoSubPageKeypoint::SuccessPurchase() {
    if (m_MallCashPackData) Msg::Show(Format::Text(kBought, Format::GetTextData(m_MallCashPackData->m_NameID)));
    if (OnReflashResouceCount) OnReflashResouceCount();
    // The offer's time ran out while the store took its payment, and its tab went with it: the tabs are built
    // again, so that the chain's next offer comes up under a tab of its own.
    if (std::exchange(m_TimedOut, false)) {
        if (OnDetectSellTypeCallback) OnDetectSellTypeCallback(false, 0);
        return;
    }
    // The button is redrawn at once from the pack's sold-out state, and the request for the next
    // offer is left to OnLateFrame.
    DetectPurchaseBtn();
    m_RefreshOK = true;
}

void UIShopInfoSubPageKeypoint::OnLateFrame() {
    m_ReflashUpdateTimer += engine::Time::Delta();
    if (m_ReflashUpdateTimer < m_FixedUpdateTime || !Instance) return;
    // The refresh after a purchase comes before the time check and ends the frame, so an offer
    // just bought is not put away as expired before its successor is requested. Clearing the flag
    // keeps it to one request for each purchase.
    if (m_RefreshOK) {
        RefreshShop();
        m_RefreshOK = false;
        return;
    }
    RefreshTimeLeft();
    // Zero seconds left still counts as running; the page goes at -1, one second past the expiry.
    if (!m_MallCashPackData || m_Interval >= 0) return;
    m_TimedOut = true;
    SetActive(false);
    // The tab is named by sell type and pack id, so that only this offer's tab is hidden; the shop
    // is then sent to another sell type, because this page no longer shows.
    if (OnHideTabRightItemCallback) OnHideTabRightItemCallback(ShopInfoEnums::KEYPOINT, m_MallCashPackData->m_ID);
    if (OnDetectSellTypeCallback) OnDetectSellTypeCallback(true, ShopInfoEnums::SUPER_VALUE_BUNDLE);
}

void UIShopInfoSubPageKeypoint::Close() {
    // Drops the order that carries this page's callbacks; OnDisabled calls it whenever the page is
    // hidden.
    ShopInfoMgr::DropOrderOf(this);
}

void UIShopInfoSubPageKeypoint::OnDisabled() {
    shop_parts::CloseItemHint();
    Close();
}
