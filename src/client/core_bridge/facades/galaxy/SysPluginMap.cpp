/*
 * Forwards map queries, requests and listener registrations to the core, turning its buffers,
 * record pointers and output pointers into vectors, Maybe values and references. No results are
 * cached here. Some answers come straight back, while others reach a callback, after which a
 * separate getter reads the details.
 */
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/Map.h"

REGISTER_FACADE(SysPluginMap, Map);

// The caller's capacity bounds the list. This core call takes the buffer before the count, the
// reverse of the stellar list calls, so the argument order cannot be copied from those.
std::vector<int16_t> SysPluginMap::GetMapIdList(int inputArraySize) {
    OutList<int16_t> ids(inputArraySize);
    int count = 0;
    core_api::GamePlayer_GetMapIdList(ids.Capacity(), ids.Data(), &count);
    return ids.Take(count);
}

// SysPluginGalaxy::GetMapSettingData multiplies map widths by this value, and heights by
// GetMapScaleY, before it caches a setting.
int SysPluginMap::GetMapScaleX() {
    return core_api::GamePlayer_GetMapScaleX();
}

int SysPluginMap::GetMapScaleY() {
    return core_api::GamePlayer_GetMapScaleY();
}

int SysPluginMap::GetCoordinateGroupDataCount() {
    return core_api::GameData_GetCoordinateGroupDataCount();
}

Maybe<CoordinateGroupData> SysPluginMap::GetCoordinateGroupData(int dataID) {
    return CopyRecord(core_api::GameData_GetCoordinateGroupData(dataID));
}

Maybe<CoordinateGroupData> SysPluginMap::GetCoordinateGroupDataByIndex(int Index) {
    return CopyRecord(core_api::GameData_GetCoordinateGroupDataByIndex(Index));
}

int SysPluginMap::GetNewObjectArrayDataCount() {
    return core_api::GameData_GetNewObjectArrayDataCount();
}

Maybe<NewObjectArrayData> SysPluginMap::GetNewObjectArrayData(int dataID) {
    return CopyRecordAs<NewObjectArrayData>(core_api::GameData_GetNewObjectArrayData(dataID));
}

Maybe<NewObjectArrayData> SysPluginMap::GetNewObjectArrayDataByIndex(int Index) {
    return CopyRecordAs<NewObjectArrayData>(core_api::GameData_GetNewObjectArrayDataByIndex(Index));
}

bool SysPluginMap::FreeGoCheckTerrory(int16_t toState, int map_id, float map_x, float map_y,
                                      OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_FreeGo_CheckTerrory(toState, map_id, map_x, map_y, callback);
}

void SysPluginMap::RegisterRespConstructionFinished(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RespConstructionFinished(callback);
}

void SysPluginMap::RegisterGuildMapInfoChange(OnRespNotifyCallBack_UInt a_callback) {
    core_api::GamePlayer_RegisterGuildMapInfoChange(a_callback);
}

void SysPluginMap::QueryGuildMapInfo(uint32_t a_guildId, OnRespNotifyCallBack_UInt a_callback) {
    core_api::GamePlayer_QueryGuildMapInfo(a_guildId, a_callback);
}

// Takes no guild id, so it is the moment of the call, inside the query's callback, that ties the
// answer to the guild asked about.
Maybe<GuildMapInfo> SysPluginMap::ReceiveGuildMapInfo() {
    return CopyRecord(core_api::GamePlayer_ReceiveGuildMapInfo());
}

void SysPluginMap::QueryConstructionWorkers(int64_t a_objId, OnRespNotifyCallBack_2Int64_Uint a_callback) {
    core_api::GamePlayer_QueryConstructionWorkers(a_objId, a_callback);
}

uint32_t SysPluginMap::GetMiningMaxTon(uint8_t troopId) {
    return core_api::GamePlayer_GetMiningMaxTon(troopId);
}

// The eight outputs share one type, so the compiler does not notice two that are swapped; keep the
// order the same here, in the header and in the core call. They are not cleared first, so callers
// should set starting values and check the return value.
bool SysPluginMap::GetMiningInfo(int64_t marchId, uint32_t& restSecs, uint32_t& totalSecs, uint32_t& restUnit,
                                 uint32_t& totalUnit, uint32_t& restResPtUnit, uint32_t& totalResPtUnit,
                                 uint32_t& gatherLimitTon, uint32_t& gatherLimitTonOri) {
    return core_api::GamePlayer_GetMiningInfo(marchId, &restSecs, &totalSecs, &restUnit, &totalUnit, &restResPtUnit,
                                              &totalResPtUnit, &gatherLimitTon, &gatherLimitTonOri);
}

void SysPluginMap::RegisterRespUniverseMapInfo(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespUniverseMapInfo(callback);
}

// Returns nothing and takes no callback, so a listener has to be in place through
// RegisterRespUniverseMapInfo beforehand.
void SysPluginMap::GetUniverseMapInfo() {
    core_api::GamePlayer_GetUniverseMapInfo();
}

Maybe<UniverseMapInfo> SysPluginMap::GetMapDetail(int16_t mapId) {
    return CopyRecord(core_api::GamePlayer_GetMapDetail(mapId));
}

bool SysPluginMap::IsCrossMapMoveValid(int conditionType, int16_t mapId, int& result) {
    return core_api::GamePlayer_IsCrossMapMoveValid(conditionType, mapId, &result);
}

uint32_t SysPluginMap::GetCrossMapCDTime() {
    return core_api::GamePlayer_GetCrossMapCDTime();
}

// Neither the return value nor `result` tells that the player has arrived, because the outcome of
// the move is reported later to the listeners.
bool SysPluginMap::ReqCrossMapMove(int map_id, int areaId, int& result) {
    return core_api::GamePlayer_ReqCrossMapMove(map_id, areaId, &result);
}
