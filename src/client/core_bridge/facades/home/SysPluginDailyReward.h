#pragma once

#include <string>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/DailyReward.h"

/// The day's supply deliveries. Each order offers three rewards, one for each `DailyRewardData::Action`.
class SysPluginDailyReward : public SysPluginBase {
public:
    using DailyRewardData = core_api::DailyRewardData;

    /// 0 when a reward can be claimed now; `bEndOfReward` tells whether they have run out.
    static uint32_t GetDailyRewardCountdownsec(bool& bEndOfReward) {
        return core_api::GamePlayer_GetDailyRewardCountdownsec(BoolRef(bEndOfReward));
    }
    /// The current order, and the `DailyRewardData::State` of each of its rewards.
    static void GetDailyRewardInfo(int& Order, int& direct, int& vip, int& force, OnRespNotifyCallBack_Int2 callback) {
        core_api::GamePlayer_GetDailyRewardInfo(&Order, &direct, &vip, &force, callback);
    }
    static bool GetDailyRewardCondition(int order, int& vipLV, int& forceType, int& FavorabilityLV) {
        return core_api::GamePlayer_GetDailyRewardCondition(order, &vipLV, &forceType, &FavorabilityLV);
    }
    static Maybe<DailyRewardData> GetDailyRewardTableData(int actionType, int order) {
        return CopyRecord(core_api::GamePlayer_GetDailyRewardTableData(actionType, order));
    }
    /// Answers with the result, the action and the reward's row.
    [[nodiscard]] static bool RewardDaily(int actionType, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_RewardDaily(actionType, callback);
    }
    static bool GetDailySale(int giftOrder, int& itemID, int& resType, int& amount) {
        return core_api::GamePlayer_GetDailySale(giftOrder, &itemID, &resType, &amount);
    }
    static Maybe<std::string> GetDailyRewardNextDialog(int order, int& captainID);
};
