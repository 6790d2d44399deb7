/*
 * Gives the client the layout of the galaxy map: rows of the static tables by id or by index, and
 * geometry worked out from them. The tables keep places in tiles while the client works in cells,
 * so places are multiplied by `kCellsPerTile` on the way out. Results of varying length go to a
 * callback or into a buffer that the caller supplies.
 */
#include "core_api/Map.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/map/Charts.h"

using namespace offline;

namespace {

// Caps the work and memory of one request: a ring of radius r has 8r cells, so at most 16,000
// points.
constexpr int kWidestRing = 2000;

/// The cells that lie exactly `radius` steps from the centre, diagonal steps included.
void AddRing(std::vector<int>& points, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        // The top and bottom rows are filled in full, the rows between only at their two ends.
        // Radius 1 gives 3 + 2 + 3 = 8 cells, radius 2 gives 16. For radius 0 the single row
        // counts as an edge row, which yields the centre itself and keeps the step from being 0,
        // with which the inner loop would not end.
        const int step = std::abs(dy) == radius ? 1 : 2 * radius;
        for (int dx = -radius; dx <= radius; dx += step) points.insert(points.end(), {x + dx, y + dy});
    }
}

}  // namespace

int core_api::GamePlayer_GetMapScaleX() {
    return kCellsPerTile;
}

int core_api::GamePlayer_GetMapScaleY() {
    return kCellsPerTile;
}

int core_api::GameData_GetMapSettingDataCount() {
    return mapSettingTable.Count();
}

const core_api::MapSettingData* core_api::GameData_GetMapSettingDataByIndex(int index) {
    return mapSettingTable.At(index);
}

int core_api::GameData_GetCoordinateGroupDataCount() {
    return coordinateGroupTable.Count();
}

const CoordinateGroupData* core_api::GameData_GetCoordinateGroupData(int id) {
    return coordinateGroupTable.Find(id);
}

const CoordinateGroupData* core_api::GameData_GetCoordinateGroupDataByIndex(int index) {
    return coordinateGroupTable.At(index);
}

int core_api::GameData_GetNewObjectArrayDataCount() {
    return objectArrayTable.Count();
}

const core_api::NewObjectArrayData* core_api::GameData_GetNewObjectArrayData(int id) {
    return objectArrayTable.Find(id);
}

const core_api::NewObjectArrayData* core_api::GameData_GetNewObjectArrayDataByIndex(int index) {
    return objectArrayTable.At(index);
}

int core_api::GameData_GetNewGroundSetDataCount() {
    return groundSetTable.Count();
}

const core_api::NewGroundSetData* core_api::GameData_GetNewGroundSetData(int id) {
    return groundSetTable.Find(id);
}

const core_api::NewGroundSetData* core_api::GameData_GetNewGroundSetDataByIndex(int index) {
    return groundSetTable.At(index);
}

int core_api::GameData_GetSingularityDataCount() {
    return singularityTable.Count();
}

const SingularityData* core_api::GameData_GetSingularityData(int id) {
    return singularityTable.Find(id);
}

const SingularityData* core_api::GameData_GetSingularityDataByIndex(int index) {
    return singularityTable.At(index);
}

int core_api::GameData_GetObjectDataCount() {
    return objectTable.Count();
}

const ObjectData* core_api::GameData_GetObjectData(int id) {
    return objectTable.Find(id);
}

int core_api::GameData_GetObjectDataMaxLV(int objType, int resType) {
    return HighestObjectLevel(objType, resType);
}

const ObjectTypeData* core_api::GameData_GetObjectTypeData(int id) {
    return objectTypeTable.Find(id);
}

int core_api::GameData_GetMapServerDataCount() {
    return areaTable.Count();
}

const MapServerData* core_api::GameData_GetMapServerData(int id) {
    const AreaRow* row = areaTable.Find(id);
    if (!row) return nullptr;
    // The client's record has another shape than the table row, so it is put together for each
    // call and handed out through `Lend`; a pointer to a local would dangle.
    return Lend(MapServerData{id, row->m_WorldID, row->m_WorldNameID, row->m_WorldModel, row->m_MapID, row->m_MapNameID,
                              row->m_AreaID, row->m_AreaName});
}

void core_api::GameData_GetObjectArrayPos(int id, int* x, int* y) {
    const NewObjectArrayData* placement = objectArrayTable.Find(id);
    // Two lookups in a row: the placement names a coordinate group, and the group's first point is
    // the place. If either is missing, both coordinates are stored as 0.
    const CoordinateGroupData* place = placement ? coordinateGroupTable.Find(placement->m_CoordinateGroup) : nullptr;
    Store(x, place ? place->m_PointX1 * kCellsPerTile : 0);
    Store(y, place ? place->m_PointY1 * kCellsPerTile : 0);
}

core_api::Bool core_api::GameData_GetModelingBlockByGroup(int groundGroup, int, int, int mapId, int x, int y,
                                                          int radius, OnRespNotifyCallBack_Array list) {
    // The centre and radius are in cells, whereas the ground blocks below are in tiles and are
    // converted before the two are compared.
    const Box view = Box::Around({mapId, x, y}, radius);
    std::vector<int> ids;
    for (const NewGroundSetData& ground : groundSetTable) {
        const Box block = Box::OfTiles(ground.m_PointX1, ground.m_PointY1, ground.m_PointX2, ground.m_PointY2);
        if (ground.m_Group == groundGroup && block.Overlaps(view)) ids.push_back(ground.m_ID);
    }
    CallWithList(list, ids);
    return true;
}

core_api::Bool core_api::GameData_GetStellarObjectsOfMap(int mapId, int capacity, int* count, int* values) {
    std::vector<int> triples;
    const Chart* chart = The<Charts>().Find(mapId);
    if (chart) {
        for (const auto& [dataId, x, y] : chart->landmarks) triples.insert(triples.end(), {dataId, x, y});
    }
    // Rounds the capacity down to whole triples, so that no landmark is cut in half: room for 10
    // values takes 9, which is three landmarks. `count` is in single values, not landmarks, and is
    // 0 for a map without a chart.
    FillList(triples, capacity / 3 * 3, count, values);
    return chart != nullptr;
}

float core_api::GamePlayer_GetWorldMapLength(Point start, Point end) {
    // Both ends get the same map number, since only the distance between them matters.
    return Distance(Cell{0, start.x, start.y}.ToSpot(), Cell{0, end.x, end.y}.ToSpot());
}

const void* core_api::GamePlayer_GetSingleRingPoints(Point centre, int radius, OnResultCallBack_Intpoint list) {
    std::vector<int> points;
    // A radius out of range leaves the list empty, and the callback is still called with it.
    if (radius >= 0 && radius <= kWidestRing) AddRing(points, centre.x, centre.y, radius);
    CallWithList(list, points);
    return nullptr;
}

void core_api::GamePlyer_GetNeighborPointsByCenters(int count, const int* centres,
                                                    OnResultGetNeighborPointsCallback list) {
    const std::vector<int> pairs = CopyIn(count, centres);
    std::vector<int> points;
    // Stops before a last x that has no y. Each centre adds exactly 16 values, its 8 neighbours as
    // x and y, in the order of the centres. Cells shared by two centres are listed twice.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) AddRing(points, pairs[i], pairs[i + 1], 1);
    // Passes the number of centres, then the number of single values: two centres give 2 and 32.
    Call(list, static_cast<int>(pairs.size() / 2), static_cast<int>(points.size()), points.data());
}
