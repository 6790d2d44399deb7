#pragma once

#include "core_api/Galaxy.h"
#include "core_api/records/GuildRecords.h"

// Map-wide entries: scale, placement tables, territory, gathering figures, and moving the base.

namespace core_api {

CORE_ENTRY(int, GamePlayer_GetMapScaleX);
CORE_ENTRY(int, GamePlayer_GetMapScaleY);

CORE_ENTRY(int, GameData_GetCoordinateGroupDataCount);
CORE_ENTRY(const CoordinateGroupData*, GameData_GetCoordinateGroupData, int id);
CORE_ENTRY(const CoordinateGroupData*, GameData_GetCoordinateGroupDataByIndex, int index);
CORE_ENTRY(int, GameData_GetNewObjectArrayDataCount);
CORE_ENTRY(const NewObjectArrayData*, GameData_GetNewObjectArrayData, int id);
CORE_ENTRY(const NewObjectArrayData*, GameData_GetNewObjectArrayDataByIndex, int index);
CORE_ENTRY(int, GameData_GetNewGroundSetDataCount);
CORE_ENTRY(const NewGroundSetData*, GameData_GetNewGroundSetData, int id);
CORE_ENTRY(const NewGroundSetData*, GameData_GetNewGroundSetDataByIndex, int index);

CORE_ENTRY(Bool, GamePlayer_FreeGo_CheckTerrory, int16_t objType, int mapId, float x, float y,
           OnRespNotifyCallBack_Int answer);
CORE_ENTRY(void, GamePlayer_RespConstructionFinished, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(void, GamePlayer_RegisterGuildMapInfoChange, OnRespNotifyCallBack_UInt notify);
CORE_ENTRY(void, GamePlayer_QueryGuildMapInfo, uint32_t guildId, OnRespNotifyCallBack_UInt answer);
CORE_ENTRY(const GuildMapInfo*, GamePlayer_ReceiveGuildMapInfo);
/// Answers once per worker, with the building, the player and the time at which the work began.
CORE_ENTRY(void, GamePlayer_QueryConstructionWorkers, int64_t objId, OnRespNotifyCallBack_2Int64_Uint answer);

CORE_ENTRY(uint32_t, GamePlayer_GetMiningMaxTon, uint8_t troopId);
CORE_ENTRY(Bool, GamePlayer_GetMiningInfo, int64_t marchId, uint32_t* restSecs, uint32_t* totalSecs, uint32_t* restUnit,
           uint32_t* totalUnit, uint32_t* restResPtUnit, uint32_t* totalResPtUnit, uint32_t* gatherLimitTon,
           uint32_t* gatherLimitTonOri);

CORE_ENTRY(void, GamePlayer_GetMapIdList, int capacity, int16_t* ids, int* count);
CORE_ENTRY(const UniverseMapInfo*, GamePlayer_GetMapDetail, int16_t mapId);
/// Conditions: 1 the ticket and its cool-down, 3 no fleet out, 4 no battle at the base, 5 stock within the limits,
/// 6 another map that is open.
CORE_ENTRY(Bool, GamePlayer_IsCrossMapMoveValid, int conditionType, int16_t mapId, int* result);
CORE_ENTRY(uint32_t, GamePlayer_GetCrossMapCDTime);

// Both moves are answered through `GamePlayer_RespMoveMapPlayer`.
CORE_ENTRY(Bool, GamePlayer_ReqCrossMapMove, int mapId, int areaId, int* result);
CORE_ENTRY(Bool, GamePlayer_ReqMoveMapPlayer2, int mapId, int x, int y, uint8_t moveType);
CORE_ENTRY(Bool, GamePlayer_IsNewPlayerMoveOk, int mapId, int x, int y);

}  // namespace core_api
