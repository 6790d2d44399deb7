/*
 * Sells goods for guild credits and counts each purchase against a ration that `Tick` renews.
 * `List` and `Buy` read the same saved counts through `Bought`, which gives 0 for goods not yet
 * bought.
 */
#include "offline_core/guild/GuildStore.h"

#include "core_api/enums/ResourceType.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/tables/SharedRows.h"

namespace offline {

OFFLINE_DOMAIN(GuildStore, Stage::Progress);

namespace {

constexpr int kGuildTradeGroup = 1010;

}  // namespace

int GuildStore::Bought(int goods) const {
    const Stack* stack = FindBy(m_State.bought, &Stack::id, goods);
    return stack ? stack->amount : 0;
}

std::vector<int> GuildStore::List() const {
    std::vector<int> pairs;
    for (const TradeData& row : tradeTable) {
        if (row.m_TradeGroup == kGuildTradeGroup) pairs.insert(pairs.end(), {row.m_ID, Bought(row.m_ID)});
    }
    return pairs;
}

Result GuildStore::Buy(int goods, int count) {
    const TradeData* row = tradeTable.Find(goods);
    if (OwnGuild() == 0) return kNotInGuild;
    if (!row || row->m_TradeGroup != kGuildTradeGroup || count < 1) return kInvalid;
    // With a ration of 5 and 3 bought, 2 pass and 3 are refused; this also bounds the products
    // below.
    if (count > row->m_TradeValue - Bought(goods)) return kSoldOut;
    // Charging comes after every other check, so a refusal costs nothing.
    if (!The<Wallet>().Charge({{ResourceType::GUILD_CREDITS, row->m_TradeItemValue * count}}, Cause::kPrice))
        return kNotEnoughResources;
    The<Wallet>().Grant({{row->m_ItemID, row->m_ItemValue * count}}, Cause::kBought);
    Add(m_State.bought, {goods, count});
    return kSuccess;
}

void GuildStore::Tick() {
    // Replaces the counts and the deadline together; `resets` starts at 0, so the first tick sets
    // it.
    if (Now() >= m_State.resets) m_State = {{}, NextDailyReset()};
}

}  // namespace offline
