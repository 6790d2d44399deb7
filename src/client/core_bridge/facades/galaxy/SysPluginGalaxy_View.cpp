/*
 * Reads the visible map for the client: objects, players, stellar records and marches, plus a few
 * checks that classify object types. Lookups go to the core and return copies in a Maybe, which is
 * empty when there is no record. March data builds up in steps, from the id list to a record per
 * id, and raw path buffers become points in GetPathPointList, which the route search also uses.
 * During the start tutorial, march records come from a hook instead of the core.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "core_api/Galaxy.h"

void SysPluginGalaxy::ReqQueryObjInfo(int map_id, int map_x, int map_y, int level) {
    core_api::GamePlayer_ReqQueryObjInfo(map_id, map_x, map_y, level);
}

bool SysPluginGalaxy::QuerySingleObjInfo(int map_id, int map_x, int map_y, OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_QuerySingleObjInfo(map_id, map_x, map_y, callback);
}

void SysPluginGalaxy::ExitMap() {
    core_api::GamePlayer_ReqExitMap();
}

Maybe<UserMapInfo> SysPluginGalaxy::GetUserMapInfo() {
    return CopyRecord(core_api::GamePlayer_GetUserMapInfo());
}

int SysPluginGalaxy::IsChangeMapInfo() {
    return core_api::GamePlayer_IsChangeMapInfo();
}

int SysPluginGalaxy::GetMapObjectDataCount() {
    return core_api::GamePlayer_GetMapObjectDataCount();
}

Maybe<MapObjectData> SysPluginGalaxy::GetMapObjectDataByIndex(int index) {
    return CopyRecordAs<MapObjectData>(core_api::GamePlayer_GetMapObjectDataByIndex(index));
}

Maybe<MapObjectData> SysPluginGalaxy::GetMapObjectData(int map_x, int map_y) {
    return CopyRecordAs<MapObjectData>(core_api::GamePlayer_GetMapObjectData(map_x, map_y));
}

int SysPluginGalaxy::GetMapPlayerDataCount() {
    return core_api::GamePlayer_GetMapPlayerDataCount();
}

Maybe<MapPlayerData> SysPluginGalaxy::GetMapPlayerDataByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetMapPlayerDataByIndex(index));
}

Maybe<MapPlayerData> SysPluginGalaxy::GetMapPlayerDataByID(int64_t id) {
    return CopyRecord(core_api::GamePlayer_GetMapPlayerDataByID(id));
}

Maybe<MapPlayerData> SysPluginGalaxy::GetMapPlayerData(int map_x, int map_y) {
    return CopyRecord(core_api::GamePlayer_GetMapPlayerData(map_x, map_y));
}

int64_t SysPluginGalaxy::MakeStaticMapObjId(int16_t mapId, int16_t x, int16_t y) {
    return core_api::GamePlayer_MakeStaticMapObjId(mapId, x, y);
}

int SysPluginGalaxy::GetMarchObjectDataCount() {
    return core_api::GamePlayer_GetMarchDataCount();
}

// Counts points, not array elements; callers double it when sizing an int16_t buffer.
int SysPluginGalaxy::GetMarchPathPointMaxSize() {
    return core_api::GamePlayer_GetMarchPathPointMaxSize();
}

bool SysPluginGalaxy::IsPlayer_Shield(int flag) {
    return core_api::GamePlayer_IsPlayer_Shield(flag);
}

bool SysPluginGalaxy::IsPlayer_Battle(int flag) {
    return core_api::GamePlayer_IsPlayer_Battle(flag);
}

int SysPluginGalaxy::GetMapPlayerFireDefeatCount(int flag) {
    return core_api::GamePlayer_GetMapPlayerFireDefeatCount(flag);
}

int SysPluginGalaxy::GetPlayerSmokeLeftTime(int64_t playerId) {
    return core_api::GamePlayer_GetPlayerSmokeLeftTime(playerId);
}

int SysPluginGalaxy::GetPlayerBurnLeftTime(int64_t playerId) {
    return core_api::GamePlayer_GetPlayerBurnLeftTime(playerId);
}

bool SysPluginGalaxy::IsPlayer_BattlePhaseWin(int win_lose) {
    return core_api::GamePlayer_IsPlayer_BattlePhaseWin(win_lose);
}

int SysPluginGalaxy::GetPlayerBattlePhaseLevel(int win_lose) {
    return core_api::GamePlayer_GetPlayerBattlePhaseLevel(win_lose);
}

bool SysPluginGalaxy::StellarQueryInfo(int map_id, int map_x, int map_y, OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_StellarQueryInfo(map_id, map_x, map_y, callback);
}

Maybe<StellarQueryInfoBase> SysPluginGalaxy::GetStellarQueryInfo() {
    return CopyRecord(core_api::GamePlayer_GetStellarQueryInfo());
}

int SysPluginGalaxy::GetStellarPlayerInfoCount(bool is_atk_side) {
    return core_api::GamePlayer_GetStellarPlayerInfoCount(is_atk_side);
}

Maybe<StellarPlayerInfo> SysPluginGalaxy::GetStellarPlayerInfo(int index, bool is_atk_side) {
    return CopyRecord(core_api::GamePlayer_GetStellarPlayerInfo(index, is_atk_side));
}

// Requests object info around the player's own position at level 0, and does nothing if that
// position is not available.
void SysPluginGalaxy::ReqQueryPlayerPos() {
    if (const Maybe<UserMapInfo> home = GetUserMapInfo()) ReqQueryObjInfo(home->map_id, home->map_x, home->map_y, 0);
}

// Returns a plain record rather than a Maybe, so the caller gets no sign of failure. The core is
// given just the map id and the two coordinates to fill.
UserMapInfo SysPluginGalaxy::GetStaticMapObjPos(int64_t objId) {
    UserMapInfo cell;
    core_api::GamePlayer_GetStaticMapObjPos(objId, &cell.map_id, &cell.map_x, &cell.map_y);
    return cell;
}

// The single switch between real and tutorial marches. GetMarchObjectDataList and
// GetMarchDataOwnerID read through it, so they follow the tutorial too, although the id list still
// comes from the core.
Maybe<MarchObjectData> SysPluginGalaxy::GetMarchObjectData(int64_t ID) {
    if (!IsInStartTutorial()) return CopyRecord(core_api::GamePlayer_GetMarchObjData(ID));
    return Hooks().tutorialMarch(ID);
}

std::vector<int64_t> SysPluginGalaxy::GetMarchObjectDataIdList() {
    OutList<int64_t> ids(GetMarchObjectDataCount());
    int count = 0;
    // Capacity limits what the core may write and count reports what it wrote. With no marches the
    // call is skipped, count stays 0 and the list is empty.
    if (ids.Capacity() > 0) core_api::GamePlayer_GetMarchDataID(ids.Capacity(), &count, ids.Data());
    return ids.Take(count);
}

// Keeps the order and length of the id list. An id without a record leaves an empty entry, so each
// element needs a check before use.
std::vector<Maybe<MarchObjectData>> SysPluginGalaxy::GetMarchObjectDataList() {
    std::vector<Maybe<MarchObjectData>> marches;
    for (const int64_t id : GetMarchObjectDataIdList()) marches.push_back(GetMarchObjectData(id));
    return marches;
}

// Gives -1 when the march has no record.
int64_t SysPluginGalaxy::GetMarchDataOwnerID(int64_t marchID) {
    const Maybe<MarchObjectData> march = GetMarchObjectData(marchID);
    return march ? march->owner_id : -1;
}

std::vector<Vec2> SysPluginGalaxy::GetMarchPathPoint(int64_t objId) {
    if (objId == 0) return {};
    OutList<int16_t> points(2 * GetMarchPathPointMaxSize());
    // Starts at 0 so that an id for which the core writes no count yields an empty path.
    int count = 0;
    core_api::GamePlayer_GetMarchPathPoint(objId, &count, points.Data());
    return GetPathPointList(count, points.TakeAll());
}

// Reads the array as x, y pairs, where size counts pairs.
std::vector<Vec2> SysPluginGalaxy::GetPathPointList(int size, std::span<const int16_t> array) {
    std::vector<Vec2> points;
    // Halving the element count keeps both reads in bounds: size 3 with only 4 values gives 2
    // points.
    for (int i = 0; i < std::min(size, CountOf(array) / 2); ++i) {
        const float x = array[2 * i];
        const float y = array[2 * i + 1];
        // A (0,0) pair ends the path, so 5,7,0,0,9,2 gives just (5,7). Both values must be zero;
        // (0,4) is kept as a point.
        if (x == 0 && y == 0) break;
        points.push_back({x, y});
    }
    return points;
}

// False for an empty Maybe. The trigger point test is an inclusive range, so it depends on the
// order of the ObjectType values, and one added between the two ends would match as well.
bool SysPluginGalaxy::IsBuildingShowStaticTroop(const Maybe<MapObjectData>& data) {
    return data && (data->type == ObjectType::RESOURCE_POINT ||
                    (data->type >= ObjectType::TRIGGER_POINT && data->type <= ObjectType::TRIGGER_POINT_CD));
}

bool SysPluginGalaxy::IsBuildingHasWarInfo(const Maybe<MapObjectData>& data) {
    return data && data->type == ObjectType::HUNTING_POINT;
}

bool SysPluginGalaxy::IsStellarObjectType(int objType) {
    return objType == ObjectType::STAR_CICLE || objType == ObjectType::LEAGUE_GATE;
}

// Accepts the stellar types plus an inclusive range from LEAGUE_PLANET to LEAGUE_SATELLITE, so
// reordering those enum values changes the answer.
bool SysPluginGalaxy::IsGlobalShowObjectType(int objType) {
    return IsStellarObjectType(objType) ||
           (objType >= ObjectType::LEAGUE_PLANET && objType <= ObjectType::LEAGUE_SATELLITE);
}
