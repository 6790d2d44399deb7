/*
 * Declares the entries for stage play: designer rows found by id, index, zone or group, then the
 * quests that the player runs on those stages and the race quests tied to them. Fixed rows come
 * from the `GameData_` entries, the player's progress from the `GamePlayer_` ones. Starting, doing
 * or aborting takes a callback, so the `Bool` returned at once is not yet the answer.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"

namespace core_api {

// Designer rows. A list's `count` is its whole length, also when that is more than `capacity`.
CORE_ENTRY(int, GameData_GetForceTypeDataCount);
CORE_ENTRY(const ForceTypeData*, GameData_GetForceTypeData, int id);
CORE_ENTRY(const ForceTypeData*, GameData_GetForceTypeDataByIndex, int index);
CORE_ENTRY(int, GameData_GetPveStageDataCount);
CORE_ENTRY(const PveStageData*, GameData_GetPPveStageData, int id);
CORE_ENTRY(const PveStageData*, GameData_PveStageDataByIndex, int index);
// With room for 4 ids and 10 rows in the zone, `count` comes back as 10, so read no further than
// the smaller of `count` and `capacity`.
CORE_ENTRY(void, GameData_GetStageDataByZone, int zone, int capacity, int* count, int* ids);
CORE_ENTRY(void, GameData_GetStageDataByGroup, int group, int capacity, int* count, int* ids);
/// Negative when there is none.
CORE_ENTRY(int, GameData_GetStageDataByZoneAndGroup, int zone, int group);
CORE_ENTRY(const PveStageData*, GameData_GetStageDataByQuestId, int questId);
CORE_ENTRY(const ObjectData*, GameData_GetObjectDataByZoneAndGroup, int zone, int group);

// Stage quests
CORE_ENTRY(Bool, GamePlayer_StartPveQuest, int questId, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(const QuestInfo*, GamePlayer_GetActivePveQuest);
CORE_ENTRY(Bool, GamePlayer_IsPveQuestCompleteByZoneAndGroup, int zone, int group);
CORE_ENTRY(const PveStageData*, GamePlayer_GetNextPveQuestStageData);
CORE_ENTRY(void, GamePlayer_GetObjectPosByQuestDataID, int questId, int* x, int* y);
CORE_ENTRY(int, GamePlayer_GetPveTroopId);
CORE_ENTRY(void, GamePlayer_GetMapPVEObjectInfo, int objectId, int* affiliation, int* isDoingRace, int* isComplete);
// The outcome is written to `isWin`, apart from the returned `Bool`, so a false return must not be
// read as a lost battle.
CORE_ENTRY(Bool, GamePlayer_GetPveBattleResult, Bool* isWin);

// Race quests
CORE_ENTRY(const PveStageData*, GamePlayer_GetRaceQuestStageData, int pveQuestId);
CORE_ENTRY(Bool, GamePlayer_GetStageHasRaceQuest, int pveQuestId);
CORE_ENTRY(const QuestInfo*, GamePlayer_GetActivePveRaceQuest);
CORE_ENTRY(Bool, GamePlayer_StartPveRaceQuest, int questId, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(Bool, GamePlayer_DoPveRaceQuest, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_AbortPveRaceQuest, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(int, GamePlayer_GetPveRaceQuestObjArrayDataId, int* objectId, int* x, int* y);
// `isDone` points to an `int16_t` while its neighbours point to `int`; a variable of the wrong
// width does not fit here.
CORE_ENTRY(Bool, GamePlayer_GetPveRaceQuestProgress, int* count, int* goal, int16_t* isDone, int* result);
CORE_ENTRY(void, GamePlayer_GetForceRaceStageProgress, int force, int* complete, int* total);

}  // namespace core_api
