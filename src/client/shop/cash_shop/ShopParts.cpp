/*
 * Builds the texts, buttons and icon rows of the cash shop and runs the steps of a purchase for
 * whichever buyer calls them. A purchase goes through OrderPack, then OnOrderAnswer, which pays
 * through PayInStore, then the buyer's payment callback, which can ask PaymentCancelled, and last
 * OnDeliveryAnswer. These functions keep no state of their own; what ties the steps together is
 * the wait in ShopInfoMgr, raised by OrderPack and lowered by whichever step ends the purchase.
 * The buyer passes in its own pack record, which the answers replace with a fresh one.
 */
#include "client/shop/cash_shop/ShopParts.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/MallRecords.h"
#include "platform/ui/layout/Table.h"

namespace shop_parts {

namespace {

constexpr TextId kOfferPrice{100002006}, kPercent{100002002};
constexpr TextId kNeverBought{210900008}, kDaysLeft{210900009}, kOneDayLeft{210900091}, kExpired{210900092};

/// The running month cards and whether the reward of today waits on each.
std::vector<std::pair<int, bool>> RunningCards() {
    const int cards = SysPluginMall::GetMonthRewardCount();
    if (cards < 1) return {};
    int filled = 0;
    std::vector<int> ids, states;
    SysPluginMall::GetMonthRewardStatus(cards, filled, ids, states);
    std::vector<std::pair<int, bool>> running;
    // Stops at the smallest of the reported count and the two list lengths, so that at() cannot
    // throw: 3 reported with 2 ids and 3 states gives 2 cards. A state of 1 means that today's
    // reward waits.
    for (int i = 0; i < std::min<int>(filled, std::min(std::ssize(ids), std::ssize(states))); ++i)
        running.emplace_back(ids.at(i), states.at(i) == 1);
    return running;
}

}  // namespace

std::string BonusRateText(int rate) {
    return Format::Text(kPercent, rate);
}

std::string DaysLeftText(int days) {
    return days == 1 ? Format::GetTextData(kOneDayLeft) : Format::Text(kDaysLeft, days);
}

bool TodaysCardRewardWaits(int cardId) {
    return std::ranges::any_of(RunningCards(),
                               [cardId](const auto& card) { return card.first == cardId && card.second; });
}

std::string MonthCardText(const MallCashPackData& pack) {
    const std::vector<std::pair<int, bool>> running = RunningCards();
    const auto card = std::ranges::find(running, pack.m_ID, &std::pair<int, bool>::first);
    if (card == running.end()) {
        // A card that is not running reads as expired only if it was bought at least once and its
        // pack has a reset time; with 0 purchases, or a reset time of 0, it reads as never bought.
        const bool bought = SysPluginMall::GetBuyedNumber(1, pack.m_ID) >= 1 && pack.m_ResetTime >= 1;
        return Format::GetTextData(bought ? kExpired : kNeverBought);
    }
    int gems = 0, days = 0, count = 0;
    std::vector<int> items, amounts;
    SysPluginMall::GetMonthRewardItemList(pack.m_ID, 1, gems, days, count, items, amounts);
    // On its last day, once that day's reward is taken, the card has nothing more to give.
    const int left = days + (card->second ? 1 : 0);
    // With 0 days left and a reward waiting, left is 1 and the one-day text shows; once the reward
    // is taken, left is 0 and the card reads as expired.
    return left > 0 ? DaysLeftText(left) : Format::GetTextData(kExpired);
}

void CloseItemHint() {
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
}

void BringToFront(const Ref<Node>& node) {
    if (!FlowMgr::instance || (PopWindowManager::instance && PopWindowManager::instance->IsCheckWindowShown())) return;
    // A pop-up or window opened over the page stays over it when the page refreshes under it.
    FlowMgr::RefreshDepthInPlace(node);
}

Ref<UniversalButton> MakeButton(Ref<UniversalButton>& button, const Ref<Node>& anchor, ButtonEnum::eStatus look,
                                Action<> onClick) {
    // The caller's reference doubles as the "already made" mark, so the look and the action of a
    // later call are ignored. When the anchor or the template is absent the reference stays empty,
    // and a later call tries again.
    if (button || !anchor) return button;
    const Ref<Node> prefab = LoadPart(kButtonTemplate);
    if (!prefab) return button;
    button = prefab->Clone(anchor)->FindInChildren<UniversalButton>(true);
    if (!button) return button;
    button->SetUp();
    button->SetStatus(look);
    button->OnClickBtn = std::move(onClick);
    button->SetActive(true);
    return button;
}

std::string PriceText(const MallCashPackData& pack) {
    // Without an offer the price is the store's own text, asked for by the product number in the
    // cash table, not by m_CashDataID, which is only the key of the row.
    if (pack.m_DiscountCashID < 1) {
        const int product = DataTableManager::GetCashData(static_cast<uint32_t>(pack.m_CashDataID)).CashID;
        return VYXGameSDK::GetPurchasePrice(std::to_string(product));
    }
    return Format::Fill("[ff0000ff][s]{0}[/s][-] ", Format::GetCashValue(pack.m_CashDataID)) + "\n" +
           Format::Text(kOfferPrice, Format::GetCashValue(pack.m_DiscountCashID));
}

void ShowPrice(const Ref<UniversalButton>& button, const std::string& price, bool canBuy, Action<> onClick) {
    if (!button) return;
    button->ShowText(price);
    button->SetStatus(canBuy ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    button->OnClickBtn = canBuy ? std::move(onClick) : nullptr;
    // Checked last because it overrides both cases above: a button without a store price explains
    // itself when tapped, even a grey one that would otherwise have no action.
    if (price == VYXGameSDK::NoPriceStr()) button->OnClickBtn = Action<>::Ownerless(&VYXGameSDK::ShowCannotBuyPurchase);
    button->SetActive(true);
}

void DropItems(int dropGroup, std::vector<int>& items, std::vector<int>& counts) {
    std::vector<int> equipment, equipmentCounts;
    // The call also returns equipment, which goes into local lists and is dropped here.
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, items, counts, equipment, equipmentCounts);
}

void SplitPairs(std::span<const int> pairs, std::vector<int>& items, std::vector<int>& counts) {
    // Testing at + 1 keeps the second read in range and copes with an empty span: 5 values give
    // the pairs at 0 and 2, and the one at 4 is left out. Pairs are appended, so what the caller's
    // lists already hold stays.
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        items.push_back(pairs[at]);
        counts.push_back(pairs[at + 1]);
    }
}

void ShowReward(const std::vector<int>& items, const std::vector<int>& counts) {
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts, false);
}

bool OrderPack(int packId, Action<int, int> onOrder, Action<int, int, int> onDelivery) {
    // The wait goes up before the order is sent, so a refusal has to take it back below, with
    // EndLast and not with the End that closes a finished purchase.
    ShopInfoMgr::PurchaseWait().Start(true);
    if (ShopInfoMgr::BuySDK(packId, std::move(onOrder), std::move(onDelivery))) return true;
    ShopInfoMgr::PurchaseWait().EndLast();
    // Another pack's purchase waits for its answer: the tap is told why it buys nothing.
    if (ShopInfoMgr::Instance().IsPurchaseInFlight()) VYXGameSDK::ShowCannotBuyPurchase();
    return false;
}

void PayInStore(int packId, Action<const std::string&> onPaid) {
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(packId);
    const CashData cash = SysPluginMall::GetCashData(pack ? pack->m_CashDataID : 0);
    if (VYXSDKResponse::instance) {
        // Set before BuyItem, because the store's result comes back through this callback. It
        // holds its own copy of onPaid, which outlives this call, and tells the manager before the
        // buyer.
        VYXSDKResponse::instance->OnGooglePaymentCallback =
            Action<const std::string&>::Ownerless([onPaid](const std::string& result) {
                ShopInfoMgr::OnPaymentFinished(result);
                if (onPaid) onPaid(result);
            });
    }
    VYXGameSDK::BuyItem(std::to_string(cash.m_CashID));
}

// True means only that the payment has been started, not that the pack is bought: the wait stays
// up until the payment is cancelled or the delivery is answered.
bool OnOrderAnswer(int result, int id, Maybe<MallCashPackData>& pack, Action<const std::string&> onPaid) {
    if (result != kResultSuccess) {
        VYXGameSDK::ShowCannotBuyPurchase();
        ShopInfoMgr::PurchaseWait().EndOne();
        return false;
    }
    pack = SysPluginMall::GetMallCashPackData(id);
    PayInStore(id, std::move(onPaid));
    return true;
}

void OnDeliveryAnswer(int result, int id, Maybe<MallCashPackData>& pack, const std::function<void()>& delivered) {
    if (result == kResultSuccess) {
        // The record is renewed before delivered() runs, since the buyer's handler reads the new
        // state from it. The wait is lowered after the handler, on success and failure alike.
        pack = SysPluginMall::GetMallCashPackData(id);
        delivered();
    } else {
        Msg::ShowResult(result);
    }
    ShopInfoMgr::PurchaseWait().End();
}

std::string PackName(const MallCashPackData& pack) {
    const std::string name = Format::GetTextData(pack.m_NameID);
    // Only a gem store pack that brings at least 1 gem gets the amount in front: 60 gems give "60
    // " and then the name.
    if (pack.m_SellType != ShopInfoEnums::GEM_STORE || pack.m_GetGem < 1) return name;
    return Format::ValueFormat(pack.m_GetGem) + " " + name;
}

bool PaymentCancelled(const std::string& result) {
    // Only the exact text "false" counts as cancelled. Any other result leaves the wait up for the
    // delivery answer to lower.
    if (result != "false") return false;
    ShopInfoMgr::PurchaseWait().End();
    return true;
}

void FillItemIcons(std::vector<Ref<UIHintItemIcon>>& icons, const std::vector<int>& ids, const std::vector<int>& counts,
                   const Ref<ui::Table>& table, float scale) {
    std::vector<std::pair<int, int>> entries;
    // Pairs ids with counts up to the shorter list, so 3 ids with 2 counts fill 2 icons.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) entries.emplace_back(ids[i], counts[i]);
    FillCells(icons, entries, LoadPart(kItemIconTemplate), table ? table->GetNode() : nullptr,
              [scale](const Ref<UIHintItemIcon>& icon, std::pair<int, int> entry, bool made) {
                  // Only a freshly cloned icon is scaled; a reused one still has its scale from
                  // the time it was made.
                  if (made) icon->GetNode()->SetLocalScale(scale);
                  if (entry.first < 1) return false;
                  icon->SetUpItemIconLarge();
                  icon->SetItemID(entry.first, entry.second);
                  return true;
              });
    // Laid out after the filling, when it is settled which icons show.
    if (table) table->Reposition();
}

}  // namespace shop_parts
