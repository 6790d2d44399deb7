#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Pve.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"

/// The alien forces, with their stage quests and race quests. Each kind runs as a queue of its own.
class SysPluginPVE : public SysPluginBase {
public:
    /// One listener only.
    void RegistRaceStateChangeNotify(Action<> callback) { _OnRaceStateChange = std::move(callback); }
    void TriggerRaceStateChangeNotify() { _OnRaceStateChange(); }
    /// Starts the countdown of a running stage quest.
    static void PVESequenceDataInit();
    /// 0 without a stage quest, and negative once its time is up.
    static int GetPveRemainTime();

    // Forces
    static int GetForceTypeDataCount() { return core_api::GameData_GetForceTypeDataCount(); }
    static Maybe<ForceTypeData> GetForceTypeData(int data_id) {
        return CopyRecord(core_api::GameData_GetForceTypeData(data_id));
    }
    static Maybe<ForceTypeData> GetForceTypeDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetForceTypeDataByIndex(index));
    }

    // Stage quests
    /// Answers with the result and the quest.
    [[nodiscard]] static bool StartPveQuest(int quest_id, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_StartPveQuest(quest_id, callback);
    }
    static Maybe<QuestInfo> GetActivePveQuest() { return CopyRecord(core_api::GamePlayer_GetActivePveQuest()); }
    static bool IsPveQuestCompleteByZoneAndGroup(int zoneID, int groupID) {
        return core_api::GamePlayer_IsPveQuestCompleteByZoneAndGroup(zoneID, groupID);
    }
    static Maybe<PveStageData> GetNextPveQuestStageData() {
        return CopyRecord(core_api::GamePlayer_GetNextPveQuestStageData());
    }
    /// Leaves the cell alone for a quest without a target.
    static void GetObjectPosByQuestDataID(int questDataID, int& posX, int& posY) {
        core_api::GamePlayer_GetObjectPosByQuestDataID(questDataID, &posX, &posY);
    }
    static int GetPveTroopId() { return core_api::GamePlayer_GetPveTroopId(); }
    static void GetMapPVEObjectInfo(int objID, int& Affiliation, int& IsDoingRace, int& IsComplete) {
        core_api::GamePlayer_GetMapPVEObjectInfo(objID, &Affiliation, &IsDoingRace, &IsComplete);
    }
    static bool GetPveBattleResult(bool& IsWin) { return core_api::GamePlayer_GetPveBattleResult(BoolRef(IsWin)); }

    // Race quests
    static Maybe<PveStageData> GetRaceQuestStageData(int pveQuestID) {
        return CopyRecord(core_api::GamePlayer_GetRaceQuestStageData(pveQuestID));
    }
    static bool GetStageHasRaceQuest(int pveQuestID) { return core_api::GamePlayer_GetStageHasRaceQuest(pveQuestID); }
    static Maybe<QuestInfo> GetActivePveRaceQuest() { return CopyRecord(core_api::GamePlayer_GetActivePveRaceQuest()); }
    /// Answers with the result and the quest.
    [[nodiscard]] static bool StartPveRaceQuest(int quest_id, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_StartPveRaceQuest(quest_id, callback);
    }
    [[nodiscard]] static bool DoPveRaceQuest(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_DoPveRaceQuest(callback);
    }
    [[nodiscard]] static bool AbortPveRaceQuest(OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_AbortPveRaceQuest(callback);
    }
    static int GetPveRaceQuestObjArrayDataId(int& objDataID, int& mapX, int& mapY) {
        return core_api::GamePlayer_GetPveRaceQuestObjArrayDataId(&objDataID, &mapX, &mapY);
    }
    static bool GetPveRaceQuestProgress(int& Count, int& MaxCount, int16_t& IsDone, int& Result) {
        return core_api::GamePlayer_GetPveRaceQuestProgress(&Count, &MaxCount, &IsDone, &Result);
    }
    static void GetForceRaceStageProgress(int forceID, int& out_complete, int& out_total) {
        core_api::GamePlayer_GetForceRaceStageProgress(forceID, &out_complete, &out_total);
    }

    // Favour with a force
    /// The five thresholds, read once.
    const std::vector<int>& GetFavorabilityEachLevelValue();
    /// The step reached, 0 to 5, and the fraction of the way to the next; that is 0 below the first and at the last.
    void GetFavorabilityLevel(int currValue, int& currStep, float& currStepDeg);
    static std::string GetGetFavorabilityLevelTitle(int level);

private:
    Action<> _OnRaceStateChange;
    std::vector<int> CHART_VALUE;
};
