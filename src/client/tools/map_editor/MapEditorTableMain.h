#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace SV_MapEditor {

/// The designer tables that the map editor keeps copies of. `COUNT` is how many there are.
enum class MapEditorTableName : int32_t {
    MAP_SETTING,
    NEW_GROUND_SET,
    NEW_OBJECT_ARRAY,
    COORDINATE_GROUP,
    OBJECT_DATA,
    COUNT
};
ENUM_NAMES(MapEditorTableName, MAP_SETTING, NEW_GROUND_SET, NEW_OBJECT_ARRAY, COORDINATE_GROUP, OBJECT_DATA, COUNT);

/// The map editor's own copies of the designer tables that maps are made of, read from the built content and written
/// as JSON and XML below the editor's output folder (MapEditorFolders).
///
/// Lookups hand out copies; a map made from the tables gets its own working rows. Rectangles are handed out with their
/// first corner no greater than the second, and the tables keep them so.
class MapEditorTableMain : public engine::Component {
public:
    template <class Row>
    using Table = OrderedMap<uint32_t, Row>;

    // A table's file is one of these folders, its file name and ".json" or ".xml". The inputs are content files; the
    // outputs lie below the output folder.
    static constexpr const char* JSON_INPUT_PATH = "SV_MapEditor/Data/JsonData/Input/";
    static constexpr const char* JSON_OUTPUT_PATH = "SV_MapEditor/Data/JsonData/Output/";
    static constexpr const char* XML_INPUT_PATH = "SV_MapEditor/Data/XmlData/Input/";
    static constexpr const char* XML_OUTPUT_PATH = "SV_MapEditor/Data/XmlData/Output/";
    /// By `MapEditorTableName`.
    static constexpr std::array<const char*, 5> TableFileNames{"MapSetting", "NewGroundSet", "NewObjectArray",
                                                               "CoordinateGroup", "ObjectData"};

    void SetUp();
    /// Reloads every table, one a frame, then calls `onLoadFinished`. A file that does not parse stops the load: the
    /// tables read so far stay, the editor says which file failed, and the callback is not called.
    void LoadAsync(Action<> onLoadFinished);
    Task ILoadAsync(Action<> onLoadFinished);
    bool HasLoadFailed() const { return m_LoadFailed; }

    Maybe<Designer_MapSettingData> GetMapSettingData(uint32_t dataID) const;
    Maybe<Designer_NewGroundSetData> GetNewGroundSetData(uint32_t dataID) const;
    Maybe<Designer_NewObjectArrayData> GetNewObjectArrayData(uint32_t dataID) const;
    Maybe<Designer_ObjectData> GetObjectData(uint32_t dataID) const;
    /// The rows of one group, in table order; nothing when the whole table is empty.
    Maybe<Table<Designer_NewGroundSetData>> GetMapNewGroundSetDataTable(int groupID) const;
    Maybe<Table<Designer_NewObjectArrayData>> GetNewObjectArrayDataTable(int groupID) const;
    Maybe<Designer_CoordinateGroupData> GetCoordinateGroupData(uint32_t dataID);
    /// Nothing when the table is empty.
    Maybe<Table<Designer_CoordinateGroupData>> GetCoordinateGroupDataTable();
    const Table<Designer_MapSettingData>& MapSettings() const { return m_MapSettingDataTable; }

    /// A new map from the tables, with no scenery; nothing when no setting has that id.
    Maybe<MapData> CreateMapDataFromJson(int mapID);
    /// Takes a map's setting and working rows back: rows of its groups that it no longer has are dropped.
    void ChangeMapDataTable(const MapData& mapData);
    void ChangeCoordGroupTable(const std::vector<Designer_CoordinateGroupData>& changeArray);
    /// Writes one table's JSON and XML output. An empty table is an error and writes nothing.
    void Create(MapEditorTableName tableName);

    /// The path of a table's file, relative to its folder root; empty for no table.
    static std::string GetDataPath(MapEditorTableName tableName, bool isJson, bool isOutput);

private:
    template <class Row>
    void LoadTable(MapEditorTableName name, Table<Row>& table);
    /// Whether the table holds a row under `dataID`.
    template <class Row>
    static bool IsExistData(const Table<Row>& table, uint32_t dataID);
    template <class Row>
    static Maybe<Row> RowOf(const Table<Row>& table, uint32_t dataID);
    template <class Row>
    static void Set(const Table<Row>& addTable, Table<Row>& targetTable);
    template <class Row>
    static void Remove(const std::vector<uint32_t>& removeDataKeys, Table<Row>& targetTable);
    template <class Row>
    void Create(MapEditorTableName tableName, const Table<Row>& table);

    Table<Designer_MapSettingData> m_MapSettingDataTable;
    Table<Designer_NewGroundSetData> m_NewGroundSetDataTable;
    Table<Designer_NewObjectArrayData> m_NewObjectArrayDataTable;
    Table<Designer_CoordinateGroupData> m_CoordinateGroupDataTable;
    Table<Designer_ObjectData> m_ObjectDataTable;
    Action<> _OnLoadFinishedCallback;
    bool m_LoadFailed = false;
};

}  // namespace SV_MapEditor
