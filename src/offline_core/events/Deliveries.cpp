/*
 * Runs the day's chain of timed reward orders for guild members. StartDay sets the next reset and
 * sends order 1, and Claim pays a reward and sends the following order once nothing claimable
 * remains. SendFor is where the order, its taken list and its due time change together before
 * listeners are told. StateOf judges a reward without looking at the clock, so Claim tests
 * SecondsLeft as well.
 */
#include "offline_core/events/Deliveries.h"
#include "offline_core/guild/GuildResults.h"
#include "offline_core/guild/Guilds.h"

#include <algorithm>
#include <array>

#include "offline_core/economy/Buffs.h"
#include "offline_core/player/Player.h"
#include "offline_core/quests/Adventures.h"
#include "offline_core/session/Calendar.h"

namespace offline {

OFFLINE_DOMAIN(Deliveries, Stage::Progress);

using Reward = core_api::DailyRewardData;

// The action is matched against m_GroupID, and a pair without a row gives null.
const Reward* DailyRewardOf(int action, int order) {
    return dailyRewardTable.FindIf([=](const Reward& row) { return row.m_Order == order && row.m_GroupID == action; });
}

int Deliveries::SecondsLeft() const {
    // The target is the due time, or the next reset once the order number has run past the table.
    // With due at 1000, a clock of 940 gives 60, and a clock of 1010 gives 0 rather than -10.
    return static_cast<int>(std::max<Time>((HasEnded() ? m_State.nextReset : m_State.due) - Now(), 0));
}

Reward::State Deliveries::StateOf(int action) const {
    // This comes before the lock checks, so a reward stays received even if the VIP or favour
    // level would no longer open it.
    if (std::ranges::count(m_State.taken, action) > 0) return Reward::kReceived;
    const DeliveryRow* row = deliveryTable.Find(m_State.order);
    if (!row || !DailyRewardOf(action, m_State.order)) return Reward::kUnavailable;
    const bool locked = (action == Reward::kVip && The<Player>().Profile().vipLevel < row->m_VipLv) ||
                        (action == Reward::kForce && The<Adventures>().FavourLevel(row->m_Force) < row->m_FavourLv);
    return locked ? Reward::kUnavailable : Reward::kClaimable;
}

Result Deliveries::Claim(int action, int& giftPack) {
    if (!The<Guilds>().Own()) return kNotInGuild;
    if (SecondsLeft() > 0 || StateOf(action) != Reward::kClaimable) return kFail;
    const Reward& row = *DailyRewardOf(action, m_State.order);
    if (row.m_RewardType != Reward::kBuff) {
        // The third value multiplies the second but counts as at least 1: 50 with 0 grants 50, and
        // 50 with 3 grants 150.
        The<Wallet>().Grant({{row.m_Value1, row.m_Value2 * std::max(1, row.m_Value3)}}, Cause::kReward);
    } else if (const Result result = The<Buffs>().Add(row.m_Value1); result != kSuccess) {
        // Leaving before the action is marked as taken keeps the buff claimable for another try.
        return result;
    }
    m_State.taken.push_back(action);

    const auto isClaimable = [this](int other) { return StateOf(other) == Reward::kClaimable; };
    // Locked rewards are unavailable, not claimable, so they don't hold the order back. A player
    // below the VIP level moves on after the other rewards and misses that one.
    if (std::ranges::none_of(std::array{Reward::kDirect, Reward::kVip, Reward::kForce}, isClaimable)) {
        // The row has to be read before SendFor moves m_State.order on. Until an order is
        // finished, giftPack is left as the caller set it.
        const DeliveryRow* order = deliveryTable.Find(m_State.order);
        giftPack = order ? order->m_GiftPack : 0;
        SendFor(m_State.order + 1);
    }
    return kSuccess;
}

void Deliveries::Tick() {
    if (Now() >= m_State.nextReset) StartDay();
}

void Deliveries::StartDay() {
    // This is set before SendFor, whose notification may count down to the reset if the table has
    // no such order.
    m_State.nextReset = NextDailyReset();
    SendFor(1);
}

void Deliveries::SendFor(int order) {
    // The direct reward's row holds the travel time for the whole order. Without one the order is
    // due at once.
    const Reward* row = DailyRewardOf(Reward::kDirect, order);
    m_State.order = order;
    m_State.taken.clear();
    m_State.due = Now() + (row ? row->m_TimeValue : 0);
    orderChanged.Post(order, SecondsLeft());
}

}  // namespace offline
