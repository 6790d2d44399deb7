/*
 * Checks the editor's data from input tables to saved assets and on to the galaxy that shows them.
 * MapEditorTableMain reads JSON tables, hands out a map with its groups and takes it back, while
 * MapDataCreater files maps and groups under their ids and reads them again from asset files. The
 * fixture writes its own content into the test's data folder, and this has to happen before a
 * loader starts. Loading runs over several frames, so the tests run frames before they look at
 * results.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "client/galaxy/art/GalaxyMapArtObjectCreater.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/base/Files.h"
#include "platform/base/RecordJson.h"
#include "platform/base/Xml.h"

using namespace SV_MapEditor;

namespace {

constexpr const char* kInput = "SV_MapEditor/Data/JsonData/Input/";

/// A content folder of the test's own with the editor's input tables, and an output folder beside it.
class EditorFiles : public testing::Test {
protected:
    void SetUp() override {
        engine::SetContentRoot(engine::DataFolder() / "content");
        MapEditorFolders::SetOutputFolder(engine::DataFolder() / "out");
        Input("MapSetting", R"([{"ID":7,"MapSizeX":100,"MapSizeY":60,"GroundGroup":3,"ObjectGroup":4,
                                 "GlobalPointX":"100","GlobalPointY":"200"}])");
        // Row 11 has its corners the wrong way round, row 13 belongs to another group, and the
        // last row repeats id 11, so one table covers repair, filtering and duplicates.
        Input("NewGroundSet", R"([{"ID":11,"Group":3,"PointX1":5,"PointY1":7,"PointX2":2,"PointY2":3},
                                   {"ID":12,"Group":3,"PointX1":1,"PointY1":1,"PointX2":4,"PointY2":4},
                                   {"ID":13,"Group":9,"PointX1":1,"PointY1":1,"PointX2":4,"PointY2":4},
                                   {"ID":11,"Group":3,"PointX1":0,"PointY1":0,"PointX2":0,"PointY2":0}])");
        Input("NewObjectArray", R"([{"ID":21,"Group":4,"CoordinateGroup":31,"ObjectID":101}])");
        Input("CoordinateGroup", R"([{"ID":31,"Group":4,"PointX1":8,"PointY1":2,"PointX2":3,"PointY2":6}])");
        Input("ObjectData", R"([{"ID":101,"Type":9,"PrefabName1":"map_core"}])");
    }
    // The output folder is a static setting that outlasts the fixture, so it is cleared for the
    // tests that follow.
    void TearDown() override { MapEditorFolders::SetOutputFolder({}); }

    // Writes one input table where the loader looks for it. A test may call it again to replace a
    // table, but only a LoadTables made afterwards sees the change.
    static void Input(const std::string& table, std::string_view json) {
        engine::WriteFile(engine::ResourcesFolder() / (kInput + table + ".json"), json);
    }

    // Starts the load and runs enough frames for it to end. The callback counts in loads, which
    // stays 0 when the load fails, so success and failure can be told apart afterwards.
    Ref<MapEditorTableMain> LoadTables() {
        const Ref<MapEditorTableMain> tables = Node::Create("Editor")->AddComponent<MapEditorTableMain>();
        tables->SetUp();
        tables->LoadAsync(Action<>::Ownerless([this] { ++loads; }));
        RunFrames(8);
        return tables;
    }

    int loads = 0;
};

TEST_F(EditorFiles, TheTablesLoadFromTheContentAndHandOutRepairedRectangles) {
    const Ref<MapEditorTableMain> tables = LoadTables();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(tables->CreateMapDataFromJson(8));
    const Maybe<MapData> map = tables->CreateMapDataFromJson(7);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GroundSetGroupID, 3);
    EXPECT_THAT(map->CurrGroundSetGroupTable->Find(11)->PointX1, 2);
    const Designer_NewGroundSetData& repaired = map->CurrGroundSetGroupTable->at(11);
    // The corners are ordered axis by axis: (5, 7) and (2, 3) become the low corner (2, 3) and the
    // high corner (5, 7).
    EXPECT_EQ(std::tie(repaired.PointX1, repaired.PointY1, repaired.PointX2, repaired.PointY2),
              std::make_tuple(2, 3, 5, 7));
    EXPECT_EQ(map->CurrGroundSetGroupTable->size(), 2u) << "only group 3, and the first of a repeated id";
    EXPECT_EQ(tables->GetNewGroundSetData(11)->PointX2, 5);
    // No art rows are in the input, but the table is there and empty, so callers need no null
    // check for it.
    EXPECT_TRUE(map->CurrArtObjectDataTable->empty());
    const Designer_CoordinateGroupData group = *tables->GetCoordinateGroupData(31);
    // Only x was the wrong way round here, 8 before 3; y already ran from 2 to 6 and keeps its
    // order.
    EXPECT_EQ(std::tie(group.PointX1, group.PointY1, group.PointX2, group.PointY2), std::make_tuple(3, 2, 8, 6));
    EXPECT_TRUE(tables->GetMapNewGroundSetDataTable(77)->empty());
}

TEST_F(EditorFiles, ATableThatDoesNotParseStopsTheLoad) {
    // A text where a number belongs makes the whole table unreadable, and one such table is enough
    // to fail the load.
    Input("NewObjectArray", R"([{"ID":21,"Group":"four"}])");
    const ExpectedError error("NewObjectArray.json cannot be read");
    const Ref<MapEditorTableMain> tables = LoadTables();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(tables->HasLoadFailed());
}

TEST_F(EditorFiles, TakingAMapBackDropsOnlyTheRowsItsGroupLost) {
    const Ref<MapEditorTableMain> tables = LoadTables();
    MapData map = *tables->CreateMapDataFromJson(7);
    // These edits touch the map that was handed out; the tables learn of them only through
    // ChangeMapDataTable.
    map.CurrGroundSetGroupTable->erase(12);
    (*map.CurrGroundSetGroupTable)[14] = {.ID = 14, .Group = 3};
    // Rows of the map's own group 3 that the map no longer has are dropped and new ones are added.
    // Row 13 is missing from the map too, but it is in group 9 and so stays.
    tables->ChangeMapDataTable(map);
    EXPECT_FALSE(tables->GetNewGroundSetData(12));
    EXPECT_TRUE(tables->GetNewGroundSetData(13)) << "another group's row";
    EXPECT_TRUE(tables->GetNewGroundSetData(14));
}

TEST_F(EditorFiles, WrittenTablesKeepEmptyTextsAndAnEmptyTableWritesNothing) {
    const Ref<MapEditorTableMain> tables = LoadTables();
    tables->Create(MapEditorTableName::MAP_SETTING);
    const engine::Path out = MapEditorFolders::OutputFolder() / "SV_MapEditor/Data";
    const engine::XmlElement xml = engine::ParseXml(engine::ReadFile(out / "XmlData/Output/MapSetting.xml"));
    EXPECT_EQ(xml.Attribute("Name"), "Designer_MapSettingData");
    ASSERT_EQ(xml.children.size(), 1u);
    // The input row gives no MapFileName, and the attribute is still written, with an empty text.
    EXPECT_EQ(xml.children.at(0).Attribute("MapFileName"), "");
    EXPECT_EQ(xml.children.at(0).Attribute("GlobalPointX"), "100");
    const auto rows = engine::ParseJsonAs<std::vector<Designer_MapSettingData>>(
        engine::ReadFile(out / "JsonData/Output/MapSetting.json"));
    EXPECT_EQ(rows.at(0).MapSizeY, 60);

    Input("ObjectData", "[]");
    // A second set of tables is needed, because the first had already read the row that was just
    // replaced.
    const Ref<MapEditorTableMain> empty = LoadTables();
    const ExpectedError error("Create failed. OBJECT_DATA count = 0.");
    empty->Create(MapEditorTableName::OBJECT_DATA);
    EXPECT_FALSE(engine::FileExists(out / "XmlData/Output/ObjectData.xml"));
    empty->Create(MapEditorTableName::COUNT);
    EXPECT_EQ(MapEditorTableMain::GetDataPath(MapEditorTableName::COUNT, true, true), "");
}

// The map holds its tables by shared pointer, so the test can go on changing them after a save.
// Saving must therefore copy the rows, or later edits would slip into the store unsaved.
TEST(MapStore, SavingFilesCopiesUnderTheirIds) {
    const Ref<MapDataCreater> store = Node::Create("Editor")->AddComponent<MapDataCreater>();
    store->SetUp();
    MapData map;
    map.DataID = 7;
    map.MapSetting.ID = 7;
    map.CurrGroundSetGroupTable = MakeShared<MapGroundSetGroup::Table>();
    map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
    (*map.CurrArtObjectDataTable)[5] = {.ID = 5};
    store->SaveMapData(map);
    (*map.CurrArtObjectDataTable)[6] = {.ID = 6};
    store->SaveMapData(map);
    // The second save replaced the group of the first under the same id, so there is still one
    // group, now with pieces 5 and 6.
    EXPECT_EQ(store->GetMapArtObjectGroupTable().size(), 1u);
    EXPECT_TRUE(store->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_ART_OBJECT_GROUP, 6));
    (*map.CurrArtObjectDataTable)[8] = {.ID = 8};
    EXPECT_FALSE(store->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_ART_OBJECT_GROUP, 8)) << "a copy";

    const Maybe<MapData> filed = store->GetMapData(7);
    ASSERT_TRUE(filed);
    EXPECT_TRUE(filed->CurrGroundSetGroupTable->empty()) << "no ground group was filed";
    EXPECT_EQ(filed->CurrArtObjectDataTable->size(), 2u);
    EXPECT_FALSE(store->GetMapData(3));
    EXPECT_FALSE(store->CheckIsExistFromTable(static_cast<MapDataCreater::MapDataType>(6), 7));

    const ExpectedError error("MapData is null or ID = 0.");
    // A default map has id 0, which the store refuses with an error.
    store->SaveMapData({});
}

// One store writes a map and its groups, and a second store, which shares nothing with it but the
// output folder, reads them back. Whatever the second returns must have come from the asset files.
TEST_F(EditorFiles, ASavedMapOpensInALaterRunFromItsAssetFiles) {
    {
        const Ref<MapDataCreater> store = Node::Create("Editor")->AddComponent<MapDataCreater>();
        store->SetUp();
        MapData map;
        map.DataID = 7;
        map.MapSetting.ID = 7;
        map.MapSetting.MapFileName = "seven";
        map.GroundSetGroupID = 3;
        map.ObjectArrayGroupID = 4;
        // The ground row is filed with its corners the wrong way round on purpose, so that the
        // repair on loading can be seen.
        map.CurrGroundSetGroupTable = MakeShared<MapGroundSetGroup::Table>();
        (*map.CurrGroundSetGroupTable)[11] = {
            .ID = 11, .Group = 3, .PointX1 = 5, .PointY1 = 7, .PointX2 = 2, .PointY2 = 3};
        map.CurrObjectArrayGroupTable = MakeShared<MapObjectArrayGroup::Table>();
        (*map.CurrObjectArrayGroupTable)[21] = {.ID = 21, .Group = 4, .ObjectID = 101};
        map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
        (*map.CurrArtObjectDataTable)[5] = {5, {"bigmap/Prefabs/Art/art_rock"}, {1, 2, 3}, {0, 45, 0}, {2, 2, 2}};
        // A MapData carries no coordinate groups, so they are handed to the store separately.
        store->ChangeCoordGroupTable({{.ID = 31, .Group = 4, .PointX1 = 1, .PointY1 = 1, .PointX2 = 6, .PointY2 = 6}});
        store->SaveMapData(map);
    }
    // A damaged asset beside the good ones is passed over.
    engine::WriteFile(MapEditorFolders::OutputFolder() / "SV_MapEditor/Data/OutputMapData/MapData/Map_8.asset", "{");

    const Ref<MapDataCreater> store = Node::Create("Editor")->AddComponent<MapDataCreater>();
    store->SetUp();
    int finished = 0;
    {
        const ExpectedError damaged("Map_8.asset cannot be read");
        // The load is a coroutine: nothing is complete until frames have run, and the expected
        // error has to stay in scope while they do.
        store->Start(store->ILoadTable(Action<>::Ownerless([&finished] { ++finished; })));
        RunFrames(10);
    }
    // The unreadable asset costs only its own map; the load still reaches its end and reports it
    // once.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(store->GetMapData(8));
    const Maybe<MapData> map = store->GetMapData(7);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->MapSetting.MapFileName, "seven");
    ASSERT_TRUE(map->CurrGroundSetGroupTable->Find(11));
    const Designer_NewGroundSetData& ground = *map->CurrGroundSetGroupTable->Find(11);
    EXPECT_EQ(std::tie(ground.PointX1, ground.PointY1, ground.PointX2, ground.PointY2), std::make_tuple(2, 3, 5, 7))
        << "repaired on loading";
    EXPECT_TRUE(map->CurrObjectArrayGroupTable->Find(21));
    ASSERT_TRUE(map->CurrArtObjectDataTable->Find(5));
    EXPECT_EQ(map->CurrArtObjectDataTable->Find(5)->ObjectScale, (Vec3{2, 2, 2}));
    ASSERT_TRUE(store->GetCoordinateGroupData(31));
    EXPECT_EQ(store->GetCoordinateGroupData(31)->PointX2, 6);

    // One map on its own, into a store that has read nothing yet.
    const Ref<MapDataCreater> fresh = Node::Create("Editor")->AddComponent<MapDataCreater>();
    fresh->SetUp();
    // Here no frames run: the asset is read within the call. The map's groups come with it and are
    // filed in the store, as the lookups below show.
    const Maybe<MapData> loaded = fresh->LoadMapData(7);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->CurrGroundSetGroupTable->Find(11));
    EXPECT_TRUE(loaded->CurrObjectArrayGroupTable->Find(21));
    EXPECT_TRUE(fresh->CheckIsExistFromTable(MapDataCreater::MapDataType::MAP_ART_OBJECT_GROUP, 5));
    EXPECT_TRUE(fresh->GetMapData(7));
    EXPECT_FALSE(fresh->LoadMapData(9));
}

TEST(MapStore, CoordinateGroupsAreFoundByPointAndRemovedUpToTheFirstMissingId) {
    const Ref<MapDataCreater> store = Node::Create("Editor")->AddComponent<MapDataCreater>();
    store->SetUp();
    EXPECT_FALSE(store->CheckIsExistFromTable(MapDataCreater::MapDataType::COORD_GROUP, 1));
    // The point (4, 1) lies on the right border of group 1, which spans 0 to 4, and on the left
    // border of groups 2 and 3, which span 4 to 6. Group 4 is elsewhere, so three groups match,
    // and of those 2 and 3 are the smaller.
    store->ChangeCoordGroupTable({{1, 0, 0, 0, 4, 4}, {2, 0, 4, 0, 6, 2}, {3, 0, 4, 0, 6, 2}, {4, 0, 9, 9, 9, 9}});
    EXPECT_EQ(store->GetCoordinateGroupDataList({4, 1}).size(), 3u) << "borders are inside";
    EXPECT_EQ(store->GetMinCoordRangeCoordinateGroupData({4, 1})->ID, 2) << "shortest, then earliest";
    EXPECT_FALSE(store->GetMinCoordRangeCoordinateGroupData({20, 20}));
    // The ids are taken in the order given: 3 is removed, 7 is not there and ends the work, so 1
    // is never reached.
    store->RemoveCoordGroupTable({3, 7, 1});
    EXPECT_FALSE(store->GetCoordinateGroupData(3));
    EXPECT_TRUE(store->GetCoordinateGroupData(1));
    // The id makes no difference to this path: coordinate groups share one asset.
    EXPECT_EQ(MapDataCreater::GetOutputAssetDataPath(MapDataCreater::MapDataType::COORD_GROUP, 5),
              MapDataCreater::GetOutputAssetDataPath(MapDataCreater::MapDataType::COORD_GROUP, 0));
}

TEST_F(EditorFiles, ASavedMapsSceneryLoadsInTheGalaxyUnderItsGroundGroup) {
    // The editor writes into the built-in resources of this content, where the galaxy looks.
    MapEditorFolders::SetOutputFolder(engine::ResourcesFolder());
    // Both pieces name this prefab, so it has to exist before the galaxy tries to place them.
    engine::WriteFile(engine::ResourcesFolder() / "bigmap/Prefabs/Art/art_rock.xml", "<Node name='Rock'/>");
    const Ref<MapDataCreater> store = Node::Create("Editor")->AddComponent<MapDataCreater>();
    store->SetUp();
    MapData map;
    map.DataID = 7;
    map.GroundSetGroupID = 3;
    map.MapSetting.ID = 7;
    map.CurrArtObjectDataTable = MakeShared<MapArtObjectGroup::Table>();
    const MapArtObjectData pieces[] = {{11, {"bigmap/Prefabs/Art/art_rock"}, {-10, 0, -20}, {0, 45, 0}, {2, 2, 2}},
                                       {12, {"bigmap/Prefabs/Art/art_rock"}, {-30, 1, -5}, {0, 90, 0}, {1, 1, 1}}};
    for (const MapArtObjectData& piece : pieces) (*map.CurrArtObjectDataTable)[static_cast<uint32_t>(piece.ID)] = piece;
    store->SaveMapData(map);
    const std::string file = store->SaveArtObjectGroupToResources(store->GetMapArtObjectGroupTable().at(0));
    // The number in the file name is the ground group, 3, and not the map's id, 7; the galaxy asks
    // for scenery by that same number below.
    EXPECT_THAT(file, testing::EndsWith("MapArtObjectGroup/MapArtObjectGroup_3.json"));

    const Ref<GalaxyMapArtObjectCreater> galaxy = Node::Create("Galaxy")->AddComponent<GalaxyMapArtObjectCreater>();
    galaxy->SetUp();
    galaxy->RefreshViewPos(3, -20, -10);
    RunFrames(10);
    ASSERT_EQ(galaxy->GetArtObjectMap().size(), 2u);
    for (const MapArtObjectData& piece : pieces) {
        const Ref<Node> placed = galaxy->GetArtObjectMap().at(piece.ID);
        EXPECT_EQ(placed->Position(), piece.ObjectPos);
        EXPECT_EQ(placed->LocalScale(), piece.ObjectScale);
        // An angle read back from a node may differ in its last digits, while position and scale
        // must match exactly.
        EXPECT_NEAR(placed->LocalEuler().y, piece.ObjectEulerAngle.y, 0.01f);
    }
}

}  // namespace
