/*
 * Sells from two tables: `Buy` serves the item stores, where the player picks one of two
 * currencies, and `Exchange` the token store, which may charge both and limits how often goods are
 * taken. Each checks its own conditions, scales price and goods by the count and leaves the trade
 * itself to `Sell`. Only the token store's counts are saved; what the client last fetched is kept
 * in memory to tell when its list is out of date.
 */
#include "offline_core/shops/Stores.h"

#include <algorithm>

#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/TradeRecords.h"
#include "offline_core/Rows.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/shops/Vip.h"
#include "offline_core/tables/SharedRows.h"

namespace offline {
namespace {

/// Keeps every price and amount well within an int.
constexpr int kMostAtOnce = 9999;

enum ResetType { kDaily = 1, kWeekly, kMonthly, kUnlimited };

Time NextReset(int resetType) {
    switch (resetType) {
        case kDaily: return NextDailyReset();
        case kWeekly: return NextWeeklyReset();
        case kMonthly: return NextMonthlyReset();
        // `Rations` takes 0 as a count that never starts again.
        default: return 0;
    }
}

/// The guild store shares the table, but sells only to members and keeps its own counts.
bool IsTokenGoods(const TradeData& row) {
    const TableStoreTypeData* group = storeTypeTable.Find(row.m_TradeGroup);
    return group && group->m_TradeResurceType != ResourceType::GUILD_CREDITS && IsScheduled(row.m_ScheduleID);
}

}  // namespace

OFFLINE_DOMAIN(Stores, Stage::Progress);

Result Sell(const Goods& price, Stack goods) {
    Wallet& wallet = The<Wallet>();
    const int limit = itemTable.Get(goods.id).m_ResourceLimit;
    // Space is checked before the charge, so goods that do not fit cost nothing. With a limit of
    // 100 and 95 held, 5 more fit and 6 are refused.
    if (goods.amount > limit - wallet.Amount(goods.id)) return GameResult::STORE_TRADE_ITEM_SPACE_INVALID;
    if (!wallet.Charge(price, Cause::kPrice)) return kNotEnoughResources;
    wallet.Grant({goods}, Cause::kBought);
    return kSuccess;
}

std::vector<int> Stores::Offers(int storeType) {
    std::vector<int> ids;
    const TableStoreTypeData* store = storeTypeTable.Find(storeType);
    for (const TableStoreData& offer : storeTable) {
        if (store && offer.m_SellGroup == store->m_TradeGroup && offer.m_Switch == 1) ids.push_back(offer.m_ID);
    }
    return ids;
}

Result Stores::Buy(int storeType, int offerId, int count, int currency) {
    // An unknown store has no offers, so passing this test also means that both rows fetched below
    // exist.
    if (count < 1 || count > kMostAtOnce || std::ranges::count(Offers(storeType), offerId) == 0) return kInvalid;
    const TableStoreTypeData& store = storeTypeTable.Get(storeType);
    const TableStoreData& offer = storeTable.Get(offerId);
    Stack price;
    // 0 is matched here first, so it means the first currency even if the store's second one is 0.
    if (currency == 0 || currency == store.m_TradeResurceType) {
        price = {store.m_TradeResurceType, offer.m_TradeItemValue};
    } else if (currency == store.m_TradeResurceType2) {
        price = {currency, offer.m_TradeItemValue2};
    }
    // Goods without a price of at least 1 in the chosen currency cannot be bought with it.
    if (price.amount < 1) return kInvalid;
    return Sell(Scaled({price}, count), {offer.m_SellItemID, offer.m_SellItemValue * count});
}

std::vector<int> Stores::TokenGoods() {
    std::vector<int> ids;
    for (const TradeData& row : tradeTable) {
        if (IsTokenGoods(row)) ids.push_back(row.m_ID);
    }
    return ids;
}

bool Stores::IsGroupOpen(int tradeGroup) {
    // Unlike `TokenGoods`, this does not leave out the guild store's group.
    return tradeTable.FindIf(
        [=](const TradeData& row) { return row.m_TradeGroup == tradeGroup && IsScheduled(row.m_ScheduleID); });
}

Result Stores::Exchange(int goods, int count) {
    const TradeData* row = tradeTable.Find(goods);
    if (!row || !IsTokenGoods(*row) || count < 1 || count > kMostAtOnce) return kInvalid;
    if (Vip::Level() < row->m_VIPValue) return GameResult::STORE_VIP_LEVEL_TOO_LOW;
    // Compares with what is left of the ration: of 5 with 3 already taken, 2 more pass and 3 are
    // sold out. Unlimited goods skip the test, though their purchases are recorded too.
    if (row->m_ResetType != kUnlimited && count > row->m_TradeValue - Exchanged(goods))
        return GameResult::STORE_SOLD_OUT;
    const TableStoreTypeData& group = storeTypeTable.Get(row->m_TradeGroup);
    Goods price;
    // Both currencies go into one price and are charged together, where `Buy` takes one or the
    // other.
    Add(price, {group.m_TradeResurceType, row->m_TradeItemValue});
    Add(price, {group.m_TradeResurceType2, row->m_TradeItemValue2});
    const Result result = Sell(Scaled(price, count), {row->m_ItemID, row->m_ItemValue * count});
    // Recorded only after the trade went through, so a refused exchange uses up none of the
    // ration.
    if (result == kSuccess) m_State.exchanged.Record(goods, count, NextReset(row->m_ResetType));
    return result;
}

void Stores::MarkFetched() {
    // `IsFetchStale` compares this list, order included, with the current one. Until the first
    // call the expiry is 0, so the store counts as stale.
    m_Fetched = TokenGoods();
    m_FetchExpires = NextDailyReset();
}

void Stores::Greet() {
    vipStoreChanged.Post(1);
}

}  // namespace offline
