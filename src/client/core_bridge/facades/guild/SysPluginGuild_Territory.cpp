/*
 * Passes guild building, construction and territory calls to core_api and reads the answers back
 * as values. Most data take two steps: a query hands the core a callback, and counts, id lists and
 * single records are then read with separate calls that ask the core afresh. Id lists are sized by
 * a count call and cut to the number the core reports as written, so they can be shorter than the
 * count. Single records arrive as a Maybe, and an id or index from an earlier read may no longer
 * have one.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "core_api/GuildTerritory.h"

namespace {

// Reads an id list from an entry that takes capacity, buffer and count pointer in that order. The
// result is as long as the count the core wrote, not as expected: with 4 expected and 3 written,
// Take(3) gives three ids.
std::vector<int64_t> ReadIds(int expected, auto& entry) {
    OutList<int64_t> ids(expected);
    int count = 0;
    // With no room the core is not called at all, and count stays at its starting 0, so the result
    // is empty. That is why count has to be initialised above.
    if (ids.Capacity() > 0) entry(ids.Capacity(), ids.Data(), &count);
    return ids.Take(count);
}

}  // namespace

// The bool answers the request itself. The response has its own callback, registered through
// RegisterOnCreateGuildBuildingResp.
bool SysPluginGuild::CreateGuildBuilding(uint16_t DataId, int16_t MapX, int16_t MapY, int16_t ScopeX, int16_t ScopeY) {
    return core_api::GamePlayer_CreateGuildBuilding(DataId, MapX, MapY, ScopeX, ScopeY);
}

bool SysPluginGuild::DestroyGuildBuilding(int16_t MapX, int16_t MapY) {
    return core_api::GamePlayer_DestroyGuildBuilding(MapX, MapY);
}

// Takes an int ObjID, whereas the calls that find a building's record take a 64-bit ID.
int SysPluginGuild::GetGuildBuildingObjRange(int ObjID) {
    return core_api::GamePlayer_GetGuildBuildingObjRange(ObjID);
}

int SysPluginGuild::GetGuildBuildingCount() {
    return core_api::GamePlayer_GetGuildBuildingCount();
}

Maybe<GuildBuildingObjInfo> SysPluginGuild::GetGuildBuildingObjInfo(int64_t ID) {
    return CopyRecord(core_api::GamePlayer_GetGuildBuildingObjInfo(ID));
}

// Does the same as ReadIds but spelled out, because this entry takes the count pointer before the
// buffer and so does not fit that helper's argument order.
std::vector<int64_t> SysPluginGuild::GetGuildBuildingObjInfoIdList() {
    OutList<int64_t> ids(GetGuildBuildingCount());
    int count = 0;
    if (ids.Capacity() > 0) core_api::GamePlayer_GetGuildBuildingObjInfoID(ids.Capacity(), &count, ids.Data());
    return ids.Take(count);
}

// Gives one element for each id, in the order of the id list. A building whose record can't be
// read still takes its place as an empty Maybe, so the size matches the ids and each element needs
// a test.
std::vector<Maybe<GuildBuildingObjInfo>> SysPluginGuild::GetMarchObjectDataList() {
    std::vector<Maybe<GuildBuildingObjInfo>> buildings;
    for (const int64_t id : GetGuildBuildingObjInfoIdList()) buildings.push_back(GetGuildBuildingObjInfo(id));
    return buildings;
}

bool SysPluginGuild::IsGuildBuildingUnderConstruction(int64_t ID) {
    return core_api::GamePlayer_IsGuildBuildingUnderConstruction(ID);
}

void SysPluginGuild::RegisterOnCreateGuildBuildingResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespCreateGuildBuilding(callback);
}

void SysPluginGuild::RegisterOnDestroyGuildBuildingResp(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RespDestroyGuildBuilding(callback);
}

void SysPluginGuild::RegisterOnQueryGuildBuildingObjInfoResp(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_RespQueryGuildBuildingObjInfo(callback);
}

void SysPluginGuild::RegistRespGuildBuildingConnectionChange(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RegistRespGuildBuildingConnectionChange(callback);
}

void SysPluginGuild::QueryGuildConstruction(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_QueryGuildConstruction(callback);
}

int SysPluginGuild::GetGuildConstructionDataCount() {
    return core_api::GamePlayer_GetGuildConstructionDataCount();
}

// Gives the keys for GetGuildConstructionDataByID. The count is taken just before the read, so the
// buffer fits what the core holds at that moment.
std::vector<int64_t> SysPluginGuild::GetGuildConstructionDataID() {
    return ReadIds(GetGuildConstructionDataCount(), core_api::GamePlayer_GetGuildConstructionDataID);
}

Maybe<GuildBuildingConstructionInfo> SysPluginGuild::GetGuildConstructionDataByID(int64_t ID) {
    return CopyRecord(core_api::GamePlayer_GetGuildConstructionDataByID(ID));
}

void SysPluginGuild::GetQueryGuildOwnBuilding(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_GetQueryGuildOwnBuilding(callback);
}

int SysPluginGuild::GetGuildConstructedBaseInfoCount() {
    return core_api::GamePlayer_GetGuildConstructedBaseInfoCount();
}

std::vector<int64_t> SysPluginGuild::GetGuildConstructedBaseID() {
    return ReadIds(GetGuildConstructedBaseInfoCount(), core_api::GamePlayer_GetGuildConstructedBaseID);
}

// This entry fills a record the caller owns and answers with a bool, where the others return a
// pointer. On false a null pointer is passed on in place of &base, so a partly filled local is not
// taken for a record. base ends with this method, so its address must go no further than
// CopyRecord.
Maybe<GuildConstructedBaseInfo> SysPluginGuild::GetGuildConstructedBaseInfoByID(int64_t id) {
    GuildConstructedBaseInfo base;
    return CopyRecord(core_api::GamePlayer_GetGuildConstructedBaseInfoByID(&base, id) ? &base : nullptr);
}

void SysPluginGuild::QueryGuildStellar(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_QueryGuildStellar(callback);
}

void SysPluginGuild::QueryStellarOwner(int64_t objID, OnRespNotifyCallBack_UInt callback) {
    core_api::GamePlayer_QueryStellarOwner(objID, callback);
}

void SysPluginGuild::QueryGuildBuildingClickInfo(int64_t a_objId, OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_QueryGuildBuildingClickInfo(a_objId, callback);
}

// Reads by the same a_objId that QueryGuildBuildingClickInfo was given. Test the result, as there
// may be no record for that building.
Maybe<GuildBuildingClickInfo> SysPluginGuild::GetGuildBuildingClickInfo(int64_t a_objId) {
    return CopyRecord(core_api::GamePlayer_GetGuildBuildingClickInfo(a_objId));
}

// The bool is the answer to the request, not news that the repair is done.
// RegistRespRepairGuildBuilding takes the callback for the response.
bool SysPluginGuild::RepairGuildBuilding(int64_t a_objId, bool a_useGem) {
    return core_api::GamePlayer_RequestRepairGuildBuilding(a_objId, a_useGem);
}

void SysPluginGuild::RegistRespBurnGuildBuilding(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RegistRespBurnGuildBuilding(callback);
}

void SysPluginGuild::RegistRespRepairGuildBuilding(OnRespNotifyCallBack_4Int64 callback) {
    core_api::GamePlayer_RegistRespRepairGuildBuilding(callback);
}

void SysPluginGuild::QueryGuildTerritoryInfo(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_QueryGuildTerritoryInfo(callback);
}

int SysPluginGuild::GetGuildTerritoryBaseInfoCount() {
    return core_api::GamePlayer_GetGuildTerritoryBaseInfoCount();
}

Maybe<GuildTerritoryBase> SysPluginGuild::GetGuildTerritoryBaseInfoByIndex(int a_index) {
    return CopyRecord(core_api::GamePlayer_GetGuildTerritoryBaseInfoByIndex(a_index));
}

int SysPluginGuild::GetGuildTerritorySatelliteInfoCount() {
    return core_api::GamePlayer_GetGuildTerritorySatelliteInfoCount();
}

// Loop up to GetGuildTerritorySatelliteInfoCount. The current and maximum satellite counts below
// are separate numbers from the core and are not bounds for this index.
Maybe<GuildTerritorySatellite> SysPluginGuild::GetGuildTerritorySatelliteInfoByIndex(int a_index) {
    return CopyRecord(core_api::GamePlayer_GetGuildTerritorySatelliteInfoByIndex(a_index));
}

int SysPluginGuild::GetGuildTerritoryCurrentSatelliteCount() {
    return core_api::GamePlayer_GetGuildTerritoryCurrentSatelliteCount();
}

int SysPluginGuild::GetGuildTerritoryMaxSatelliteCount() {
    return core_api::GamePlayer_GetGuildTerritoryMaxSatelliteCount();
}

int SysPluginGuild::GetGuildTerritoryPlanetInfoCount() {
    return core_api::GamePlayer_GetGuildTerritoryPlanetInfoCount();
}

Maybe<GuildTerritoryResourcePlanet> SysPluginGuild::GetGuildTerritoryPlanetInfoByIndex(int a_index) {
    return CopyRecord(core_api::GamePlayer_GetGuildTerritoryPlanetInfoByIndex(a_index));
}

// Stars and earnings are read by index alone, without a count call beside them as bases,
// satellites and planets have, so the Maybe has to be tested on each read.
Maybe<GuildTerritoryResourceStar> SysPluginGuild::GetGuildTerritoryStarInfoByIndex(int a_index) {
    return CopyRecord(core_api::GamePlayer_GetGuildTerritoryStarInfoByIndex(a_index));
}

Maybe<GuildTerritoryEarning> SysPluginGuild::GetGuildTerritoryEarningInfoByIndex(int a_index) {
    return CopyRecord(core_api::GamePlayer_GetGuildTerritoryEarningInfoByIndex(a_index));
}

// There is no bool as in RepairGuildBuilding, so the callback is the one sign the caller gets from
// this call.
void SysPluginGuild::TakeTerritoryEarning(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_TakeTerritoryEarning(callback);
}

bool SysPluginGuild::CanBuildSecondGuildResourcePlanet() {
    return core_api::GamePlayer_CanBuildSecondGuildResourcePlanet();
}

void SysPluginGuild::RegisterGuildMinerProgressCallback(OnRespNotifyCallBack_Void callback) {
    core_api::GamePlayer_RegisterGuildMinerProgressCallback(callback);
}

// A single record with neither id nor index. The callback registered above brings no record, so
// its handler reads the state here.
Maybe<GuildMinerProgress> SysPluginGuild::GetGuildMinerProgress() {
    return CopyRecord(core_api::GamePlayer_GetGuildMinerProgress());
}
