#pragma once

#include <span>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Pve.h"
#include "core_api/Quest.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"

/// The player's quests, their rewards and the daily targets.
class SyspluginQuest : public SysPluginBase {
public:
    /// The quest or the quest type, then pairs of item and count; empty when the claim was refused.
    using RewardCallback = Action<int, std::span<const int>>;

    void InitGamePlayer() override;

    // Listeners. Registering an equal one again changes nothing.
    void RegistMissionStateChangeNotify(Action<> callback) { _OnMissionStateChange += std::move(callback); }
    void RemoveMissionStateChangeNotify(const Action<>& callback) { _OnMissionStateChange -= callback; }
    void TriggerMissionStateChangeNotify() { _OnMissionStateChange(); }
    void RegistDailyResetNotify(Action<> callback) { DailyResetCB += std::move(callback); }
    void RemoveDailyResetNotify(const Action<>& callback) { DailyResetCB -= callback; }
    /// One listener only.
    void RegistNewChallengeResetNotify(Action<int, uint32_t> callback) { _OnNewChallengeReset = std::move(callback); }
    void TriggerNewChallengeResetNotify(int bOnTime, uint32_t resetTime);
    static void RegistCounterChange(OnRespNotifyCallBack_Int2 callback) {
        core_api::GamePlayer_RegistCounterChange(callback);
    }
    static bool RegistRazeruReraQuestFinish(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_RegistRazeruReraQuestFinish(callback);
    }

    // State
    static Maybe<QuestInfo> GetQuestInfo(int data_id) { return CopyRecord(core_api::GamePlayer_GetQuestInfo(data_id)); }
    static void GetMissionDoneStatus(int& out_done, int& out_total, int& out_QuestID) {
        core_api::GamePlayer_GetMissionDoneStatus(&out_done, &out_total, &out_QuestID);
    }
    static void GetNewChallengeDoneStatus(int& out_done, int& out_total, int& out_QuestID) {
        core_api::GamePlayer_GetNewChallengeDoneStatus(&out_done, &out_total, &out_QuestID);
    }
    static bool IsBubbleFull_NewChallenge() { return core_api::GamePlayer_IsBubbleFull_NewChallenge(); }
    static bool IsShowBubbleNewChallenge() { return core_api::GamePlayer_IsShowBubbleNewChallenge(); }

    // Lists of `actualSize` ids, of which only the first `tempSize` are filled in: ask again when that is too few.
    static std::vector<int> GetAchievement(int& actualSize, int tempSize);
    static std::vector<int> GetHistory(int& actualSize, int tempSize);
    static std::vector<int> GetChallenge(int& actualSize, int tempSize);
    static std::vector<int> GetRazeruReraQuest(int& actualSize, int tempSize);
    static std::vector<int> GetRace(int& actualSize, int tempSize);
    static std::vector<int> GetStageDataByZone(int zoneID, int& actualSize, int tempSize);
    static std::vector<int> GetStageDataByGroup(int groupID, int& actualSize, int tempSize);

    // Whole lists
    static std::vector<int> GetAdventure();
    static std::vector<int> GetNewChallenge();
    static std::vector<int> GetNewHistory();
    static std::vector<int> GetBubble_NewChallenge();
    static std::vector<int> GetBubble_NewHistory();

    // Requests
    [[nodiscard]] bool QuestReward(int questID, RewardCallback callback);
    [[nodiscard]] bool QuestAllReward(int questType, RewardCallback callback);
    /// Whether the last quest claimed with `QuestReward` awaits the core's answer, which may come seconds late. A lost
    /// connection loses the answer too: after a while it is no longer awaited.
    bool AwaitsClaim() const;
    /// The usual callbacks of the two requests above: they report the quests and show what was gained.
    void OnRespQuestReward(int id, std::span<const int> gained);
    void OnRespQuestAllReward(int id, std::span<const int> gained);
    [[nodiscard]] static bool NextQuest(int questID, bool bUseGem, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_NextQuest(questID, bUseGem, callback);
    }
    [[nodiscard]] static bool DeleteQuest(int questID);
    [[nodiscard]] bool TakeBubble(int questID, Action<int> callback);

    static void ShowQuestCompleteMsg(int questID);
    void SendAllGetRewardQuestAd();
    static void SendUnlockAchievementAd(int aQuestID);
    /// The quests claimed and not yet reported to analytics. Callers of `QuestAllReward` fill it themselves.
    std::vector<int> m_CurCompleteQuestIDList;

    // Daily targets, whose steps count from 1
    static int GetDailyTargetScore() { return core_api::GamePlayer_GetDailyTargetScore(); }
    static bool IsDailyTargetReward(int8_t nRewardIndex) {
        return core_api::GamePlayer_IsDailyTargetReward(nRewardIndex);
    }
    static bool IsDailyTargetDone(int Idx);
    /// Answered through `RegistDailyTargetReward`, with the step.
    [[nodiscard]] static bool DailyTargetReward(int8_t nRewardIndex) {
        return core_api::GamePlayer_DailyTargetReward(nRewardIndex);
    }
    static void RegistDailyTargetReward(OnRespNotifyCallBack_Int callback) {
        core_api::GamePlayer_RegistDailyTargetReward(callback);
    }
    static void RegistDailyTargetUpdate(OnRespNotifyCallBack_Void callback) {
        core_api::GamePlayer_RegistDailyTargetUpdate(callback);
    }

    // Designer rows
    static int GetQuestDataCount() { return core_api::GameData_GetQuestDataCount(); }
    static Maybe<QuestData> GetQuestData(int data_id) { return CopyRecord(core_api::GameData_GetQuestData(data_id)); }
    static Maybe<QuestData> GetQuestDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetQuestDataByIndex(index));
    }
    static int GetPveStageDataCount() { return core_api::GameData_GetPveStageDataCount(); }
    static Maybe<PveStageData> GetPveStageData(int data_id) {
        return CopyRecord(core_api::GameData_GetPPveStageData(data_id));
    }
    static Maybe<PveStageData> GetPveStageDataByIndex(int index) {
        return CopyRecord(core_api::GameData_PveStageDataByIndex(index));
    }
    static Maybe<PveStageData> GetStageDataByZoneAndGroup(int zoneID, int groupID);
    static Maybe<PveStageData> GetStageDataByQuestId(int questID) {
        return CopyRecord(core_api::GameData_GetStageDataByQuestId(questID));
    }
    static Maybe<ObjectData> GetObjectDataByZoneAndGroup(int zoneID, int groupID) {
        return CopyRecord(core_api::GameData_GetObjectDataByZoneAndGroup(zoneID, groupID));
    }

    /// When a quest of the season pass is done: the HUD shows the pass's button afresh. It fills this as the library
    /// loads.
    static Upcall<void()>& PassQuestDone();

private:
    static void OnNotifyHistoryFinish(int questID);
    static void OnNotifyChallengeFinish(int questID) { OnNotifyHistoryFinish(questID); }
    static void OnNotifyAchievementFinish(int) {}
    /// A quest of an event done: the events' red points and pages count its reward from now.
    static void OnNotifyEventFinish(int);
    static void OnNotifyAdventureFinish(int) {}
    static void OnNotifyRaceFinish(int) {}
    static void OnrespNewChallengeReset(int bOnTime, uint32_t resetTime);
    static void QuestRewardCallback(int id, std::span<const int> gained);
    static void QuestAllRewardCallback(int id, std::span<const int> gained);
    static void OnRespDeleteQuest();
    static void OnRespTakeBubble(int result);
    void HandOver(const RewardCallback& callback, int id, std::span<const int> gained);

    Event<> DailyResetCB;
    Event<> _OnMissionStateChange;
    RewardCallback _OnQuestReward;
    /// When the last quest was claimed, in real seconds of the run; negative once answered.
    double m_ClaimAskedAt = -1;
    RewardCallback _OnQuestAllReward;
    Action<int, uint32_t> _OnNewChallengeReset;
    Action<int> _OnRespTakeBubble;
};
