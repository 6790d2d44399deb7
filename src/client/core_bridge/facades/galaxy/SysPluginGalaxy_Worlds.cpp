/*
 * Serves the galaxy facade with map, world and stellar data, reshaped from the client's tables and
 * the core. Map settings, server rows and the stellars of a map stay in member caches after the
 * first successful read, while object and singularity records are fetched on each call.
 * InitWorldMapArea has to run before the lookups that go through worldPool, because they see only
 * the tree of worlds, maps and areas that it builds. The distance, movement and ring methods work
 * in one coordinate frame shared by all maps: they add a map's global offset before the work and
 * take it off cells they return.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "core_api/Galaxy.h"

namespace {

// The limit counts integers, not objects: at three integers per object, 1000 leaves room for 333
// whole triples.
constexpr int kStellarValuesAtMost = 1000;

// Joins one placed object with its table row. The key must be the one under which the caller files
// the building, since it is also stored as ObjID.
Shared<StellarBuilding> MakeStellarBuilding(int64_t key, int mapID, Point cell, const ObjectData& row) {
    const auto stellar = MakeShared<StellarBuilding>();
    stellar->ObjID = key;
    stellar->MapID = mapID;
    stellar->MapX = cell.x;
    stellar->MapY = cell.y;
    stellar->ObjData = row;
    // The embedded record repeats the id, cell and type in narrower fields, so the id has to fit
    // 16 unsigned bits, each coordinate 16 signed bits and the type 8 unsigned bits. The casts
    // report nothing when a value does not fit.
    MapObjectData& object = stellar->MapObjectData.Emplace();
    object.id = static_cast<uint16_t>(row.m_ID);
    object.map_x = static_cast<int16_t>(cell.x);
    object.map_y = static_cast<int16_t>(cell.y);
    object.type = static_cast<uint8_t>(row.m_Type);
    return stellar;
}

}  // namespace

int SysPluginGalaxy::GetMapSettingDataCount() {
    // A count below 1 is not treated as cached, so a call made before the core has its tables does
    // not pin the answer at zero.
    if (m_MapSettingDataCount < 1) m_MapSettingDataCount = core_api::GameData_GetMapSettingDataCount();
    return m_MapSettingDataCount;
}

Maybe<MapSettingData> SysPluginGalaxy::GetMapSettingData(int data_id) {
    // Ids above the hunter system map's id all share that map's setting. If that id were 500, a
    // request for 512 would look up and return setting 500.
    const int id = std::min<int>(data_id, SysPluginHunter::GetHunterSysMapId());
    if (const auto cached = m_CacheMapSettingPool.find(id); cached != m_CacheMapSettingPool.end())
        return cached->second;

    const auto& row = DataTableManager::GetMapSettingData(id);
    // The table hands back a reference even when there is no such row, and an ID of 0 marks that
    // case. Nothing is cached then, so a later call looks again.
    if (row.ID == 0) {
        engine::Log::Error("[SysPluginGalaxy] Not found MapSetting ID = {}", id);
        return {};
    }
    MapSettingData setting;
    setting.Set(row);
    // The table holds sizes in visible grid cells and callers get detail cells: a width of 100 at
    // a scale of 3 becomes 300. Scaling comes before the cache write, so a cached setting is never
    // scaled twice.
    setting.m_MapSizeX *= SysPluginMap::GetMapScaleX();
    setting.m_MapSizeY *= SysPluginMap::GetMapScaleY();
    return m_CacheMapSettingPool[setting.m_ID] = setting;
}

Maybe<MapSettingData> SysPluginGalaxy::GetMapSettingDataByIndex(int index) {
    // Only the step from index to id is cached here. The setting itself comes from
    // GetMapSettingData, so both ways in give the same scaled record.
    if (!m_CacheMapSettingIndexPool.contains(index)) {
        const core_api::MapSettingData* row = core_api::GameData_GetMapSettingDataByIndex(index);
        if (!row) return {};
        m_CacheMapSettingIndexPool[index] = row->m_ID;
    }
    return GetMapSettingData(m_CacheMapSettingIndexPool[index]);
}

int SysPluginGalaxy::GetMapServerDataCount() {
    if (m_MapServerDataCount < 1) m_MapServerDataCount = core_api::GameData_GetMapServerDataCount();
    return m_MapServerDataCount;
}

Maybe<MapServerData> SysPluginGalaxy::GetMapServerData(int data_id) {
    if (!m_CacheMapServerDataPool.contains(data_id)) {
        const MapServerData* row = core_api::GameData_GetMapServerData(data_id);
        // A missing row is not remembered, so the core is asked again next time.
        if (!row) return {};
        m_CacheMapServerDataPool[data_id] = *row;
    }
    return m_CacheMapServerDataPool[data_id];
}

// Rebuilds the tree from the server rows, taken in id order from 1 to the count; gaps in the ids
// are skipped. Pointers obtained from FindWorld do not outlive this call.
void SysPluginGalaxy::InitWorldMapArea() {
    engine::Log::Debug("InitWorldMapArea");
    worldPool.clear();
    m_CacheMapServerDataPool.clear();
    MapDataAgent* map = nullptr;
    for (int id = 1; id <= GetMapServerDataCount(); ++id) {
        const Maybe<MapServerData> row = GetMapServerData(id);
        if (!row) continue;
        // Only the last world is compared, so the rows of one world must be adjacent. World ids 1,
        // 1, 2 give two entries; 1, 2, 1 would give three, and FindWorld would then reach only the
        // first entry for world 1.
        if (worldPool.empty() || worldPool.back().ID() != row->m_WorldID) {
            worldPool.emplace_back(MapBase{id, row->m_WorldID, row->m_WorldNameID});
        }
        if (!map || map->ID() != row->m_MapID) map = &worldPool.back().AddMapData({id, row->m_MapID, row->m_MapNameID});
        map->AddMapData({id, row->m_AreaID, row->m_AreaNameID});
    }
}

// The pointer refers into worldPool and is meant for immediate use; null means that no such world
// was loaded.
const MapDataAgent* SysPluginGalaxy::FindWorld(int worldID) const {
    const auto found = std::ranges::find(worldPool, worldID, &MapDataAgent::ID);
    return found == worldPool.end() ? nullptr : &*found;
}

int SysPluginGalaxy::GetWorldCounts() const {
    return CountOf(worldPool);
}

// The index is a position in worldPool, not a world id, and at() throws when it is out of range.
MapBase SysPluginGalaxy::GetWorldInfo(int index) const {
    return worldPool.at(index).SelfData();
}

std::vector<MapBase> SysPluginGalaxy::GetWorldMapList(int worldID) const {
    const MapDataAgent* world = FindWorld(worldID);
    return world ? world->GetAll() : std::vector<MapBase>();
}

// An unknown world and an unknown map both give an empty list, so callers cannot tell the two
// apart.
std::vector<MapBase> SysPluginGalaxy::GetMapAreaList(int worldID, int mapID) const {
    const MapDataAgent* world = FindWorld(worldID);
    const MapDataAgent* map = world ? world->GetData(mapID) : nullptr;
    return map ? map->GetAll() : std::vector<MapBase>();
}

// Unlike GetMapAreaList, this takes the world's position in the pool. A bad position throws, while
// an unknown map gives a default MapBase.
MapBase SysPluginGalaxy::GetMapInfo(int worldIndex, int mapID) const {
    const MapDataAgent* map = worldPool.at(worldIndex).GetData(mapID);
    return map ? map->SelfData() : MapBase();
}

// Builds the label from the smallest and largest map id, whatever their order: maps 3, 1 and 2
// give "#1 - #3".
std::string SysPluginGalaxy::GetWorldMapName(int worldID) const {
    int lowest = 999;
    int highest = 0;
    for (const MapBase& map : GetWorldMapList(worldID)) {
        lowest = std::min(lowest, map.ID);
        highest = std::max(highest, map.ID);
    }
    return fmt::format("#{} - #{}", lowest, highest);
}

// Reads the server rows rather than worldPool, so it also works before InitWorldMapArea. The first
// row of the world in id order decides the model, and an unknown world gives an empty string.
std::string SysPluginGalaxy::GetWorldModel(int worldID) {
    for (int id = 1; id <= GetMapServerDataCount(); ++id) {
        const Maybe<MapServerData> row = GetMapServerData(id);
        if (row && row->m_WorldID == worldID) return row->m_WorldModel;
    }
    return {};
}

int SysPluginGalaxy::GetObjectDataCount() {
    return core_api::GameData_GetObjectDataCount();
}

Maybe<ObjectData> SysPluginGalaxy::GetObjectData(int data_id) {
    return CopyRecord(core_api::GameData_GetObjectData(data_id));
}

int SysPluginGalaxy::GetObjectDataMaxLV(int obj_type, int res_type) {
    return core_api::GameData_GetObjectDataMaxLV(obj_type, res_type);
}

void SysPluginGalaxy::GetObjectArrayPos(int id, int& posX, int& posY) {
    core_api::GameData_GetObjectArrayPos(id, &posX, &posY);
}

Maybe<ObjectTypeData> SysPluginGalaxy::GetObjectTypeData(int data_id) {
    return CopyRecord(core_api::GameData_GetObjectTypeData(data_id));
}

int SysPluginGalaxy::GetSingularityDataCount() {
    return core_api::GameData_GetSingularityDataCount();
}

Maybe<SingularityData> SysPluginGalaxy::GetSingularityData(int data_id) {
    return CopyRecord(core_api::GameData_GetSingularityData(data_id));
}

Maybe<SingularityData> SysPluginGalaxy::GetSingularityDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetSingularityDataByIndex(index));
}

bool SysPluginGalaxy::GetModelingBlockByGroup(int ground_group, int map_width, int map_height, int ViewMapID,
                                              int ViewCenterX, int ViewCenterY, int ViewRadius,
                                              OnRespNotifyCallBack_Array callback) {
    return core_api::GameData_GetModelingBlockByGroup(ground_group, map_width, map_height, ViewMapID, ViewCenterX,
                                                      ViewCenterY, ViewRadius, callback);
}

Maybe<StellarInfo> SysPluginGalaxy::GetStellarInfoByKey(int64_t KeyID) {
    return CopyRecord(core_api::GamePlayer_GetStellarInfoByKey(KeyID));
}

int SysPluginGalaxy::GetStellarCount() {
    return core_api::GamePlayer_GetStellarCount();
}

int SysPluginGalaxy::GetGuildStellarListCount() {
    return core_api::GamePlayer_GetGuildStellarListCount();
}

Maybe<StellarInfo> SysPluginGalaxy::GetGuildStellarInfoByIndex(int idx) {
    return CopyRecord(core_api::GamePlayer_GetGuildStellarInfoByIndex(idx));
}

// Where a map sits in the shared frame. A map without a setting gets a default Point instead of an
// error.
Point SysPluginGalaxy::GlobalPointOf(int mapID) {
    const Maybe<MapSettingData> setting = GetMapSettingData(mapID);
    return setting ? Point(setting->m_GlobalPointX, setting->m_GlobalPointY) : Point();
}

// With a map offset of (100, 50), local cell (3, 4) becomes (103, 54); WorldToLocalCoord is the
// exact inverse for the same map.
Point SysPluginGalaxy::LocalToWorldCoord(int mapID, Point coord) {
    const Point offset = GlobalPointOf(mapID);
    return {coord.x + offset.x, coord.y + offset.y};
}

Point SysPluginGalaxy::WorldToLocalCoord(int mapID, Point coord) {
    const Point offset = GlobalPointOf(mapID);
    return {coord.x - offset.x, coord.y - offset.y};
}

// Both ends are moved into the shared frame first, so the two cells may lie on different maps.
float SysPluginGalaxy::GetWorldMapLength(int mapIDStart, Point start, int mapIDEnd, Point end) {
    return core_api::GamePlayer_GetWorldMapLength(LocalToWorldCoord(mapIDStart, start),
                                                  LocalToWorldCoord(mapIDEnd, end));
}

// Up raises y and Down lowers it: from (10, 20), Up by 5 gives (10, 25). The result is relative to
// the starting map and is not clamped, so it may lie beyond that map's edge. MAX leaves the point
// where it is.
Point SysPluginGalaxy::GetWorldMapMove(int mapID, Point startPoint, MapMovingDirection direction, int distance) {
    Point point = LocalToWorldCoord(mapID, startPoint);
    switch (direction) {
        case MapMovingDirection::Up: point.y += distance; break;
        case MapMovingDirection::Down: point.y -= distance; break;
        case MapMovingDirection::Left: point.x -= distance; break;
        case MapMovingDirection::Right: point.x += distance; break;
        case MapMovingDirection::MAX: break;
    }
    return WorldToLocalCoord(mapID, point);
}

namespace {

// Shifts a flat list of x, y pairs in place: {1, 2, 3, 4} moved by (10, 20) becomes {11, 22, 13,
// 24}. The i + 1 test copes with an empty list and leaves an odd last value untouched.
void ShiftPairs(std::vector<int>& pairs, int dx, int dy) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        pairs[i] += dx;
        pairs[i + 1] += dy;
    }
}

}  // namespace

Maybe<std::vector<int>> SysPluginGalaxy::GetSingleRingPoints(int mapID, Point center, int radius) {
    // The callback stores its answer in this shared member, so it is emptied first; otherwise a
    // call without an answer would return the previous ring. The member is read right after the
    // core call, which means the answer counts only if it arrives during that call.
    ArraySingleRingResult.Reset();
    core_api::GamePlayer_GetSingleRingPoints(LocalToWorldCoord(mapID, center), radius,
                                             CoreCallback<&OnRespGetSingleRingPoints>);
    const Point offset = GlobalPointOf(mapID);
    if (ArraySingleRingResult) ShiftPairs(*ArraySingleRingResult, -offset.x, -offset.y);
    return ArraySingleRingResult;
}

void SysPluginGalaxy::OnRespGetSingleRingPoints(std::span<const int> values) {
    ArraySingleRingResult.Emplace(values.begin(), values.end());
}

// The caller's list is shifted in place and holds shared-frame cells afterwards. The count passed
// on is that of integers, two per center, and the callback receives the core's answer directly,
// with no shift back to the map.
void SysPluginGalaxy::GetNeighborPointsByCenters(int mapID, std::vector<int>& listMemberLoc,
                                                 OnResultGetNeighborPointsCallback callback) {
    const Point offset = GlobalPointOf(mapID);
    ShiftPairs(listMemberLoc, offset.x, offset.y);
    core_api::GamePlyer_GetNeighborPointsByCenters(CountOf(listMemberLoc), listMemberLoc.data(), callback);
}

// The map's stellars by object key, built once and then shared: later callers get the same
// collection, so a change made through one pointer is seen by the others.
Shared<StellarBuildings> SysPluginGalaxy::GetStellarObjectsOfMap(int mapID) {
    if (const auto cached = m_CacheStellarPool.find(mapID); cached != m_CacheStellarPool.end()) return cached->second;
    const auto stellars = MakeShared<StellarBuildings>();
    int count = 0;
    const std::vector<int> triples = GetStellarObjectsOfMap(mapID, count, kStellarValuesAtMost);
    // The values come as object id, x, y. A count that is not a multiple of three cannot be split,
    // so the result is empty and stays out of the cache, which lets a later call try again.
    if (count % 3 != 0) return stellars;
    for (int i = 0; i < count; i += 3) {
        const Maybe<ObjectData> row = GetObjectData(triples[i]);
        if (!row) continue;
        const Point cell(triples[i + 1], triples[i + 2]);
        const int64_t key = MakeStaticMapObjId(mapID, cell.x, cell.y);
        // The key derives from the map and cell alone, so when two objects name the same cell the
        // first one stays.
        stellars->try_emplace(key, MakeStellarBuilding(key, mapID, cell, *row));
    }
    return m_CacheStellarPool[mapID] = stellars;
}

std::vector<int> SysPluginGalaxy::GetStellarObjectsOfMap(int mapID, int& actualSize, int tempSize) {
    OutList buffer(tempSize);
    int count = 0;
    core_api::GameData_GetStellarObjectsOfMap(mapID, buffer.Capacity(), &count, buffer.Data());
    std::vector<int> values = buffer.Take(count);
    // The size is taken from the list actually returned, not from the core's count, so the two
    // agree.
    actualSize = CountOf(values);
    return values;
}

std::vector<int64_t> SysPluginGalaxy::GetStellarInfoIdList() {
    OutList<int64_t> keys(GetStellarCount());
    int count = 0;
    // With no stellars the core is not called, and count stays 0 for Take.
    if (keys.Capacity() > 0) core_api::GamePlayer_GetStellarInfoID(keys.Capacity(), &count, keys.Data());
    return keys.Take(count);
}

// Here the caller picks the capacity, unlike GetStellarInfoIdList, which asks the core for it.
std::vector<int64_t> SysPluginGalaxy::GetGuildStellarKeyList(int inputArraySize) {
    OutList<int64_t> keys(inputArraySize);
    int count = 0;
    core_api::GamePlayer_GetGuildStellarKeyList(keys.Capacity(), &count, keys.Data());
    return keys.Take(count);
}
