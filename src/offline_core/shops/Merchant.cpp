#include "offline_core/shops/Merchant.h"

#include <algorithm>

#include "core_api/enums/GameResult.h"
#include "core_api/records/ItemRecords.h"
#include "offline_core/frame/Core.h"
#include "offline_core/player/Player.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/shops/Stores.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tables/SharedRows.h"

namespace offline {
namespace {

constexpr int kSchedule = 3;
constexpr int kOpensAtLevel = 3;
constexpr int kMostRefreshes = 5;
constexpr int kFirstRefreshPrice = 1405;               // a constant, followed by those of the other refreshes
constexpr int kSections[] = {1001, 1002, 1003, 1004};  // sell groups
constexpr int kOffersPerSection = 4;

enum Operation { kBought, kRefreshed, kOpenedOrClosed, kArrived };
enum RecordId { kPresence = 1, kRefreshes = 2, kLeaves = 3, kFirstOffer = 10 };

/// The record holds one run of ids for each of these, with a value for every offer.
constexpr int MerchantOffer::* kRuns[] = {&MerchantOffer::row, &MerchantOffer::currency, &MerchantOffer::discount,
                                          &MerchantOffer::count};
constexpr int kRunLength = 20;

MerchantOffer MakeOffer(int row) {
    const int currency = Roll().Chance(50) ? kCredits : Roll().Between(kHelium, kIron);
    const int discount = 10 * Roll().Between(2, 7);
    return {row, currency, discount, Roll().Between(1, 5)};
}

Stack PriceOf(const MerchantOffer& offer) {
    const TableStoreData& row = storeTable.Get(offer.row);
    const std::int64_t each = offer.currency == kCredits ? row.m_TradeItemValue : row.m_TradeItemValue2;
    return {offer.currency, static_cast<int>(each * offer.count * (100 - offer.discount) / 100)};
}

}  // namespace

OFFLINE_DOMAIN(Merchant, Stage::Progress);

bool Merchant::IsBought(int row) const {
    return std::ranges::any_of(m_State.offers,
                               [=](const MerchantOffer& offer) { return offer.row == row && offer.bought; });
}

int Merchant::RecordValue(int id) const {
    if (id == kPresence) return IsHere();
    if (id == kRefreshes) return m_State.refreshes;
    if (id == kLeaves) return static_cast<int>(m_State.leaves);
    if (id < kFirstOffer) return 0;
    const auto [run, offer] = std::div(id - kFirstOffer, kRunLength);
    return run < std::ssize(kRuns) && offer < std::ssize(m_State.offers) ? m_State.offers[offer].*kRuns[run] : 0;
}

Result Merchant::Buy(int row) {
    const auto offer = std::ranges::find(m_State.offers, row, &MerchantOffer::row);
    if (offer == m_State.offers.end()) return kInvalid;
    if (offer->bought) return GameResult::STORE_SOLD_OUT;
    const TableStoreData& goods = storeTable.Get(row);
    const Result result = Sell({PriceOf(*offer)}, {goods.m_SellItemID, goods.m_SellItemValue * offer->count});
    if (result != kSuccess) return result;
    offer->bought = true;
    changed.Post(kBought, row);
    return kSuccess;
}

Result Merchant::Refresh() {
    if (!IsHere() || m_State.refreshes >= kMostRefreshes) return kFail;
    if (!The<Wallet>().Charge({{kCredits, WholeConstant(kFirstRefreshPrice + m_State.refreshes)}}, Cause::kPrice))
        return kNotEnoughResources;
    ++m_State.refreshes;
    Unpack();
    changed.Post(kRefreshed, 0);
    return kSuccess;
}

void Merchant::Tick() {
    if (!m_State.open) {
        if (The<Player>().Profile().level < kOpensAtLevel) return;
        m_State.open = true;
        changed.Post(kOpenedOrClosed, 1);
    }
    if (Now() < m_State.leaves) return;
    if (IsHere()) {
        // A departure is told as the schedule's news, as an arrival is; the switch of the feature is other news.
        m_State.offers.clear();
        changed.Post(kArrived, 0);
    }
    const Schedule& visits = scheduleTable.Get(kSchedule);
    if (!visits.IsRunning()) return;
    m_State.leaves = visits.Round().endTime;
    m_State.refreshes = 0;
    Unpack();
    changed.Post(kArrived, 0);
}

void Merchant::Unpack() {
    m_State.offers.clear();
    for (const int section : kSections) {
        std::vector<int> rows;
        for (const TableStoreData& row : storeTable) {
            if (row.m_SellGroup == section) rows.push_back(row.m_ID);
        }
        for (int place = 0; place < kOffersPerSection && !rows.empty(); ++place) {
            const auto pick = rows.begin() + Roll().Between(0, static_cast<int>(rows.size()) - 1);
            m_State.offers.push_back(MakeOffer(*pick));
            rows.erase(pick);
        }
    }
}

}  // namespace offline
