#pragma once

#include "core_api/Entry.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"

// The galaxy map: what is in view, orders, bookmarks and the tables that lay the maps out.

namespace core_api {

// Notifications.
CORE_ENTRY(void, GamePlayer_RespQueryObjInfoEnd, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RespMoveMapPlayer, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RespNotifyPlayerMove, OnRespNotifyCallBack_Int64_2Int notify);
CORE_ENTRY(void, GamePlayer_RespUpdateSetBaseLv, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(void, GamePlayer_RespUpdateMapObjInfo, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RespNotifyGuildChange, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(void, GamePlayer_RespSetMapInfo, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RespNotifyPlayerBaseWarInfo, OnRespNotifyCallBack_Int64_IntArray notify);
CORE_ENTRY(void, GamePlayer_RespNotifyHuntingPointWarInfo, OnRespNotifyCallBack_4IntArray notify);
/// Unlike the others, this keeps every callback that it is given, each once.
CORE_ENTRY(void, GamePlayer_RespUniverseMapInfo, OnRespNotifyCallBack_Int notify);
/// The list holds an item id and its amount.
CORE_ENTRY(void, GamePlayer_RegistConquerNotify, OnRespNotifyCallBack_IntArray notify);
/// The list is laid out like the answer of `GamePlayer_SearchObj`.
CORE_ENTRY(void, GamePlayer_RegistSummonObjCallBack, OnRespNotifyCallBack_IntArray notify);

// The view.
CORE_ENTRY(Bool, GamePlayer_ReqQueryObjInfo, int mapId, int x, int y, int level);
CORE_ENTRY(Bool, GamePlayer_QuerySingleObjInfo, int mapId, int x, int y, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(void, GamePlayer_ReqExitMap);
CORE_ENTRY(const UserMapInfo*, GamePlayer_GetUserMapInfo);
CORE_ENTRY(int, GamePlayer_IsChangeMapInfo);
CORE_ENTRY(int, GamePlayer_GetMapObjectDataCount);
CORE_ENTRY(const MapObjectData*, GamePlayer_GetMapObjectDataByIndex, int index);
CORE_ENTRY(const MapObjectData*, GamePlayer_GetMapObjectData, int x, int y);
CORE_ENTRY(int, GamePlayer_GetMapPlayerDataCount);
CORE_ENTRY(const MapPlayerData*, GamePlayer_GetMapPlayerDataByIndex, int index);
CORE_ENTRY(const MapPlayerData*, GamePlayer_GetMapPlayerDataByID, int64_t playerId);
CORE_ENTRY(const MapPlayerData*, GamePlayer_GetMapPlayerData, int x, int y);
CORE_ENTRY(int, GamePlayer_GetMarchDataCount);
CORE_ENTRY(void, GamePlayer_GetMarchDataID, int capacity, int* count, int64_t* ids);
CORE_ENTRY(const MarchObjectData*, GamePlayer_GetMarchObjData, int64_t marchId);
CORE_ENTRY(int, GamePlayer_GetMarchPathPointMaxSize);
/// `points` takes x and y of up to `GamePlayer_GetMarchPathPointMaxSize` points.
CORE_ENTRY(void, GamePlayer_GetMarchPathPoint, int64_t marchId, int* count, int16_t* points);
CORE_ENTRY(int64_t, GamePlayer_MakeStaticMapObjId, int16_t mapId, int16_t x, int16_t y);
CORE_ENTRY(void, GamePlayer_GetStaticMapObjPos, int64_t objId, int16_t* mapId, int16_t* x, int16_t* y);

// The state of a base.
CORE_ENTRY(Bool, GamePlayer_IsPlayer_Shield, int homeFlag);
CORE_ENTRY(Bool, GamePlayer_IsPlayer_Battle, int homeFlag);
CORE_ENTRY(int, GamePlayer_GetMapPlayerFireDefeatCount, int homeFlag);
CORE_ENTRY(int, GamePlayer_GetPlayerSmokeLeftTime, int64_t playerId);
CORE_ENTRY(int, GamePlayer_GetPlayerBurnLeftTime, int64_t playerId);
CORE_ENTRY(Bool, GamePlayer_IsPlayer_BattlePhaseWin, int winLose);
CORE_ENTRY(int, GamePlayer_GetPlayerBattlePhaseLevel, int winLose);

// Orders.
CORE_ENTRY(Bool, GamePlayer_FreeGo_Static, uint8_t troopId, int16_t toState, int mapId, float x, float y);
CORE_ENTRY(Bool, GamePlayer_FreeGo_Moving, uint8_t troopId, int16_t toState, int mapId, int64_t marchId);
/// Forms a troop and sends it: `cmdType` 0 to a cell, 1 against the march `objId`, 2 with a transport, 3 into the
/// hunter event. The answer holds the troop and the result code.
CORE_ENTRY(Bool, GamePlayer_MakeTroopFreeGo, int cmdType, uint8_t troopType, int shipCount, const int* shipIds,
           const int* shipCounts, int captainCount, const int* captains, uint8_t policy, int16_t toState, int64_t objId,
           int mapId, float x, float y, int resourceCount, const int* resources, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(Bool, GamePlayer_TechEnterPoint, uint8_t troopId, int mapId, int x, int y, int index,
           OnRespNotifyCallBack_Int answer);
/// The answer holds the result code, x and y.
CORE_ENTRY(Bool, GamePlayer_BuildSpaceBase, int x, int y, int objDataId, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(Bool, GamePlayer_Qrn_ReqSpaceBaseEnterPoint, uint8_t troopId, int mapId, int x, int y,
           OnRespNotifyCallBack_Void answer);
CORE_ENTRY(Bool, GamePlayer_StellarEnterPoint, uint16_t troopId, int mapId, int x, int y,
           OnRespNotifyCallBack_Void answer);
/// Sends several troops against a base or a hunting point, each to fight in its section, 0 to 2. The answer is
/// the result code.
CORE_ENTRY(Bool, GamePlayer_MultiEnterPoint, int mapId, int x, int y, int count, const uint8_t* troopIds,
           const int* sections, OnRespNotifyCallBack_Int answer);
/// The answer holds six **64-bit** values: x, y, map id, object type, object data id and the key or march id.
CORE_ENTRY(Bool, GamePlayer_SearchObj, int objType, int resType, int level, OnRespNotifyCallBack_IntArray answer);
CORE_ENTRY(int, GamePlayer_GetDetectIdleTroopID);

// Paths, travel times and gathering.
CORE_ENTRY(Bool, GamePlayer_PathFind, int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY, int speed,
           int decPro, int* totalTime, int* count, int16_t* points, Bool allPass, uint8_t objType, int objDataId);
CORE_ENTRY(Bool, GamePlayer_CheckGate, int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY);
CORE_ENTRY(int, GamePlayer_GetTroopMoveTime, int fromMapId, int fromX, int fromY, int toMapId, int toX, int toY,
           int objType, uint8_t troopId);
CORE_ENTRY(int, GamePlayer_GetTransTroopEstimateMoveTime, int fromMapId, int fromX, int fromY, int toMapId, int toX,
           int toY, int objType, uint8_t troopId);
CORE_ENTRY(Bool, GameData_GetResourceGatherCompleteSec, int objDataId, int tons, int unitsLeft, int* seconds);
CORE_ENTRY(Bool, GameData_GetResourceGatherValue, int objDataId, int seconds, int* resType, int* amount);

// Personal bookmarks.
CORE_ENTRY(int, GamePlayer_GetGetBookMarkCount);
CORE_ENTRY(const BookMarkInfo*, GamePlayer_GetBookMarkInfo, int index);
CORE_ENTRY(Bool, GamePlayer_AddBookMark, int page, int mapId, int x, int y, const char* desc,
           OnRespNotifyCallBack_Void answer);
CORE_ENTRY(Bool, GamePlayer_DelBookMark, int id, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_EditBookMark, int id, int page, int mapId, int x, int y, const char* desc,
           OnRespNotifyCallBack_Int2 answer);

// Who is coming at the player, and who fights where.
CORE_ENTRY(int, GamePlayer_GetAttackPlayerByInfoCount);
CORE_ENTRY(const MapPlayerAttackByInfo*, GamePlayer_GetAttackPlayerByInfoByIndex, int index);
CORE_ENTRY(const MapPlayerAttackByInfo*, GamePlayer_GetAttackPlayerByInfo, int64_t playerId, uint8_t troopId);
/// Told the sender, the troop and the march id whenever a march joins or leaves that list.
CORE_ENTRY(void, GamePlayer_RespPlayerAttackBy, Callback<int64_t, int64_t, int64_t> notify);
/// The answer lists the positions, in the request, of the troops that were found.
CORE_ENTRY(void, GamePlayer_Regist_PlayerTroopInfo, int count, const int64_t* playerIds, const uint8_t* troopIds,
           OnRespNotifyCallBack_Array answer);
CORE_ENTRY(const AttackList_PLAYER*, GamePlayer_Get_PlayerTroopInfo, int index);
/// Writes `kAttackListShipKinds` ship ids.
CORE_ENTRY(Bool, GamePlayer_Get_AttackList_PLAYER_Ships, int64_t playerId, uint8_t troopId, uint16_t* shipDataIds);
inline constexpr int kAttackListShipKinds = 10;
CORE_ENTRY(void, GamePlayer_QueryPlayerBaseWarInfo, int64_t playerId);
CORE_ENTRY(void, GamePlayer_QueryHuntingPointWarInfo, int16_t mapId, int16_t x, int16_t y);
CORE_ENTRY(Bool, GamePlayer_StellarQueryInfo, int mapId, int x, int y, OnRespNotifyCallBack_Void answer);
CORE_ENTRY(const StellarQueryInfoBase*, GamePlayer_GetStellarQueryInfo);
CORE_ENTRY(int, GamePlayer_GetStellarPlayerInfoCount, Bool isAttacker);
CORE_ENTRY(const StellarPlayerInfo*, GamePlayer_GetStellarPlayerInfo, int index, Bool isAttacker);

// Other players and other maps.
CORE_ENTRY(Bool, GamePlayer_QueryUserDetail, int64_t userId, OnRespNotifyCallBack_Void answer);
CORE_ENTRY(const QueryUserDetailInfo*, GamePlayer_GetQueryUserDetailInfo);
CORE_ENTRY(void, GamePlayer_GetUniverseMapInfo);
CORE_ENTRY(const UniverseMapInfo*, GamePlayer_GetUniverseMapInfoByIndex, int index);
CORE_ENTRY(void, GamePlayer_GetCrossMapMoveLimitResLength, int* length);
CORE_ENTRY(void, GamePlayer_GetCrossMapMoveLimitRes, int* values);

// Tables.
CORE_ENTRY(int, GameData_GetMapSettingDataCount);
CORE_ENTRY(const MapSettingData*, GameData_GetMapSettingDataByIndex, int index);
CORE_ENTRY(int, GameData_GetMapServerDataCount);
CORE_ENTRY(const MapServerData*, GameData_GetMapServerData, int id);
CORE_ENTRY(int, GameData_GetObjectDataCount);
CORE_ENTRY(const ObjectData*, GameData_GetObjectData, int id);
CORE_ENTRY(int, GameData_GetObjectDataMaxLV, int objType, int resType);
CORE_ENTRY(void, GameData_GetObjectArrayPos, int id, int* x, int* y);
CORE_ENTRY(const ObjectTypeData*, GameData_GetObjectTypeData, int id);
CORE_ENTRY(int, GameData_GetSingularityDataCount);
CORE_ENTRY(const SingularityData*, GameData_GetSingularityData, int id);
CORE_ENTRY(const SingularityData*, GameData_GetSingularityDataByIndex, int index);
/// Lists the ids of the group's ground blocks that lie within `radius` of the centre.
CORE_ENTRY(Bool, GameData_GetModelingBlockByGroup, int groundGroup, int mapWidth, int mapHeight, int mapId, int x,
           int y, int radius, OnRespNotifyCallBack_Array list);

// Geometry, in world cells. Lists hold x and y by turns.
CORE_ENTRY(float, GamePlayer_GetWorldMapLength, Point start, Point end);
CORE_ENTRY(const void*, GamePlayer_GetSingleRingPoints, Point centre, int radius, OnResultCallBack_Intpoint list);
CORE_ENTRY(void, GamePlyer_GetNeighborPointsByCenters, int count, const int* centres,
           OnResultGetNeighborPointsCallback list);

// Star circles and gates.
/// Writes triples of object data id, x and y.
CORE_ENTRY(Bool, GameData_GetStellarObjectsOfMap, int mapId, int capacity, int* count, int* values);
CORE_ENTRY(const StellarInfo*, GamePlayer_GetStellarInfoByKey, int64_t key);
CORE_ENTRY(int, GamePlayer_GetStellarCount);
CORE_ENTRY(void, GamePlayer_GetStellarInfoID, int capacity, int* count, int64_t* keys);
CORE_ENTRY(int, GamePlayer_GetGuildStellarListCount);
CORE_ENTRY(const StellarInfo*, GamePlayer_GetGuildStellarInfoByIndex, int index);
CORE_ENTRY(void, GamePlayer_GetGuildStellarKeyList, int capacity, int* count, int64_t* keys);

}  // namespace core_api
