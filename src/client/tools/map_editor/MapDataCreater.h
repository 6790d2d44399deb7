#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace SV_MapEditor {

/// The map editor's store of saved maps, their groups and the coordinate groups, and the writer of the scenery files
/// that the galaxy map reads.
///
/// Saving files copies and writes each as an asset file below the editor's output folder; loading reads those files
/// back, so a map saved in one run opens in the next. A map handed out by `GetMapData` works on the filed groups'
/// tables until the next save replaces them.
class MapDataCreater : public engine::Component {
public:
    /// The kind of a stored asset, which picks its output path.
    enum class MapDataType : int32_t {
        MAP_DATA,
        GROUND_SET_GROUP,
        OBJECT_ARRAY_GROUP,
        COORD_GROUP,
        MAP_ART_OBJECT_GROUP,
        MAP_ART_OBJECT_GROUP_RES
    };

    void SetUp();
    void LoadTable();
    /// Reads the saved assets, repairs the corners of the filed ground sets, then calls `onFinished` when there is one.
    Task ILoadTable(Action<> onFinished);
    /// Reads one map back from its asset files into the tables: the record first, then the groups it names and its
    /// scenery. The map comes with the groups' tables as its working tables; nothing when its record is not there.
    Maybe<MapData> LoadMapData(int mapID);

    /// The filed map with the filed groups' tables as its working tables; empty ones for groups never filed.
    Maybe<MapData> GetMapData(int mapID);
    static MapGroundSetGroup CreateGroundSetGroup(int groupID, const Shared<MapGroundSetGroup::Table>& table);
    static MapObjectArrayGroup CreateObjectArrayGroup(int groupID, const Shared<MapObjectArrayGroup::Table>& table);
    static MapArtObjectGroup CreateArtObjectGroup(int groupID, const Shared<MapArtObjectGroup::Table>& table);

    /// A row by its id, from the first filed group that has it.
    Maybe<Designer_NewGroundSetData> GetNewGroundSetData(int dataID);
    Maybe<Designer_NewObjectArrayData> GetNewObjectArrayData(int dataID);
    Maybe<Designer_CoordinateGroupData> GetCoordinateGroupData(int dataID) const;
    bool CheckCoordGroupTableExist() const { return !m_MapCoordGroupTable.empty(); }
    /// For the group kinds, `dataID` is the id of a row inside some group.
    bool CheckIsExistFromTable(MapDataType type, int dataID);
    /// Whether a filed map has the group as its ground-set group (`GROUND_SET_GROUP`) or object-array group.
    bool IsGroupOfAMap(MapDataType type, int groupID) const;
    std::vector<Designer_CoordinateGroupData> GetCoordinateGroupDataTable() const;
    /// The groups that hold the point, borders included, in table order.
    std::vector<Designer_CoordinateGroupData> GetCoordinateGroupDataList(Vec2 targetCoord) const;
    /// Of those, the one with the shortest diagonal; the earlier of equals.
    Maybe<Designer_CoordinateGroupData> GetMinCoordRangeCoordinateGroupData(Vec2 targetCoord) const;
    std::vector<MapArtObjectGroup> GetMapArtObjectGroupTable() const;
    /// The scenery filed under the map id, as saving and exporting file it; empty when none is.
    Shared<MapArtObjectGroup::Table> GetArtObjectsOf(int mapID);

    /// Files the map, its two groups and its scenery, which is filed under the map id.
    void SaveMapData(const MapData& mapData);
    /// What `SaveMapData` would file of the map, as text: two maps whose snapshots differ differ in what is filed.
    static std::string Snapshot(const MapData& mapData);
    void SaveGroundSetGroup(const MapGroundSetGroup& gsGroup);
    void SaveObjectArrayGroup(const MapObjectArrayGroup& objArrayGroup);
    void SaveArtObjectGroup(const MapArtObjectGroup& artObjGroup);
    /// Files the group and writes the scenery file that the galaxy map reads. The galaxy asks by the ground group of
    /// the map in view, so the file takes the ground group of the map the group is filed under (the map id when that
    /// map has none). Gives the written file's path; empty when writing failed.
    std::string SaveArtObjectGroupToResources(const MapArtObjectGroup& artObjGroup);
    /// Writes the coordinate groups' file; saving a map does this too.
    void SaveCoordGroupTable();
    void ChangeCoordGroupTable(const std::vector<Designer_CoordinateGroupData>& changeArray);
    /// Stops at the first id that is not held.
    void RemoveCoordGroupTable(const std::vector<int>& dataIdArray);

    /// Relative to the output folder; empty for no kind.
    static std::string GetOutputAssetDataPath(MapDataType type, int dataID);

private:
    /// Reads every asset file of a folder below the output folder into `table`.
    template <class Asset>
    Task ILoadMapDataBase(std::string folderPath, OrderedMap<int, Asset>& table);
    Task ILoadCoordGroupTable(std::string tablePath);
    /// Files a copy under its id and writes it to `savePath`; a copy that cannot be written stays filed.
    template <class Asset>
    void SaveAssetData(const Asset& assetData, OrderedMap<int, Asset>& table, const std::string& savePath);
    /// Files a copy and writes the file that the galaxy map reads, which carries the id it is asked for by. Gives the
    /// written file's path; empty on failure.
    template <class Asset>
    std::string SaveToJson(const Asset& assetData, OrderedMap<int, Asset>& table, const std::string& savePath,
                           int fileID);
    /// Reads the asset at `loadPath` and files it; nothing when the file is missing or does not parse.
    template <class Asset>
    Maybe<Asset> LoadAssetData(OrderedMap<int, Asset>& table, const std::string& loadPath);

    // An output path is a folder, a name that takes the record's id, and an extension; the coordinate groups are one
    // file. Paths are relative to the editor's output folder.
    static constexpr const char* OUTPUT_MAP_DATA_NAME = "Map_{0}";
    static constexpr const char* OUTPUT_MAP_DATA_PATH = "SV_MapEditor/Data/OutputMapData/MapData/";
    static constexpr const char* OUTPUT_GROUND_SET_NAME = "GroundSetGroup_{0}";
    static constexpr const char* OUTPUT_GROUND_SET_PATH = "SV_MapEditor/Data/OutputMapData/MapGroundSetGroup/";
    static constexpr const char* OUTPUT_OBJ_ARRAY_NAME = "ObjectArrayGroup_{0}";
    static constexpr const char* OUTPUT_OBJ_ARRAY_PATH = "SV_MapEditor/Data/OutputMapData/MapObjectArrayGroup/";
    static constexpr const char* OUTPUT_COORD_GROUP_TABLE_NAME = "CoordGroupTable";
    static constexpr const char* OUTPUT_COORD_GROUP_TABLE_PATH = "SV_MapEditor/Data/OutputMapData/";
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_NAME = "MapArtObjectGroup_{0}";
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_PATH = "SV_MapEditor/Data/OutputMapData/MapArtObjectGroup/";
    /// As in the built content, where the galaxy map finds "MapArtObjectGroup/MapArtObjectGroup_<ground group>".
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_RES_PATH = "MapArtObjectGroup/";

    OrderedMap<int, MapData> m_MapDataTable;
    OrderedMap<int, MapGroundSetGroup> m_MapGroundSetGroupTable;
    OrderedMap<int, MapObjectArrayGroup> m_MapObjectArrayGroupTable;
    OrderedMap<uint32_t, Designer_CoordinateGroupData> m_MapCoordGroupTable;
    OrderedMap<int, MapArtObjectGroup> m_MapArtObjectGroupTable;
};

}  // namespace SV_MapEditor
