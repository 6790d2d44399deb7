#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/VIPData.h"
#include "core_api/Callbacks.h"
#include "core_api/Vip.h"

/// The player's VIP level and points, and what they give each day.
class SysPluginVip : public SysPluginBase {
public:
    void InitGamePlayer() override;

    // Levels
    static void GetVipInfo(uint16_t& UILV, uint32_t& maxExp, uint32_t& currExp, uint32_t& loginDays,
                           uint32_t& freeLoginPoint, bool& hasFreePoint, uint32_t& countDown) {
        core_api::GamePlayer_GetVIPInfo(&UILV, &maxExp, &currExp, &loginDays, &freeLoginPoint, BoolRef(hasFreePoint),
                                        &countDown);
    }
    static int GetVIPDataCount() { return core_api::GamePlayer_GetVIPDataCount(); }
    static Maybe<VIPData> GetVIPTableData(uint16_t vipLV) {
        return CopyRecordAs<VIPData>(core_api::GamePlayer_GetVIPTableData(vipLV));
    }
    static void RegistVipLvUpNotify(OnRespNotifyCallBack_Void callback) {
        core_api::GamePlayer_RegistVIP_LVUP(callback);
    }
    static bool GetVIPCashPackInfo(int vipLevel, int& outCashPackId, bool& outIsLocked, bool& outIsBought) {
        return core_api::GamePlayer_GetVIPCashPackInfo(vipLevel, &outCashPackId, BoolRef(outIsLocked),
                                                       BoolRef(outIsBought));
    }
    /// The seconds that a build or research job still runs beyond the free finish: below 1 when it can be finished for
    /// nothing, and 1 when there is no such job.
    static int GetVIPFreeLastWaitingTime(int type, int sequenceID);

    // Points
    /// Whether the free points of the day wait to be collected.
    static bool HasFreePoints();
    static int GetVipFreePointCount(int loginDays) { return core_api::GamePlayer_GetVipFreePointCount(loginDays); }
    /// The answer is the points added, and 1 when the level rose.
    [[nodiscard]] static bool GetVIPDailyExp(OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_VIPDailyExp(callback);
    }
    /// Cuts `number` down to how many of the item it takes to reach the top level.
    static void GetVIPGoTopExp(int itemID, uint32_t& number) { core_api::GamePlayer_GetVIPGoTopExp(itemID, &number); }
    /// The answer is the points added, 1 when the level rose, and the item.
    [[nodiscard]] static bool VIPAddExp(uint16_t itemID, int number, OnRespNotifyCallBack_Int3 callback) {
        return core_api::GamePlayer_VIPAddExp(itemID, number, callback);
    }
    static void GetVIPUseItemListCount(int& out_size) { core_api::GamePlayer_GetVIPUseItemListCount(&out_size); }
    /// `out_size` is the most ids wanted, and afterwards how many there are.
    static void GetVIPUseItemList(int& out_size, std::vector<int>& RewardList);

    // The daily reward
    static bool IsCanVIPReward();
    static bool IsCanVIPReward(int& rewardItemID, int& resetTime) {
        return core_api::GamePlayer_CanVIPReward(&rewardItemID, &resetTime);
    }
    /// The answer is the drop group that was granted, or 0.
    [[nodiscard]] static bool VIPReward(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_VIPReward(callback);
    }
    /// The news is the drop group, and pairs of item and count.
    static void RegistVIPRewardNotify(OnRespNotifyCallBack_2IntArray callback) {
        core_api::GamePlayer_RegistVIPRewardNotify(callback);
    }
};
