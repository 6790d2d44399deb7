/*
 * Loads the editor's five data tables from JSON, hands out copies of their rows, takes edits back
 * and writes each table out as JSON and XML. ILoadAsync fills the tables one per frame and must
 * finish before the getters have anything to return. CreateMapDataFromJson copies one map's rows
 * into a MapData that the editor changes freely, and ChangeMapDataTable merges that copy back.
 * Coordinate groups skip this round trip and change directly in their table. Create writes what
 * the tables hold at that moment, so edits have to be merged back before it runs.
 */
#include "client/tools/map_editor/MapEditorTableMain.h"

#include <fmt/format.h>

#include "client/content/table_files/DataUtility.h"
#include "client/content/table_files/JsonCreateSystem.h"
#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ParseError.h"
#include "platform/base/RecordXml.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT_AS("MapEditorTableMain", SV_MapEditor::MapEditorTableMain);

namespace SV_MapEditor {
namespace {

// Declared without a body, so a row type that is used here but has no specialisation fails to
// link. The name goes into the log and into the Name attribute of the written XML, so changing one
// changes the output file.
template <class Row>
const char* RowTypeName();
template <>
const char* RowTypeName<Designer_MapSettingData>() {
    return "Designer_MapSettingData";
}
template <>
const char* RowTypeName<Designer_NewGroundSetData>() {
    return "Designer_NewGroundSetData";
}
template <>
const char* RowTypeName<Designer_NewObjectArrayData>() {
    return "Designer_NewObjectArrayData";
}
template <>
const char* RowTypeName<Designer_CoordinateGroupData>() {
    return "Designer_CoordinateGroupData";
}
template <>
const char* RowTypeName<Designer_ObjectData>() {
    return "Designer_ObjectData";
}

// Copies the rows of one group, so the caller can edit them without touching the table. An empty
// table gives no value, while a filled table without a matching row gives an empty map.
template <class Row>
Maybe<OrderedMap<uint32_t, Row>> GroupOf(const OrderedMap<uint32_t, Row>& table, int groupID) {
    if (table.empty()) return {};
    OrderedMap<uint32_t, Row> group;
    for (const auto& [key, row] : table) {
        if (row.Group == groupID) group[key] = row;
    }
    return group;
}

}  // namespace

void MapEditorTableMain::SetUp() {
    m_MapSettingDataTable.clear();
    m_NewGroundSetDataTable.clear();
    m_NewObjectArrayDataTable.clear();
    m_CoordinateGroupDataTable.clear();
    m_ObjectDataTable.clear();
}

void MapEditorTableMain::LoadAsync(Action<> onLoadFinished) {
    Start(ILoadAsync(std::move(onLoadFinished)));
}

// Input and output have separate folders for each format. A table name beyond the list of file
// names gives an empty string.
std::string MapEditorTableMain::GetDataPath(MapEditorTableName tableName, bool isJson, bool isOutput) {
    const auto index = static_cast<size_t>(tableName);
    if (index >= TableFileNames.size()) return {};
    const char* folder =
        isOutput ? (isJson ? JSON_OUTPUT_PATH : XML_OUTPUT_PATH) : (isJson ? JSON_INPUT_PATH : XML_INPUT_PATH);
    return fmt::format("{}{}.{}", folder, TableFileNames.at(index), isJson ? "json" : "xml");
}

// Replaces the table with the rows of its JSON input file. A missing or empty file is logged and
// leaves the table empty, but does not count as a failed load; unreadable JSON does.
template <class Row>
void MapEditorTableMain::LoadTable(MapEditorTableName name, Table<Row>& table) {
    table.clear();
    // After one unreadable file the remaining tables are left empty, so the user gets a message
    // for the first failure alone.
    if (m_LoadFailed) return;
    const std::string path = GetDataPath(name, true, false);
    const Maybe<std::string> text = MapEditorFolders::ReadInput(path);
    if (!text || text->empty()) {
        engine::Log::Error("[JsonLoadSystem] Not found path json : {}", path);
        return;
    }
    try {
        // A valid file without entries is accepted and leaves the table empty.
        if (engine::ParseJson(*text).Size() == 0) return;
        DataUtility::AddRows(table, *text);
    } catch (const engine::ParseError& error) {
        // Rows added before the error are dropped, so a table is never left half read.
        table.clear();
        m_LoadFailed = true;
        engine::Log::Error("[MapEditorTableMain] {} cannot be read: {}", path, error.what());
        MapEditorMain::ShowMsg(fmt::format("讀取表格失敗 {} : {}", path, error.what()));
    }
}

// Waits a frame between tables, so that reading them is spread out and does not hold up a single
// frame.
Task MapEditorTableMain::ILoadAsync(Action<> onLoadFinished) {
    _OnLoadFinishedCallback = std::move(onLoadFinished);
    // Cleared for each load; otherwise LoadTable would skip every table on a retry after a
    // failure.
    m_LoadFailed = false;
    SetUp();
    co_await Wait::Frame();
    LoadTable(MapEditorTableName::MAP_SETTING, m_MapSettingDataTable);
    co_await Wait::Frame();
    LoadTable(MapEditorTableName::NEW_GROUND_SET, m_NewGroundSetDataTable);
    co_await Wait::Frame();
    LoadTable(MapEditorTableName::NEW_OBJECT_ARRAY, m_NewObjectArrayDataTable);
    co_await Wait::Frame();
    LoadTable(MapEditorTableName::COORDINATE_GROUP, m_CoordinateGroupDataTable);
    co_await Wait::Frame();
    LoadTable(MapEditorTableName::OBJECT_DATA, m_ObjectDataTable);
    co_await Wait::Frame();
    // The callback does not run after a failure, so nothing that waits for it starts work on
    // incomplete tables.
    if (m_LoadFailed) co_return;
    if (_OnLoadFinishedCallback) _OnLoadFinishedCallback();
}

template <class Row>
bool MapEditorTableMain::IsExistData(const Table<Row>& table, uint32_t dataID) {
    return table.contains(dataID);
}

// Returns a copy, or no value for an unknown ID, so changes made by the caller do not reach the
// table.
template <class Row>
Maybe<Row> MapEditorTableMain::RowOf(const Table<Row>& table, uint32_t dataID) {
    if (!IsExistData(table, dataID)) return {};
    return table.at(dataID);
}

Maybe<Designer_MapSettingData> MapEditorTableMain::GetMapSettingData(uint32_t dataID) const {
    return RowOf(m_MapSettingDataTable, dataID);
}

Maybe<Designer_NewGroundSetData> MapEditorTableMain::GetNewGroundSetData(uint32_t dataID) const {
    return RowOf(m_NewGroundSetDataTable, dataID);
}

Maybe<Designer_NewObjectArrayData> MapEditorTableMain::GetNewObjectArrayData(uint32_t dataID) const {
    return RowOf(m_NewObjectArrayDataTable, dataID);
}

Maybe<Designer_ObjectData> MapEditorTableMain::GetObjectData(uint32_t dataID) const {
    return RowOf(m_ObjectDataTable, dataID);
}

Maybe<MapEditorTableMain::Table<Designer_NewGroundSetData>> MapEditorTableMain::GetMapNewGroundSetDataTable(
    int groupID) const {
    return GroupOf(m_NewGroundSetDataTable, groupID);
}

Maybe<MapEditorTableMain::Table<Designer_NewObjectArrayData>> MapEditorTableMain::GetNewObjectArrayDataTable(
    int groupID) const {
    return GroupOf(m_NewObjectArrayDataTable, groupID);
}

// Not const, because the corner fix is applied to the stored row through a reference before the
// copy is returned.
Maybe<Designer_CoordinateGroupData> MapEditorTableMain::GetCoordinateGroupData(uint32_t dataID) {
    if (!IsExistData(m_CoordinateGroupDataTable, dataID)) return {};
    Designer_CoordinateGroupData& row = m_CoordinateGroupDataTable.at(dataID);
    MapEditorMain::FixCorners(row);
    return row;
}

Maybe<MapEditorTableMain::Table<Designer_CoordinateGroupData>> MapEditorTableMain::GetCoordinateGroupDataTable() {
    if (m_CoordinateGroupDataTable.empty()) return {};
    for (auto& [key, row] : m_CoordinateGroupDataTable) MapEditorMain::FixCorners(row);
    return m_CoordinateGroupDataTable;
}

// Builds the working copy of one map from its setting row, which names the ground group and the
// object group. Without a setting row there is no map and no value is returned.
Maybe<MapData> MapEditorTableMain::CreateMapDataFromJson(int mapID) {
    const Maybe<Designer_MapSettingData> setting = GetMapSettingData(static_cast<uint32_t>(mapID));
    if (!setting) return {};
    MapData map;
    map.DataID = mapID;
    map.MapSetting = *setting;
    map.GroundSetGroupID = setting->GroundGroup;
    map.ObjectArrayGroupID = setting->ObjectGroup;
    // The tables keep the repaired corners too.
    for (auto& [key, row] : m_NewGroundSetDataTable) {
        if (row.Group == map.GroundSetGroupID) MapEditorMain::ProcessFixedCoordData(row);
    }
    // Or({}) turns a missing result into an empty table, so the pointer is always set. The copy is
    // taken after the loop above so that it includes the corner repair.
    map.CurrGroundSetGroupTable =
        MakeShared<Table<Designer_NewGroundSetData>>(GetMapNewGroundSetDataTable(map.GroundSetGroupID).Or({}));
    map.CurrObjectArrayGroupTable =
        MakeShared<Table<Designer_NewObjectArrayData>>(GetNewObjectArrayDataTable(map.ObjectArrayGroupID).Or({}));
    map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
    return map;
}

// Adds or overwrites by key and removes nothing; rows that should go have to be removed
// separately, as ChangeMapDataTable does.
template <class Row>
void MapEditorTableMain::Set(const Table<Row>& addTable, Table<Row>& targetTable) {
    const size_t before = targetTable.size();
    for (const auto& [key, row] : addTable) targetTable[key] = row;
    engine::Log::Info("[MapEditorTableMain] Change table done. {} total count : {} -> {}", RowTypeName<Row>(), before,
                      targetTable.size());
}

template <class Row>
void MapEditorTableMain::Remove(const std::vector<uint32_t>& removeDataKeys, Table<Row>& targetTable) {
    for (const uint32_t key : removeDataKeys) {
        if (IsExistData(targetTable, key)) targetTable.erase(key);
    }
}

// Merges a map's working copy back. Within the map's own groups the copy decides, deletions
// included, while rows of other groups stay as they are.
void MapEditorTableMain::ChangeMapDataTable(const MapData& mapData) {
    Table<Designer_MapSettingData> setting;
    setting[static_cast<uint32_t>(mapData.MapSetting.ID)] = mapData.MapSetting;
    Set(setting, m_MapSettingDataTable);
    // If the table has rows 1, 2 and 3 in this group and the copy holds 2 and 4, then 1 and 3 are
    // removed, 2 is overwritten and 4 is added.
    const auto takeBack = [](const auto& working, int groupID, auto& table) {
        // A null working table counts as empty, which removes all rows of the group. The reference
        // keeps the temporary result alive until the end of the lambda.
        const auto& rows = working ? *working : std::remove_cvref_t<decltype(*working)>{};
        // Keys are collected first, because erasing from the table inside the loop over it would
        // disturb the iteration.
        std::vector<uint32_t> gone;
        for (const auto& [key, row] : table) {
            if (row.Group == groupID && !IsExistData(rows, key)) gone.push_back(key);
        }
        Remove(gone, table);
        Set(rows, table);
    };
    takeBack(mapData.CurrGroundSetGroupTable, mapData.GroundSetGroupID, m_NewGroundSetDataTable);
    takeBack(mapData.CurrObjectArrayGroupTable, mapData.ObjectArrayGroupID, m_NewObjectArrayDataTable);
}

// Adds or replaces the given rows by ID and leaves all others alone. When no row differs from the
// stored one, nothing is logged.
void MapEditorTableMain::ChangeCoordGroupTable(const std::vector<Designer_CoordinateGroupData>& changeArray) {
    const size_t before = m_CoordinateGroupDataTable.size();
    bool changed = false;
    for (const Designer_CoordinateGroupData& row : changeArray) {
        const auto id = static_cast<uint32_t>(row.ID);
        // Rows are compared through their JSON form, so every field written there takes part in
        // the comparison.
        if (IsExistData(m_CoordinateGroupDataTable, id) &&
            engine::ToJson(m_CoordinateGroupDataTable.at(id)) == engine::ToJson(row)) {
            continue;
        }
        m_CoordinateGroupDataTable[id] = row;
        changed = true;
    }
    if (!changed) return;
    engine::Log::Info("[MapEditorTableMain] Change table done. Designer_CoordinateGroupData total count : {} -> {}",
                      before, m_CoordinateGroupDataTable.size());
}

// Writes one table twice, as JSON and as XML, from the same list, so both files have the same rows
// in the same order. An empty table is refused with a log entry, and files from an earlier run are
// not overwritten.
template <class Row>
void MapEditorTableMain::Create(MapEditorTableName tableName, const Table<Row>& table) {
    if (table.empty()) {
        engine::Log::Error("[MapEditorTableMain] Create failed. {} count = 0.", EnumText(tableName));
        return;
    }
    std::vector<Row> rows;
    rows.reserve(table.size());
    for (const auto& [key, row] : table) rows.push_back(row);
    const engine::Path folder = MapEditorFolders::OutputFolder();
    JsonCreateSystem::CreateJson((folder / GetDataPath(tableName, true, true)).string(), rows);
    // Text fields are strings, so an empty one is written as an empty attribute rather than left out.
    engine::XmlElement root;
    root.name = "TW";
    root.SetAttribute("Name", RowTypeName<Row>());
    // Each row becomes one List element under the root, with its fields as attributes.
    for (const Row& row : rows) engine::WriteAttributes(row, root.AddChild("List"));
    const engine::Path xmlPath = folder / GetDataPath(tableName, false, true);
    engine::WriteFile(xmlPath, engine::WriteXml(root));
    engine::Log::Info("[XmlCreateSystem] Save done : {}", xmlPath.string());
}

// Picks the table member that belongs to the name, which also fixes the row type for the template
// above. Other names write nothing.
void MapEditorTableMain::Create(MapEditorTableName tableName) {
    switch (tableName) {
        case MapEditorTableName::MAP_SETTING: return Create(tableName, m_MapSettingDataTable);
        case MapEditorTableName::NEW_GROUND_SET: return Create(tableName, m_NewGroundSetDataTable);
        case MapEditorTableName::NEW_OBJECT_ARRAY: return Create(tableName, m_NewObjectArrayDataTable);
        case MapEditorTableName::COORDINATE_GROUP: return Create(tableName, m_CoordinateGroupDataTable);
        case MapEditorTableName::OBJECT_DATA: return Create(tableName, m_ObjectDataTable);
        default: return;
    }
}

}  // namespace SV_MapEditor
