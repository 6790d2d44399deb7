#pragma once

#include <string>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/DailyReward.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// What goes with one order of the daily rewards.
struct DeliveryRow {
    int m_ID = 0;
    int m_VipLv = 0;
    int m_Force = 0;
    int m_FavourLv = 0;
    int m_Captain = 0;
    int m_Dialog = 0;  ///< The text that its captain says.
    int m_SaleItem = 0;
    int m_SaleResource = 0;
    int m_SalePrice = 0;
    int m_GiftPack = 0;  ///< The cash pack offered once the order is taken, or 0.
    FIELDS(m_ID, m_VipLv, m_Force, m_FavourLv, m_Captain, m_Dialog, m_SaleItem, m_SaleResource, m_SalePrice,
           m_GiftPack);
};

inline Table<DeliveryRow> deliveryTable{"DailyRewardOrder"};
inline Table<core_api::DailyRewardData> dailyRewardTable{"DailyRewardData"};

const core_api::DailyRewardData* DailyRewardOf(int action, int order);

struct DeliveriesState {
    int order = 1;
    std::vector<int> taken;  ///< The actions of this order.
    Time due = 0;
    Time nextReset = 0;
    FIELDS(order, taken, due, nextReset);
};

/// The daily rewards. The next order is on its way once nothing is left to claim; the run starts over every day.
class Deliveries : public SavedDomain<DeliveriesState> {
public:
    int Order() const { return m_State.order; }
    bool HasEnded() const { return !deliveryTable.Find(m_State.order); }
    int SecondsLeft() const;
    core_api::DailyRewardData::State StateOf(int action) const;
    /// Only a guild's members receive the deliveries. `giftPack` is the cash pack that the claim unlocks, or 0.
    Result Claim(int action, int& giftPack);

    void StartNewPlayer() override { StartDay(); }
    void Tick() override;

    /// The order and its seconds to go.
    Notification<OnRespNotifyCallBack_Int2> orderChanged;

private:
    void StartDay();
    void SendFor(int order);
};

}  // namespace offline
