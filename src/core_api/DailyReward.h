/*
 * Asks the core how the player's daily reward stands, reads the row of one reward and claims it.
 * The row lookup takes an `Action` and an order, the sale, condition and dialog lookups take the
 * order alone, and the claim takes the action alone.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "platform/base/Delegate.h"
#include "platform/base/Fields.h"

namespace core_api {

/// One of the three rewards of an order.
struct DailyRewardData {
    // `kActions` is 3, the number of actions and not an action itself; it stays right as long as
    // it comes last.
    enum Action { kDirect, kVip, kForce, kActions };
    enum State { kClaimable, kReceived, kUnavailable };
    enum Kind { kResource, kBuff, kItem };

    int m_ID = 0;
    int m_Order = 0;
    int m_GroupID = 0;
    int m_TimeValue = 0;
    int m_RewardType = 0;  ///< A `Kind`.
    int m_Value1 = 0;      ///< The resource, buff or item.
    int m_Value2 = 0;      ///< Its amount.
    int m_Value3 = 0;      ///< A multiplier.
    int m_Value4 = 0;
    int m_Switch = 0;
    int m_ScheduleID = 0;

    FIELDS(m_ID, m_Order, m_GroupID, m_TimeValue, m_RewardType, m_Value1, m_Value2, m_Value3, m_Value4, m_Switch,
           m_ScheduleID);
};
// Eleven 4-byte ints make 44 bytes with no padding. `GamePlayer_GetDailyRewardTableData` hands out
// pointers to this layout, so a field added here stops the build, while two ints that trade places
// would pass unnoticed.
static_assert(sizeof(DailyRewardData) == 44);

CORE_ENTRY(uint32_t, GamePlayer_GetDailyRewardCountdownsec, Bool* hasEnded);
CORE_ENTRY(void, GamePlayer_GetDailyRewardInfo, int* order, int* direct, int* vip, int* force,
           OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(Bool, GamePlayer_GetDailyRewardCondition, int order, int* vipLevel, int* force, int* favourLevel);
CORE_ENTRY(const DailyRewardData*, GamePlayer_GetDailyRewardTableData, int action, int order);
CORE_ENTRY(Bool, GamePlayer_RewardDaily, int action, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(Bool, GamePlayer_GetDailySale, int order, int* itemId, int* resource, int* amount);
CORE_ENTRY(const char*, GamePlayer_GetDailyRewardNextDialog, int order, int* captainId);

}  // namespace core_api
