/*
 * Dresses the banner at the head of a cash-shop page and, for the growth fund, runs its purchase
 * button. SetUp stores the page's sell type, and InitBanner picks the matching row of the table
 * for picture and texts. For the fund it also makes the button, so SetUp has to come before
 * SetUp9Product, which chooses between buyable, out of reach and already bought. The banner does
 * not buy anything itself: a tap is passed to the owner through OnClickPurchaseBtnCallback.
 */
#include "client/shop/cash_shop/UIShopInfoBannerItem.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIShopInfoBannerItem);

namespace {

// What one sell type puts on the banner. The picture number is independent of the sell type, and
// the paths name the labels that this type's template carries.
struct Variant {
    int sellType;
    int picture;
    std::string_view titlePath, textPath;
    TextId title, text;
};

constexpr Variant kVariants[] = {
    {1, 2, "1TitleLabel", "1DescriptionLabel", TextId{210900015}, TextId{210900016}},
    {2, 5, "1TitleLabel", "1DescriptionLabel", TextId{210900017}, TextId{210900018}},
    {3, 1, "3TitleLabel", "3DescriptionLabel", TextId{210900019}, TextId{210900020}},
    {4, 4, "4MainTitleLabel", "4SubTitleLabel", TextId{210900022}, TextId{210900021}},
    {9, 3, "9TitleLabel", "9DescriptionLabel", TextId{210900013}, TextId{210900026}},
};

constexpr TextId kFundCaption{210900027}, kVipTooLow{200020006}, kBought{200020009};
// Keys for GetModulusValue, not the values themselves: the first leads to the required VIP level,
// the second to the id of the quest that records the purchase.
constexpr int kFundVipLevel = 2108, kFundBought = 2114;

int FundVipLevel() {
    return engine::ToInt(SysPluginData::GetModulusValue(kFundVipLevel));
}

}  // namespace

void UIShopInfoBannerItem::SetUp(int sellType) {
    m_CurrSellType = sellType;
    InitBanner();
}

void UIShopInfoBannerItem::InitBanner() {
    FindOnce(m_Bg, GetNode(), "Bg");
    for (const Variant& variant : kVariants) {
        // A sell type without a row in the table leaves the picture and the labels as they are.
        if (variant.sellType != m_CurrSellType) continue;
        SetBannerItemBg(variant.picture);
        SetTextAt(GetNode(), variant.titlePath, Format::GetTextData(variant.title));
        SetTextAt(GetNode(), variant.textPath, Format::GetTextData(variant.text));
    }
    if (m_CurrSellType != ShopInfoEnums::GROWTH_FUND) return;
    SetTextAt(GetNode(), "9PurchaseLabel", Format::GetTextData(kFundCaption));
    FindOnce(m_9PurchaseBtnObj, GetNode(), "9PurchaseBtn");
    // MakeButton keeps the first button, so running InitBanner again adds no second one. Price,
    // colour and tap are set afterwards through SetUp9Product.
    shop_parts::MakeButton(m_9PurchaseBtnUB, m_9PurchaseBtnObj, ButtonEnum::BLUE,
                           {this, &UIShopInfoBannerItem::OnClick9PurchaseBtn});
}

void UIShopInfoBannerItem::SetBannerItemBg(int picture) {
    if (!m_Bg) return;
    if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(MALL_BANNER_ATLAS_NAME_PATH)) m_Bg->SetAtlas(atlas);
    // The number is padded to two digits, so picture 5 becomes "Img_Mall_Ad05".
    m_Bg->SetSprite(Format::Fill(MALL_BANNER_SPRITE_NAME_PATH, picture));
}

// The growth fund

void UIShopInfoBannerItem::SetUp9Product(const Maybe<MallCashPackData>& pack) {
    m_MallCashPackData = pack;
    if (!pack) return;
    // The VIP level is tested before the quest, so a player below it sees the grey price whatever
    // state the quest is in. A quest that cannot be found also gives the grey price.
    if (SysPluginPlayer::GetVip() < FundVipLevel()) return Detect9PurchaseBtn(false);
    const Maybe<QuestInfo> bought =
        SyspluginQuest::GetQuestInfo(engine::ToInt(SysPluginData::GetModulusValue(kFundBought)));
    if (!bought) return Detect9PurchaseBtn(false);
    switch (bought->m_State) {
        case QuestInfo::STATE_COUNTING:
        case QuestInfo::STATE_REWARD: return Detect9PurchaseBtn(true);
        case QuestInfo::STATE_COMPLETE: return ShowFundBought();
        // Any other quest state leaves the button and the caption as they were.
        default: break;
    }
}

void UIShopInfoBannerItem::ShowFundBought() {
    // Bought once for good: the banner says so, in place of a price that grey would read as out of reach.
    SetTextAt(GetNode(), "9PurchaseLabel", "");
    Show9PurchaseBtnObj(true);
    if (!m_9PurchaseBtnUB) return;
    m_9PurchaseBtnUB->SetStatus(ButtonEnum::GRAY);
    m_9PurchaseBtnUB->OnClickBtn = nullptr;
    m_9PurchaseBtnUB->ShowText(Format::GetTextData(kBought));
}

void UIShopInfoBannerItem::Detect9PurchaseBtn(bool canBuy) {
    // ShowFundBought empties this caption, so it is written again whenever the fund is shown with
    // a price. That happens even without a pack, while the button is then left alone.
    SetTextAt(GetNode(), "9PurchaseLabel", Format::GetTextData(kFundCaption));
    if (!m_MallCashPackData) return;
    Reflash9PurchaseBtn(canBuy);
    Show9PurchaseBtnObj(true);
}

void UIShopInfoBannerItem::Reflash9PurchaseBtn(bool canBuy) {
    if (!m_9PurchaseBtnUB) return;
    m_9PurchaseBtnUB->SetStatus(canBuy ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    // Grey keeps a tap here, which names the missing VIP level, whereas
    // Reflash9PurchaseBtnShowOrHide gives a grey button none.
    m_9PurchaseBtnUB->OnClickBtn = canBuy ? Action<>{this, &UIShopInfoBannerItem::OnClick9PurchaseBtn}
                                          : Action<>{this, &UIShopInfoBannerItem::OnClick9PurchaseBtnVIPCheck};
    const std::string price = m_MallCashPackData ? shop_parts::PriceText(*m_MallCashPackData) : std::string();
    // Comes after the choice above so that it wins over both actions: without a store price, the
    // tap opens the cannot-buy dialog at any VIP level.
    if (price == VYXGameSDK::NoPriceStr())
        m_9PurchaseBtnUB->OnClickBtn = Action<>::Ownerless(&VYXGameSDK::ShowCannotBuyPurchase);
    m_9PurchaseBtnUB->ShowText(price);
}

void UIShopInfoBannerItem::Reflash9PurchaseBtnShowOrHide(bool canBuy) {
    if (!m_9PurchaseBtnUB) return;
    m_9PurchaseBtnUB->SetStatus(canBuy ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    m_9PurchaseBtnUB->OnClickBtn = canBuy ? Action<>{this, &UIShopInfoBannerItem::OnClick9PurchaseBtn} : nullptr;
}

void UIShopInfoBannerItem::Show9PurchaseBtnObj(bool shown) {
    ShowIfPresent(m_9PurchaseBtnObj, shown);
}

void UIShopInfoBannerItem::OnClick9PurchaseBtn() {
    Taps::PlayConfirm();
    if (OnClickPurchaseBtnCallback) OnClickPurchaseBtnCallback();
}

void UIShopInfoBannerItem::OnClick9PurchaseBtnVIPCheck() {
    // The one requirement is named, with the VIP level that the fund asks for.
    if (SysPluginPlayer::GetVip() < FundVipLevel()) Msg::Show(Format::Text(kVipTooLow, FundVipLevel()));
}
