/*
 * Draws one pack of the older mall as a card and takes the player through buying it. SetItemInfo
 * fetches the pack into _data, finds the card's parts on first use and lets InitItem fill in the
 * art, credits, contents, limit and buttons. IsFree, IsPaidInStore and CreditPrice read the pack's
 * entry in the cash table and decide the price text and the button. A purchase runs either through
 * a store order and its delivery or through Mall_Buy, and both end in Bought. Helpers such as
 * PriceText and ReflashPurchaseTime dereference _data unchecked, so their callers must test it
 * first.
 */
#include "client/shop/older_mall/UI_ShopItem.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_ShopItem);

namespace {

// kExtra is the word under a badge's rate of extra credits, kFree the price of a pack that costs nothing.
constexpr TextId kBonus{100002002}, kExtra{210900006}, kFree{210900094}, kLimit{210900007};
constexpr TextId kEndsIn{100000023};
constexpr TextId kCardSoldOut{900643}, kSoldOut{900658}, kBuy{203070004}, kPrice{100002006}, kBought{203070007};
constexpr TextId kSoldOutButton{200020009};
// kMaxContents caps the icons on the card, and kGemStore is the sell type that has its own
// backdrop and is always paid for in the store.
constexpr int kMaxContents = 3, kGemStore = 4;
// Three fill the card's well beside its info button; at this size their counts read.
constexpr float kContentScale = 0.65f;

struct Art {
    int sellType;
    std::string_view background, pattern;
};
// The first row is also the fallback in ArtOf, so its place in the table matters.
constexpr Art kArt[] = {{1, "Mall/mall_daily_bg", "Mall/mall_daily_pattern"},
                        {2, "Mall/mall_sale_bg", "Mall/mall_sale_pattern"},
                        {3, "Mall/mall_monthly_bg", "Mall/mall_monthly_pattern"},
                        {4, "Mall/mall_cystal_bg", "Mall/mall_cystal_pattern"}};

const Art& ArtOf(int type) {
    for (const Art& art : kArt) {
        if (art.sellType == type) return art;
    }
    // A sell type without a row is drawn as the first one: type 9 would get the daily art.
    return kArt[0];
}

void SetTexture(const Ref<ui::Picture>& picture, std::string_view path) {
    if (!picture) return;
    // When no texture loads, the picture keeps the one it had.
    if (const Ref<engine::Texture> texture = LoadPart<engine::Texture>(path)) picture->SetTexture(texture);
}

}  // namespace

std::string_view UI_ShopItem::GetBgTextureName(int type) {
    return ArtOf(type).background;
}

std::string_view UI_ShopItem::GetBoxBgTextureName(int type) {
    return ArtOf(type).pattern;
}

// The time is the moment the sale ends on the server's clock, not a duration, since it is later
// compared with GetServerTime. Zero or less means there is no end to count down to. For an id the
// core does not know, InitItem returns at once and the card keeps what it showed before.
void UI_ShopItem::SetItemInfo(int nId, int time) {
    _sellTime = time;
    m_Id = nId;
    _data = SysPluginMall::GetMallCashPackData(nId);
    _bTimeReflash = time > 0;
    // The parts are looked up once, so the same card can be given another pack later at the cost
    // of a refill only.
    if (!_bInit) InitObjects();
    InitItem();
}

void UI_ShopItem::InitObjects() {
    const Ref<Node> self = GetNode();
    FindOnce(_bg, self, "Bg");
    FindOnce(_boxBg, self, "BoxBg");
    FindOnce(_gemBg, self, "GemBg");
    FindOnce(_gemImage, self, "GemImage");
    FindOnce(_itemImage, self, "ItemImage");
    FindOnce(_contentBg, self, "Content/Bg");
    FindOnce(_contentLine, self, "Content/Line");
    FindOnce(_buttonBg, self, "Buttons/Bg");
    FindOnce(_buttonLine, self, "Buttons/Line");
    FindOnce(_title, self, "Title");
    FindOnce(_timeTip, self, "TimeTip");
    FindOnce(_resTable, self, "Res");
    FindOnce(_resIcon, self, "Res/Icon");
    FindOnce(_resNum, self, "Res/Num");
    FindOnce(_resNumExWidget, self, "Res/NumEx");
    FindOnce(_resNumEx, self, "Res/NumEx/Label");
    FindOnce(_discountIcon, self, "Discount");
    FindOnce(_discountLabel, self, "Discount/Label");
    FindOnce(_limitLabel, self, "Limit");
    FindOnce(_items, self, "Content/Items");
    const Color credits = Format::GetResTypeColor(ResourceType::CREDIT);
    if (_resNum) _resNum->SetColor(credits);
    if (_resNumEx) _resNumEx->SetColor(credits);
    if (const Ref<Node> info = Find("Title/InfoBtn"))
        ui::Listen(info).click = {this, [this](Ref<Node>) { OnClickItemInfoBtn(); }};
    if (const Ref<Node> details = Find("Content/DetailBtn"))
        ui::Listen(details).click = {this, [this](Ref<Node>) { OnClickItemDetailBtn(); }};
    // Each button is wired the same way. One that the prefab lacks is left empty, which is why
    // later uses test the pointer first.
    const auto button = [this](Ref<SingleLineButton>& part, std::string_view path, ButtonEnum::eMode mode,
                               ButtonEnum::eStatus look, Action<> onClick) {
        FindOnce(part, GetNode(), path);
        if (!part) return;
        part->OnClickBtn = std::move(onClick);
        part->SetUp();
        part->SetMode(mode);
        part->SetStatus(look);
    };
    button(_buyBtn, "Buttons/Buy/SingleLineButton", ButtonEnum::TEXT, ButtonEnum::GREEN,
           {this, &UI_ShopItem::OnClickItemBuyBtn});
    button(_gemBtn, "Buttons/Gem/SingleLineButton", ButtonEnum::CENTER_ICON, ButtonEnum::GREEN,
           {this, &UI_ShopItem::OnClickItemGemBuyBtn});
    // The sold-out button is given an empty handler, so tapping it orders nothing.
    button(_soldOutBtn, "Buttons/SoldOut/SingleLineButton", ButtonEnum::TEXT, ButtonEnum::GRAY, nullptr);
    if (_soldOutBtn) _soldOutBtn->SetCenterText(Format::GetTextData(kSoldOutButton));
    ShowAt(GetNode(), "Buttons/Gem", false);
    ShowAt(GetNode(), "Buttons/SoldOut", false);
    _bInit = true;
}

// Picks up to three id and count pairs, items before equipment. Equipment is added only when fewer
// than two items were found: two items and a piece of equipment show just the two items, while one
// item and four pieces show the item and two pieces. Each pair of lists is read up to the shorter
// one.
std::vector<std::pair<int, int>> UI_ShopItem::ShownContents(const std::vector<int>& items,
                                                            const std::vector<int>& counts,
                                                            const std::vector<int>& equipment,
                                                            const std::vector<int>& equipmentCounts) {
    std::vector<std::pair<int, int>> shown;
    for (size_t i = 0; i < std::min(items.size(), counts.size()) && shown.size() < kMaxContents; ++i)
        shown.emplace_back(items[i], counts[i]);
    if (shown.size() >= 2) return shown;
    for (size_t i = 0; i < std::min(equipment.size(), equipmentCounts.size()) && shown.size() < kMaxContents; ++i)
        shown.emplace_back(equipment[i], equipmentCounts[i]);
    return shown;
}

void UI_ShopItem::InitItem() {
    if (!_data) return;
    const MallCashPackData& pack = *_data;
    // This runs before the picture is chosen, because it shows either _itemImage or _gemImage and
    // the choice below goes by which of them is active.
    ReloadItemBg(pack.m_SellType);
    ReflashResetTip();
    const Ref<ui::Sprite> image = _itemImage && _itemImage->GetNode()->IsActive() ? _itemImage : _gemImage;
    if (image) {
        // If the atlas cannot be loaded, the sprite name is still set, on whatever atlas the image
        // already has.
        if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(Format::Fill("UI/Mall/{0}", pack.m_AtlasName.str())))
            image->SetAtlas(atlas);
        image->SetSprite(pack.m_IconName.str());
    }
    SetTextIfPresent(_title, Format::GetTextData(pack.m_NameID));
    const bool gems = pack.m_GetGem >= 1;
    ShowIfPresent(_resIcon, gems);
    ShowIfPresent(_resNum, gems);
    // The badge needs credits to refer to, so a bonus rate on a pack without any shows nothing.
    const bool bonus = gems && pack.m_BonusGemRate >= 1;
    ShowIfPresent(_discountIcon, bonus);
    // The amount already holds the bonus that the badge names, so no second number suggests credits on top of it.
    ShowIfPresent(_resNumExWidget, false);
    if (gems) {
        if (_resIcon) _resIcon->SetSprite(ResourceType::GetSpriteName(ResourceType::CREDIT));
        SetTextIfPresent(_resNum, Format::LongValueFormat(static_cast<int64_t>(pack.m_GetGem)));
    }
    if (bonus) {
        SetTextIfPresent(_discountLabel,
                         Format::Text(kBonus, pack.m_BonusGemRate) + "\n" + Format::GetTextData(kExtra));
    }
    if (_resTable) _resTable->Reposition();
    if (_items) {
        // The card may have shown another pack before, so its old icons are discarded before the
        // new ones are added.
        DiscardChildren(_items->GetNode());
        std::vector<int> items, counts, equipment, equipmentCounts;
        SysPluginData::GetDropListArrayByDropGroupID(pack.m_GroupDataID, items, counts, equipment, equipmentCounts);
        const Ref<Node> prefab = UI_ItemIcon_Old::GetOrig();
        const std::vector<std::pair<int, int>> contents = ShownContents(items, counts, equipment, equipmentCounts);
        // A pack of credits alone holds no items, and its contents' details would list none.
        ShowAt(GetNode(), "Content/DetailBtn", !contents.empty());
        for (const auto& [id, count] : contents) {
            const Maybe<ItemData> item = SysPluginData::GetItemData(id);
            // An id missing from the item tables gets no icon, though it has already counted
            // towards the three.
            if (!item || !prefab) continue;
            const Ref<UI_ItemIcon_Old> icon = prefab->Clone(_items->GetNode())->GetComponent<UI_ItemIcon_Old>();
            if (!icon) continue;
            icon->SetUp(HintWindowDirection::HORIZONTAL_1);
            icon->SetItemData(item, count, kContentScale, true, item->m_ResourceType == ResourceType::GIFT_BOX, true);
        }
        _items->Reposition();
    }
    ReflashPurchaseTime();
}

void UI_ShopItem::ReloadItemBg(int type) {
    const bool gems = type == kGemStore;
    ShowIfPresent(_contentBg, !gems);
    ShowIfPresent(_contentLine, !gems);
    ShowIfPresent(_bg, !gems);
    ShowIfPresent(_boxBg, !gems);
    ShowIfPresent(_itemImage, !gems);
    ShowIfPresent(_gemBg, gems);
    ShowIfPresent(_gemImage, gems);
    ShowIfPresent(_buttonLine, gems);
    if (_buttonBg) _buttonBg->SetColor(gems ? Color::Bytes(34, 29, 44, 255) : Color::Bytes(26, 26, 26, 255));
    // Gem packs stop here, since the two pictures textured below were just hidden for them.
    if (gems) return;
    SetTexture(_bg, GetBgTextureName(type));
    SetTexture(_boxBg, GetBoxBgTextureName(type));
}

// Writes the tip for a pack without a running sale. A month card, type 3, shows its own text; for
// the others a reset time of 1 or more comes before the daily reset, and with neither the tip is
// empty. When _sellTime is set, OnLateFrame replaces this text on cards other than month cards.
void UI_ShopItem::ReflashResetTip() {
    const MallCashPackData& pack = *_data;
    std::string tip;
    if (pack.m_SellType != 3) {
        if (pack.m_ResetTime >= 1) {
            tip = Format::Text(kEndsIn, Format::ConvertToTimeFormat(pack.m_ResetTime));
        } else if (pack.m_DailyReset == 1) {
            tip = SysPlugin::GetResetTimeUI();
        }
    } else {
        tip = shop_parts::MonthCardText(pack);
    }
    SetTextIfPresent(_timeTip, tip);
}

void UI_ShopItem::OnLateFrame() {
    if (!_data || _data->m_SellType == 3 || _sellTime <= 0) return;
    // The subtraction is done in 64 bits before it is narrowed. An end of 1000 at server time 940
    // leaves 60, and once the end has passed the text is held at 0.
    const int left = static_cast<int>(int64_t{_sellTime} - SysPlugin::GetServerTime());
    // A countdown of a week reads its days, as the cash shop's cards do.
    SetTextIfPresent(_timeTip, Format::Text(kEndsIn, Format::ConvertToFullTimeFormat(std::max(left, 0))));
}

bool UI_ShopItem::ReflashTag() const {
    // This turns true only after the end has passed: at the exact second of the end it is still
    // false, and so it is for a pack that has no end.
    return _bTimeReflash && int64_t{_sellTime} < int64_t{SysPlugin::GetServerTime()};
}

// The order of the tests matters: free comes first, then the store's price, and only then the cash
// table's own value. A store pack whose product number is not above 0 falls through to that value.
std::string UI_ShopItem::PriceText() const {
    const MallCashPackData& pack = *_data;
    // A pack paid for in the store shows the store's price, not a value in credits that it does not have.
    const int product = DataTableManager::GetCashData(static_cast<uint32_t>(pack.m_CashDataID)).CashID;
    if (IsFree()) return Format::GetTextData(kFree);
    if (IsPaidInStore() && product > 0) return VYXGameSDK::GetPurchasePrice(std::to_string(product));
    // Without a discount entry there is one price. With one, the regular price is put first in red
    // and struck through, and the discounted price follows it.
    if (pack.m_DiscountCashID < 1) return Format::Text(kPrice, Format::GetCashValue(pack.m_CashDataID));
    return Format::Fill("[ff0000ff][s]{0}[/s][-] ", Format::GetCashValue(pack.m_CashDataID)) + "  " +
           Format::Text(kPrice, Format::GetCashValue(pack.m_DiscountCashID));
}

// Besides the limit text, this chooses which of the three buttons is seen. With a limit of 3 and 3
// bought, the sold-out button replaces both others, and the early return keeps SetButton from
// bringing one of them back. A limit below 1 means there is none, so neither the label nor the
// sold-out test applies.
void UI_ShopItem::ReflashPurchaseTime() {
    const MallCashPackData& pack = *_data;
    ShowIfPresent(_limitLabel, pack.m_PurchaseTimes >= 1);
    if (pack.m_PurchaseTimes >= 1) {
        const int bought = SysPluginMall::GetBuyedNumber(1, m_Id);
        SetTextIfPresent(_limitLabel, Format::Text(kLimit, bought, pack.m_PurchaseTimes));
        if (bought >= pack.m_PurchaseTimes) {
            if (_buyBtn) _buyBtn->SetRightText(Format::GetTextData(pack.m_SellType == 3 ? kCardSoldOut : kSoldOut));
            ShowAt(GetNode(), "Buttons/SoldOut", true);
            ShowAt(GetNode(), "Buttons/Gem", false);
            ShowAt(GetNode(), "Buttons/Buy", false);
            return;
        }
    }
    ShowAt(GetNode(), "Buttons/SoldOut", false);
    ShowAt(GetNode(), "Buttons/Gem", false);
    ShowAt(GetNode(), "Buttons/Buy", true);
    if (_buyBtn) {
        _buyBtn->SetLeftText(Format::GetTextData(kBuy));
        _buyBtn->SetRightText(PriceText());
    }
    // Buy was shown above as the starting point; SetButton has the last word and swaps in the
    // credit button where the pack needs it.
    SetButton(pack.m_SellType);
}

// The gems, and a pack that has no price in credits, are paid for in the store, as the cash shop sells them; the
// rest are bought for their credits, and one with neither price is free.
bool UI_ShopItem::IsPaidInStore() const {
    // A Diamond value of 0 with a CashID of 12 means the store, a Diamond value of 50 means
    // credits even if a CashID is present, and 0 in both means free and so not the store.
    return _data->m_SellType == kGemStore || (CreditPrice() < 1 && !IsFree());
}

bool UI_ShopItem::IsFree() const {
    const Designer_CashData& price = DataTableManager::GetCashData(static_cast<uint32_t>(_data->m_CashDataID));
    // A gem pack does not count as free even with both values at 0. Otherwise OnClickItemBuyBtn
    // would send it to Mall_Buy instead of ordering it from the store.
    return _data->m_SellType != kGemStore && price.CashID == 0 && price.Diamond == 0;
}

int UI_ShopItem::CreditPrice() const {
    // A result of 0 says only that there is no price in credits; whether the pack is free also
    // depends on CashID.
    return DataTableManager::GetCashData(static_cast<uint32_t>(_data->m_CashDataID)).Diamond;
}

void UI_ShopItem::SetButton(int) {
    // Free packs share the Buy button with the store's, and OnClickItemBuyBtn tells the two apart
    // when tapped. Only packs priced in credits get the button with the icon and the amount.
    const bool store = IsPaidInStore() || IsFree();
    ShowAt(GetNode(), "Buttons/Gem", !store);
    ShowAt(GetNode(), "Buttons/Buy", store);
    if (store) {
        if (_buyBtn) _buyBtn->SetRightText(PriceText());
    } else if (_gemBtn) {
        _gemBtn->SetIconNumber(Format::ValueFormat(CreditPrice()));
        _gemBtn->SetIconSprite(ResourceType::GetSpriteName(ResourceType::CREDIT));
    }
}

// The buttons

void UI_ShopItem::OnClickItemInfoBtn() {
    Taps::PlayConfirm();
    if (!_data || !PopWindowManager::instance || !PopWindowManager::instance->infoWindow) return;
    PopWindowManager::instance->infoWindow->PopInfoWindow(Format::GetTextData(_data->m_NameID),
                                                          Format::GetTextData(_data->m_DescriptionID));
}

void UI_ShopItem::OnClickItemDetailBtn() {
    Taps::PlayConfirm();
    if (!_data || !PopWindowManager::instance || !PopWindowManager::instance->giftPackageWindow) return;
    // The window expects the seconds left, so the end time is turned into a duration: 1000 at
    // server time 940 passes 60. A pack without an end gives a negative number, which the window
    // takes as no countdown because it needs more than 0.
    PopWindowManager::instance->giftPackageWindow->PopGiftPackage(
        *_data, static_cast<int>(int64_t{_sellTime} - SysPlugin::GetServerTime()));
}

// Gems, for money. The delivery, not the store's word, tells the player that the pack is theirs.

void UI_ShopItem::OnClickItemBuyBtn() {
    Taps::PlayConfirm();
    if (!_data) return;
    // The store has nothing to sell for a free pack: the core hands it over at once.
    if (IsFree()) {
        SentOrTold(SysPluginMall::Instance()->Mall_Buy(m_Id, {this, &UI_ShopItem::OnCallBackMallBuy}));
        return;
    }
    // The first callback answers the order and leads on to the payment; the second reports the
    // delivery, and only that one reaches Bought.
    shop_parts::OrderPack(m_Id, {this, &UI_ShopItem::OnCallBackOrderItem}, {this, &UI_ShopItem::OnCallBackDelivery});
}

void UI_ShopItem::OnCallBackOrderItem(int result, int id) {
    // A refused order says so, as the cash shop's packs do, where the tap on Buy seemed to do nothing.
    Maybe<MallCashPackData> ordered;
    shop_parts::OnOrderAnswer(result, id, ordered, {this, &UI_ShopItem::OnGooglePaymentFinish});
}

void UI_ShopItem::OnGooglePaymentFinish(const std::string& result) {
    // Nothing on the card changes here, whatever the payment's result: the limit and the buttons
    // wait for OnCallBackDelivery.
    shop_parts::PaymentCancelled(result);
}

void UI_ShopItem::OnCallBackDelivery(int result, int, int) {
    // The wait ends before the result is examined, so a failed delivery releases the player as
    // well.
    ShopInfoMgr::PurchaseWait().End();
    if (result != kResultSuccess) return Msg::ShowResult(result);
    Bought();
}

// Other packs, for credits

void UI_ShopItem::OnClickItemGemBuyBtn() {
    Taps::PlayConfirm();
    if (!_data) return;
    // The credits are spent once the player has seen their amount, or offered the credit store when short.
    CreditConfirmWindow::ShowWindow(
        ResourceType::CREDIT, CreditPrice(),
        {this, [this](int) {
             SentOrTold(SysPluginMall::Instance()->Mall_Buy(m_Id, {this, &UI_ShopItem::OnCallBackMallBuy}));
         }});
}

// Answers both for free packs and for those bought with credits, since both are sent through
// Mall_Buy. Unlike a delivery, it has no PurchaseWait to end.
void UI_ShopItem::OnCallBackMallBuy(int result, int, int) {
    if (result != kResultSuccess) return Msg::ShowResult(result);
    Bought();
}

// Either road ends alike: the toast, the limit, a month card's button and days, and the credits.
void UI_ShopItem::Bought() {
    if (_data) Msg::Show(Format::Text(kBought, Format::GetTextData(_data->m_NameID)));
    // The number bought is asked for again here, so a count that has reached the limit turns the
    // card to sold out without reloading the mall.
    if (_data) ReflashPurchaseTime();
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
    if (_data) ReflashResetTip();
    // The credit total is not part of this card, so the mall's manager is asked to refresh it, if
    // there is one.
    if (UI_ShopMgr::Instance()) UI_ShopMgr::Instance()->ReflashGemsValue();
}
