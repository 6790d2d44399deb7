#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/SeasonPass.h"

/// The season pass. A reward is named by its level, its track (`bRazeruRera` for the paid one) and its `RewardKind`.
class SyspluginRazeruRera : public SysPluginBase {
public:
    enum RewardKind : uint8_t { kBigPrize, kLevelReward };

    void InitGamePlayer() override;

    // The season
    /// Its number; 0 when there is none.
    static int GetRazeruReraCurrentPeriod() { return core_api::GamePlayer_GetRazeruReraCurrentPeriod(); }
    static void GetRazeruReraTimeInfo(uint32_t& beginTime, uint32_t& endTime) {
        core_api::GamePlayer_GetRazeruReraTimeInfo(&beginTime, &endTime);
    }
    static bool GetRazeruReraLevelInfo(uint32_t& aExp, uint32_t& aLv) {
        return core_api::GamePlayer_GetRazeruReraLevelInfo(&aExp, &aLv);
    }
    /// Whether the player holds the paid pass.
    static bool GetRazeruReraValidInfo(uint32_t& aExpiredTime) {
        return core_api::GamePlayer_GetRazeruReraValidInfo(&aExpiredTime);
    }

    // Rewards
    /// Whether the reward has been collected.
    static bool IsRazeruReraReward(uint8_t aLv, bool bRazeruRera, uint8_t aType) {
        return core_api::GamePlayer_IsRazeruReraReward(aLv, bRazeruRera, aType);
    }
    [[nodiscard]] static bool RequestRewardRazeruRera(uint8_t aLv, bool bRazeruRera, uint8_t aType) {
        return core_api::GamePlayer_RequestRewardRazeruRera(aLv, bRazeruRera, aType);
    }
    /// How many wait to be collected.
    static int GetRazeruReraRewardCount() { return core_api::GamePlayer_GetRazeruReraRewardCount(); }
    static void GetGP_RewardInfo(int aDropGroupID, int& aType, int& aItemID, int& aItemValue) {
        core_api::GamePlayer_GetGP_RewardInfo(aDropGroupID, &aType, &aItemID, &aItemValue);
    }
    /// True when the count of a drop **is** shown.
    static constexpr bool IsNoItemCountData(int aType, int aItemValue) {
        return aType != 5 && aType != 7 && aItemValue > 1;
    }

    // Quests and the bank
    static std::vector<int> GetRazeruReraUnopenQuests();
    static void GetRazeruReraQuestSchedule(int aQuestID, uint32_t& beginTime, uint32_t& endTime) {
        core_api::GamePlayer_GetRazeruReraQuestSchedule(aQuestID, &beginTime, &endTime);
    }
    static int GetRazeruReraBankTotalCount(int nResType) {
        return core_api::GamePlayer_GetRazeruReraBankTotalCount(nResType);
    }
    static int GetRazeruReraBankRewardCount(int nResType) {
        return core_api::GamePlayer_GetRazeruReraBankRewardCount(nResType);
    }

    /// What the season pass's window and the HUD do with the core's news. The events fill it as the library loads.
    struct FeatureHooks {
        Upcall<void()> passGranted;
        Upcall<void()> newSeason;
        /// A level's reward, whether of the paid track, and whether the big prize.
        Upcall<void(int, bool, bool)> rewardGranted;
    };
    static FeatureHooks& Hooks();

private:
    static void OnRazeruReraUpdateNotify(int aResult);
    static void OnRazeruReraRewardNotify(int result, int level, int track, int kind);
};
