/*
 * Fills one product cell from a mall pack record and carries its purchase from the tap to the
 * delivery. SetUp finds the parts and binds the buttons, SetCurrSellType loads the pack and draws
 * it, and RefreshPurchaseLimit then adds the limit, price and button state, so a page needs all
 * three in that order. The pack record is the shared state: it is empty when the mall has no such
 * product, and the entry points test it before reading. A tap on buy greys the button, and the
 * order, payment and delivery answers come back through callbacks bound to this cell.
 */
#include "client/shop/cash_shop/UIShopInfoProductItem.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIShopInfoProductItem);

namespace {

constexpr TextId kFree{210900006}, kLimit{210900007};
constexpr TextId kEndsIn{100000023}, kBought{203070007};
constexpr int kCredit = 10;

// Wraps the time in colour tags for the label, so "05:00" becomes "[FFAE00]05:00[-]", where [-]
// ends the colour.
std::string Highlighted(const std::string& time) {
    return "[FFAE00]" + time + "[-]";
}

}  // namespace

// The parts come first because InitBtns binds to the button nodes that InitProductItem finds.
void UIShopInfoProductItem::SetUp() {
    InitProductItem();
    InitBtns();
}

void UIShopInfoProductItem::InitProductItem() {
    const Ref<Node> self = GetNode();
    FindOnce(m_LightBgObj, self, "Static/LightBg");
    FindOnce(m_FlagObj, self, "Flag");
    FindOnce(m_DiscountLabel, self, "Flag/DiscountLabel");
    FindOnce(m_PersentageLabel, self, "Flag/PersentageLabel");
    FindOnce(m_FreeLabel, self, "Flag/FreeLabel");
    FindOnce(m_Title1Label, self, "Info/Title1Label");
    FindOnce(m_Title2Label, self, "Info/Title2Label");
    FindOnce(m_InfoTable, self, "Info/Table");
    FindOnce(m_PurchaseLimitLabel, self, "Info/Table/PurchaseLimitLabel");
    FindOnce(m_TimeLeftLabel, self, "Info/Table/TimeLeftLabel");
    FindOnce(m_ProductImg, self, "ProductImg");
    FindOnce(m_GemStoreObj, self, "GemStore");
    FindOnce(m_GemTable, self, "GemStore/Table");
    FindOnce(m_GemIcon, self, "GemStore/Table/Icon");
    FindOnce(m_GemCountLabel, self, "GemStore/Table/GemCountLabel");
    FindOnce(m_BonusGemCountLabel, self, "GemStore/Table/BonusGemCountLabel");
    FindOnce(m_DescriptionLabel, self, "GemStore/DescriptionLabel");
    FindOnce(m_ItemBuyBtnObj, self, "Btns/ItemBuyBtn");
    FindOnce(m_ItemDetailsBtnObj, self, "Btns/ItemDetailsBtn");
    FindOnce(m_SoldOutObj, self, "SoldOut");
    FindOnce(m_SoldOutLabel, self, "SoldOut/SoldOutLabel");
    // The discount text is written later only for a pack with a bonus, so both labels start blank
    // rather than with whatever the template holds.
    SetTextIfPresent(m_DiscountLabel, "");
    SetTextIfPresent(m_PersentageLabel, "");
    SetTextIfPresent(m_FreeLabel, Format::GetTextData(kFree));
}

void UIShopInfoProductItem::InitBtns() {
    if (m_ItemDetailsBtnObj)
        ui::Listen(m_ItemDetailsBtnObj).click = {this, [this](Ref<Node>) { OnClickItemDetailsBtn(); }};
    shop_parts::MakeButton(m_ItemBuyBtnUB, m_ItemBuyBtnObj, ButtonEnum::GREEN,
                           {this, &UIShopInfoProductItem::OnClickItemBuyBtn});
}

// Filling

void UIShopInfoProductItem::SetCurrSellType(int sellType, int productItemID, int expiredTime) {
    m_CurrSellType = sellType;
    m_ProductItemID = productItemID;
    m_ProductItemSellTime = expiredTime;
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(productItemID);
    // A newly assigned product starts with the mark down, so g_IsReflashTag stays false until
    // SetReflashTag(true) is called for it.
    m_IsReflashTime = false;
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    // A bonus rate of 1 or more switches the cell to its second title label and shows the flag.
    // Only the label in use gets the new name; the other is hidden, so a name left from an earlier
    // product is not seen.
    const bool bonus = pack.m_BonusGemRate >= 1;
    const Ref<ui::Label> title = bonus ? m_Title2Label : m_Title1Label;
    SetTextIfPresent(title, Format::GetTextData(pack.m_NameID));
    ShowIfPresent(m_Title1Label, !bonus);
    ShowIfPresent(m_Title2Label, bonus);
    RefreshTimeLeft();
    // The pack's atlas name fills the {0} of the path, so "Foo" loads "UI/Mall/Foo". If the atlas
    // does not load, the sprite name is still set, against the atlas the picture already has.
    if (m_ProductImg) {
        const std::string path = Format::Fill(IMAGE_ATLAS_PATH, std::string(pack.m_AtlasName));
        const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(path);
        engine::Log::Debug("Product {} draws {} of {}", pack.m_ID, std::string(pack.m_IconName), path);
        if (atlas) m_ProductImg->SetAtlas(atlas);
        m_ProductImg->SetSprite(std::string(pack.m_IconName));
    }
    ShowIfPresent(m_LightBgObj,
                  pack.m_SellType != ShopInfoEnums::DAILY_OFFER && pack.m_SellType != ShopInfoEnums::SPECIAL_OFFER);
    const bool gems = pack.m_GetGem >= 1;
    ShowIfPresent(m_GemIcon, gems);
    ShowIfPresent(m_GemCountLabel, gems);
    ShowIfPresent(m_BonusGemCountLabel, false);
    if (gems) {
        if (m_GemIcon) m_GemIcon->SetSprite(ResourceType::GetSpriteName(kCredit));
        SetTextIfPresent(m_GemCountLabel, Format::ValueFormat(pack.m_GetGem));
        // The table is laid out again after the icon and count have changed, since their
        // visibility and width decide the positions.
        if (m_GemTable) m_GemTable->Reposition();
    }
    SetTextIfPresent(m_DescriptionLabel, Format::GetTextData(pack.m_DescriptionID));
    ShowIfPresent(m_FlagObj, bonus);
    if (bonus) SetTextIfPresent(m_DiscountLabel, shop_parts::BonusRateText(pack.m_BonusGemRate));
}

std::string UIShopInfoProductItem::MonthCardText() const {
    return shop_parts::MonthCardText(*m_MallCashPackData);
}

// Reads the pack without a test, so call it only once m_MallCashPackData is known to hold one.
// Types without a case leave the text empty, which hides the label, and the table then closes the
// gap.
void UIShopInfoProductItem::RefreshTimeLeft() {
    const MallCashPackData& pack = *m_MallCashPackData;
    std::string text;
    switch (pack.m_SellType) {
        case ShopInfoEnums::DAILY_OFFER:
        case ShopInfoEnums::SPECIAL_OFFER:
            // An offer of the week counts its purchases until its week ends, which the player reads as a countdown.
            if (m_ProductItemSellTime > 0) {
                text = CountdownText();
            } else if (pack.m_ResetTime >= 1) {
                text = Format::Text(kEndsIn, Highlighted(Format::ConvertToTimeFormat(pack.m_ResetTime)));
            } else if (pack.m_DailyReset == 1) {
                text = SysPlugin::GetResetTimeUI();
            }
            break;
        case ShopInfoEnums::MONTH_CARD: text = MonthCardText(); break;
        default: break;
    }
    SetTextIfPresent(m_TimeLeftLabel, text);
    ShowIfPresent(m_TimeLeftLabel, !text.empty());
    if (m_InfoTable) m_InfoTable->Reposition();
}

// Rewrites the countdown each frame under the same conditions that made RefreshTimeLeft choose it:
// an offer type with a sell time above 0. The reset-time and month-card texts are therefore left
// alone.
void UIShopInfoProductItem::OnLateFrame() {
    if (!m_MallCashPackData || m_ProductItemSellTime <= 0 || !m_TimeLeftLabel) return;
    const int type = m_MallCashPackData->m_SellType;
    if (type != ShopInfoEnums::DAILY_OFFER && type != ShopInfoEnums::SPECIAL_OFFER) return;
    m_TimeLeftLabel->SetText(CountdownText());
}

std::string UIShopInfoProductItem::CountdownText() const {
    // The subtraction runs in 64 bits and is narrowed afterwards. With a sell time of 1000, server
    // time 940 gives 60 left, while 1010 gives -10, which is shown as 0.
    const int left = static_cast<int>(int64_t{m_ProductItemSellTime} - SysPlugin::GetServerTime());
    return Format::Text(kEndsIn, Highlighted(Format::ConvertToFullTimeFormat(std::max(left, 0))));
}

bool UIShopInfoProductItem::g_IsReflashTag() const {
    // The comparison is strict: in the very second the time ends the countdown reads 0 and this is
    // still false; it turns true one second later.
    return m_IsReflashTime && int64_t{m_ProductItemSellTime} < int64_t{SysPlugin::GetServerTime()};
}

// The limit and the button

void UIShopInfoProductItem::RefreshPurchaseLimit() {
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    bool canBuy = true;
    // A purchase limit below 1 means no limit: the label is hidden and canBuy stays true. With a
    // limit of 3, 2 bought keeps the pack for sale and 3 bought marks it sold out.
    if (pack.m_PurchaseTimes < 1) {
        ShowIfPresent(m_PurchaseLimitLabel, false);
    } else {
        const int bought = SysPluginMall::GetBuyedNumber(1, pack.m_ID);
        SetTextIfPresent(m_PurchaseLimitLabel, Format::Text(kLimit, bought, pack.m_PurchaseTimes));
        ShowIfPresent(m_PurchaseLimitLabel, true);
        canBuy = bought < pack.m_PurchaseTimes;
    }
    // This range test relies on the order of the enum values, and it reads the sell type given by
    // the page, not the pack's own. Outside the range, the price and button keep their state.
    if (m_CurrSellType >= ShopInfoEnums::DAILY_OFFER && m_CurrSellType <= ShopInfoEnums::GEM_STORE) {
        m_Price = shop_parts::PriceText(pack);
        if (m_ItemBuyBtnUB && m_CurrSellType == ShopInfoEnums::GEM_STORE) m_ItemBuyBtnUB->IsValueEnough(true);
        // In the gem store the button stays enabled whatever the count says; elsewhere it follows
        // canBuy.
        RefreshItemBuyBtn(m_CurrSellType == ShopInfoEnums::GEM_STORE || canBuy);
    }
    ShowIfPresent(m_SoldOutObj, !canBuy);
    if (m_InfoTable) m_InfoTable->Reposition();
    if (!canBuy && pack.m_Disposable == 1) {
        SetActive(false);
        if (OnReflashProductItemListCallback) OnReflashProductItemListCallback();
    }
}

void UIShopInfoProductItem::RefreshItemBuyBtn(bool enabled) {
    shop_parts::ShowPrice(m_ItemBuyBtnUB, m_Price, enabled, {this, &UIShopInfoProductItem::OnClickItemBuyBtn});
}

// The purchase

void UIShopInfoProductItem::OnClickItemBuyBtn() {
    shop_parts::CloseItemHint();
    if (!m_MallCashPackData) return;
    // When no order is started, the cell returns with its button untouched, so the player can tap
    // again.
    if (!shop_parts::OrderPack(m_MallCashPackData->m_ID, {this, &UIShopInfoProductItem::OnItemOrderCallback},
                               {this, &UIShopInfoProductItem::OnPurchaseCallback}))
        return;
    RefreshItemBuyBtn(false);
    // Cleared after the refresh, because RefreshItemBuyBtn hands the click handler over again each
    // time. This keeps a second tap from ordering while the first is under way.
    if (m_ItemBuyBtnUB) m_ItemBuyBtnUB->OnClickBtn = nullptr;
}

void UIShopInfoProductItem::OnItemOrderCallback(int result, int id) {
    // A false answer means the order goes no further here, so the button is given back. Otherwise
    // it stays grey and the payment result is awaited.
    if (!shop_parts::OnOrderAnswer(result, id, m_MallCashPackData,
                                   {this, &UIShopInfoProductItem::OnFinishGooglePayment}))
        RefreshItemBuyBtn(true);
}

void UIShopInfoProductItem::OnFinishGooglePayment(const std::string& result) {
    // Only a cancelled payment gives the button back at this point; after any other result it
    // waits for the delivery, whose success refreshes it through RefreshPurchaseLimit.
    if (shop_parts::PaymentCancelled(result)) RefreshItemBuyBtn(true);
}

void UIShopInfoProductItem::OnPurchaseCallback(int result, int goodsId, int) {
    shop_parts::OnDeliveryAnswer(result, goodsId, m_MallCashPackData, [this] { SuccessPurchase(); });
}

void UIShopInfoProductItem::SuccessPurchase() {
    if (m_MallCashPackData) Msg::Show(Format::Text(kBought, shop_parts::PackName(*m_MallCashPackData)));
    RefreshPurchaseLimit();
    // RefreshPurchaseLimit does not touch the time label, so a month card's new text is written
    // here, and the label is shown in case an empty text had hidden it.
    if (m_MallCashPackData && m_MallCashPackData->m_SellType == ShopInfoEnums::MONTH_CARD) {
        if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
        SetTextIfPresent(m_TimeLeftLabel, MonthCardText());
        ShowIfPresent(m_TimeLeftLabel, true);
    }
    // The limit's refresh has set the button: a pack bought 1 of 3 times stays for sale, a sold-out one goes grey.
    if (OnReflashResouceCount) OnReflashResouceCount();
}

void UIShopInfoProductItem::OnClickItemDetailsBtn() {
    Taps::PlayConfirm();
    shop_parts::CloseItemHint();
    if (UIShopInfoMain::Instance && m_MallCashPackData) UIShopInfoMain::SetMallCashPackData(*m_MallCashPackData);
}

void UIShopInfoProductItem::Close() {
    ShopInfoMgr::DropOrderOf(this);
}

// Hiding the cell also gives up its order in the manager, whose callbacks are bound to this
// object.
void UIShopInfoProductItem::OnDisabled() {
    shop_parts::CloseItemHint();
    Close();
}
