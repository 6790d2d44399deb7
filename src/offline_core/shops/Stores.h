#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"
#include "core_api/records/TradeRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Table.h"
#include "offline_core/shops/Rations.h"

namespace offline {

inline Table<TableStoreTypeData> storeTypeTable{"StoreType"};

struct StoresState {
    Rations exchanged;
    FIELDS(exchanged);
};

/// The item stores, which never run out, and the token store, which rations its goods.
class Stores : public SavedDomain<StoresState> {
public:
    /// The rows of `StoreData` that are on sale in a store.
    static std::vector<int> Offers(int storeType);
    /// `currency` is one of the store's two, or 0 for the first.
    static Result Buy(int storeType, int offerId, int count, int currency);

    /// The rows of `TradeData` that the token store sells now.
    static std::vector<int> TokenGoods();
    static bool IsGroupOpen(int tradeGroup);
    int Exchanged(int goods) const { return m_State.exchanged.Bought(goods); }
    Result Exchange(int goods, int count);

    void MarkFetched();
    /// Whether a day has begun, or goods have come or gone, since the client fetched the token store.
    bool IsFetchStale() const { return Now() >= m_FetchExpires || m_Fetched != TokenGoods(); }

    void Greet() override;

    Notification<void (*)(int open)> vipStoreChanged;

private:
    std::vector<int> m_Fetched;
    Time m_FetchExpires = 0;
};

/// Takes the price and gives the goods, unless the player could not pay the one or hold the other.
Result Sell(const Goods& price, Stack goods);

}  // namespace offline
