/*
 * Shows one bundle as a card with its banner, contents, countdown, purchase limit and price, and
 * carries its purchase through. SetUp finds the parts once, SetCurrSellType loads the pack and
 * fills the card, and RefreshPurchaseLimit then sets the limit, the price and the sold-out state.
 * A tap orders the pack through shop_parts, whose order, payment and delivery answers come back to
 * the callbacks at the end. Those steps share m_MallCashPackData, which the answers renew, and
 * m_Price, which the button is redrawn from.
 */
#include "client/shop/cash_shop/UIShopInfoBundleItem.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopInfoBundleItemUnit);
REGISTER_COMPONENT(UIShopInfoBundleItem);

namespace {

constexpr TextId kFree{210900006}, kLimit{210900007}, kEndsIn{100000023}, kBought{203070007};
// kForeverConstant is a key for GetModulusValue, and SetUp reads the value behind it; kCredit is
// the resource type whose sprite stands beside the gem count.
constexpr int kForeverConstant = 2116, kCredit = 10;
constexpr float kUnitIconScale = 0.45f;

std::string Highlighted(const std::string& time) {
    return "[FFAE00]" + time + "[-]";
}

}  // namespace

// A line of the contents

void UIShopInfoBundleItemUnit::SetUp() {
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    FindOnce(m_ItemNameLabel, GetNode(), "Info/ItemNameLabel");
    FindOnce(m_ItemCountLabel, GetNode(), "Info/ItemCountLabel");
    FindOnce(m_ItemRootObj, GetNode(), "ItemRoot");
    // DetectUnitList calls SetUp each time it fills a row, so a row that already has its icon
    // stops here; otherwise each refresh would clone another one.
    if (m_HintItemIcon || !m_ItemRootObj) return;
    const Ref<Node> prefab = LoadPart(shop_parts::kItemIconTemplate);
    if (!prefab) return;
    const Ref<Node> icon = prefab->Clone(m_ItemRootObj);
    m_HintItemIcon = icon->GetComponent<UIHintItemIcon>();
    if (!m_HintItemIcon) return;
    PlaceUnder(icon, nullptr, kUnitIconScale);
    m_HintItemIcon->SetUpItemIconLarge();
    icon->SetActive(false);
}

void UIShopInfoBundleItemUnit::SetBundleItemUnit(int itemID, int itemCount) {
    if (!m_HintItemIcon || !m_ItemNameLabel || !m_ItemCountLabel) return;
    // The count is written to the row's own label, so the icon is handed -1 in its place.
    m_HintItemIcon->SetItemID(itemID, -1);
    m_ItemNameLabel->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(itemID));
    m_ItemCountLabel->SetText(Format::ValueFormat(itemCount));
    // A count of 0 or less hides the label instead of showing the number.
    m_ItemCountLabel->SetActive(itemCount > 0);
}

void UIShopInfoBundleItemUnit::SetRootScrollView(const Ref<ui::ScrollView>& scrollView) {
    // The icon is made in SetUp, so a call before that does nothing.
    if (m_HintItemIcon && scrollView) m_HintItemIcon->SetParentScrollView(scrollView);
}

// The card

void UIShopInfoBundleItem::SetUp() {
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    const Ref<Node> self = GetNode();
    FindOnce(m_Bg, self, "Info/Bg");
    FindOnce(m_TitleLabel, self, "Info/TitleLabel");
    FindOnce(m_PurchaseLimitLabel, self, "Info/PurchaseLimitLabel");
    FindOnce(m_TimeLeftLabel, self, "Info/TimeLeftLabel");
    FindOnce(m_BannerBg, self, "Banner/Bg");
    FindOnce(m_Cover, self, "Banner/Cover");
    FindOnce(m_DescriptionLabel, self, "Banner/DescriptionLabel");
    FindOnce(m_FlagObj, self, "Banner/Flag");
    FindOnce(m_DiscountLabel, self, "Banner/Flag/DiscountLabel");
    FindOnce(m_PersentageLabel, self, "Banner/Flag/PersentageLabel");
    FindOnce(m_FreeLabel, self, "Banner/Flag/FreeLabel");
    FindOnce(m_GemStoreObj, self, "Banner/GemStore");
    FindOnce(m_GemTable, self, "Banner/GemStore/Table");
    FindOnce(m_GemIcon, self, "Banner/GemStore/Table/Icon");
    FindOnce(m_GemCountLabel, self, "Banner/GemStore/Table/GemCountLabel");
    FindOnce(m_TagObj, self, "Banner/Tag");
    FindOnce(m_TagLabel, self, "Banner/Tag/TagLabel");
    FindOnce(m_UnitListScrollView, self, "UnitList/ScrollView");
    FindOnce(m_UnitListTable, self, "UnitList/ScrollView/Table");
    FindOnce(m_SoldOutObj, self, "SoldOut");
    FindOnce(m_PurchaseBtnObj, self, "Btns/PurchaseBtn");
    // The rate written to m_DiscountLabel already carries its percent sign, so the separate label
    // for the sign is emptied.
    SetTextIfPresent(m_PersentageLabel, "");
    SetTextIfPresent(m_FreeLabel, Format::GetTextData(kFree));
    ShowIfPresent(m_TagObj, false);
    // TimeLeftText compares against this value, so SetUp has to run before SetCurrSellType.
    m_ForeverTime = engine::ToInt(SysPluginData::GetModulusValue(kForeverConstant));
    shop_parts::MakeButton(m_PurchaseBtnUB, m_PurchaseBtnObj, ButtonEnum::BLUE,
                           {this, &UIShopInfoBundleItem::OnClickPurchaseBtn});
}

// Gives the countdown line, or an empty text for a pack that counts as lasting forever. The caller
// must have made sure that the pack is loaded, since it is read unchecked.
std::string UIShopInfoBundleItem::TimeLeftText(int seconds, bool live) const {
    const MallCashPackData& pack = *m_MallCashPackData;
    // A running countdown of a daily pack uses the plain time format and returns before the
    // forever test, so that test cannot silence it.
    if (live && pack.m_DailyReset == 1) return Format::Text(kEndsIn, Highlighted(Format::ConvertToTimeFormat(seconds)));
    // Compares the pack's whole reset time, not the seconds left: with a limit of 1000, a reset
    // time of 1001 gives no text while 1000 still shows one. A limit of 0 switches the test off.
    if (m_ForeverTime > 0 && m_ForeverTime < pack.m_ResetTime) return {};
    return Format::Text(kEndsIn, Highlighted(Format::ConvertToFullTimeFormat(seconds)));
}

void UIShopInfoBundleItem::SetCurrSellType(int sellType, int bundleItemID, int expiredTime) {
    m_CurrSellType = sellType;
    m_BundleItemID = bundleItemID;
    m_BundleItemSellTime = expiredTime;
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(bundleItemID);
    // An unknown id leaves the card's texts and pictures as they were; with no pack held, the
    // later refresh and the tap do nothing either.
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(pack.m_NameID));
    std::string left;
    // Other sell types get no time text, so the label is hidden for them below.
    if (pack.m_SellType != ShopInfoEnums::SUPER_VALUE_BUNDLE) {
    } else if (pack.m_ResetTime < 1) {
        // Without a reset time of its own, a daily pack shows the time of the general reset, and
        // any other shows none.
        if (pack.m_DailyReset == 1) left = SysPlugin::GetResetTimeUI();
    } else {
        left = TimeLeftText(pack.m_ResetTime, false);
    }
    // A bundle of the week counts its purchases until its week ends, which the player reads as a countdown.
    if (pack.m_SellType == ShopInfoEnums::SUPER_VALUE_BUNDLE && m_BundleItemSellTime > 0)
        left = TimeLeftText(static_cast<int>(int64_t{m_BundleItemSellTime} - SysPlugin::GetServerTime()), true);
    SetTextIfPresent(m_TimeLeftLabel, left);
    ShowIfPresent(m_TimeLeftLabel, !left.empty());
    DetectBanner();
    const bool gems = pack.m_GetGem >= 1;
    ShowIfPresent(m_GemIcon, gems);
    ShowIfPresent(m_GemCountLabel, gems);
    if (gems && m_GemIcon && m_GemCountLabel) {
        m_GemIcon->SetSprite(ResourceType::GetSpriteName(kCredit));
        m_GemCountLabel->SetText(Format::LongValueFormat(static_cast<int64_t>(pack.m_GetGem)));
        // The table is laid out after the icon and the number are set, because the length of the
        // number changes the width of the row.
        if (m_GemTable) m_GemTable->Reposition();
    }
    SetTextIfPresent(m_DescriptionLabel, Format::GetTextData(pack.m_DescriptionID));
    DetectUnitList();
    ShowIfPresent(m_FlagObj, pack.m_BonusGemRate >= 1);
    if (pack.m_BonusGemRate >= 1) SetTextIfPresent(m_DiscountLabel, shop_parts::BonusRateText(pack.m_BonusGemRate));
}

// Gives the sprite names of the card's background and of its banner cover. Tags go in pairs, so 3
// and 4 both give the blue set; a tag outside 1 to 6 gives empty names, which DetectBanner takes
// as "keep the present sprites".
std::pair<std::string_view, std::string_view> UIShopInfoBundleItem::ColoursOf(int tag) {
    switch (tag) {
        case 1:
        case 2: return {"BG_Mall_White", "Bg_eventblack"};
        case 3:
        case 4: return {"BG_Mall_Blue", "Bg_eventblue"};
        case 5:
        case 6: return {"BG_Mall_Red", "Bg_eventred"};
        default: return {};
    }
}

void UIShopInfoBundleItem::DetectBanner() {
    const MallCashPackData& pack = *m_MallCashPackData;
    if (m_BannerBg) {
        const std::string path = Format::Fill("UI/Mall/{0}", pack.m_AtlasName.str());
        if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(path)) m_BannerBg->SetAtlas(atlas);
        m_BannerBg->SetSprite(pack.m_IconName.str());
    }
    const auto [background, cover] = ColoursOf(pack.m_Tag);
    if (background.empty()) return;
    if (m_Bg) m_Bg->SetSprite(background);
    if (m_Cover) m_Cover->SetSprite(cover);
    ShowIfPresent(m_TagObj, false);
}

std::vector<std::pair<int, int>> UIShopInfoBundleItem::ContentsOf(const MallCashPackData& pack) {
    std::vector<std::pair<int, int>> contents;
    // The gift comes first, with a count of 1: gift 501 and a drop group of items 7 and 8 with
    // counts 2 and 3 give (501, 1), (7, 2), (8, 3). A gift id below 1 adds no line.
    if (pack.m_GiftID >= 1) contents.emplace_back(pack.m_GiftID, 1);
    std::vector<int> items, counts;
    shop_parts::DropItems(pack.m_GroupDataID, items, counts);
    for (size_t i = 0; i < std::min(items.size(), counts.size()); ++i) contents.emplace_back(items[i], counts[i]);
    return contents;
}

void UIShopInfoBundleItem::DetectUnitList() {
    const std::vector<std::pair<int, int>> contents = ContentsOf(*m_MallCashPackData);
    // Rows that no longer exist are dropped first, since the loop below calls into each row that
    // is left.
    std::erase_if(m_BundleItemUnitList, [](const Ref<UIShopInfoBundleItemUnit>& unit) { return !unit; });
    const auto fill = [this](const Ref<UIShopInfoBundleItemUnit>& unit, std::pair<int, int> entry) {
        // SetUp has to come first: the two calls after it need the icon it makes, and do nothing
        // without it.
        unit->SetUp();
        unit->SetBundleItemUnit(entry.first, entry.second);
        unit->SetRootScrollView(m_RootScrollView);
        unit->SetActive(true);
    };
    size_t next = 0;
    for (const Ref<UIShopInfoBundleItemUnit>& unit : m_BundleItemUnitList) {
        // Row i always takes entry i. With 3 rows and 2 entries the third row is hidden but stays
        // in the list for a later, longer bundle; an entry with an id below 1 hides its row too.
        if (next < contents.size() && contents[next].first >= 1) {
            fill(unit, contents[next]);
        } else {
            unit->SetActive(false);
        }
        ++next;
    }
    const Ref<Node> prefab = LoadPart(SHOP_INFO_BUNDLE_ITEM_UNIT_PREFAB_PATH);
    if (prefab && m_UnitListTable) {
        for (; next < contents.size(); ++next) {
            const Ref<Node> node = prefab->Clone(m_UnitListTable->GetNode());
            const Ref<UIShopInfoBundleItemUnit> unit = node->GetComponent<UIShopInfoBundleItemUnit>();
            if (!unit) continue;
            // A new row for an entry without a valid id is hidden and not kept in the list, so
            // only rows that have been filled are reused.
            if (contents[next].first < 1) {
                node->SetActive(false);
                continue;
            }
            fill(unit, contents[next]);
            m_BundleItemUnitList.push_back(unit);
        }
    }
    ScrollViewReposition();
}

int UIShopInfoBundleItem::Units() const {
    // Hidden rows stay in the list for reuse, so its size can be larger than the number of lines
    // shown.
    return static_cast<int>(std::ranges::count_if(m_BundleItemUnitList, [](const Ref<UIShopInfoBundleItemUnit>& unit) {
        return unit && unit->GetNode()->IsActive();
    }));
}

void UIShopInfoBundleItem::ScrollViewReposition() {
    if (!m_UnitListTable || !m_UnitListScrollView) return;
    // The rows are laid out before the view is reset, so that the reset works with the new extent
    // of the list.
    m_UnitListTable->Reposition();
    m_UnitListScrollView->ResetPosition();
}

void UIShopInfoBundleItem::OnLateFrame() {
    // Runs only for a card with an end time. It renews the text alone; whether the label shows was
    // settled in SetCurrSellType.
    if (!m_MallCashPackData || m_BundleItemSellTime <= 0 || !m_TimeLeftLabel) return;
    const int left = static_cast<int>(int64_t{m_BundleItemSellTime} - SysPlugin::GetServerTime());
    m_TimeLeftLabel->SetText(TimeLeftText(left, true));
}

// The limit and the price

void UIShopInfoBundleItem::RefreshPurchaseLimit() {
    if (!m_MallCashPackData) return;
    const MallCashPackData& pack = *m_MallCashPackData;
    // A limit below 1 means that none is shown: the label is hidden further down and its old text
    // does not matter.
    if (pack.m_PurchaseTimes >= 1) {
        const int bought = SysPluginMall::GetBuyedNumber(1, pack.m_ID);
        SetTextIfPresent(m_PurchaseLimitLabel, Format::Text(kLimit, bought, pack.m_PurchaseTimes));
    }
    ShowIfPresent(m_PurchaseLimitLabel, pack.m_PurchaseTimes >= 1);
    // Both must hold: a sold-out pack that is not a last pack does not count as gone here and
    // keeps its button, which SuccessPurchase then greys.
    const bool gone = ShopInfoMgr::IsLastMallCashPackId(pack.m_ID) && ShopInfoMgr::IsSoldOut(pack.m_ID);
    if (m_CurrSellType == ShopInfoEnums::SUPER_VALUE_BUNDLE) {
        // Only the super value page sets the price and the button here. The price is kept because
        // the button is drawn again from it after an order, a refusal or a cancelled payment.
        m_Price = shop_parts::PriceText(pack);
        if (m_PurchaseBtnUB) m_PurchaseBtnUB->IsValueEnough(true);
        RefreshPurchaseBtn(!gone);
    }
    ShowIfPresent(m_SoldOutObj, gone);
    // A pack that is sold only once disappears with its last purchase, and the page is then asked
    // to refresh its list. Other packs stay in view under the sold-out mark.
    if (gone && pack.m_Disposable == 1) {
        SetActive(false);
        if (OnRefreshProductItemListCallback) OnRefreshProductItemListCallback();
    }
}

void UIShopInfoBundleItem::RefreshPurchaseBtn(bool canBuy) {
    shop_parts::ShowPrice(m_PurchaseBtnUB, m_Price, canBuy, {this, &UIShopInfoBundleItem::OnClickPurchaseBtn});
}

// The purchase

void UIShopInfoBundleItem::OnClickPurchaseBtn() {
    shop_parts::CloseItemHint();
    if (!m_MallCashPackData) return;
    // A refused order leaves the button as it is, ready for another tap.
    if (!shop_parts::OrderPack(m_MallCashPackData->m_ID, {this, &UIShopInfoBundleItem::OnItemOrderCallback},
                               {this, &UIShopInfoBundleItem::OnPurchaseCallback}))
        return;
    RefreshPurchaseBtn(false);
    // Cleared separately because ShowPrice gives even a grey button the cannot-buy action when the
    // store has no price; while the order is open, a tap must do nothing.
    if (m_PurchaseBtnUB) m_PurchaseBtnUB->OnClickBtn = nullptr;
}

void UIShopInfoBundleItem::OnItemOrderCallback(int result, int id) {
    // On success the button stays grey while the store takes the payment; only a refused order
    // brings it back here.
    if (!shop_parts::OnOrderAnswer(result, id, m_MallCashPackData,
                                   {this, &UIShopInfoBundleItem::OnFinishGooglePayment}))
        RefreshPurchaseBtn(true);
}

void UIShopInfoBundleItem::OnFinishGooglePayment(const std::string& result) {
    // Any result other than a cancellation changes nothing on the card, which then waits for the
    // delivery answer.
    if (shop_parts::PaymentCancelled(result)) RefreshPurchaseBtn(true);
}

void UIShopInfoBundleItem::OnPurchaseCallback(int result, int goodsId, int) {
    // The lambda runs only when the delivery succeeded, after m_MallCashPackData has been renewed,
    // so SuccessPurchase reads the delivered pack.
    shop_parts::OnDeliveryAnswer(result, goodsId, m_MallCashPackData, [this] { SuccessPurchase(); });
}

void UIShopInfoBundleItem::SuccessPurchase() {
    if (m_MallCashPackData) Msg::Show(Format::Text(kBought, Format::GetTextData(m_MallCashPackData->m_NameID)));
    // This call turns the button green again unless the pack is gone, so the sold-out check has to
    // follow it. In the opposite order, a sold-out pack that is not a last pack would end up with
    // a green button.
    RefreshPurchaseLimit();
    // A bundle bought 1 of 2 times stays for sale; a sold-out one waits for the page to show the next.
    if (m_MallCashPackData && ShopInfoMgr::IsSoldOut(m_MallCashPackData->m_ID)) RefreshPurchaseBtn(false);
    if (OnRefreshResouceCount) OnRefreshResouceCount();
    m_IsReflashTime = true;
}

void UIShopInfoBundleItem::Close() {
    // The callbacks of the order are bound to this card, so the card gives up its order when it
    // closes, and OnDisabled does the same by calling Close.
    ShopInfoMgr::DropOrderOf(this);
}

void UIShopInfoBundleItem::OnDisabled() {
    shop_parts::CloseItemHint();
    Close();
}
