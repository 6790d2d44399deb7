/*
 * Handles a guild's buildings from placing to repair, and the territory they make up. The usual
 * path is a query whose callback brings no data, then a count, then records fetched by id or
 * index. Lists of ids are copied into an array that the caller supplies with its capacity.
 * Placing, destroying and repairing take no callback, and their outcomes come through listeners
 * registered separately.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/GuildRecords.h"

// The buildings of guilds and the territory that they span.

namespace core_api {

// Buildings on the map
CORE_ENTRY(Bool, GamePlayer_CreateGuildBuilding, uint16_t DataId, int16_t MapX, int16_t MapY, int16_t ScopeX,
           int16_t ScopeY);
// Names the building by its map position, not by the 64-bit id that most other entries use, so a
// caller holding just an id has to find the coordinates first.
CORE_ENTRY(Bool, GamePlayer_DestroyGuildBuilding, int16_t MapX, int16_t MapY);
CORE_ENTRY(int, GamePlayer_GetGuildBuildingObjRange, int ObjID);
CORE_ENTRY(int, GamePlayer_GetGuildBuildingCount);
CORE_ENTRY(const GuildBuildingObjInfo*, GamePlayer_GetGuildBuildingObjInfo, int64_t ID);
// Take the count above first and size `ids` by it: for five buildings, pass a capacity of 5 and an
// array of five 64-bit ids. The number comes back through `count`, and each id then goes to
// `GetGuildBuildingObjInfo`.
CORE_ENTRY(void, GamePlayer_GetGuildBuildingObjInfoID, int capacity, int* count, int64_t* ids);
CORE_ENTRY(Bool, GamePlayer_IsGuildBuildingUnderConstruction, int64_t ID);
/// The building, then who placed it.
CORE_ENTRY(void, GamePlayer_RespCreateGuildBuilding, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(void, GamePlayer_RespDestroyGuildBuilding, OnRespNotifyCallBack_Int64 notify);
// Brings no arguments, so a handler learns just that something arrived and has to read the
// buildings again.
CORE_ENTRY(void, GamePlayer_RespQueryGuildBuildingObjInfo, OnRespNotifyCallBack_Void notify);
CORE_ENTRY(void, GamePlayer_RegistRespGuildBuildingConnectionChange, OnRespNotifyCallBack_Int64 notify);

// Construction
CORE_ENTRY(void, GamePlayer_QueryGuildConstruction, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(int, GamePlayer_GetGuildConstructionDataCount);
// The ids come before the count here, the reverse of `GetGuildBuildingObjInfoID`.
CORE_ENTRY(void, GamePlayer_GetGuildConstructionDataID, int capacity, int64_t* ids, int* count);
CORE_ENTRY(const GuildBuildingConstructionInfo*, GamePlayer_GetGuildConstructionDataByID, int64_t ID);
CORE_ENTRY(void, GamePlayer_GetQueryGuildOwnBuilding, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(int, GamePlayer_GetGuildConstructedBaseInfoCount);
CORE_ENTRY(void, GamePlayer_GetGuildConstructedBaseID, int capacity, int64_t* ids, int* count);
// Fills a record that the caller owns, where the neighbouring lookups return a pointer to a const
// record. Check the Bool before reading the record.
CORE_ENTRY(Bool, GamePlayer_GetGuildConstructedBaseInfoByID, GuildConstructedBaseInfo* record, int64_t id);
CORE_ENTRY(int, GamePlayer_QueryGuildStellar, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(void, GamePlayer_QueryStellarOwner, int64_t objID, OnRespNotifyCallBack_UInt callback);

// One building's details, fire and repair
CORE_ENTRY(void, GamePlayer_QueryGuildBuildingClickInfo, int64_t a_objId, OnRespNotifyCallBack_Int64 callback);
// Belongs after `QueryGuildBuildingClickInfo` has called back for the same building.
CORE_ENTRY(const GuildBuildingClickInfo*, GamePlayer_GetGuildBuildingClickInfo, int64_t a_objId);
// The returned Bool is not the outcome of the repair. That comes through
// `RegistRespRepairGuildBuilding`, whose third value is 1 for success.
CORE_ENTRY(Bool, GamePlayer_RequestRepairGuildBuilding, int64_t a_objId, Bool a_useGem);
CORE_ENTRY(void, GamePlayer_RegistRespBurnGuildBuilding, OnRespNotifyCallBack_Int64 notify);
/// The building, the player, 1 for success, and the time of the last repair.
CORE_ENTRY(void, GamePlayer_RegistRespRepairGuildBuilding, OnRespNotifyCallBack_4Int64 notify);

// Territory
CORE_ENTRY(Bool, GamePlayer_QueryGuildTerritoryInfo, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(int, GamePlayer_GetGuildTerritoryBaseInfoCount);
CORE_ENTRY(const GuildTerritoryBase*, GamePlayer_GetGuildTerritoryBaseInfoByIndex, int a_index);
CORE_ENTRY(int, GamePlayer_GetGuildTerritorySatelliteInfoCount);
CORE_ENTRY(const GuildTerritorySatellite*, GamePlayer_GetGuildTerritorySatelliteInfoByIndex, int a_index);
// The current and the maximum number are for comparing with each other; the bound for the
// satellite index is `GetGuildTerritorySatelliteInfoCount`.
CORE_ENTRY(int, GamePlayer_GetGuildTerritoryCurrentSatelliteCount);
CORE_ENTRY(int, GamePlayer_GetGuildTerritoryMaxSatelliteCount);
CORE_ENTRY(int, GamePlayer_GetGuildTerritoryPlanetInfoCount);
CORE_ENTRY(const GuildTerritoryResourcePlanet*, GamePlayer_GetGuildTerritoryPlanetInfoByIndex, int a_index);
CORE_ENTRY(const GuildTerritoryResourceStar*, GamePlayer_GetGuildTerritoryStarInfoByIndex, int a_index);
CORE_ENTRY(const GuildTerritoryEarning*, GamePlayer_GetGuildTerritoryEarningInfoByIndex, int a_index);
// The callback brings no amounts, so a caller that wants to show what was collected should read
// the earnings before this call.
CORE_ENTRY(void, GamePlayer_TakeTerritoryEarning, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_CanBuildSecondGuildResourcePlanet);
// The notice is empty; the progress itself is read with `GetGuildMinerProgress`.
CORE_ENTRY(void, GamePlayer_RegisterGuildMinerProgressCallback, OnRespNotifyCallBack_Void notify);
CORE_ENTRY(const GuildMinerProgress*, GamePlayer_GetGuildMinerProgress);

}  // namespace core_api
