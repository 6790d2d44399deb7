/*
 * Declares the entries for technology tables, the player's research and the requests that start or
 * cancel it. Table rows can be reached by row id, by position, or by group and level; a group
 * spans several levels, and each level is a row with its own id. The research entries and both
 * requests take such a row id, while GamePlayer_GetTechLv takes the group.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/TechRecords.h"

namespace core_api {

// Designer rows
CORE_ENTRY(const TechData*, GameData_GetTechData, int id);
CORE_ENTRY(const TechData*, GameData_GetTechDataByIndex, int index);
CORE_ENTRY(const TechData*, GameData_GetTechFirstLvData, int group);
// Starting from GameData_GetTechFirstLvData and passing on the id of each row received steps
// through a group level by level.
CORE_ENTRY(const TechData*, GameData_GetTechNextLvData, int id);
CORE_ENTRY(const TechData*, GameData_GetTechDataByLv, int group, int lv);
CORE_ENTRY(const TechTypeData*, GameData_GetTechTypeData, int id);
CORE_ENTRY(const TechTypeData*, GameData_GetTechTypeDataByIndex, int index);
CORE_ENTRY(void, GameData_GetTechGroupLv, int group, int* minLv, int* maxLv);
CORE_ENTRY(void, GameData_GetTechAllGroupID, OnResultCallBack_Intpoint callback);
CORE_ENTRY(void, GameData_GetGatherGroupID, int gather, int subGather, OnResultCallBack_Intpoint callback);

// The player's research
CORE_ENTRY(int, GamePlayer_GetTechInfoCount);
CORE_ENTRY(const TechInfo*, GamePlayer_GetTechInfoByIndex, int index);
CORE_ENTRY(const TechInfo*, GamePlayer_GetTechInfo, int id);
CORE_ENTRY(void, GamePlayer_GetTechLv, int group, int* currLv, int* maxLv);
CORE_ENTRY(int, GamePlayer_GetTechResearchTime, int id);
CORE_ENTRY(int, GamePlayer_GetTechResearchSpeedDoneCost, int id);
CORE_ENTRY(int, GamePlayer_GetTechResearchFreeTime);
// The types and amounts arrays run in parallel, so both need room for capacity entries.
CORE_ENTRY(Bool, GamePlayer_GetTechOrStationRes, int id, int capacity, int* count, int* types, int* amounts);
CORE_ENTRY(Bool, GamePlayer_IsCanResearch, int id);
CORE_ENTRY(Bool, GamePlayer_IsCanResearchByBuild, int id, OnResultCallBack_Intpoint callback);
CORE_ENTRY(Bool, GamePlayer_IsCanResearchByTech, int id, OnResultCallBack_Intpoint callback);
CORE_ENTRY(Bool, GamePlayer_IsTechFree, int id);
CORE_ENTRY(Bool, GamePlayer_IsTechRunning, int gather, int* sequenceID);

// Requests
CORE_ENTRY(Bool, GamePlayer_TechResearch, int id, Bool isCredit, OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(Bool, GamePlayer_CanelTechResearch, int id, OnRespNotifyCallBack_Int callback);

}  // namespace core_api
