/*
 * Exposes the daily reward chain to the client through plain functions. The reading calls copy
 * state from Deliveries or columns from deliveryTable into the caller's pointers, while
 * GamePlayer_RewardDaily sends a claim through RequestWith and answers by callback. Calls that
 * look up an order by number work for any row of the table, not just the current order.
 */
#include <string>

#include "core_api/Callbacks.h"
#include "core_api/DailyReward.h"
#include "core_api/Entry.h"
#include "offline_core/events/Deliveries.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/frame/Wording.h"

using namespace offline;

uint32_t core_api::GamePlayer_GetDailyRewardCountdownsec(Bool* hasEnded) {
    // Once the run has ended, the returned seconds count down to the daily reset instead of to an
    // arrival, and this flag tells the two apart.
    Store(hasEnded, The<Deliveries>().HasEnded());
    return The<Deliveries>().SecondsLeft();
}

void core_api::GamePlayer_GetDailyRewardInfo(int* order, int* direct, int* vip, int* force,
                                             OnRespNotifyCallBack_Int2 notify) {
    Guard([=] {
        Deliveries& deliveries = The<Deliveries>();
        Store(order, deliveries.Order());
        // The three states ignore the countdown: a reward can read as claimable while its order is
        // still on the way, and a claim then fails until the seconds reach 0.
        Store(direct, deliveries.StateOf(DailyRewardData::kDirect));
        Store(vip, deliveries.StateOf(DailyRewardData::kVip));
        Store(force, deliveries.StateOf(DailyRewardData::kForce));
        // Each call with a callback registers it for later orders; passing null only reads.
        if (notify) deliveries.orderChanged.Register(notify);
    });
}

core_api::Bool core_api::GamePlayer_GetDailyRewardCondition(int order, int* vipLevel, int* force, int* favourLevel) {
    const DeliveryRow* row = deliveryTable.Find(order);
    // For an unknown order the outputs keep their old values, so the caller must check the result
    // first.
    if (!row) return false;
    Store(vipLevel, row->m_VipLv);
    Store(force, row->m_Force);
    Store(favourLevel, row->m_FavourLv);
    return true;
}

const core_api::DailyRewardData* core_api::GamePlayer_GetDailyRewardTableData(int action, int order) {
    return DailyRewardOf(action, order);
}

core_api::Bool core_api::GamePlayer_RewardDaily(int action, OnRespNotifyCallBack_Int3 answer) {
    return RequestWith<int>([=](int& giftPack) { return The<Deliveries>().Claim(action, giftPack); },
                            [=](Result result, int& giftPack) { Call(answer, result, action, giftPack); });
}

core_api::Bool core_api::GamePlayer_GetDailySale(int order, int* itemId, int* resource, int* amount) {
    const DeliveryRow* row = deliveryTable.Find(order);
    // A sale item of 0 marks an order without a sale, which is reported the same way as an unknown
    // order.
    if (!row || row->m_SaleItem == 0) return false;
    Store(itemId, row->m_SaleItem);
    Store(resource, row->m_SaleResource);
    Store(amount, row->m_SalePrice);
    return true;
}

const char* core_api::GamePlayer_GetDailyRewardNextDialog(int order, int* captainId) {
    const DeliveryRow* row = deliveryTable.Find(order);
    if (!row) return nullptr;
    Store(captainId, row->m_Captain);
    // In the player's language; it lasts until the next call, as the client copies it at once.
    static std::string line;
    line = TextOf(row->m_Dialog);
    return line.c_str();
}
