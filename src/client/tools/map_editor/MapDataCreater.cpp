/*
 * Keeps the map editor's records in memory and moves them between those tables and the files of
 * the output folder. There are tables for maps, ground sets, object arrays, coordinate ranges and
 * art objects; a map record names its ground and object groups by id, while its art objects are
 * filed under the map's own id. ILoadTable fills everything over several frames, LoadMapData reads
 * one map again from its files, and GetMapData puts a map together from the tables alone. Saving
 * files a copy in the table first and then writes the JSON, whose place GetOutputAssetDataPath
 * decides for reading and writing alike.
 */
#include "client/tools/map_editor/MapDataCreater.h"

#include <fmt/format.h>

#include <limits>

#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT_AS("MapDataCreater", SV_MapEditor::MapDataCreater);

namespace SV_MapEditor {
namespace {

// The rows are copied into a table of the group's own, so later edits to the caller's table do not
// reach the group.
template <class Group>
Group MakeGroup(int groupID, const Shared<typename Group::Table>& table) {
    Group group;
    group.DataID = groupID;
    group.SetTarget(table ? MakeShared<typename Group::Table>(*table) : Shared<typename Group::Table>{});
    return group;
}

/// The stored part of an asset, which shares no table with the caller's.
template <class Asset>
Asset StoredCopy(const Asset& asset) {
    return asset;
}
// Chosen over the template for MapData, which carries working tables besides its stored fields and
// so needs its own Copy.
MapData StoredCopy(const MapData& map) {
    return map.Copy();
}

// The entry is filed under the asset's own DataID and replaces any earlier one. The copy is made
// before the erase, so the argument may even be the very entry that is being replaced.
template <class Asset>
void File(const Asset& asset, OrderedMap<int, Asset>& table) {
    Asset copy = StoredCopy(asset);
    table.erase(copy.DataID);
    table[copy.DataID] = std::move(copy);
}

/// Writes a stored asset below the output folder; false, with the reason logged, when that fails.
bool WriteAsset(const std::string& savePath, const engine::Json& json, engine::Path* written = nullptr) {
    // Only file errors are caught, and they are both logged and shown to the user. The path in
    // written is set on success only.
    try {
        const engine::Path file = MapEditorFolders::WriteOutput(savePath, engine::WriteJson(json));
        if (written) *written = file;
        return true;
    } catch (const engine::FileError& error) {
        engine::Log::Error("[MapDataCreater] {} cannot be written: {}", savePath, error.what());
        MapEditorMain::ShowMsg(fmt::format("無法寫入 {}", savePath));
        return false;
    }
}

/// A stored asset read back; nothing when it is missing or damaged, which is logged.
template <class Asset>
Maybe<Asset> ReadAsset(const std::string& loadPath) {
    // A file that cannot be read gives nothing without a log line; only text that does not parse
    // is logged.
    const std::optional<std::string> text = engine::TryReadFile(MapEditorFolders::OutputFolder() / loadPath);
    if (!text) return {};
    try {
        return engine::ParseJsonAs<Asset>(*text, loadPath);
    } catch (const engine::ParseError& error) {
        engine::Log::Error("[MapDataCreater] {} cannot be read: {}", loadPath, error.what());
        return {};
    }
}

// Looks through one group after another, because a row's id does not tell which group holds it. If
// two groups hold the same id, the first in table order wins. The row is returned as a copy, so
// changing it leaves the table as it was.
template <class Group>
auto FindRow(OrderedMap<int, Group>& groups, int dataID) -> Maybe<typename Group::Table::mapped_type> {
    for (auto& [id, group] : groups) {
        const auto rows = group.Target();
        if (const auto* row = rows->Find(static_cast<uint32_t>(dataID))) return *row;
    }
    return {};
}

// The edges belong to the range. Point 1 must be the lower corner on both axes; a row with swapped
// corners contains no point unless they coincide.
bool Contains(const Designer_CoordinateGroupData& row, Vec2 point) {
    return static_cast<float>(row.PointX1) <= point.x && point.x <= static_cast<float>(row.PointX2) &&
           static_cast<float>(row.PointY1) <= point.y && point.y <= static_cast<float>(row.PointY2);
}

// Stands for the size of a range when ranges are compared, and is not the area: 6 by 8 gives 10,
// while the thinner 1 by 12 gives about 12.04 and counts as larger.
float Diagonal(const Designer_CoordinateGroupData& row) {
    return Vec2::Distance({static_cast<float>(row.PointX1), static_cast<float>(row.PointY1)},
                          {static_cast<float>(row.PointX2), static_cast<float>(row.PointY2)});
}

}  // namespace

// Loading only adds or replaces entries, so this is what removes records whose files are gone.
void MapDataCreater::SetUp() {
    m_MapDataTable.clear();
    m_MapGroundSetGroupTable.clear();
    m_MapObjectArrayGroupTable.clear();
    m_MapCoordGroupTable.clear();
    m_MapArtObjectGroupTable.clear();
}

// Returns before the tables are full, as the loading goes on over later frames. Code that needs
// the finished tables should start ILoadTable with a callback instead.
void MapDataCreater::LoadTable() {
    Start(ILoadTable({}));
}

// Loads one kind after another and then repairs the corners of ground rows. The repair happens in
// memory only, so a file keeps its old corners until its group is saved.
Task MapDataCreater::ILoadTable(Action<> onFinished) {
    co_await ILoadMapDataBase(OUTPUT_MAP_DATA_PATH, m_MapDataTable);
    co_await ILoadMapDataBase(OUTPUT_GROUND_SET_PATH, m_MapGroundSetGroupTable);
    co_await ILoadMapDataBase(OUTPUT_OBJ_ARRAY_PATH, m_MapObjectArrayGroupTable);
    co_await ILoadCoordGroupTable(GetOutputAssetDataPath(MapDataType::COORD_GROUP, 0));
    co_await ILoadMapDataBase(OUTPUT_MAP_ART_OBJ_GROUP_PATH, m_MapArtObjectGroupTable);
    co_await Wait::EndOfFrame();
    for (auto& [id, group] : m_MapGroundSetGroupTable) {
        bool fixed = false;
        for (Designer_NewGroundSetData& row : group.values) {
            // FixCorners changes the row in place and tells whether it had to, so untouched groups
            // skip the rebuild below.
            if (!MapEditorMain::FixCorners(row)) continue;
            fixed = true;
            engine::Log::Info("[MapDataCreater] Fixed NewGroundSetData = {}", row.ID);
        }
        // A copy drops the old table, so the next read builds it from the repaired rows.
        if (fixed) group = MapGroundSetGroup(group);
    }
    co_await Wait::Frame();
    // Comes last, so the callback sees all tables loaded and repaired.
    if (onFinished) onFinished();
}

// The path is held by value, so the coroutine does not depend on the caller's string while it
// waits. The table is a reference and must outlive the task. The path has to end with a slash,
// since file names are simply appended to it.
template <class Asset>
Task MapDataCreater::ILoadMapDataBase(std::string folderPath, OrderedMap<int, Asset>& table) {
    for (const std::string& name : engine::ListFiles(MapEditorFolders::OutputFolder() / folderPath)) {
        // Only the folder's own assets; what sits in folders below it is not a record of this kind.
        if (name.find('/') == std::string::npos && name.ends_with(".asset")) LoadAssetData(table, folderPath + name);
    }
    co_await Wait::Frame();
}

// The coordinate ranges of all maps share one file, so there is no folder to list. Its rows are
// merged by id: a saved row replaces the one in memory, and rows the file lacks stay.
Task MapDataCreater::ILoadCoordGroupTable(std::string tablePath) {
    if (Maybe<MapCoordGroupTable> saved = ReadAsset<MapCoordGroupTable>(tablePath)) {
        for (const auto& [id, row] : *saved->Target()) m_MapCoordGroupTable[id] = row;
    }
    co_await Wait::Frame();
}

// Filed under the DataID inside the file, not under the number in its name. The caller gets the
// asset as read, while the table holds a copy.
template <class Asset>
Maybe<Asset> MapDataCreater::LoadAssetData(OrderedMap<int, Asset>& table, const std::string& loadPath) {
    Maybe<Asset> asset = ReadAsset<Asset>(loadPath);
    if (asset) File(*asset, table);
    return asset;
}

// Reads the files again, unlike GetMapData, and refreshes the tables on the way. Without a map
// record nothing is returned; a missing ground or object group only gives an empty table. The art
// objects go into their table alone, from which GetArtObjectsOf hands them out.
Maybe<MapData> MapDataCreater::LoadMapData(int mapID) {
    // The groups' files are named by the group ids that the map record gives, so the record comes first.
    const Maybe<MapData> record = LoadAssetData(m_MapDataTable, GetOutputAssetDataPath(MapDataType::MAP_DATA, mapID));
    if (!record) return {};
    MapData map = record->Copy();
    Maybe<MapGroundSetGroup> ground = LoadAssetData(
        m_MapGroundSetGroupTable, GetOutputAssetDataPath(MapDataType::GROUND_SET_GROUP, map.GroundSetGroupID));
    map.CurrGroundSetGroupTable = ground ? ground->Target() : MakeShared<MapGroundSetGroup::Table>();
    Maybe<MapObjectArrayGroup> objects = LoadAssetData(
        m_MapObjectArrayGroupTable, GetOutputAssetDataPath(MapDataType::OBJECT_ARRAY_GROUP, map.ObjectArrayGroupID));
    map.CurrObjectArrayGroupTable = objects ? objects->Target() : MakeShared<MapObjectArrayGroup::Table>();
    const std::string artPath = GetOutputAssetDataPath(MapDataType::MAP_ART_OBJECT_GROUP, mapID);
    LoadAssetData(m_MapArtObjectGroupTable, artPath);
    engine::Log::Info("[MapDataCreater] Load map data done. Map ID : {}({})", mapID, artPath);
    return map;
}

// Reads no file, so the map must have been loaded or saved before.
Maybe<MapData> MapDataCreater::GetMapData(int mapID) {
    const auto found = m_MapDataTable.find(mapID);
    if (found == m_MapDataTable.end()) {
        engine::Log::Info("[MapDataCreater] Not found for MapData folder. MapID : {}", mapID);
        return {};
    }
    MapData map = found->second.Copy();
    MapGroundSetGroup* ground = m_MapGroundSetGroupTable.Find(map.GroundSetGroupID);
    // A group that is not in memory becomes an empty table, so the caller gets a table to work
    // with in either case.
    map.CurrGroundSetGroupTable = ground ? ground->Target() : MakeShared<MapGroundSetGroup::Table>();
    MapObjectArrayGroup* objects = m_MapObjectArrayGroupTable.Find(map.ObjectArrayGroupID);
    map.CurrObjectArrayGroupTable = objects ? objects->Target() : MakeShared<MapObjectArrayGroup::Table>();
    map.CurrArtObjectDataTable = GetArtObjectsOf(mapID);
    return map;
}

// Takes the map's id, because SaveMapData files the art objects under it and not under a group id
// of their own.
Shared<MapArtObjectGroup::Table> MapDataCreater::GetArtObjectsOf(int mapID) {
    MapArtObjectGroup* art = m_MapArtObjectGroupTable.Find(mapID);
    return art ? art->Target() : MakeShared<MapArtObjectGroup::Table>();
}

MapGroundSetGroup MapDataCreater::CreateGroundSetGroup(int groupID, const Shared<MapGroundSetGroup::Table>& table) {
    return MakeGroup<MapGroundSetGroup>(groupID, table);
}

MapObjectArrayGroup MapDataCreater::CreateObjectArrayGroup(int groupID,
                                                           const Shared<MapObjectArrayGroup::Table>& table) {
    return MakeGroup<MapObjectArrayGroup>(groupID, table);
}

MapArtObjectGroup MapDataCreater::CreateArtObjectGroup(int groupID, const Shared<MapArtObjectGroup::Table>& table) {
    return MakeGroup<MapArtObjectGroup>(groupID, table);
}

Maybe<Designer_NewGroundSetData> MapDataCreater::GetNewGroundSetData(int dataID) {
    return FindRow(m_MapGroundSetGroupTable, dataID);
}

Maybe<Designer_NewObjectArrayData> MapDataCreater::GetNewObjectArrayData(int dataID) {
    return FindRow(m_MapObjectArrayGroupTable, dataID);
}

// The table's keys are unsigned while ids are passed as int, hence the cast here and wherever this
// table is searched.
Maybe<Designer_CoordinateGroupData> MapDataCreater::GetCoordinateGroupData(int dataID) const {
    const auto found = m_MapCoordGroupTable.find(static_cast<uint32_t>(dataID));
    if (found == m_MapCoordGroupTable.end()) return {};
    return found->second;
}

// The id means different things by type. For maps and coordinate ranges it is the key of the
// table; for the ground, object and art types it is the id of a row inside some group, not the id
// of the group. The two art types differ only in where they are written and share one table.
bool MapDataCreater::CheckIsExistFromTable(MapDataType type, int dataID) {
    switch (type) {
        case MapDataType::MAP_DATA: return m_MapDataTable.contains(dataID);
        case MapDataType::GROUND_SET_GROUP: return static_cast<bool>(FindRow(m_MapGroundSetGroupTable, dataID));
        case MapDataType::OBJECT_ARRAY_GROUP: return static_cast<bool>(FindRow(m_MapObjectArrayGroupTable, dataID));
        case MapDataType::COORD_GROUP: return m_MapCoordGroupTable.contains(static_cast<uint32_t>(dataID));
        case MapDataType::MAP_ART_OBJECT_GROUP:
        case MapDataType::MAP_ART_OBJECT_GROUP_RES: return static_cast<bool>(FindRow(m_MapArtObjectGroupTable, dataID));
        default: return false;
    }
}

// Every type except GROUND_SET_GROUP is compared with the object array group, so only those two
// kinds make sense here. An id of 0 matches any map that has no such group.
bool MapDataCreater::IsGroupOfAMap(MapDataType type, int groupID) const {
    for (const auto& [id, map] : m_MapDataTable) {
        if ((type == MapDataType::GROUND_SET_GROUP ? map.GroundSetGroupID : map.ObjectArrayGroupID) == groupID) {
            return true;
        }
    }
    return false;
}

std::vector<Designer_CoordinateGroupData> MapDataCreater::GetCoordinateGroupDataTable() const {
    std::vector<Designer_CoordinateGroupData> rows;
    for (const auto& [id, row] : m_MapCoordGroupTable) rows.push_back(row);
    return rows;
}

std::vector<Designer_CoordinateGroupData> MapDataCreater::GetCoordinateGroupDataList(Vec2 targetCoord) const {
    std::vector<Designer_CoordinateGroupData> rows;
    for (const auto& [id, row] : m_MapCoordGroupTable) {
        if (Contains(row, targetCoord)) rows.push_back(row);
    }
    return rows;
}

// The ranges may overlap, and the one with the shortest diagonal wins. On a tie the earlier one in
// the table stays, as the comparison is strict. Nothing is returned when no range contains the
// point.
Maybe<Designer_CoordinateGroupData> MapDataCreater::GetMinCoordRangeCoordinateGroupData(Vec2 targetCoord) const {
    Maybe<Designer_CoordinateGroupData> smallest;
    for (const Designer_CoordinateGroupData& row : GetCoordinateGroupDataList(targetCoord)) {
        if (!smallest || Diagonal(row) < Diagonal(*smallest)) smallest = row;
    }
    return smallest;
}

// These are copies; a changed group gets back into the table through SaveArtObjectGroup.
std::vector<MapArtObjectGroup> MapDataCreater::GetMapArtObjectGroupTable() const {
    std::vector<MapArtObjectGroup> groups;
    for (const auto& [id, group] : m_MapArtObjectGroupTable) groups.push_back(group);
    return groups;
}

// Stores the record first, then its groups, each to its own file. A map id of 0 counts as not set
// and is refused.
void MapDataCreater::SaveMapData(const MapData& mapData) {
    if (mapData.DataID == 0) {
        engine::Log::Error("[MapDataCreater] MapData is null or ID = 0.");
        return;
    }
    SaveAssetData(mapData, m_MapDataTable, GetOutputAssetDataPath(MapDataType::MAP_DATA, mapData.DataID));
    // A group id of 0 means that the map has no such group; without this test all such maps would
    // write to the same file for group 0.
    if (mapData.GroundSetGroupID != 0) {
        SaveGroundSetGroup(CreateGroundSetGroup(mapData.GroundSetGroupID, mapData.CurrGroundSetGroupTable));
    }
    if (mapData.ObjectArrayGroupID != 0) {
        SaveObjectArrayGroup(CreateObjectArrayGroup(mapData.ObjectArrayGroupID, mapData.CurrObjectArrayGroupTable));
    }
    SaveArtObjectGroup(CreateArtObjectGroup(mapData.DataID, mapData.CurrArtObjectDataTable));
    // The coordinate table belongs to no single map, but edits to it stay in memory until it is
    // written, so every map save takes it along.
    SaveCoordGroupTable();
    engine::Log::Info("[MapDataCreater] Save map data done. Map ID : {} ({})", mapData.DataID,
                      GetOutputAssetDataPath(MapDataType::MAP_DATA, mapData.DataID));
    MapEditorMain::ShowMsg(fmt::format("地圖 MapID ( {} ) 儲存完畢", mapData.DataID));
}

// Builds the text of the map's record and its three groups much as SaveMapData would store them,
// without touching a table or a file. The shared coordinate table is not part of it, so a change
// there does not alter the text.
std::string MapDataCreater::Snapshot(const MapData& mapData) {
    return engine::Concat(
        engine::ToJson(StoredCopy(mapData)),
        engine::ToJson(CreateGroundSetGroup(mapData.GroundSetGroupID, mapData.CurrGroundSetGroupTable)),
        engine::ToJson(CreateObjectArrayGroup(mapData.ObjectArrayGroupID, mapData.CurrObjectArrayGroupTable)),
        engine::ToJson(CreateArtObjectGroup(mapData.DataID, mapData.CurrArtObjectDataTable)));
}

void MapDataCreater::SaveGroundSetGroup(const MapGroundSetGroup& gsGroup) {
    SaveAssetData(gsGroup, m_MapGroundSetGroupTable,
                  GetOutputAssetDataPath(MapDataType::GROUND_SET_GROUP, gsGroup.DataID));
}

void MapDataCreater::SaveObjectArrayGroup(const MapObjectArrayGroup& objArrayGroup) {
    SaveAssetData(objArrayGroup, m_MapObjectArrayGroupTable,
                  GetOutputAssetDataPath(MapDataType::OBJECT_ARRAY_GROUP, objArrayGroup.DataID));
}

void MapDataCreater::SaveArtObjectGroup(const MapArtObjectGroup& artObjGroup) {
    SaveAssetData(artObjGroup, m_MapArtObjectGroupTable,
                  GetOutputAssetDataPath(MapDataType::MAP_ART_OBJECT_GROUP, artObjGroup.DataID));
}

std::string MapDataCreater::SaveArtObjectGroupToResources(const MapArtObjectGroup& artObjGroup) {
    // The galaxy asks by the ground group of the map in view, so the file takes that map's ground group.
    const MapData* map = m_MapDataTable.Find(artObjGroup.DataID);
    // Map 7 with ground group 12 is written as file 12; if the map is not in memory or has no
    // ground group, the file takes 7.
    const int fileID = map && map->GroundSetGroupID > 0 ? map->GroundSetGroupID : artObjGroup.DataID;
    return SaveToJson(artObjGroup, m_MapArtObjectGroupTable,
                      GetOutputAssetDataPath(MapDataType::MAP_ART_OBJECT_GROUP_RES, fileID), fileID);
}

// Wraps a copy of the rows in the asset type that ILoadCoordGroupTable reads back. The id 0 in the
// path has no effect, as this type has one fixed file name.
void MapDataCreater::SaveCoordGroupTable() {
    MapCoordGroupTable table;
    table.SetTarget(MakeShared<MapCoordGroupTable::Table>(m_MapCoordGroupTable));
    WriteAsset(GetOutputAssetDataPath(MapDataType::COORD_GROUP, 0), engine::ToJson(table));
}

// The table is updated before the file is written, so the new state is kept in memory even when
// the write fails.
template <class Asset>
void MapDataCreater::SaveAssetData(const Asset& assetData, OrderedMap<int, Asset>& table, const std::string& savePath) {
    File(assetData, table);
    WriteAsset(savePath, engine::ToJson(StoredCopy(assetData)));
}

// Does the same as SaveAssetData for a file whose id may differ from the asset's. Returns the full
// path of the file, or an empty string when it could not be written.
template <class Asset>
std::string MapDataCreater::SaveToJson(const Asset& assetData, OrderedMap<int, Asset>& table,
                                       const std::string& savePath, int fileID) {
    File(assetData, table);
    Asset written = StoredCopy(assetData);
    // Only the written copy takes the file's id; the entry in the table keeps its own, so it can
    // still be found by map.
    written.DataID = fileID;
    engine::Path file;
    if (!WriteAsset(savePath, engine::ToJson(written), &file)) return {};
    engine::Log::Info("[MapDataCreater] Save art objects done. Map ID : {} ({})", assetData.DataID, file.string());
    return file.string();
}

// Adds new rows and replaces changed ones in memory; SaveCoordGroupTable writes them. Rows missing
// from the array are left alone.
void MapDataCreater::ChangeCoordGroupTable(const std::vector<Designer_CoordinateGroupData>& changeArray) {
    const size_t before = m_MapCoordGroupTable.size();
    bool changed = false;
    for (const Designer_CoordinateGroupData& row : changeArray) {
        const auto key = static_cast<uint32_t>(row.ID);
        const auto filed = m_MapCoordGroupTable.find(key);
        // Rows are compared by their JSON text, which covers what would be stored, so a row that
        // is the same does not count as a change.
        if (filed != m_MapCoordGroupTable.end() && engine::ToJson(filed->second) == engine::ToJson(row)) continue;
        m_MapCoordGroupTable[key] = row;
        changed = true;
    }
    if (!changed) return;
    engine::Log::Info("[MapDataCreater] Change table done. Designer_CoordinateGroupData total count : {} -> {}", before,
                      m_MapCoordGroupTable.size());
}

void MapDataCreater::RemoveCoordGroupTable(const std::vector<int>& dataIdArray) {
    for (const int id : dataIdArray) {
        if (m_MapCoordGroupTable.erase(static_cast<uint32_t>(id)) == 0) return;
    }
}

// Gives a path relative to the output folder, or an empty string for an unknown type. COORD_GROUP
// ignores the id. The RES type ends in .json, while loading a folder picks up .asset files only.
std::string MapDataCreater::GetOutputAssetDataPath(MapDataType type, int dataID) {
    const auto named = [dataID](const char* folder, const char* name, const char* extension) {
        // The pattern arrives as a parameter and cannot be checked at compile time, so
        // fmt::runtime is needed; a malformed pattern would throw when the path is built.
        return folder + fmt::format(fmt::runtime(name), dataID) + extension;
    };
    switch (type) {
        case MapDataType::MAP_DATA: return named(OUTPUT_MAP_DATA_PATH, OUTPUT_MAP_DATA_NAME, ".asset");
        case MapDataType::GROUND_SET_GROUP: return named(OUTPUT_GROUND_SET_PATH, OUTPUT_GROUND_SET_NAME, ".asset");
        case MapDataType::OBJECT_ARRAY_GROUP: return named(OUTPUT_OBJ_ARRAY_PATH, OUTPUT_OBJ_ARRAY_NAME, ".asset");
        case MapDataType::COORD_GROUP:
            return std::string(OUTPUT_COORD_GROUP_TABLE_PATH) + OUTPUT_COORD_GROUP_TABLE_NAME + ".asset";
        case MapDataType::MAP_ART_OBJECT_GROUP:
            return named(OUTPUT_MAP_ART_OBJ_GROUP_PATH, OUTPUT_MAP_ART_OBJ_GROUP_NAME, ".asset");
        case MapDataType::MAP_ART_OBJECT_GROUP_RES:
            return named(OUTPUT_MAP_ART_OBJ_GROUP_RES_PATH, OUTPUT_MAP_ART_OBJ_GROUP_NAME, ".json");
        default: return {};
    }
}

}  // namespace SV_MapEditor
